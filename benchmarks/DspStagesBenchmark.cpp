// Per-frame cost of the processing stages, run the way a chain runs them: stereo 512-sample
// blocks at 48 kHz. "per_frame" is the time of one stereo frame through all stages of a case.

#include "engine/dsp/API5500.h"
#include "engine/dsp/DriveDifferenceStage.h"
#include "engine/dsp/EqBandSection.h"
#include "engine/dsp/FilterStage.h"
#include "engine/dsp/HammerStage.h"
#include "engine/dsp/ParallelSaturationStage.h"
#include "engine/dsp/PolyphaseOversampler.h"
#include "engine/dsp/RandomSpread.h"
#include "engine/dsp/VoicingStage.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 512;

const juce::dsp::ProcessSpec spec { rate, (juce::uint32) blockSize, 2 };

juce::AudioBuffer<double> testBlock()
{
    juce::Random random (1);
    juce::AudioBuffer<double> buffer (2, blockSize);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < blockSize; ++i)
            buffer.setSample (ch, i, 0.25 * (2.0 * random.nextDouble() - 1.0));

    return buffer;
}

void reportPerFrame (benchmark::State& state)
{
    state.counters["per_frame"] = benchmark::Counter ((double) state.iterations() * blockSize,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// All four bands in a Punch shape (two bells each, two matched sections per bell in the high
// bands), the tremor bell, the DC high-pass and both shelves: 16 second-order sections a channel.
// The bands draw new gain deviations every block, as the chain's tolerance refresh does.
void equaliserStages (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI runtime; // the shelves' drift timers need it

    FilterStage tremor (FilterStage::peak), dcHighPass (FilterStage::highPass);
    std::array<std::unique_ptr<EqBandSection>, 4> bands { std::make_unique<EqBandSection> (2, "LB"),
                                                          std::make_unique<EqBandSection> (2, "LMB"),
                                                          std::make_unique<EqBandSection> (3, "MHB"),
                                                          std::make_unique<EqBandSection> (3, "HB") };
    API5500<double> lowShelf ("lowShelf"), highShelf ("highShelf");

    tremor.prepare (spec);
    tremor.setCutoff (15.0f);
    tremor.setGain (1.5f);
    tremor.setQ (0.9f);
    dcHighPass.prepare (spec);
    dcHighPass.setCutoff (4.92f);

    const float frequencies[] = { 100.0f, 500.0f, 3000.0f, 12000.0f };
    const float periods[] = { 39.0f, 22.0f, 16.0f, 7.0f };

    for (size_t b = 0; b < bands.size(); ++b)
    {
        bands[b]->prepare (spec);
        bands[b]->frequency = frequencies[b];
        bands[b]->gain = 6.0f;
        bands[b]->setShape (EqBandSection::punchx2);
        bands[b]->refreshPeriod = periods[b];
        bands[b]->recompute();
    }

    for (auto* shelf : { &lowShelf, &highShelf })
    {
        shelf->prepare (spec);
        shelf->setResonance (0.5);
        shelf->setGain (0.5);
    }

    lowShelf.setType (API5500<double>::lowShelf);
    lowShelf.setCutoff (100.0);
    highShelf.setType (API5500<double>::highShelf);
    highShelf.setCutoff (10000.0);

    const auto input = testBlock();
    juce::AudioBuffer<double> work (2, blockSize);

    for (auto _ : state)
    {
        work.makeCopyOf (input, true);

        for (auto& band : bands)
            band->gainDeviation = { (float) randomSpread (0.35), (float) randomSpread (0.35) };

        tremor.process (work);

        for (auto& band : bands)
            band->process (work);

        lowShelf.processBlock (work);
        highShelf.processBlock (work);
        dcHighPass.process (work);
        benchmark::DoNotOptimize (work.getReadPointer (0));
    }

    reportPerFrame (state);
}

// The voicing stage, the parallel saturation and the Hammer's three parts at the base rate.
void saturationStages (benchmark::State& state)
{
    SampleRateRegistry registry;
    registry.setSampleRate (rate);

    VoicingStage voicing (&registry);
    ParallelSaturationStage parallel (&registry);
    HammerStage hammer (&registry);
    DriveDifferenceStage difference (&registry);
    auto drive = createR317 (&registry);

    voicing.prepare (spec, -100.0f);
    voicing.drivePair.setDrive (20.0f);
    parallel.prepare (spec, -100.0f);
    parallel.drivePair.setDrive (0.0f);
    parallel.differenceStage.setLevels (0.6f, 0.57f, 0.045f);
    hammer.prepare (spec);
    difference.prepare (spec);
    difference.setLevels (0.019f, 0.023f, 0.023f);
    drive->prepare (spec);
    drive->setMode (R_317::nestedSine);
    drive->setCutoff (11.0f);
    drive->setLevelTarget (0.05f);

    const auto input = testBlock();
    juce::AudioBuffer<double> work (2, blockSize);

    for (auto _ : state)
    {
        work.makeCopyOf (input, true);
        voicing.process (work);
        parallel.process (work);

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < blockSize; ++i)
                drive->processSample (work.getWritePointer (ch)[i], ch);

        hammer.process (work);
        difference.process (work);
        benchmark::DoNotOptimize (work.getReadPointer (0));
    }

    reportPerFrame (state);
}

// One 4x round trip (up, then down), as the chain's oversampled stages run it: JUCE's
// oversampler (range 0) against ours with each kernel (1 scalar, 2 SSE2, 3 AVX).
void oversamplerRoundTrip (benchmark::State& state)
{
    using Kernel = PolyphaseOversampler::Kernel;
    constexpr Kernel kernels[] { Kernel::scalar, Kernel::scalar, Kernel::sse2, Kernel::avx };
    const auto choice = state.range (0);

    if (choice > 0 && ! PolyphaseOversampler::isAvailable (kernels[choice]))
    {
        state.SkipWithError ("kernel not available on this CPU");
        return;
    }

    juce::dsp::Oversampling<double> reference (2, 2, juce::dsp::Oversampling<double>::filterHalfBandPolyphaseIIR, true, false);
    PolyphaseOversampler own (2, 2);
    own.setKernel (kernels[choice]);
    reference.initProcessing (blockSize);
    own.initProcessing (blockSize);

    const auto input = testBlock();
    juce::AudioBuffer<double> work (2, blockSize);

    for (auto _ : state)
    {
        work.makeCopyOf (input, true);
        juce::dsp::AudioBlock<double> block (work);

        if (choice == 0)
        {
            benchmark::DoNotOptimize (reference.processSamplesUp (block).getChannelPointer (0));
            reference.processSamplesDown (block);
        }
        else
        {
            benchmark::DoNotOptimize (own.processSamplesUp (block).getChannelPointer (0));
            own.processSamplesDown (block);
        }

        benchmark::DoNotOptimize (work.getReadPointer (0));
    }

    reportPerFrame (state);
}
}

BENCHMARK (equaliserStages);
BENCHMARK (saturationStages);
BENCHMARK (oversamplerRoundTrip)->ArgName ("kernel")->DenseRange (0, 3);
