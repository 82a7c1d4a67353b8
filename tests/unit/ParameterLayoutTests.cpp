/*
 * Checks the parameters that a PluginProcessor publishes: their order, ids, names, defaults and
 * ranges, and the conversion between values and text in both directions. The fixture builds a
 * fresh processor for each test, and its helpers take an id and a value in the parameter's own
 * units, going through the 0 to 1 scale on which JUCE parameters work. Table-driven tests feed
 * their rows to these helpers. The ParameterText tests call the formatting and parsing functions
 * directly and need no processor.
 */
#include <gtest/gtest.h>

#include "engine/ParameterLayout.h"
#include "engine/PluginProcessor.h"

namespace
{
class ParameterLayoutTest : public ::testing::Test
{
protected:
    // Declared before the processor because members are built in this order and destroyed in
    // reverse, so JUCE's message manager exists for the whole life of the processor.
    juce::ScopedJuceInitialiser_GUI juce;
    PluginProcessor processor;

    // The id must belong to the layout. A failure prints the id, since one test looks up many of
    // them.
    juce::RangedAudioParameter& param (const juce::String& id)
    {
        auto* p = processor.parameters.getParameter (id);
        EXPECT_NE (p, nullptr) << id;
        return *p;
    }

    // Takes the value in the parameter's own units. convertTo0to1 also snaps it to the range's
    // interval, so the text is that of the nearest legal value. 64 is the longest text accepted.
    juce::String textFor (const juce::String& id, float value)
    {
        auto& p = param (id);
        return p.getText (p.convertTo0to1 (value), 64);
    }

    // The inverse of textFor. getValueForText returns a position from 0 to 1, and convertFrom0to1
    // turns it back into units and snaps it, so typed digits finer than the interval are lost
    // here.
    float valueForText (const juce::String& id, const juce::String& text)
    {
        auto& p = param (id);
        return p.convertFrom0to1 (p.getValueForText (text));
    }
};

// One row per parameter; the value is in the parameter's own units and the text is what it shows
// at that value.
struct DefaultCase
{
    const char* id;
    const char* name;
    float value;
    const char* text;
};

// The row number is the index the host sees, so rows must stay in layout order. Go by the name and
// not the id when editing: zk_r958_lsgain_sldr is "HS Gain", while "LS Gain" is
// zk_r958_lsfgain_sldr. The two filter frequencies hold step numbers, so the defaults 0 for HP and
// 8 for LP both show "OFF".
const DefaultCase defaults[] {
    { "zk_r958_infodump_btn", "Dump Info", 0, " " },
    { "zk_r958_bypass_btn", "Bypass", 0, "OFF" },
    { "zk_r958_pol_btn", "Polarity", 0, "OFF" },
    { "zk_r958_os_btn", "OS", 0, "OFF" },
    { "zk_r958_eq1act_btn", "LB SW", 1, "ON" },
    { "zk_r958_eq2act_btn", "LMB SW", 1, "ON" },
    { "zk_r958_eq3act_btn", "HMB SW", 1, "ON" },
    { "zk_r958_eq4act_btn", "HB SW", 1, "ON" },
    { "zk_r958_lbstp_btn", "LB Step SW", 1, "ON" },
    { "zk_r958_lmbstp_btn", "LMB Step SW", 1, "ON" },
    { "zk_r958_mhbstp_btn", "HMB Step SW", 1, "ON" },
    { "zk_r958_hbstp_btn", "HB Step SW", 1, "ON" },
    { "zk_r958_eq1freq_sldr", "LB Freq", 20, "20" },
    { "zk_r958_eq2freq_sldr", "LMB Freq", 70, "70" },
    { "zk_r958_eq3freq_sldr", "HMB Freq", 800, "800" },
    { "zk_r958_eq4freq_sldr", "HB Freq", 2500, "2.5K" },
    { "zk_r958_eq1gain_sldr", "LB Gain", 0, "0.0" },
    { "zk_r958_eq2gain_sldr", "LMB Gain", 0, "0.0" },
    { "zk_r958_eq3gain_sldr", "HMB Gain", 0, "0.0" },
    { "zk_r958_eq4gain_sldr", "HB Gain", 0, "0.0" },
    { "zk_r958_hammeractv_btn", "Hammer SW", 0, "OFF" },
    { "zk_r958_voicing_sldr", "Voicing", 0, "0.0" },
    { "zk_r958_hpactv_btn", "HP SW", 1, "ON" },
    { "zk_r958_hpf_sldr", "HP Freq", 0, "OFF" },
    { "zk_r958_lpactv_btn", "LP SW", 0, "OFF" },
    { "zk_r958_lpf_btn", "LP Freq", 8, "OFF" },
    { "zk_r958_trgain_btn", "Tremor Gain", 0, "0.00" },
    { "zk_r958_outgain_btn", "Main Out", 0, "0.0dB" },
    { "zk_r958_trimout_s", "Trim Out", 0, "0.0dB" },
    { "zk_r958_lbtype_sldr", "LB Type", 0, "Punchx1" },
    { "zk_r958_lmbtype_sldr", "LMB Type", 0, "Punchx1" },
    { "zk_r958_mhbtype_sldr", "HMB Type", 0, "Punchx1" },
    { "zk_r958_hbtype_sldr", "HB Type", 0, "Punchx1" },
    { "zk_r958_lsactv_btn", "LS SW", 1, "LS ON" },
    { "zk_r958_lsfreq_sldr", "LS Freq", 100, "100" },
    { "zk_r958_lsfgain_sldr", "LS Gain", 0, "0.00" },
    { "zk_r958_hsactv_btn", "HS SW", 1, "HS ON" },
    { "zk_r958_hsfreq_sldr", "HS Freq", 10000, "10.0K" },
    { "zk_r958_lsgain_sldr", "HS Gain", 0, "0.00" },
    { "zk_r958_mix_sldr", "Mix", 0, "0%D" },
    { "zk_r958_dualmono_btn", "Dual Mono", 1, "ON" },
    { "zk_r958_hpfpos_btn", "HPF Pos", 1, "Post Hammer" },
};
} // namespace

TEST_F (ParameterLayoutTest, FortyTwoParametersInOrderWithDefaults)
{
    const auto& list = processor.getParameters();
    // Stops the test on a wrong count, since the loop below indexes both the list and the table up
    // to 41.
    ASSERT_EQ (list.size(), 42);
    ASSERT_EQ (processor.parameterIdList, ParameterIds::all);

    for (int i = 0; i < 42; ++i)
    {
        const auto& c = defaults[i];
        SCOPED_TRACE (c.id);
        // getParameters hands out the base class; the id, the version hint and the unit conversion
        // need the ranged type.
        auto* p = dynamic_cast<juce::RangedAudioParameter*> (list[i]);
        ASSERT_NE (p, nullptr);
        EXPECT_EQ (p->getParameterID(), c.id);
        EXPECT_EQ (p->getName (64), c.name);
        EXPECT_EQ (p->getVersionHint(), 1);
        // Compared with a float tolerance because the default is stored as a 0 to 1 position, and
        // a skewed range goes through a power function on the way back.
        EXPECT_FLOAT_EQ (p->convertFrom0to1 (p->getDefaultValue()), c.value);
        EXPECT_EQ (p->getText (p->getDefaultValue(), 64), c.text);
        // Uses the current value where the line above uses the default, which shows that a new
        // processor starts at its defaults.
        EXPECT_EQ (p->getText (p->getValue(), 64), c.text);
    }

    EXPECT_EQ (processor.getBypassParameter(), processor.parameters.getParameter ("zk_r958_bypass_btn"));
}

TEST_F (ParameterLayoutTest, RangesStepsAndSkews)
{
    struct RangeCase { const char* id; float start, end, interval, skew; bool symmetric; };
    // A skew below 1 gives the low end more of the control's travel. With 70 to 1000 and skew 0.5,
    // the halfway position gives 0.5 squared, a quarter of the span, so about 302 rather than 535.
    // A symmetric skew works outwards from the middle instead, which keeps gain 0 at position 0.5.
    const RangeCase cases[] {
        { "zk_r958_eq1freq_sldr", 20, 420, 1, 0.4f, false },
        { "zk_r958_eq2freq_sldr", 70, 1000, 1, 0.5f, false },
        { "zk_r958_eq3freq_sldr", 800, 11500, 1, 0.65f, false },
        { "zk_r958_eq4freq_sldr", 2500, 18500, 1, 0.7f, false },
        { "zk_r958_eq3gain_sldr", -12, 12, 0.01f, 0.6f, true },
        { "zk_r958_voicing_sldr", -100, 100, 0.1f, 1, false },
        { "zk_r958_hpf_sldr", 0, 12, 1, 1, false },
        { "zk_r958_lpf_btn", 0, 8, 1, 1, false },
        { "zk_r958_trgain_btn", 0, 1, 0.001f, 1, false },
        { "zk_r958_outgain_btn", -12, 12, 0.01f, 1, false },
        { "zk_r958_trimout_s", -12, 12, 0.01f, 1, false },
        { "zk_r958_hbtype_sldr", 0, 2, 1, 1, false },
        { "zk_r958_lsfreq_sldr", 20, 5000, 1, 0.6f, false },
        { "zk_r958_lsfgain_sldr", -0.5f, 1, 0.0001f, 0.6f, false },
        { "zk_r958_hsfreq_sldr", 60, 18000, 1, 1, false },
        { "zk_r958_lsgain_sldr", -0.5f, 1, 0.0001f, 0.6f, false },
        { "zk_r958_mix_sldr", 0, 100, 1, 1, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        const auto& r = param (c.id).getNormalisableRange();
        EXPECT_EQ (r.start, c.start);
        EXPECT_EQ (r.end, c.end);
        EXPECT_EQ (r.interval, c.interval);
        EXPECT_EQ (r.skew, c.skew);
        EXPECT_EQ (r.symmetricSkew, c.symmetric);
    }
}

TEST_F (ParameterLayoutTest, ValueTexts)
{
    struct TextCase { const char* id; float value; const char* text; };
    // Frequencies change to K with one decimal from 1000 up, so 999 stays "999" and 1956 becomes
    // "2.0K". Filter steps show the frequency they stand for: HP step 3 is "40" and LP step 1 is
    // "3.5K". Shelf gains show as hundredths, so 0.255 reads "25.50". Band gains have one decimal
    // here because the step switches are on by default.
    const TextCase cases[] {
        { "zk_r958_eq3freq_sldr", 999, "999" },
        { "zk_r958_eq3freq_sldr", 1000, "1.0K" },
        { "zk_r958_eq3freq_sldr", 1956, "2.0K" },
        { "zk_r958_eq3freq_sldr", 2460, "2.5K" },
        { "zk_r958_eq3freq_sldr", 11500, "11.5K" },
        { "zk_r958_eq4freq_sldr", 18500, "18.5K" },
        { "zk_r958_eq1freq_sldr", 420, "420" },
        { "zk_r958_eq1gain_sldr", 3.26f, "3.3" },
        { "zk_r958_eq1gain_sldr", -12, "-12.0" },
        { "zk_r958_eq1gain_sldr", 12, "12.0" },
        { "zk_r958_voicing_sldr", -100, "-100.0" },
        { "zk_r958_voicing_sldr", 37.5f, "37.5" },
        { "zk_r958_hpf_sldr", 3, "40" },
        { "zk_r958_hpf_sldr", 12, "400" },
        { "zk_r958_lpf_btn", 0, "800" },
        { "zk_r958_lpf_btn", 1, "3.5K" },
        { "zk_r958_lpf_btn", 7, "20K" },
        { "zk_r958_trgain_btn", 1, "1.00" },
        { "zk_r958_trgain_btn", 0.257f, "0.26" },
        { "zk_r958_outgain_btn", -3.5f, "-3.5dB" },
        { "zk_r958_outgain_btn", 12, "12.0dB" },
        { "zk_r958_trimout_s", -12, "-12.0dB" },
        { "zk_r958_lmbtype_sldr", 1, "Punchx2" },
        { "zk_r958_lmbtype_sldr", 2, "Peak" },
        { "zk_r958_lsfgain_sldr", 0.255f, "25.50" },
        { "zk_r958_lsfgain_sldr", -0.5f, "-50.00" },
        { "zk_r958_lsgain_sldr", 1, "100.00" },
        { "zk_r958_mix_sldr", 50, "50%D" },
        { "zk_r958_mix_sldr", 100, "100%D" },
        { "zk_r958_hpfpos_btn", 0, "Pre Hammer" },
        { "zk_r958_lsactv_btn", 0, "LS OFF" },
        { "zk_r958_hsactv_btn", 0, "HS OFF" },
        { "zk_r958_bypass_btn", 1, "ON" },
        { "zk_r958_infodump_btn", 1, " " },
    };

    for (const auto& c : cases)
        EXPECT_EQ (textFor (c.id, c.value), c.text) << c.id << " at " << c.value;
}

// The text of a band gain depends on a second parameter, so it must be worked out from the switch
// at the time of asking and not from the gain alone.
TEST_F (ParameterLayoutTest, BandGainTextFollowsItsStepSwitch)
{
    auto& stepSwitch = param ("zk_r958_lbstp_btn");
    EXPECT_EQ (textFor ("zk_r958_eq1gain_sldr", 3.26f), "3.3");

    // With the switch off, the gain shows two decimals. The stored gain plays no part, as textFor
    // passes its own value.
    stepSwitch.setValueNotifyingHost (0.0f);
    EXPECT_EQ (textFor ("zk_r958_eq1gain_sldr", 3.26f), "3.26");
    EXPECT_EQ (textFor ("zk_r958_eq2gain_sldr", 3.26f), "3.3"); // other bands keep their own switch

    // Switching back must restore the short form, which a text remembered from the previous call
    // would not.
    stepSwitch.setValueNotifyingHost (1.0f);
    EXPECT_EQ (textFor ("zk_r958_eq1gain_sldr", 3.26f), "3.3");
}

// The second argument of bandGainText acts as the step switch: 1 gives one decimal and 0 gives
// two. Comparing texts is what reveals the sign, since -0.0 == 0.0 holds for numbers. nearZero
// must leave -0.00002 and small positive values unchanged.
TEST (ParameterText, NearZeroNeverPrintsNegativeZero)
{
    EXPECT_EQ (ParameterText::bandGainText (-0.000001f, 1.0f), "0.0");
    EXPECT_EQ (ParameterText::bandGainText (-0.000001f, 0.0f), "0.00");
    EXPECT_EQ (ParameterText::bandGainText (-0.0f, 1.0f), "0.0");
    EXPECT_EQ (ParameterText::nearZero (-0.00002), -0.00002);
    EXPECT_EQ (ParameterText::nearZero (0.000001), 0.000001);
}

// Takes the whole route through the parameter, including the trip to the 0 to 1 scale and back,
// which could also end on a negative zero.
TEST_F (ParameterLayoutTest, MainOutAtNegativeZero)
{
    auto& p = param ("zk_r958_outgain_btn");
    EXPECT_EQ (p.getText (p.convertTo0to1 (-0.0f), 64), "0.0dB");
}

TEST_F (ParameterLayoutTest, TextToValue)
{
    struct ParseCase { const char* id; const char* text; float value; };
    // A K in either case multiplies by 1000, with spaces allowed around it. LP text is a frequency
    // matched to the nearest step, so "5" gives step 0, whereas HP text is the step number itself
    // and "125" is limited to 12. Shelf text is divided by 100: "-80" becomes -0.8 and is limited
    // to -0.5. Switches read a number, so "0.4" turns one on while the word "ON" holds no number
    // and gives 0.
    const ParseCase cases[] {
        { "zk_r958_eq3freq_sldr", "3k", 3000 },
        { "zk_r958_eq3freq_sldr", "2460", 2460 },
        { "zk_r958_eq3freq_sldr", " 1.5 K ", 1500 },
        { "zk_r958_eq3freq_sldr", "K", 800 },          // 0, limited to the start
        { "zk_r958_eq1freq_sldr", "30K", 420 },        // limited to the end
        { "zk_r958_eq1freq_sldr", "abc", 20 },
        { "zk_r958_eq1freq_sldr", "55Hz", 55 },
        { "zk_r958_lpf_btn", "3.5K", 1 },
        { "zk_r958_lpf_btn", "5", 0 },
        { "zk_r958_lpf_btn", "19.9k", 7 },
        { "zk_r958_lpf_btn", "20000", 8 },
        { "zk_r958_hpf_sldr", "3", 3 },
        { "zk_r958_hpf_sldr", "125", 12 },
        { "zk_r958_hpf_sldr", "OFF", 0 },
        { "zk_r958_lsfgain_sldr", "25.5", 0.255f },
        { "zk_r958_lsfgain_sldr", "-80", -0.5f },
        { "zk_r958_lsgain_sldr", "100", 1.0f },
        { "zk_r958_mix_sldr", "50", 50 },
        { "zk_r958_mix_sldr", "150", 100 },
        { "zk_r958_eq2gain_sldr", "-3.333", -3.33f },
        { "zk_r958_voicing_sldr", "  42.04xyz", 42.0f },
        { "zk_r958_trgain_btn", "1e-1", 0.1f },
        { "zk_r958_pol_btn", "1", 1 },
        { "zk_r958_pol_btn", "0.4", 1 },
        { "zk_r958_pol_btn", "ON", 0 },
        { "zk_r958_pol_btn", "OFF", 0 },
        { "zk_r958_pol_btn", "0", 0 },
    };

    // Values come back snapped, for example "-3.333" as -3.33, so the tolerance only has to absorb
    // float rounding.
    for (const auto& c : cases)
        EXPECT_NEAR (valueForText (c.id, c.text), c.value, 1e-4) << c.id << " <- \"" << c.text << "\"";
}

TEST (ParameterText, NearestLowPassStepKeepsTheEarlierOnTies)
{
    struct Case { double f; int step; };
    // Frequencies outside the table go to the end steps. The midpoint of 5040.357 and 5972.597 is
    // equally far from steps 2 and 3 and must give 2; a scan that also accepted equal distances
    // would give 3. The last two rows pin the border between steps 7 and 8 to within 0.1.
    const Case cases[] { { 0, 0 }, { 815.803, 0 }, { 3547.531, 1 }, { 1e9, 8 }, { -50, 0 },
                         { (5040.357f + 5972.597f) / 2.0, 2 }, { 19925.105, 7 }, { 19925.2, 8 } };

    for (const auto& c : cases)
        EXPECT_EQ (ParameterText::nearestLowPassStep (c.f), c.step) << c.f;
}

TEST (ParameterText, ReadNumberMatchesTheLeadingNumberRuleAndNeverOverflows)
{
    struct Case { const char* text; double value; };
    // Leading spaces and a sign are accepted, and reading stops at the first character that
    // doesn't fit. An exponent counts only when digits follow it, so "1e" is 1, and it needs a
    // number before it, so "e5" is 0. Extra zeros in an exponent change nothing:
    // "-3e-0000000000002" is -0.03.
    const Case cases[] {
        { "1e-1", 0.1 }, { "  -2.5x", -2.5 }, { "abc", 0.0 }, { "", 0.0 }, { "1e", 1.0 }, { "e5", 0.0 },
        { "1.5e+2", 150.0 }, { "-3e-0000000000002", -0.03 }, { "+7", 7.0 }, { ".5", 0.5 },
    };

    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ (ParameterText::readNumber (c.text), c.value) << c.text;

    // This exponent doesn't fit a 32-bit int, where adding up its digits would overflow. The
    // result must still go the right way: infinity for a positive exponent and 0 for a negative
    // one.
    EXPECT_TRUE (std::isinf (ParameterText::readNumber ("6E01418068061616161616")));
    EXPECT_EQ (ParameterText::readNumber ("6E-01418068061616161616"), 0.0);
}

TEST_F (ParameterLayoutTest, TextsBetweenStepsShowTheSnappedValue)
{
    // The type range runs from 0 to 2, so 0.3 means 0.6 and snaps to 1, while 0.2 means 0.4 and
    // snaps to 0.
    auto& type = param ("zk_r958_lbtype_sldr");
    EXPECT_EQ (type.getText (0.3f, 64), "Punchx2");
    EXPECT_EQ (type.getText (0.2f, 64), "Punchx1");

    // 0.99 of 8 steps is 7.92, which snaps to step 8.
    auto& lowPass = param ("zk_r958_lpf_btn");
    EXPECT_EQ (lowPass.getText (0.99f, 64), "OFF");

    // A huge typed exponent is limited to the range, not undefined.
    EXPECT_FLOAT_EQ (valueForText ("zk_r958_mix_sldr", "6E01418068061616"), 100.0f);
}
