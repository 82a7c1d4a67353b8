/*
 * Counts heap allocations while DSP stages process audio and take new settings, and expects none.
 * Each StageCase builds and prepares its stage before counting starts and returns a closure; the
 * parameterised test then calls that closure with blocks of several lengths inside a
 * ScopedAllocationCount. The closures own their stages through shared pointers, and many keep a
 * setting that moves from call to call, so that the setters have something new to work out.
 */
#include <gtest/gtest.h>

#include "engine/dsp/API5500.h"
#include "engine/dsp/DriveDifferenceStage.h"
#include "engine/dsp/DryWetStage.h"
#include "engine/dsp/EqBandSection.h"
#include "engine/dsp/FilterStage.h"
#include "engine/dsp/GainRamp.h"
#include "engine/dsp/HammerStage.h"
#include "engine/dsp/ParallelSaturationStage.h"
#include "engine/dsp/R_317.h"
#include "engine/dsp/RandomSpread.h"
#include "engine/dsp/ShaperPairs.h"
#include "engine/dsp/VoicingStage.h"
#include "tests/unit/dsp/DspTestSupport.h"
#include "tests/unit/support/AllocationCounter.h"

#include <functional>
#include <memory>

using namespace dsptest;

// Every stage, once prepared, must process and take new settings without touching the heap.

namespace
{
    using Work = std::function<void (juce::AudioBuffer<double>&)>;

    // One row of the parameterised test. prepareStage may allocate as it likes; only the Work it
    // returns is run under the counter.
    struct StageCase
    {
        const char* name;
        std::function<Work()> prepareStage; // builds and prepares a stage, returns one block's work
    };

    class StageDoesNotAllocate : public ::testing::TestWithParam<StageCase> {};

    constexpr double rate = 48000.0;

    SampleRateRegistry& registry()
    {
        // Built on the first call, which happens while a stage is being prepared and so outside
        // the count. As a static it outlives the stages that are given its address.
        static SampleRateRegistry r;
        return r;
    }
}

TEST_P (StageDoesNotAllocate, WhileProcessingAndTakingSettings)
{
    // Without a counter the result would be zero whatever the stages do, so the test is reported
    // as skipped instead of passed.
    if (! R958_ALLOCATION_COUNTER_AVAILABLE)
        GTEST_SKIP() << "allocations cannot be counted in this build";

    randomSpread (1.0); // the first draw on a thread makes that thread's generator

    auto work = GetParam().prepareStage();
    // As long as the longest block below, so every view fits into it.
    auto buffer = noise (2, 2048, 0.5);

    // Declared outside the inner scope so that the comparison, whose failure message may itself
    // allocate, runs after counting has ended.
    std::size_t allocations = 0;
    {
        allocation_counter::ScopedAllocationCount count;

        // Blocks longer than the prepared block size, too: the response measurement sends 2048.
        for (int block : { 1, 64, 512, 2048, 512, 3 })
        {
            // The view points at the buffer's samples instead of copying them, so creating it
            // inside the count adds no allocation. Each view starts at sample 0 again, over
            // whatever the previous block left there.
            juce::AudioBuffer<double> view (buffer.getArrayOfWritePointers(), 2, block);
            work (view);
        }

        allocations = count.count();
    }

    EXPECT_EQ (allocations, 0u) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P (
    Filters, StageDoesNotAllocate,
    ::testing::Values (
        StageCase { "FilterStage", []
                    {
                        // A shared_ptr, here and in the other cases, because std::function needs a
                        // closure that can be copied, which a captured unique_ptr would prevent.
                        auto stage = std::make_shared<FilterStage> (FilterStage::peak);
                        stage->prepare (makeSpec (rate));
                        return Work ([stage, f = 100.0f] (auto& b) mutable
                                     {
                                         // f goes from 110 to 160 over the six blocks, so each
                                         // block brings a new cutoff. The closure is mutable so
                                         // that f lasts between calls.
                                         f += 10.0f;
                                         stage->setCutoff (f, f * 2.0f);
                                         stage->setQ (0.9f);
                                         stage->setGain (1.5f, 0.5f);
                                         stage->process (b);
                                     });
                    } },
        StageCase { "EqBandSection", []
                    {
                        auto band = std::make_shared<EqBandSection> (3, "HB");
                        band->prepare (makeSpec (rate));
                        return Work ([band, g = -12.0f] (auto& b) mutable
                                     {
                                         // g is stepped first and then used below: it runs from -9
                                         // to 6, so the gain passes through zero and the frequency
                                         // falls from 8900 to 7400.
                                         band->gain = (g += 3.0f);
                                         band->frequency = 8000.0f - 100.0f * g;
                                         band->setShape ((int) (g + 12.0f) % 3);
                                         band->gainDeviation = { 0.01f, 0.02f };
                                         band->refreshPeriod = 0.0f; // refresh every block
                                         band->recompute();
                                         band->process (b);
                                     });
                    } },
        StageCase { "API5500", []
                    {
                        auto filter = std::make_shared<API5500<double>> ("highShelf");
                        filter->prepare (makeSpec (rate));
                        filter->setType (API5500<double>::highShelf);
                        filter->setDriftTolerance (1.6);
                        return Work ([filter, f = 1000.0] (auto& b) mutable
                                     {
                                         // The cutoff grows from 1500 to about 11391 in six blocks
                                         // and stays below half the sample rate.
                                         filter->setCutoff (f *= 1.5);
                                         filter->setResonance (0.5);
                                         filter->setGain (0.7);
                                         // The timer's work is called by hand, so that it falls
                                         // inside the count without waiting for a real timer.
                                         filter->timerCallback (API5500<double>::driftTimerId);
                                         filter->processBlock (b);
                                         // The single-sample path is run as well as the block
                                         // path; only its allocations matter here, not its result.
                                         filter->processSample (0, 0.25);
                                     });
                    } }),
    [] (const auto& info) { return std::string (info.param.name); });

INSTANTIATE_TEST_SUITE_P (
    SaturationAndGain, StageDoesNotAllocate,
    ::testing::Values (
        StageCase { "R_317", []
                    {
                        // The type is spelled out so that the closure below holds a shared_ptr and
                        // can be copied.
                        std::shared_ptr<R_317> element = createR317 (&registry());
                        element->prepare (makeSpec (rate));
                        element->setMode (R_317::nestedSine);
                        return Work ([element] (auto& b)
                                     {
                                         // The settings are taken once per block, then the samples
                                         // are processed one at a time, channel by channel.
                                         element->setLevelTarget (0.3f);
                                         element->setCutoff (11.0f);

                                         for (int ch = 0; ch < b.getNumChannels(); ++ch)
                                             for (int i = 0; i < b.getNumSamples(); ++i)
                                                 element->processSample (b.getWritePointer (ch)[i], ch);
                                     });
                    } },
        StageCase { "DriveShaperPair and LevelShaperPair", []
                    {
                        auto drive = std::make_shared<DriveShaperPair> (&registry(), DriveShaperPair::voicingTable);
                        auto level = std::make_shared<LevelShaperPair> (&registry());
                        drive->prepare (makeSpec (rate), -100.0f);
                        level->prepare (makeSpec (rate));
                        return Work ([drive, level, v = -100.0f] (auto& b) mutable
                                     {
                                         // v is raised here before the next line reads it, and
                                         // takes the values -60, -20, 20, 60, 100 and 140. Both
                                         // pairs thus get a new setting in every block; at v = 100
                                         // the level is 0.0005 + 0.0495 = 0.05.
                                         drive->setDrive (v += 40.0f);
                                         level->setLevel (0.0005f + 0.0495f * v / 100.0f);
                                         drive->process (b);
                                         level->process (b);
                                     });
                    } },
        StageCase { "DriveDifferenceStage", []
                    {
                        auto stage = std::make_shared<DriveDifferenceStage> (&registry());
                        stage->prepare (makeSpec (rate));
                        return Work ([stage] (auto& b)
                                     {
                                         // The same values arrive in every block, so this case
                                         // covers setters that are called again without a change.
                                         stage->setLevels (0.7f, 0.57f, 0.045f);
                                         stage->setCutoff (25.0f);
                                         stage->process (b);
                                     });
                    } },
        StageCase { "HammerStage", []
                    {
                        auto stage = std::make_shared<HammerStage> (&registry());
                        stage->prepare (makeSpec (rate));
                        // The AudioBlock only refers to the buffer's samples, so wrapping them
                        // costs no heap memory.
                        return Work ([stage] (auto& b) { stage->process (juce::dsp::AudioBlock<double> (b)); });
                    } },
        StageCase { "VoicingStage", []
                    {
                        auto stage = std::make_shared<VoicingStage> (&registry());
                        stage->prepare (makeSpec (rate), -100.0f);
                        return Work ([stage] (auto& b)
                                     {
                                         // The drive was prepared at -100, so the first block has
                                         // a real change to follow.
                                         stage->drivePair.setDrive (30.0f);
                                         stage->process (b);
                                     });
                    } },
        StageCase { "ParallelSaturationStage", []
                    {
                        auto stage = std::make_shared<ParallelSaturationStage> (&registry());
                        stage->prepare (makeSpec (rate), -100.0f);
                        return Work ([stage] (auto& b)
                                     {
                                         // Both parts of the stage, the drive pair and the
                                         // difference stage, take settings before the block is
                                         // processed.
                                         stage->drivePair.setDrive (0.0f);
                                         stage->differenceStage.setLevels (0.5f, 0.57f, 0.045f);
                                         stage->process (b);
                                     });
                    } },
        StageCase { "GainRamp", []
                    {
                        auto ramp = std::make_shared<GainRamp>();
                        ramp->reset (1.0);
                        return Work ([ramp, g = 1.0] (auto& b) mutable
                                     {
                                         // The target rises by a tenth in every block, from 1.1 to
                                         // about 1.77, so the ramp has a new value to move to each
                                         // time.
                                         ramp->setTarget (g *= 1.1);
                                         ramp->process (b);
                                     });
                    } },
        StageCase { "DryWetStage", []
                    {
                        auto stage = std::make_shared<DryWetStage>();
                        stage->prepare (makeSpec (rate));
                        // The wet signal is made during preparation and is as long as the longest
                        // block; shorter blocks use its beginning. Holding it by shared_ptr keeps
                        // copies of the closure from copying the audio.
                        auto wet = std::make_shared<juce::AudioBuffer<double>> (noise (2, 2048, 0.5));
                        return Work ([stage, wet] (auto& b)
                                     {
                                         stage->setWetMixProportion (0.3);
                                         stage->process (b, *wet);
                                     });
                    } }),
    [] (const auto& info)
    {
        // GoogleTest takes only letters, digits and underscores in these names, so the spaces have
        // to go: "DriveShaperPair and LevelShaperPair" becomes
        // "DriveShaperPairandLevelShaperPair", and "R_317" becomes "R317". The names must stay
        // unique within the suite after this.
        auto name = juce::String (info.param.name).removeCharacters (" _");
        return name.toStdString();
    });
