// The response is measured only while something reads it, and a new reader starts from the
// curve that measuring at every tick would have reached.
#include "engine/PluginProcessor.h"
#include "engine/dsp/RandomSpread.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
void setParameter (PluginProcessor& processor, const juce::String& id, float value)
{
    auto* parameter = processor.parameters.getParameter (id);
    ASSERT_NE (parameter, nullptr) << id;
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

bool allZero (const std::vector<double>& m)
{
    return std::all_of (m.begin(), m.end(), [] (double v) { return v == 0.0; });
}

TEST (ResponseReader, NoMeasurementWithoutAReaderAndOneAtOnceForTheFirst)
{
    PluginProcessor processor;
    processor.prepareToPlay (48000.0, 512);

    for (int i = 0; i < 10; ++i)
        processor.timerCallback (7);

    EXPECT_TRUE (allZero (processor.irProcessor.getMagnitudes())) << "no reader, no render";
    EXPECT_EQ (processor.getResponseCatchUpCount(), 10);

    {
        const PluginProcessor::ResponseReader reader (processor);
        EXPECT_EQ (processor.getNumResponseReaders(), 1);
        EXPECT_GT (processor.irProcessor.getMagnitudes()[100], 0.0) << "measured at once, before any tick";
        EXPECT_EQ (processor.getResponseCatchUpCount(), 0);

        // A second reader measures nothing extra.
        const auto before = processor.irProcessor.getMagnitudes();
        const PluginProcessor::ResponseReader second (processor);
        EXPECT_EQ (std::memcmp (before.data(), processor.irProcessor.getMagnitudes().data(), before.size() * sizeof (double)), 0);
    }

    EXPECT_EQ (processor.getNumResponseReaders(), 0);

    // The latency keeps its 20 ms update without a reader.
    setParameter (processor, ParameterIds::oversampling, 1.0f);
    processor.setLatencySamples (0);
    processor.timerCallback (7);
    EXPECT_EQ (processor.getLatencySamples(), processor.mainChain.getLatencySamples());
    EXPECT_GT (processor.getLatencySamples(), 0);
}

// Without random deviations the chain is deterministic: a reader that comes after n ticks gets
// exactly the spectrum of a processor that measured at every one of them (n within the catch-up
// limit), and after a long closed time one that has settled as far.
TEST (ResponseReader, ANewReaderStartsFromTheCurveOfMeasuringEveryTick)
{
    const ScopedRandomSpreadSource noTolerances (ScopedRandomSpreadSource::Kind::zero);

    struct Case
    {
        double rate;
        int ticks;
        bool exact;
    };

    const Case cases[] { { 48000.0, 1, true }, { 48000.0, 30, true }, { 44100.0, 44, true }, { 48000.0, 400, false }, { 96000.0, 150, false } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.rate) + " Hz, " + juce::String (c.ticks) + " ticks");
        PluginProcessor always, late;
        const PluginProcessor::ResponseReader alwaysReader (always);

        for (auto* p : { &always, &late })
        {
            p->prepareToPlay (c.rate, 512);
            setParameter (*p, ParameterIds::lowShelfGain, 0.8f);
            setParameter (*p, ParameterIds::voicing, 60.0f);
            setParameter (*p, ParameterIds::bandGain[1], 9.0f);
        }

        for (int i = 0; i < c.ticks; ++i)
        {
            always.timerCallback (7);
            late.timerCallback (7);
        }

        const PluginProcessor::ResponseReader lateReader (late);
        const auto expected = always.irProcessor.getMagnitudes();
        const auto actual = late.irProcessor.getMagnitudes();
        ASSERT_EQ (actual.size(), expected.size());

        if (c.exact)
        {
            EXPECT_EQ (std::memcmp (actual.data(), expected.data(), actual.size() * sizeof (double)), 0);
        }
        else
        {
            double worstDb = 0.0;

            for (size_t k = 1; k < actual.size(); ++k)
                worstDb = std::max (worstDb, std::abs (20.0 * std::log10 (actual[k] / expected[k])));

            EXPECT_LT (worstDb, 0.01);
        }
    }
}
} // namespace
