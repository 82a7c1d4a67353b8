// The whole chain's output bits for a table of settings, held against stored checksums so that
// any change of a single output bit shows. A case's sum covers every output sample of every
// channel (NaN counted as one value: which NaN an operation hands on depends on the compiler's
// operand order) and the latency the chain reports at the end.
//
// Random draws come from a seeded source made after the processor's construction, the
// tolerance refresh reads a clock driven by the samples processed, and no timer runs, so a run
// gives the same bits every time and in every build.
//
// Each case runs with the fastest kernels, with the portable scalar paths only, and with each
// other kernel forced on its own; all must give the stored sum.
//
// After an intended change of the sound, regenerate the fixture from a build of the new code:
//     R958_GOLDEN_UPDATE=1 build/release/r958_unit_tests --gtest_filter='GoldenOutput.*'
// which rewrites tests/unit/data/golden/chain-output.txt; then review the diff.

#include "ChainTestSupport.h"

#include "engine/dsp/SineKernels.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace P = ParameterIds;
using sinekernels::Kernel;

namespace
{
    // Read by readFixture and rewritten in place by an update run.
    const std::string fixturePath = std::string (R958_TEST_DATA_DIR) + "/golden/chain-output.txt";

    //==============================================================================
    enum class Signal { music, silence, subnormal, hot, nanBurst, infinityBurst };

    // Something that happens between two blocks of a run. runCase ends a block early where needed,
    // so an event takes effect exactly at its sample.
    struct Event
    {
        enum Kind { parameter, prepare, hostBypassOn, hostBypassOff };

        int at;                 // base-rate sample before whose block it happens
        Kind kind;
        // Points at the caller's string, which must outlive the event. Null for the kinds that
        // name no parameter.
        const juce::String* id = nullptr;
        float value = 0.0f;     // parameter value, or the sample rate of a prepare
        int block = 0;          // the block size of a prepare
    };

    struct Setting
    {
        const juce::String* id;
        float value;
    };

    // One row of the table: how the processor is set up, what it is fed and what happens on the
    // way.
    struct GoldenCase
    {
        // Key of the stored sum. It must be unique and free of spaces, because readFixture splits
        // each line at white space.
        std::string name;
        double rate;
        int channels;
        // May be smaller than the blocks that follow: one case prepares for 256 and then sends
        // 2000 samples at once.
        int preparedBlock;
        std::vector<int> blocks;  // host block lengths, used in turn
        // Applied before the first prepare, whereas an event at sample 0 is applied after it.
        std::vector<Setting> settings;
        Signal signal;
        int length;
        // Must be sorted by position, since runCase walks through them once with a single index.
        std::vector<Event> events {};
        bool singlePrecision = false;
    };

    // Keeps the address of id, so a temporary string must not be passed.
    Event param (int at, const juce::String& id, float value) { return { at, Event::parameter, &id, value }; }
    // The rate travels in the float value field, which holds the rates used here, such as 44100
    // and 96000, exactly.
    Event reprepare (int at, double rate, int block) { return { at, Event::prepare, nullptr, (float) rate, block }; }

    /** Everything that colours the sound away from its default. */
    std::vector<Setting> everythingOn (bool os, bool hammer)
    {
        std::vector<Setting> s {
            { &P::oversampling, os ? 1.0f : 0.0f }, { &P::hammerOn, hammer ? 1.0f : 0.0f },
            { &P::voicing, 60.0f }, { &P::tremorGain, 0.6f }, { &P::lowPassOn, 1.0f }, { &P::lowPassStep, 3.0f },
            { &P::highPassStep, 4.0f }, { &P::lowShelfGain, 0.7f }, { &P::highShelfGain, -0.3f },
            { &P::lowShelfFrequency, 180.0f }, { &P::highShelfFrequency, 7000.0f }, { &P::mix, 20.0f },
            { &P::mainOut, 3.0f }, { &P::trim, -2.0f },
        };

        const float gains[] { 9.0f, -6.5f, 4.25f, -11.0f };
        const float freqs[] { 90.0f, 400.0f, 3300.0f, 12000.0f };

        // Varies the bands by index: shapes run 0, 1, 2, 0 and stepping runs off, on, off, on.
        // Band 1, for example, gets -6.5, shape 1, stepping on and a frequency of 400.
        for (size_t b = 0; b < 4; ++b)
        {
            s.push_back ({ &P::bandGain[b], gains[b] });
            s.push_back ({ &P::bandShape[b], (float) (b % 3) });
            s.push_back ({ &P::bandStepped[b], b % 2 == 0 ? 0.0f : 1.0f });
            s.push_back ({ &P::bandFrequency[b], freqs[b] });
        }

        return s;
    }

    // Builds the table anew on each call. Its order is also the order of the lines in the fixture.
    std::vector<GoldenCase> cases()
    {
        // The lists repeat until the signal ends. With long2k, 6000 samples run as 2000, 700,
        // 2000, 700 and a last block of 600.
        const std::vector<int> host512 { 512 }, odd { 37, 1, 255, 100, 13, 512, 3 }, long2k { 2000, 700 };
        const auto full = everythingOn (true, true);
        const auto fullNoOs = everythingOn (false, true);
        const auto fullNoHammer = everythingOn (true, false);

        // Empty settings leave the parameters as the processor's constructor set them. Changing a
        // row's contents changes its sum, so the fixture must then be regenerated.
        std::vector<GoldenCase> c {
            { "default-stereo-44k",      44100.0,  2, 512, host512, {}, Signal::music, 6000 },
            { "default-mono-48k",        48000.0,  1, 512, host512, {}, Signal::music, 6000 },
            { "full-stereo-44k",         44100.0,  2, 512, host512, full, Signal::music, 6000 },
            { "full-stereo-48k-odd",     48000.0,  2, 512, odd, full, Signal::music, 6000 },
            { "full-mono-48k-odd",       48000.0,  1, 512, odd, full, Signal::music, 6000 },
            { "full-stereo-96k",         96000.0,  2, 512, host512, full, Signal::music, 9000 },
            { "full-mono-96k",           96000.0,  1, 512, host512, full, Signal::music, 9000 },
            { "full-stereo-192k",        192000.0, 2, 512, host512, full, Signal::music, 12000 },
            { "full-mono-192k",          192000.0, 1, 512, host512, full, Signal::music, 12000 },
            { "hammer-base-rate-44k",    44100.0,  2, 512, host512, fullNoOs, Signal::music, 6000 },
            { "os-without-hammer-44k",   44100.0,  2, 512, host512, fullNoHammer, Signal::music, 6000 },
            { "blocks-of-one-prepared-one", 44100.0, 2, 1, { 1 }, full, Signal::music, 1500 },
            { "blocks-of-one-prepared-512", 48000.0, 1, 512, { 1 }, full, Signal::music, 1500 },
            { "longer-than-prepared",    44100.0,  2, 256, long2k, full, Signal::music, 6000 },
            { "single-precision-entry",  44100.0,  2, 512, odd, full, Signal::music, 6000, {}, true },
            { "dual-mono-off",           48000.0,  2, 512, host512, full, Signal::music, 6000,
              { param (0, P::dualMono, 0.0f) } },
            { "polarity-and-pre-hammer-hp", 44100.0, 2, 512, host512, full, Signal::music, 6000,
              { param (0, P::polarity, 1.0f), param (0, P::highPassPosition, 0.0f) } },
            { "bands-off-and-shelves-off", 44100.0, 2, 512, host512, full, Signal::music, 6000,
              { param (0, P::bandOn[1], 0.0f), param (0, P::bandOn[3], 0.0f), param (0, P::lowShelfOn, 0.0f),
                param (0, P::highPassOn, 0.0f) } },
            { "os-toggled-mid-stream",   44100.0,  2, 512, odd, full, Signal::music, 9000,
              { param (2000, P::oversampling, 0.0f), param (5000, P::oversampling, 1.0f) } },
            { "os-toggled-mid-stream-96k-mono", 96000.0, 1, 512, odd, full, Signal::music, 9000,
              { param (2500, P::oversampling, 0.0f), param (6000, P::oversampling, 1.0f) } },
            { "hammer-toggled-mid-stream", 48000.0, 2, 512, odd, full, Signal::music, 9000,
              { param (2000, P::hammerOn, 0.0f), param (5000, P::hammerOn, 1.0f) } },
            { "hammer-toggled-at-base-rate", 44100.0, 2, 512, host512, fullNoOs, Signal::music, 9000,
              { param (3000, P::hammerOn, 0.0f), param (6000, P::hammerOn, 1.0f) } },
            { "bypass-on-and-off",       44100.0,  2, 512, odd, full, Signal::music, 9000,
              { param (2000, P::bypass, 1.0f), param (5000, P::bypass, 0.0f) } },
            { "host-bypass-on-and-off",  48000.0,  2, 512, host512, full, Signal::music, 9000,
              { { 2000, Event::hostBypassOn }, { 5000, Event::hostBypassOff } } },
            { "mix-glides",              44100.0,  2, 512, odd, full, Signal::music, 12000,
              { param (0, P::mix, 0.0f), param (2000, P::mix, 100.0f), param (5000, P::mix, 35.0f),
                param (9000, P::mix, 0.0f) } },
            { "gains-and-voicing-glide", 48000.0,  2, 512, host512, full, Signal::music, 9000,
              { param (1500, P::voicing, -80.0f), param (3000, P::bandGain[0], -12.0f), param (4500, P::mainOut, 12.0f),
                param (4500, P::trim, 12.0f), param (6000, P::lowPassStep, 0.0f), param (6000, P::highPassStep, 12.0f) } },
            { "second-prepare-same-rate", 44100.0, 2, 512, host512, full, Signal::music, 9000,
              { reprepare (4096, 44100.0, 512) } },
            { "second-prepare-new-rate", 44100.0,  2, 512, host512, full, Signal::music, 9000,
              { reprepare (4096, 96000.0, 300) } },
            { "silent-input",            44100.0,  2, 512, host512, full, Signal::silence, 6000 },
            { "subnormal-input",         44100.0,  2, 512, host512, full, Signal::subnormal, 6000 },
            { "subnormal-input-dry",     48000.0,  1, 512, host512, {}, Signal::subnormal, 6000,
              { param (0, P::mix, 100.0f) } },
            { "hot-input",               44100.0,  2, 512, host512, full, Signal::hot, 6000 },
            { "hot-input-no-os",         48000.0,  2, 512, host512, fullNoOs, Signal::hot, 6000 },
            { "nan-input",               44100.0,  2, 512, host512, full, Signal::nanBurst, 6000 },
            { "nan-input-then-prepare",  44100.0,  2, 512, host512, full, Signal::nanBurst, 9000,
              { reprepare (5120, 44100.0, 512) } },
            { "infinite-input",          48000.0,  2, 512, host512, full, Signal::infinityBurst, 6000 },
            { "infinite-input-mono-no-os", 44100.0, 1, 512, host512, fullNoOs, Signal::infinityBurst, 6000 },
        };

        return c;
    }

    //==============================================================================
    juce::AudioBuffer<double> makeSignal (Signal kind, int channels, int length, double rate)
    {
        // A fixed seed, so a case gets the same noise on every run.
        juce::Random random (958);
        juce::AudioBuffer<double> b (channels, length);

        for (int i = 0; i < length; ++i)
        {
            for (int ch = 0; ch < channels; ++ch)
            {
                const double t = (double) i / rate;
                // Computed for every kind, even where the result is replaced, so the noise at a
                // given sample does not depend on the kind. The low tone is 110 Hz in channel 0
                // and 140 Hz in channel 1, and the high one differs in phase, so swapped or merged
                // channels change the sum. The peak stays within 0.75.
                const double music = 0.4 * std::sin (2.0 * juce::MathConstants<double>::pi * (110.0 + 30.0 * ch) * t)
                                   + 0.2 * std::sin (2.0 * juce::MathConstants<double>::pi * 3150.0 * t + ch)
                                   + 0.15 * (random.nextDouble() * 2.0 - 1.0);
                double x = music;

                switch (kind)
                {
                    case Signal::music:     break;
                    case Signal::silence:   x = 0.0; break;
                    // At most 0.75e-310, below the smallest normal double of about 2.2e-308, so
                    // each nonzero sample is subnormal.
                    case Signal::subnormal: x = music * 1.0e-310; break;
                    // Raises the possible peak from 0.75 to 4.5, far above full scale.
                    case Signal::hot:       x = music * 6.0; break;
                    case Signal::nanBurst:
                        // A run of four NaNs at 3000 to 3003, then a single one at 4001 after
                        // ordinary samples in between.
                        x = (i >= 3000 && i < 3004) || i == 4001 ? std::numeric_limits<double>::quiet_NaN() : music;
                        break;
                    case Signal::infinityBurst:
                        // Plus infinity hits all channels at 2500. Minus infinity follows at 2501
                        // in channel 0 and at 2502 in channel 1, so there the channels are not hit
                        // together.
                        x = i == 2500 ? std::numeric_limits<double>::infinity()
                          : i == 2501 + ch ? -std::numeric_limits<double>::infinity() : music;
                        break;
                }

                b.setSample (ch, i, x);
            }
        }

        return b;
    }

    /** FNV-1a over 64-bit words. */
    struct Checksum
    {
        // The standard 64-bit FNV offset basis; the multiplier in add is the matching prime.
        juce::uint64 value = 0xcbf29ce484222325ull;

        void add (juce::uint64 word) noexcept
        {
            for (int byte = 0; byte < 8; ++byte)
            {
                // Takes the lowest byte first by shifting, so the sum does not depend on the
                // machine's byte order. The exclusive-or comes before the multiplication, which is
                // what makes this the 1a variant.
                value ^= (word >> (8 * byte)) & 0xffu;
                value *= 0x100000001b3ull;
            }
        }

        template <typename Sample>
        void addSamples (const Sample* data, int n) noexcept
        {
            for (int i = 0; i < n; ++i)
            {
                // Any NaN adds the same fixed word. Other samples add their exact bits, so -0 and
                // +0 count as different. A float fills the low half of a word whose high half is
                // zero.
                if (std::isnan (data[i]))
                    add (0x7ff8dead7ff8deadull);
                else if constexpr (sizeof (Sample) == 8)
                    add (std::bit_cast<juce::uint64> (data[i]));
                else
                    add (std::bit_cast<juce::uint32> (data[i]));
            }
        }

        std::string hex() const
        {
            // Sixteen hex digits and the closing NUL. Leading zeros are kept, so every sum has the
            // same width.
            char text[17];
            std::snprintf (text, sizeof text, "%016llx", (unsigned long long) value);
            return text;
        }
    };

    // The tolerance refresh's clock: milliseconds of audio processed so far.
    std::atomic<juce::uint32> audioClockMs { 0 };
    // Handed to both chains as their clock, so their time moves when runCase advances audioClockMs
    // and not with real time.
    juce::uint32 readAudioClock() { return audioClockMs.load(); }

    using Kernels = SubProcessor::Kernels;

    struct ProcessorWithHeldDraws
    {
        PluginProcessor processor;
        // Made after the processor, so that whatever it draws while being built does not matter.
        ScopedRandomSpreadSource draws { ScopedRandomSpreadSource::Kind::seeded, 958 };

        // Runs after both members are built, so the clock and the kernels are in place before any
        // prepare or block.
        explicit ProcessorWithHeldDraws (const Kernels& kernels)
        {
            // Both chains get the same clock and kernels, so neither is left on the real clock or
            // on a default kernel.
            for (auto* chain : { &processor.mainChain, &processor.iirChain })
            {
                chain->clock = &readAudioClock;
                chain->setKernels (kernels);
            }
        }
    };

    void setParameter (PluginProcessor& processor, const juce::String& id, float value)
    {
        auto* p = processor.parameters.getParameter (id);
        // An unknown id records a failure and leaves this helper, while the calling run goes on
        // without the change.
        ASSERT_NE (p, nullptr) << id;
        p->setValueNotifyingHost (p->convertTo0to1 (value));
    }

    void prepare (PluginProcessor& processor, double rate, int block, int channels)
    {
        // The same layout goes to input and output, and it is set before prepareToPlay so that
        // preparation sees the right channel count.
        const auto set = channels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (set);
        layout.outputBuses.add (set);
        processor.setBusesLayout (layout);
        processor.prepareToPlay (rate, block);
    }

    /** Runs the case and returns its checksum. */
    std::string runCase (const GoldenCase& c, const Kernels& kernels = {})
    {
        // Reset before the processor is built, so a run does not start from the time an earlier
        // one reached.
        audioClockMs = 1000;
        ProcessorWithHeldDraws rig { kernels };
        auto& processor = rig.processor;

        // Set before prepare, so the chain is prepared with these values already in place.
        for (const auto& s : c.settings)
            setParameter (processor, *s.id, s.value);

        prepare (processor, c.rate, c.preparedBlock, c.channels);

        // Made for the starting rate. A later change of rate does not resample it; the remaining
        // samples are just processed at the new rate.
        auto signal = makeSignal (c.signal, c.channels, c.length, c.rate);
        juce::AudioBuffer<float> singleSignal;

        if (c.singlePrecision)
        {
            singleSignal.makeCopyOf (signal);
            signal.makeCopyOf (singleSignal); // what the float entry gets, for the events' positions
        }

        juce::MidiBuffer midi;
        double rate = c.rate;
        // Summed block by block because the rate can change during a run, so the time cannot be
        // worked out from the sample position alone.
        double processedMs = 0.0;
        bool hostBypassed = false;
        size_t nextEvent = 0, nextBlock = 0;

        for (int start = 0; start < c.length;)
        {
            // Applies all events due by now, in table order: two events at sample 4500 both happen
            // before the block that starts there.
            for (; nextEvent < c.events.size() && c.events[nextEvent].at <= start; ++nextEvent)
            {
                const auto& e = c.events[nextEvent];

                switch (e.kind)
                {
                    case Event::parameter:     setParameter (processor, *e.id, e.value); break;
                    // Updates the local rate as well, since the clock below converts samples to
                    // milliseconds with it.
                    case Event::prepare:       rate = (double) e.value; prepare (processor, rate, e.block, c.channels); break;
                    case Event::hostBypassOn:  hostBypassed = true; break;
                    case Event::hostBypassOff: hostBypassed = false; break;
                }
            }

            // Moves on to the next length even if the block is cut short below. With the odd list
            // and an event at 2000, the block that starts at 1880 asks for 255 samples and gets
            // 120; the next one takes 100.
            int n = juce::jmin (c.blocks[nextBlock++ % c.blocks.size()], c.length - start);

            // The loop above has used up every event at or before start, so the distance to the
            // next one is at least 1 and the run keeps moving forward.
            if (nextEvent < c.events.size())
                n = juce::jmin (n, c.events[nextEvent].at - start);

            if (c.singlePrecision)
            {
                // Refers to the signal's own memory, so the output replaces the input and is what
                // the checksum reads at the end.
                juce::AudioBuffer<float> block (singleSignal.getArrayOfWritePointers(), c.channels, start, n);
                hostBypassed ? processor.processBlockBypassed (block, midi) : processor.processBlock (block, midi);
            }
            else
            {
                juce::AudioBuffer<double> block (signal.getArrayOfWritePointers(), c.channels, start, n);
                hostBypassed ? processor.processBlockBypassed (block, midi) : processor.processBlock (block, midi);
            }

            start += n;
            processedMs += 1000.0 * n / rate;
            // Advanced after the block, so the time stands still while a block is processed. The
            // fraction is dropped: 512 samples at 44100 Hz are 11.6 ms, so the clock then reads
            // 1011.
            audioClockMs = 1000 + (juce::uint32) processedMs;
        }

        Checksum sum;

        // Goes channel after channel, so the same samples in swapped channels give another sum.
        for (int ch = 0; ch < c.channels; ++ch)
        {
            if (c.singlePrecision)
                sum.addSamples (singleSignal.getReadPointer (ch), c.length);
            else
                sum.addSamples (signal.getReadPointer (ch), c.length);
        }

        // No timer runs here, so the update is called by hand to bring the reported latency up to
        // date with the last settings.
        processor.mainChain.updateOversamplingAndLatency();
        sum.add ((juce::uint64) processor.mainChain.getLatencySamples());
        return sum.hex();
    }

    //==============================================================================
    using Sums = std::map<std::string, std::string>; // case -> checksum

    // A file that cannot be opened gives an empty map, which the test reports unless it is
    // updating.
    Sums readFixture()
    {
        Sums sums;
        std::ifstream in (fixturePath);
        std::string line;

        while (std::getline (in, line))
        {
            std::istringstream fields (line);
            std::string name, sum;

            if (line.empty() || line[0] == '#')
                continue;

            // A line without two fields is ignored, and a repeated name keeps the last sum.
            if (fields >> name >> sum)
                sums[name] = sum;
        }

        return sums;
    }

    std::string fixtureText (const Sums& sums)
    {
        std::string text =
            "# Whole-chain output checksums, one per case. Written by tests/unit/chain/GoldenOutputTest.cpp:\n"
            "#     R958_GOLDEN_UPDATE=1 r958_unit_tests --gtest_filter='GoldenOutput.*'\n"
            "# <case> <checksum>\n";

        // Follows the order of the table, not the map's alphabetical order. Cases without a sum
        // are left out.
        for (const auto& c : cases())
            if (auto it = sums.find (c.name); it != sums.end())
                text += c.name + " " + it->second + "\n";

        return text;
    }

    // Puts the active sine and soft clip kernels back to the fastest when a test ends, including
    // when a failed ASSERT returns early. These are set through free and static functions, not
    // through a processor, so a forced choice would otherwise carry over into later tests.
    struct KernelScope
    {
        ~KernelScope()
        {
            sinekernels::setActive (sinekernels::fastest());
            R_317::setActiveSoftClip (R_317::fastestSoftClip());
        }
    };

    struct KernelRun
    {
        // Shown in failure messages to tell which kernels were in use.
        std::string name;
        Kernels kernels;
    };

    /** The fastest of everything, the portable paths only, and each other kernel this build and
        CPU run forced on its own. */
    std::vector<KernelRun> kernelRuns()
    {
        // The fastest set must stay first: the test takes the sums of the first run as the ones
        // the other runs are compared with.
        std::vector<KernelRun> runs { { "fastest", {} }, { "all scalar", Kernels::scalar() } };
        // A default Kernels holds the fastest choices. It is used below to skip a kernel that the
        // first run already covers.
        const Kernels fastest;

        auto add = [&] (const std::string& name, bool available, auto&& change)
        {
            // Starts from the fastest set and changes one member, so a wrong sum points to a
            // single kernel.
            Kernels k;
            change (k);

            if (available)
                runs.push_back ({ name, k });
        };

        using OS = PolyphaseOversampler::Kernel;
        using Clip = R_317::SoftClipKernel;

        // On a machine whose fastest sine kernel is avx2, for example, this adds scalar and sse2.
        // It skips avx2 as already covered and avx2 fma as not available.
        for (auto [sine, name] : { std::pair { Kernel::scalar, "scalar" }, { Kernel::sse2, "sse2" }, { Kernel::avx2, "avx2" },
                                   { Kernel::avx2Fma, "avx2 fma" } })
            add (std::string ("sines ") + name, sinekernels::isAvailable (sine) && sine != fastest.sines,
                 [sine = sine] (Kernels& k) { k.sines = sine; });

        for (auto [os, name] : { std::pair { OS::scalar, "scalar" }, { OS::sse2, "sse2" }, { OS::avx, "avx" } })
            add (std::string ("oversampler ") + name, PolyphaseOversampler::isAvailable (os) && os != fastest.oversampler,
                 [os = os] (Kernels& k) { k.oversampler = os; });

        for (auto [clip, name] : { std::pair { Clip::scalar, "scalar" }, { Clip::sse2, "sse2" }, { Clip::avx2, "avx2" } })
            add (std::string ("soft clip ") + name, R_317::isAvailable (clip) && clip != fastest.softClip,
                 [clip = clip] (Kernels& k) { k.softClip = clip; });

        // Has two states, so there is something to add just when the fastest set uses the vector
        // cascade.
        add ("cascade scalar", fastest.vectorCascade, [] (Kernels& k) { k.vectorCascade = false; });
        return runs;
    }

    bool updating()
    {
        const char* v = std::getenv ("R958_GOLDEN_UPDATE");
        // Unset, empty and "0" all mean no; any other text turns updating on.
        return v != nullptr && *v != '\0' && std::string (v) != "0";
    }
}

// Every kernel gives the same bits: the vector ones do the scalar operations in the same order.
// The fused sine kernel's double-precision result rounds to a float other than the plain kernels'
// only where it lies within a few double roundings of a halfway point between two floats (a few
// arguments in 10^9); no case here meets one, so it must give the one stored sum too. Should a
// change of the table meet one, that case needs a sum per sine kernel.
TEST (GoldenOutput, EveryKernelGivesTheStoredBits)
{
    // Declared first so that it is destroyed last, after the runs have finished changing the
    // active kernels.
    const KernelScope restore;
    const auto stored = readFixture();
    Sums actual;

    // An update run may start without a fixture, since it is about to write one.
    if (! updating())
        ASSERT_FALSE (stored.empty()) << "no checksums in " << fixturePath;

    // Kernels form the outer loop, so the first pass fills actual for all cases and later passes
    // have a sum to compare with.
    for (const auto& run : kernelRuns())
    {
        for (const auto& c : cases())
        {
            const auto sum = runCase (c, run.kernels);

            // Compares with the first run as well as the file. This still shows a kernel that
            // disagrees during an update, or when an intended change has altered every stored sum.
            if (auto it = actual.find (c.name); it != actual.end())
                EXPECT_EQ (sum, it->second) << c.name << ": kernels \"" << run.name << "\" differ from the fastest";
            else
                actual[c.name] = sum;

            if (! updating())
            {
                const auto it = stored.find (c.name);
                // A case missing from the fixture ends the test here, so a new row in the table
                // needs an update run before the test can pass.
                ASSERT_NE (it, stored.end()) << "no stored checksum for " << c.name;
                EXPECT_EQ (sum, it->second) << c.name << " (kernels \"" << run.name << "\")";
            }
        }
    }

    if (updating())
    {
        // Writes the sums of the first run, replacing the old file. The temporary stream closes it
        // at the end of the statement, before the message is printed.
        std::ofstream (fixturePath) << fixtureText (actual);
        std::printf ("wrote %s\n", fixturePath.c_str());
    }
    else if (HasFailure())
    {
        // Printed in the fixture's own format, so it can be compared with the stored file line by
        // line.
        std::printf ("this build's checksums:\n%s", fixtureText (actual).c_str());
    }
}

// A forced kernel is the one the chain runs; one this build or CPU lacks falls back to the fastest.
TEST (GoldenOutput, ForcedKernelsReachTheChain)
{
    const KernelScope restore;

    for (const auto& run : kernelRuns())
    {
        ProcessorWithHeldDraws rig { run.kernels };
        prepare (rig.processor, 44100.0, 512, 2);
        // Read back after prepare, so the check covers what is left once preparation has run.
        const auto k = rig.processor.mainChain.getKernels();
        EXPECT_EQ (k.oversampler, run.kernels.oversampler) << run.name;
        EXPECT_EQ (k.vectorCascade, run.kernels.vectorCascade) << run.name;
        EXPECT_EQ (k.sines, run.kernels.sines) << run.name;
        EXPECT_EQ (k.softClip, run.kernels.softClip) << run.name;

        // Each oversampler holds a kernel of its own, so the chain's setting alone would not show
        // that the choice reached them.
        for (const auto& os : rig.processor.mainChain.hammerOversamplers)
            EXPECT_EQ (os->getKernel(), run.kernels.oversampler) << run.name;
    }

    Kernels missing;
    // 99 matches none of the kernels listed in kernelRuns, so it plays the part of one that cannot
    // run here.
    missing.oversampler = (PolyphaseOversampler::Kernel) 99;
    missing.softClip = (R_317::SoftClipKernel) 99;
    ProcessorWithHeldDraws rig { missing };
    EXPECT_EQ (rig.processor.mainChain.getKernels().oversampler, PolyphaseOversampler::fastest());
    EXPECT_EQ (rig.processor.mainChain.getKernels().softClip, R_317::fastestSoftClip());
}

// The sums must not depend on anything left over from an earlier run in the same process.
TEST (GoldenOutput, ACaseRunTwiceGivesTheSameBits)
{
    // Kept in a local so that the iterators found below stay valid; each call of cases returns a
    // new vector.
    const auto table = cases();

    // Picks runs with uneven blocks, with NaNs followed by a second prepare, and with blocks of
    // one sample.
    for (const auto* name : { "full-stereo-48k-odd", "nan-input-then-prepare", "blocks-of-one-prepared-512" })
    {
        const auto c = std::find_if (table.begin(), table.end(), [&] (const auto& x) { return x.name == name; });
        ASSERT_NE (c, table.end());
        // Each call builds its own processor and resets the clock, so a difference would come from
        // state that outlives the processor.
        EXPECT_EQ (runCase (*c), runCase (*c)) << name;
    }
}
