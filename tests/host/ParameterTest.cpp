// The 42 parameters as a host sees them through the VST3 interface: order and names,
// defaults, value texts and typed-text parsing.
#include "tests/host/PluginHost.h"

#include <cmath>
#include <optional>
#include <stdexcept>

using r958host::PluginTest;

namespace
{
    // Ranges of the float parameters, as a host must see them (start, end, skew, symmetric).
    struct Range
    {
        // JUCE raises the normalised position to 1/skew, so a skew below 1 gives the low end more
        // travel. With 20 to 420 and skew 0.4, position 0.5 gives 20 + 400 * 0.5^2.5, about 90.7.
        float start, end, skew;
        // When true, the skew works outwards from the centre in both directions, so the middle of
        // the range stays at position 0.5; for the band gains that is 0.
        bool symmetric = false;
    };

    // One row of expectations for one parameter, in plain units. The tests convert these to the
    // normalised 0 to 1 values a host exchanges.
    struct ParameterCase
    {
        const char* name;
        std::optional<Range> range; // empty for a switch
        float defaultValue;         // in the parameter's own range (0 / 1 for a switch)
        const char* defaultText;
        const char* textAtStart;    // normalised 0
        const char* textAtEnd;      // normalised 1
    };

    // The step and type ranges hold indexes, not the values shown. The shelf gains hold fractions
    // that are displayed times 100, so their limits of -0.5 and 1.0 read "-50.00" and "100.00".
    constexpr Range freqLB { 20.0f, 420.0f, 0.4f }, freqLMB { 70.0f, 1000.0f, 0.5f },
                    freqHMB { 800.0f, 11500.0f, 0.65f }, freqHB { 2500.0f, 18500.0f, 0.7f },
                    bandGain { -12.0f, 12.0f, 0.6f, true }, voicing { -100.0f, 100.0f, 1.0f },
                    hpStep { 0.0f, 12.0f, 1.0f }, lpStep { 0.0f, 8.0f, 1.0f }, tremor { 0.0f, 1.0f, 1.0f },
                    outGain { -12.0f, 12.0f, 1.0f }, type { 0.0f, 2.0f, 1.0f }, lsFreq { 20.0f, 5000.0f, 0.6f },
                    shelfGain { -0.5f, 1.0f, 0.6f }, hsFreq { 60.0f, 18000.0f, 1.0f }, mix { 0.0f, 100.0f, 1.0f };

    // Row order matters: the tests compare row i with the plug-in's parameter i, so a new
    // parameter needs its row at the same position. HP Freq and LP Freq have their "OFF" at
    // opposite ends, at index 0 and index 8.
    const ParameterCase parameterTable[] = {
        { "Dump Info",   {}, 0, " ", " ", " " },
        { "Bypass",      {}, 0, "OFF", "OFF", "ON" },
        { "Polarity",    {}, 0, "OFF", "OFF", "ON" },
        { "OS",          {}, 0, "OFF", "OFF", "ON" },
        { "LB SW",       {}, 1, "ON", "OFF", "ON" },
        { "LMB SW",      {}, 1, "ON", "OFF", "ON" },
        { "HMB SW",      {}, 1, "ON", "OFF", "ON" },
        { "HB SW",       {}, 1, "ON", "OFF", "ON" },
        { "LB Step SW",  {}, 1, "ON", "OFF", "ON" },
        { "LMB Step SW", {}, 1, "ON", "OFF", "ON" },
        { "HMB Step SW", {}, 1, "ON", "OFF", "ON" },
        { "HB Step SW",  {}, 1, "ON", "OFF", "ON" },
        { "LB Freq",     freqLB,  20,   "20",   "20",   "420" },
        { "LMB Freq",    freqLMB, 70,   "70",   "70",   "1.0K" },
        { "HMB Freq",    freqHMB, 800,  "800",  "800",  "11.5K" },
        { "HB Freq",     freqHB,  2500, "2.5K", "2.5K", "18.5K" },
        { "LB Gain",     bandGain, 0, "0.0", "-12.0", "12.0" },
        { "LMB Gain",    bandGain, 0, "0.0", "-12.0", "12.0" },
        { "HMB Gain",    bandGain, 0, "0.0", "-12.0", "12.0" },
        { "HB Gain",     bandGain, 0, "0.0", "-12.0", "12.0" },
        { "Hammer SW",   {}, 0, "OFF", "OFF", "ON" },
        { "Voicing",     voicing, 0, "0.0", "-100.0", "100.0" },
        { "HP SW",       {}, 1, "ON", "OFF", "ON" },
        { "HP Freq",     hpStep, 0, "OFF", "OFF", "400" },
        { "LP SW",       {}, 0, "OFF", "OFF", "ON" },
        { "LP Freq",     lpStep, 8, "OFF", "800", "OFF" },
        { "Tremor Gain", tremor, 0, "0.00", "0.00", "1.00" },
        { "Main Out",    outGain, 0, "0.0dB", "-12.0dB", "12.0dB" },
        { "Trim Out",    outGain, 0, "0.0dB", "-12.0dB", "12.0dB" },
        { "LB Type",     type, 0, "Punchx1", "Punchx1", "Peak" },
        { "LMB Type",    type, 0, "Punchx1", "Punchx1", "Peak" },
        { "HMB Type",    type, 0, "Punchx1", "Punchx1", "Peak" },
        { "HB Type",     type, 0, "Punchx1", "Punchx1", "Peak" },
        { "LS SW",       {}, 1, "LS ON", "LS OFF", "LS ON" },
        { "LS Freq",     lsFreq, 100, "100", "20", "5.0K" },
        { "LS Gain",     shelfGain, 0, "0.00", "-50.00", "100.00" },
        { "HS SW",       {}, 1, "HS ON", "HS OFF", "HS ON" },
        { "HS Freq",     hsFreq, 10000, "10.0K", "60", "18.0K" },
        { "HS Gain",     shelfGain, 0, "0.00", "-50.00", "100.00" },
        { "Mix",         mix, 0, "0%D", "0%D", "100%D" },
        { "Dual Mono",   {}, 1, "ON", "OFF", "ON" },
        { "HPF Pos",     {}, 1, "Post Hammer", "Pre Hammer", "Post Hammer" },
    };

    constexpr int numParameters = static_cast<int> (std::size (parameterTable));
    // Stops the build when a row is added or dropped without updating the count; the tests then
    // compare the plug-in's own count with the same number.
    static_assert (numParameters == 42);

    // Finds a row by its exact name. A misspelt name in a test table throws, which GoogleTest
    // reports as a failure of that test, instead of comparing against a wrong row.
    const ParameterCase& caseNamed (const juce::String& name)
    {
        for (auto& c : parameterTable)
            if (name == c.name)
                return c;

        throw std::logic_error ("no parameter case named " + name.toStdString());
    }

    // Converts a value in the parameter's own units to the host's 0 to 1 scale. A switch becomes
    // exactly 0 or 1.
    float normalised (const ParameterCase& c, float value)
    {
        if (! c.range)
            return value != 0.0f ? 1.0f : 0.0f;

        // The interval of 0 turns off snapping, so values between steps keep their exact position.
        // Example: a band gain of 3.26 in -12 to 12 with symmetric skew 0.6 lands at about 0.729.
        juce::NormalisableRange<float> r (c.range->start, c.range->end, 0.0f, c.range->skew, c.range->symmetric);
        return r.convertTo0to1 (value);
    }

    class HostParameters : public PluginTest
    {
    protected:
        // Searches the live instance by name. The reference belongs to the plug-in and must not
        // outlive it. The length of 1024 keeps getName from shortening the names being compared.
        juce::AudioProcessorParameter& parameter (const juce::String& name)
        {
            for (auto* p : plugin->getParameters())
                if (p->getName (1024) == name)
                    return *p;

            throw std::logic_error ("the plug-in has no parameter " + name.toStdString());
        }

        // Asks for the text of a given value without setting the parameter, so the current value
        // does not matter. Other parameters still can: a band gain's text depends on its step
        // switch.
        juce::String textAt (const juce::String& name, float value)
        {
            auto& p = parameter (name);
            return p.getText (normalised (caseNamed (name), value), 1024);
        }

        // Hands the plug-in one block, so that parameter changes reach its processing side.
        void processOneBlock()
        {
            plugin->prepareToPlay (48000.0, 64);
            juce::AudioBuffer<float> buffer (2, 64);
            // A new AudioBuffer is not zeroed, so it is cleared to feed silence and not leftover
            // memory.
            buffer.clear();
            juce::MidiBuffer midi;
            plugin->processBlock (buffer, midi);
        }
    };
}

TEST_F (HostParameters, ThereAreExactly42InCreationOrder)
{
    const auto& params = plugin->getParameters();
    // Stops here on a wrong count, because the loop below would otherwise index past the shorter
    // list.
    ASSERT_EQ (params.size(), numParameters);

    for (int i = 0; i < numParameters; ++i)
        EXPECT_EQ (params[i]->getName (1024), parameterTable[i].name) << "parameter #" << i + 1;
}

TEST_F (HostParameters, DefaultsAndTheirTexts)
{
    const auto& params = plugin->getParameters();
    ASSERT_EQ (params.size(), numParameters);

    for (int i = 0; i < numParameters; ++i)
    {
        const auto& c = parameterTable[i];
        SCOPED_TRACE (c.name);
        auto* p = params[i];
        // Compared with a tolerance, because the expected position is computed here in float. HS
        // Freq, for example, is linear: (10000 - 60) / (18000 - 60) is about 0.554.
        EXPECT_NEAR (p->getDefaultValue(), normalised (c, c.defaultValue), 1.0e-6);
        EXPECT_EQ (p->getText (p->getDefaultValue(), 1024), c.defaultText);

        if (! c.range)
            EXPECT_EQ (p->getNumSteps(), 2); // a host offers a switch as two states
    }
}

TEST_F (HostParameters, TextsAtTheEndsOfEachRange)
{
    const auto& params = plugin->getParameters();
    ASSERT_EQ (params.size(), numParameters);

    for (int i = 0; i < numParameters; ++i)
    {
        const auto& c = parameterTable[i];
        SCOPED_TRACE (c.name);
        EXPECT_EQ (params[i]->getText (0.0f, 1024), c.textAtStart);
        EXPECT_EQ (params[i]->getText (1.0f, 1024), c.textAtEnd);
    }
}

TEST_F (HostParameters, FrequencyTextsAroundOneKilohertz)
{
    // Covers the change of format at 1000: 999 stays a whole number, while 1000 becomes "1.0K".
    // Above it the text is rounded to one decimal, so 1956 reads "2.0K" and 2460 reads "2.5K".
    const struct { const char* name; float hz; const char* text; } cases[] = {
        { "LMB Freq", 999.0f, "999" },
        { "LMB Freq", 1000.0f, "1.0K" },
        { "HMB Freq", 1956.0f, "2.0K" },
        { "HMB Freq", 11500.0f, "11.5K" },
        { "HB Freq", 2460.0f, "2.5K" },
        { "LB Freq", 420.0f, "420" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (textAt (c.name, c.hz), c.text) << c.name << " at " << c.hz;
}

TEST_F (HostParameters, OtherValueTexts)
{
    // Mixes plain and indexed values: 0.255 for LS Gain is shown times 100 as "25.50", while 3 for
    // HP Freq is the step whose label is "40".
    const struct { const char* name; float value; const char* text; } cases[] = {
        { "LS Gain", 0.255f, "25.50" },
        { "HS Gain", -0.5f, "-50.00" },
        { "Mix", 50.0f, "50%D" },
        { "Main Out", -3.5f, "-3.5dB" },
        { "Voicing", 42.5f, "42.5" },
        { "LB Type", 1.0f, "Punchx2" },
        { "LB Gain", 3.26f, "3.3" },            // step switch on by default: one decimal
        { "LB Gain", -0.000001f, "0.0" },       // never a negative zero
        { "HP Freq", 3.0f, "40" },
        { "LP Freq", 1.0f, "3.5K" },
        { "LP Freq", 7.0f, "20K" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (textAt (c.name, c.value), c.text) << c.name << " at " << c.value;
}

// The expected texts show two decimals with the switch off and one with it on, so 3.26 reads
// "3.26" and then "3.3". Going back to on checks that the change works in both directions.
TEST_F (HostParameters, BandGainTextFollowsItsStepSwitch)
{
    const struct { const char* gain; const char* stepSwitch; } bands[] = {
        { "LB Gain", "LB Step SW" }, { "LMB Gain", "LMB Step SW" },
        { "HMB Gain", "HMB Step SW" }, { "HB Gain", "HB Step SW" },
    };

    for (const auto& band : bands)
    {
        SCOPED_TRACE (band.gain);
        parameter (band.stepSwitch).setValueNotifyingHost (0.0f);
        // Needed between changing the switch and reading the gain's text: the new switch value
        // reaches the processing side with a block.
        processOneBlock();
        EXPECT_EQ (textAt (band.gain, 3.26f), "3.26");
        EXPECT_EQ (textAt (band.gain, -0.000001f), "0.00");

        parameter (band.stepSwitch).setValueNotifyingHost (1.0f);
        processOneBlock();
        EXPECT_EQ (textAt (band.gain, 3.26f), "3.3");
    }
}

namespace
{
    struct ParseCase
    {
        const char* name;
        const char* typed;
        float value; // what the parameter ends up holding, in its own range (after limiting)
        const char* shown;
    };

    // Names the failing case by parameter and typed text; without it GoogleTest would dump the
    // struct's bytes.
    void PrintTo (const ParseCase& c, std::ostream* os) { *os << c.name << " <- \"" << c.typed << "\""; }

    // Joins the parameter helpers with one ParseCase per test, so each typed text is reported as a
    // test of its own.
    class HostTextToValue : public HostParameters, public ::testing::WithParamInterface<ParseCase> {};
}

TEST_P (HostTextToValue, TypedTextGivesTheValueAndItsText)
{
    const auto& c = GetParam();
    auto& p = parameter (c.name);
    // Only converts the text; the parameter is not changed. The normalised result then goes
    // straight back into getText, which checks the round trip from typed text to displayed text.
    const auto v = p.getValueForText (c.typed);

    EXPECT_NEAR (v, normalised (caseNamed (c.name), c.value), 1.0e-6);
    EXPECT_EQ (p.getText (v, 1024), c.shown);
}

INSTANTIATE_TEST_SUITE_P (
    Parsing, HostTextToValue,
    ::testing::Values (
        ParseCase { "HMB Freq", "3k", 3000.0f, "3.0K" },
        ParseCase { "HMB Freq", " 1.5 K ", 1500.0f, "1.5K" },
        ParseCase { "HMB Freq", "2460", 2460.0f, "2.5K" },
        ParseCase { "LB Freq", "30K", 420.0f, "420" },
        ParseCase { "LB Freq", "no number", 20.0f, "20" },
        ParseCase { "LB Freq", "K", 20.0f, "20" },
        ParseCase { "LB Freq", "", 20.0f, "20" },
        ParseCase { "LS Freq", "250 Hz", 250.0f, "250" },
        ParseCase { "LP Freq", "3.5K", 1.0f, "3.5K" },
        ParseCase { "LP Freq", "5", 0.0f, "800" },
        ParseCase { "LP Freq", "19.9k", 7.0f, "20K" },
        ParseCase { "LP Freq", "20000", 8.0f, "OFF" },
        ParseCase { "HP Freq", "3", 3.0f, "40" },
        ParseCase { "HP Freq", "125", 12.0f, "400" },
        ParseCase { "HP Freq", "OFF", 0.0f, "OFF" },
        ParseCase { "LS Gain", "25.5", 0.255f, "25.50" },
        ParseCase { "LS Gain", "-80", -0.5f, "-50.00" },
        ParseCase { "HS Gain", "100", 1.0f, "100.00" },
        ParseCase { "Mix", "50", 50.0f, "50%D" },
        ParseCase { "Mix", "250", 100.0f, "100%D" },
        ParseCase { "Main Out", "-3.5dB", -3.5f, "-3.5dB" },
        ParseCase { "Voicing", "-42.5", -42.5f, "-42.5" },
        ParseCase { "LB Gain", "+20", 12.0f, "12.0" },
        ParseCase { "Tremor Gain", "0.25", 0.25f, "0.25" },
        ParseCase { "OS", "1", 1.0f, "ON" },
        ParseCase { "OS", "0.4", 1.0f, "ON" },
        ParseCase { "OS", "ON", 0.0f, "OFF" },
        ParseCase { "OS", "0", 0.0f, "OFF" },
        ParseCase { "HPF Pos", "0", 0.0f, "Pre Hammer" },
        ParseCase { "Dump Info", "1", 1.0f, " " }),
    [] (const ::testing::TestParamInfo<ParseCase>& info)
    {
        // GoogleTest allows only letters, digits and underscores in these names, so spaces are
        // dropped. The index keeps repeated parameters apart: the first two HMB Freq rows become
        // "HMBFreq_0" and "HMBFreq_1".
        const auto letters = juce::String (info.param.name).retainCharacters ("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        return (letters + "_" + juce::String (static_cast<int> (info.index))).toStdString();
    });
