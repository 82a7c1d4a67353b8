/*
 * Checks what the plug-in tells a host about itself and which channel layouts it takes, then runs
 * audio through it. The first test reads only the description; the others work on the fixture's
 * plug-in instance. Layout cases are table-driven, each row giving one generated test. The audio
 * test reconfigures the same instance for each combination of channel count and sample type, and
 * looks for infinite or NaN samples, not for a particular sound.
 */
#include "tests/host/PluginHost.h"

#include <cmath>

using r958host::PluginTest;

TEST (HostIdentity, DescriptionShowsNameVendorVersionAndCategory)
{
    const auto& d = r958host::description();

    EXPECT_EQ (d.pluginFormatName, "VST3");
    EXPECT_EQ (d.name, "R958 Zerafine");
    EXPECT_EQ (d.manufacturerName, "Kestrine Tavrel");
    EXPECT_EQ (d.version, "2.0.0");
    EXPECT_EQ (d.category, "Fx|EQ|Filter");
    EXPECT_FALSE (d.isInstrument);
}

TEST_F (PluginTest, InstanceReportsItsNameAndNoMidi)
{
    EXPECT_EQ (plugin->getName(), "R958 Zerafine");
    EXPECT_FALSE (plugin->acceptsMidi());
    EXPECT_FALSE (plugin->producesMidi());
    EXPECT_FALSE (plugin->isMidiEffect());
    EXPECT_TRUE (plugin->supportsDoublePrecisionProcessing());
    EXPECT_EQ (plugin->getTailLengthSeconds(), 0.0);
}

TEST_F (PluginTest, DefaultLayoutIsStereoInStereoOut)
{
    // These stop the test on failure, since the layout queries below need bus 0 to exist on both
    // sides.
    ASSERT_EQ (plugin->getBusCount (true), 1);
    ASSERT_EQ (plugin->getBusCount (false), 1);
    EXPECT_EQ (plugin->getChannelLayoutOfBus (true, 0), juce::AudioChannelSet::stereo());
    EXPECT_EQ (plugin->getChannelLayoutOfBus (false, 0), juce::AudioChannelSet::stereo());
}

namespace
{
    struct LayoutCase
    {
        // Also used as the generated test's name, so it must be unique in the table and hold only
        // letters, digits or underscores.
        const char* label;
        juce::AudioChannelSet in, out;
        bool accepted;
    };

    // GoogleTest finds this by argument lookup and prints the label instead of the raw bytes of
    // the struct.
    void PrintTo (const LayoutCase& c, std::ostream* os) { *os << c.label; }

    class HostLayouts : public PluginTest, public ::testing::WithParamInterface<LayoutCase> {};
}

TEST_P (HostLayouts, SetBusesLayoutAcceptsOnlyMatchingMonoOrStereo)
{
    const auto& c = GetParam();
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (c.in);
    layout.outputBuses.add (c.out);

    // The query and the actual change must agree: a layout reported as unsupported must also be
    // refused when set.
    EXPECT_EQ (plugin->checkBusesLayoutSupported (layout), c.accepted);
    EXPECT_EQ (plugin->setBusesLayout (layout), c.accepted);

    if (c.accepted)
    {
        EXPECT_EQ (plugin->getChannelLayoutOfBus (true, 0), c.in);
        EXPECT_EQ (plugin->getChannelLayoutOfBus (false, 0), c.out);
    }
}

INSTANTIATE_TEST_SUITE_P (
    Layouts, HostLayouts,
    ::testing::Values (
        LayoutCase { "MonoToMono", juce::AudioChannelSet::mono(), juce::AudioChannelSet::mono(), true },
        LayoutCase { "StereoToStereo", juce::AudioChannelSet::stereo(), juce::AudioChannelSet::stereo(), true },
        LayoutCase { "MonoToStereo", juce::AudioChannelSet::mono(), juce::AudioChannelSet::stereo(), false },
        LayoutCase { "StereoToMono", juce::AudioChannelSet::stereo(), juce::AudioChannelSet::mono(), false },
        LayoutCase { "QuadToQuad", juce::AudioChannelSet::quadraphonic(), juce::AudioChannelSet::quadraphonic(), false },
        LayoutCase { "LcrToLcr", juce::AudioChannelSet::createLCR(), juce::AudioChannelSet::createLCR(), false }),
    [] (const auto& info) { return std::string (info.param.label); });

namespace
{
    template <typename Sample>
    void processAFewBlocks (juce::AudioPluginInstance& p, int channels)
    {
        constexpr int blockSize = 256;
        constexpr double sampleRate = 48000.0;

        const auto set = channels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (set);
        layout.outputBuses.add (set);
        ASSERT_TRUE (p.setBusesLayout (layout));

        // Layout and precision are set before prepareToPlay, so that the plug-in is prepared for
        // the format the blocks below use.
        p.setProcessingPrecision (std::is_same_v<Sample, double> ? juce::AudioProcessor::doublePrecision
                                                                  : juce::AudioProcessor::singlePrecision);
        p.prepareToPlay (sampleRate, blockSize);

        juce::AudioBuffer<Sample> buffer (channels, blockSize);
        juce::MidiBuffer midi;
        double phase = 0.0;

        // 40 blocks of 256 samples are 10,240 samples, about 0.21 s at 48 kHz, which gives
        // internal state time to build up.
        for (int block = 0; block < 40; ++block)
        {
            // The phase runs on across blocks, so the 997 Hz sine has no jump at block edges.
            // Channel 1 is one radian ahead of channel 0, so the two stereo inputs differ.
            for (int i = 0; i < blockSize; ++i, phase += 2.0 * juce::MathConstants<double>::pi * 997.0 / sampleRate)
                for (int ch = 0; ch < channels; ++ch)
                    buffer.setSample (ch, i, static_cast<Sample> (0.5 * std::sin (phase + ch)));

            p.processBlock (buffer, midi);

            // processBlock works in place, so the buffer now holds the output. A failed ASSERT
            // returns from this helper only: releaseResources is then skipped and the caller goes
            // on with its next combination.
            for (int ch = 0; ch < channels; ++ch)
                for (int i = 0; i < blockSize; ++i)
                    ASSERT_TRUE (std::isfinite (buffer.getSample (ch, i))) << "block " << block << " channel " << ch << " sample " << i;
        }

        p.releaseResources();
    }
}

TEST_F (PluginTest, ProcessesFloatAndDoubleBlocksToFiniteOutput)
{
    for (int channels : { 2, 1 })
    {
        SCOPED_TRACE (channels == 1 ? "mono" : "stereo");
        processAFewBlocks<float> (*plugin, channels);
        processAFewBlocks<double> (*plugin, channels);
    }
}
