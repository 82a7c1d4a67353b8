/*
 * Checks the text side of the hints with hand-made snapshots and no processor: a control name
 * gives a topic number, a snapshot and a topic give a title and two lines, and joining these gives
 * the final string. A snapshot needs just the values a case is about, because a name left out
 * falls back to a default, and several cases rely on that. The wide tests sweep bands, signs,
 * shapes and switches for differences, while a parameterised table pins exact sentences for chosen
 * values. Topic numbers run from 0 to 33, with -1 for a control that has no hint.
 */
#include "editor/hints/HelpTexts.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// The hint texts: which control gives which topic, and the sentences each topic picks from
// the values in a snapshot.
namespace
{
using Values = std::vector<std::pair<const char*, float>>;

// Builds the two parallel arrays of a snapshot: names[i] belongs to values[i], so both must grow
// together. A list holding just zk_r958_mix_sldr with 50 gives one name and the value 50 at index
// 0. Nothing is filled in for absent controls, so the defaults seen in the tests come from
// buildHelpTexts.
PluginProcessor::HelpSnapshot snapshotOf (const Values& values)
{
    PluginProcessor::HelpSnapshot s;

    for (const auto& [name, value] : values)
    {
        s.names.add (name);
        s.values.add (value);
    }

    return s;
}

// Runs the two steps a hint needs, choosing the texts and joining them, so expected strings hold
// both lines with one space between. Tests that must look at a single line call buildHelpTexts
// directly instead.
juce::String hintFor (int topic, const Values& values)
{
    return buildHelpTexts (snapshotOf (values), topic).join();
}

// One row of the table: a snapshot, the topic asked for and the whole joined string expected. The
// members are filled by position, so their order must match the rows below. The char pointers own
// nothing; string literals suit them because they live for the whole run, while a pointer into a
// temporary string would dangle by the time the test runs.
struct TopicCase
{
    const char* label;
    // Even topics 0, 2, 4 and 6 are the gains of bands 0 to 3, and the odd topic after each is
    // that band's frequency, which is why tests compute band * 2.
    int topic;
    // Names left out read as defaults: a band switch as on, a band shape as Bell, a step switch as
    // stepped and the Hammer position as on, while gains, the Hammer switch and both filter steps
    // read as 0 or off. An empty list is therefore a meaningful case.
    Values values;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of
// TopicCase. Without it a failing row would be printed as raw bytes of the struct instead of its
// label.
void PrintTo (const TopicCase& c, std::ostream* os) { *os << c.label; }

class HelpTopicCases : public ::testing::TestWithParam<TopicCase> {};

// The position is the band number and has to match ParameterIds::bandGain and
// ParameterIds::bandShape, since the sweep below combines the same entry of all three. Band 2, for
// example, pairs zk_r958_eq3act_btn with topic 4.
const char* const bandSwitch[] { "zk_r958_eq1act_btn", "zk_r958_eq2act_btn", "zk_r958_eq3act_btn", "zk_r958_eq4act_btn" };
} // namespace

// Covers each topic from 0 to 33 with at least one name. Topics 12 and 13 are reached from two
// names, the filter's switch and its step control, so both give the same hint. The ids need care:
// zk_r958_lsfgain_sldr gives 8, the low shelf gain, while zk_r958_lsgain_sldr gives 10, whose
// sentences speak of the top end. The suffix says little either, as zk_r958_lpf_btn carries a step
// number and not an on/off state.
TEST (HelpTopics, EveryControlNameMapsToItsTopic)
{
    // The lookup is exact and case-sensitive: ZK_R958_MIX_SLDR gives -1 though zk_r958_mix_sldr
    // gives 21. The empty name also has to give -1, so a caller may pass one without checking
    // first.
    const std::vector<std::pair<const char*, int>> rows {
        { "zk_r958_eq1gain_sldr", 0 }, { "zk_r958_eq1freq_sldr", 1 }, { "zk_r958_eq2gain_sldr", 2 }, { "zk_r958_eq2freq_sldr", 3 },
        { "zk_r958_eq3gain_sldr", 4 }, { "zk_r958_eq3freq_sldr", 5 }, { "zk_r958_eq4gain_sldr", 6 }, { "zk_r958_eq4freq_sldr", 7 },
        { "zk_r958_lsfgain_sldr", 8 }, { "zk_r958_lsfreq_sldr", 9 }, { "zk_r958_lsgain_sldr", 10 }, { "zk_r958_hsfreq_sldr", 11 },
        { "zk_r958_hpactv_btn", 12 }, { "zk_r958_hpf_sldr", 12 }, { "zk_r958_lpactv_btn", 13 }, { "zk_r958_lpf_btn", 13 },
        { "zk_r958_hammeractv_btn", 14 }, { "zk_r958_hpfpos_btn", 15 }, { "zk_r958_outgain_btn", 16 }, { "zk_r958_trimout_s", 17 },
        { "zk_r958_voicing_sldr", 18 }, { "zk_r958_trgain_btn", 19 }, { "zk_r958_os_btn", 20 }, { "zk_r958_mix_sldr", 21 },
        { "zk_r958_pol_btn", 22 }, { "zk_r958_dualmono_btn", 23 }, { "zk_r958_iometermode_btn", 24 },
        { "zk_r958_lbtype_sldr", 25 }, { "zk_r958_lmbtype_sldr", 26 }, { "zk_r958_mhbtype_sldr", 27 }, { "zk_r958_hbtype_sldr", 28 },
        { "zk_r958_lbstp_btn", 29 }, { "zk_r958_lmbstp_btn", 30 }, { "zk_r958_mhbstp_btn", 31 }, { "zk_r958_hbstp_btn", 32 },
        { "zk_r612_plotter_btn", 33 },
        // No topic: band and shelf switches, bypass, Dump Info, stepped knobs, unknown or differently cased names.
        { "zk_r958_eq1act_btn", -1 }, { "zk_r958_lsactv_btn", -1 }, { "zk_r958_hsactv_btn", -1 }, { "zk_r958_bypass_btn", -1 },
        { "zk_r958_infodump_btn", -1 }, { "zk_r958_eq2stpfreq_sldr", -1 }, { "", -1 }, { "ZK_R958_MIX_SLDR", -1 }
    };

    for (const auto& [name, topic] : rows)
        EXPECT_EQ (helpTopicForParameter (name), topic) << name;
}

// The joining rule: non-empty lines are separated by one space, and a title gets a colon and a
// space only if a line comes after it. So T with Two gives T: Two, but T alone stays T without a
// colon. No full stop is added, which is why a first line that lacks one runs straight into the
// second in many expected hints.
TEST (HelpTexts, JoinsTitleAndLinesLeavingOutEmptyParts)
{
    // Each row is title, first line and second line, in that order. The last has all three empty
    // and must give an empty string, not a stray space or colon.
    const std::vector<std::pair<HelpTexts, const char*>> rows {
        { { "", "One.", "Two" }, "One. Two" },
        { { "", "One.", "" }, "One." },
        { { "", "", "Two" }, "Two" },
        { { "T", "One.", "Two" }, "T: One. Two" },
        { { "T", "", "Two" }, "T: Two" },
        { { "T", "", "" }, "T" },
        { { "", "", "" }, "" }
    };

    for (const auto& [texts, expected] : rows)
        EXPECT_EQ (texts.join(), expected);
}

// The topic lookup gives -1 for a control without a hint, and that value may be handed straight to
// buildHelpTexts, which returns three empty parts. 34 is the first number past the last topic, so
// it catches a bound that is off by one, and 100 lies well beyond. Adding a topic 34 means
// changing this list.
TEST (HelpTexts, TopicsOutsideTheTableGiveNothing)
{
    for (int topic : { -1, 34, 100 })
    {
        const auto texts = buildHelpTexts (snapshotOf ({}), topic);
        EXPECT_TRUE (texts.title.isEmpty() && texts.line1.isEmpty() && texts.line2.isEmpty()) << topic;
    }
}

// With an empty title, join puts no prefix or colon before the lines, which is why the expected
// strings in the table begin with the sentence itself. Each topic is built here from defaults
// alone. The bound 34 is one past the last topic and has to grow along with the topics.
TEST (HelpTexts, NoTopicHasATitle)
{
    for (int topic = 0; topic < 34; ++topic)
        EXPECT_TRUE (buildHelpTexts (snapshotOf ({}), topic).title.isEmpty()) << topic;
}

// A snapshot is searched by name, not by position. The two lists put the gain at index 0 and at
// index 2, the second with an unrelated mix value in between, and both must give the same hint.
TEST (HelpTexts, ValuesAreFoundByNameWhereverTheyStand)
{
    // The low shelf gain is the snapshot's first entry; order must not matter.
    const Values first { { "zk_r958_lsfgain_sldr", 0.3f }, { "zk_r958_hpf_sldr", 2.0f } };
    const Values last { { "zk_r958_hpf_sldr", 2.0f }, { "zk_r958_mix_sldr", 50.0f }, { "zk_r958_lsfgain_sldr", 0.3f } };

    // Index 0 is the case to watch: a search that took 0 for not found would fall back to gain 0
    // and begin with the neutral sentence about adding foundation or lightening lows, while 0.3
    // gives the heavier footing.
    EXPECT_EQ (hintFor (8, first), "Pushes the tone toward a heavier, broader footing HPF is trimming the sub floor");
    EXPECT_EQ (hintFor (8, last), hintFor (8, first));
}

// Gains from -0.0001 to 0.0001 count as zero, both ends included, so float noise around the centre
// does not flip the hint to boost or cut. Only the gain is given, so the switch reads as on and
// the text is the one for an active band: for band 0, "Boost: lifts weight Cut: removes buildup".
TEST (HelpTexts, BandGainZeroBandIsTheSameForTinyValuesOfEitherSign)
{
    for (int band = 0; band < 4; ++band)
    {
        // The pointer borrows the id's characters, so it is good only as long as that string stays
        // alive and unchanged.
        const auto gainId = ParameterIds::bandGain[band].toRawUTF8();

        for (const float g : { 0.0f, 0.0001f, -0.0001f })
            EXPECT_EQ (hintFor (band * 2, { { gainId, g } }), hintFor (band * 2, { { gainId, 0.0f } })) << band << " " << g;

        // 0.00011 is just past the limit and must already read as a boost. The missing shape
        // counts as Bell, so band 0 gives the sentence about a focused bell response.
        EXPECT_NE (hintFor (band * 2, { { gainId, 0.00011f } }), hintFor (band * 2, { { gainId, 0.0f } }));
    }
}

// Builds the first line for 4 bands, 2 switch states, 2 gain signs and 3 shapes and counts how
// many differ, so a sentence copied without being edited, or a switch or shape that is ignored,
// lowers the count. The exact wording is left to the table further down.
TEST (HelpTexts, BandGainSentencesDifferForEveryBandSignShapeAndSwitch)
{
    // Collects first lines alone, because second lines do repeat: the one about Q narrowing as
    // gain rises comes back for bands 0, 2 and 3 when they are on with a Bell.
    juce::StringArray seen;

    // Gains of 3 and -3 lie far outside the zero band, so each round takes a boost or cut
    // sentence. Shapes 0, 1 and 2 are Contour, X2 and Bell.
    for (int band = 0; band < 4; ++band)
        for (const float on : { 1.0f, 0.0f })
            for (const float gain : { 3.0f, -3.0f })
                for (const float shape : { 0.0f, 1.0f, 2.0f })
                {
                    // Switch, gain and shape are all given, so no default stands in for a value.
                    // For band 2 with the switch at 0, gain -3 and shape 2 this asks topic 4 for
                    // the off-state Bell cut, the sentence it shares with band 1.
                    const auto texts = buildHelpTexts (snapshotOf ({ { bandSwitch[band], on },
                                                                     { ParameterIds::bandGain[band].toRawUTF8(), gain },
                                                                     { ParameterIds::bandShape[band].toRawUTF8(), shape } }),
                                                       band * 2);
                    // An empty line would still count as one distinct entry below, so emptiness
                    // has to be checked here on its own.
                    EXPECT_FALSE (texts.line1.isEmpty());
                    EXPECT_FALSE (texts.line2.isEmpty());
                    seen.add (texts.line1);
                }

    // 48 combinations; only the off-band Bell cuts of LMB and HMB share a sentence.
    seen.removeDuplicates (false);
    // The duplicate search does not ignore case, so sentences that differ only in capitals would
    // count as two. One shared pair takes 48 down to 47; wording that pair apart would make it 48,
    // and one new clash would make it 46.
    EXPECT_EQ (seen.size(), 47);
}

// Runs once per row of the table below. Chosen values often sit on both sides of a switch-over: LB
// at 60 Hz still gives the sub-bass sentence and 61 Hz the bass one, mix 5 is fully wet and 5.5 a
// light blend, OUT 6 pushes more level and 7 drives harder. Moving such a limit can therefore fail
// a row even if no wording has changed.
TEST_P (HelpTopicCases, GivesTheSentencesOfItsValues)
{
    const auto& c = GetParam();
    // Scales differ in direction, which matters when reading the rows. A higher high-pass step
    // cuts more, 0 being bypassed and 9 strongly limiting, but for the low-pass 8 is bypassed and
    // 0 is the heaviest, at 800 Hz. Mix rises toward dry: 5 is fully wet, 50 equal and 96 dry
    // only. A high-pass step of 7.5 is rounded, so it counts as 8.
    EXPECT_EQ (hintFor (c.topic, c.values), c.expected);
}

// Many rows set a value only to keep the second line empty. A missing low-pass step reads as 0,
// the heaviest setting, so a high shelf row without it gains the sentence about heavily restrained
// brightness; step 8 leaves that sentence out. The low shelf works the other way round, as a
// missing high-pass step is 0 and adds nothing. GoogleTest numbers the rows by position, so
// inserting one renumbers the tests after it, and a filter by number then picks another row.
INSTANTIATE_TEST_SUITE_P (
    EveryTopic, HelpTopicCases,
    ::testing::Values (
        // 0-7: band gain and frequency
        TopicCase { "0 LB gain +3 Contour on", 0, { { "zk_r958_eq1act_btn", 1 }, { "zk_r958_eq1gain_sldr", 3 }, { "zk_r958_lbtype_sldr", 0 } },
                    "Boosts with paired dip sculpted automaticall. Complementary dip sculpted automatically -- adds without congesting" },
        TopicCase { "0 LB gain -3 X2 off", 0, { { "zk_r958_eq1act_btn", 0 }, { "zk_r958_eq1gain_sldr", -3 }, { "zk_r958_lbtype_sldr", 1 } },
                    "Reducing strongest color bias. Approaching clean-state. X2 is the most assertive shape bias in saturation mode" },
        TopicCase { "0 LB gain 0 on", 0, { { "zk_r958_eq1act_btn", 1 } }, "Boost: lifts weight Cut: removes buildup" },
        TopicCase { "0 LB gain 0 off", 0, { { "zk_r958_eq1act_btn", 0 } }, "+ve: adds low-end color -ve: cleans up" },
        TopicCase { "0 missing switch reads on, missing shape Bell", 0, { { "zk_r958_eq1gain_sldr", 5 } },
                    "Boosts with a focused bell response. Q narrows as gain rises -- broad at low levels, precise when pushed" },
        TopicCase { "1 LB 60 Hz", 1, { { "zk_r958_eq1freq_sldr", 60 } }, "Sub-bass floor. Physical weight below the fundamental" },
        TopicCase { "1 LB 61 Hz", 1, { { "zk_r958_eq1freq_sldr", 61 } }, "Bass fundamental zone. Core note weight & power" },
        TopicCase { "1 LB 280 Hz", 1, { { "zk_r958_eq1freq_sldr", 280 } }, "Upper bass zone. Warmth & body" },
        TopicCase { "1 LB 400 Hz off", 1, { { "zk_r958_eq1freq_sldr", 400 }, { "zk_r958_eq1act_btn", 0 } },
                    "Low-mid overlap zone. Can affect boxiness here Band off: op-amp character focused in this region" },
        TopicCase { "2 LMB gain +2 X2 on", 2, { { "zk_r958_eq2gain_sldr", 2 }, { "zk_r958_lmbtype_sldr", 1 } },
                    "Adds body with deeper shaping. Bold & assertive lift. X2 deepens the complementary shaping -- bolder & more dramatic" },
        TopicCase { "2 LMB gain 0 off", 2, { { "zk_r958_eq2act_btn", 0 } }, "+ve: adds body color -ve: cleans up" },
        TopicCase { "3 LMB 200 Hz", 3, { { "zk_r958_eq2freq_sldr", 200 } }, "Low body zone. Weight & warmth" },
        TopicCase { "3 LMB 450 Hz", 3, { { "zk_r958_eq2freq_sldr", 450 } }, "Core body & warmth zone. Density & fullness" },
        TopicCase { "3 LMB 700 Hz", 3, { { "zk_r958_eq2freq_sldr", 700 } }, "Low presence zone. Forwardness & projection" },
        TopicCase { "3 LMB 1000 Hz", 3, { { "zk_r958_eq2freq_sldr", 1000 } }, "Upper body into midrange. Punch & forwardness" },
        TopicCase { "4 HMB gain -1 Bell on", 4, { { "zk_r958_eq3gain_sldr", -1 }, { "zk_r958_mhbtype_sldr", 2 } },
                    "Cuts upper-mid bite with a focused bell response. Q narrows as gain rises -- broad at low levels, precise when pushed" },
        TopicCase { "4 HMB gain +1 Contour off", 4, { { "zk_r958_eq3act_btn", 0 }, { "zk_r958_eq3gain_sldr", 1 }, { "zk_r958_mhbtype_sldr", 0 } },
                    "Op-amp color with Contour bias. Presence & forwardness. Contour leaves a shaped character fingerprint even with EQ off" },
        TopicCase { "4 HMB gain 0 on", 4, {}, "Boost: adds presence Cut: reduces bite" },
        TopicCase { "5 HMB 2000 Hz", 5, { { "zk_r958_eq3freq_sldr", 2000 } }, "Lower presence zone. Forwardness & definition" },
        TopicCase { "5 HMB 4000 Hz", 5, { { "zk_r958_eq3freq_sldr", 4000 } }, "Core presence zone. Attack & cut-through" },
        TopicCase { "5 HMB 7000 Hz", 5, { { "zk_r958_eq3freq_sldr", 7000 } }, "Upper presence zone. Crack, bite, & definition" },
        TopicCase { "5 HMB 9500 Hz", 5, { { "zk_r958_eq3freq_sldr", 9500 } }, "Presence-to-air zone. Sheen & top-end detail" },
        TopicCase { "6 HB gain +4 Bell on", 6, { { "zk_r958_eq4gain_sldr", 4 }, { "zk_r958_hbtype_sldr", 2 } },
                    "Boosts with a focused bell. Avoid 7-8kHz for sibilance. Q narrows as gain rises -- broad at low levels, precise when pushed" },
        TopicCase { "6 HB gain -4 Bell off", 6, { { "zk_r958_eq4act_btn", 0 }, { "zk_r958_eq4gain_sldr", -4 } },
                    "Pulling top toward a calmer op-amp state. Bell -- most neutral op-amp fingerprint of the three shapes" },
        TopicCase { "6 HB gain 0 on", 6, {}, "Boost: lifts brightness Cut: reduces harshness" },
        TopicCase { "7 HB 6000 Hz", 7, { { "zk_r958_eq4freq_sldr", 6000 } }, "Lower HIGH zone. Definition & edge" },
        TopicCase { "7 HB 6100 Hz on: one sentence", 7, { { "zk_r958_eq4freq_sldr", 6100 } }, "Presence sweet spot. Clarity without sibilance" },
        TopicCase { "7 HB 7000 Hz on: sibilance", 7, { { "zk_r958_eq4freq_sldr", 7000 } },
                    "Sibilance zone. Use with care on vocals & hats 7kHz only when the source tolerates it. 9kHz is cleaner" },
        TopicCase { "7 HB 7000 Hz off", 7, { { "zk_r958_eq4freq_sldr", 7000 }, { "zk_r958_eq4act_btn", 0 } },
                    "Sibilance zone. Use with care on vocals & hats Band off: op-amp character focused in this region" },
        TopicCase { "7 HB 13000 Hz", 7, { { "zk_r958_eq4freq_sldr", 13000 } }, "Sheen & air zone. Openness & shimmer" },
        TopicCase { "7 HB 15000 Hz", 7, { { "zk_r958_eq4freq_sldr", 15000 } }, "Extreme air zone. Shimmer at the very top" },
        // 8-11: shelves
        TopicCase { "8 LS gain 0, HP step 0", 8, {}, "+ve: adds foundation. -ve: lightens lows" },
        TopicCase { "8 LS gain +0.1", 8, { { "zk_r958_lsfgain_sldr", 0.1f } }, "Adds a touch of foundation" },
        TopicCase { "8 LS gain +0.2", 8, { { "zk_r958_lsfgain_sldr", 0.2f } }, "Builds fuller low-end weight" },
        TopicCase { "8 LS gain +0.3 HP step 2", 8, { { "zk_r958_lsfgain_sldr", 0.3f }, { "zk_r958_hpf_sldr", 2 } },
                    "Pushes the tone toward a heavier, broader footing HPF is trimming the sub floor" },
        TopicCase { "8 LS gain +0.3 HP step 0", 8, { { "zk_r958_lsfgain_sldr", 0.3f } }, "Pushes the tone toward a heavier, broader footing" },
        TopicCase { "8 LS gain +0.5 HP step 5", 8, { { "zk_r958_lsfgain_sldr", 0.5f }, { "zk_r958_hpf_sldr", 5 } },
                    "Bold low-end voicing HPF is tightening the low end & shifting weight upward" },
        TopicCase { "8 LS gain +0.6 HP step 8", 8, { { "zk_r958_lsfgain_sldr", 0.6f }, { "zk_r958_hpf_sldr", 8 } },
                    "Extreme macro coloration in the low end HPF is strongly limiting bass foundation" },
        TopicCase { "8 LS gain -0.1", 8, { { "zk_r958_lsfgain_sldr", -0.1f } }, "Subtle low-end restraint" },
        TopicCase { "8 LS gain -0.2", 8, { { "zk_r958_lsfgain_sldr", -0.2f } }, "Practical low-end cleanup" },
        TopicCase { "8 LS gain -0.35", 8, { { "zk_r958_lsfgain_sldr", -0.35f } }, "Strong contour reduction in the lows" },
        TopicCase { "8 LS gain -0.4", 8, { { "zk_r958_lsfgain_sldr", -0.4f } }, "Maximum inverse low-end shaping" },
        TopicCase { "8 HP step 7.5 rounds to 8", 8, { { "zk_r958_hpf_sldr", 7.5f } }, "+ve: adds foundation. -ve: lightens lows HPF is strongly limiting bass foundation" },
        TopicCase { "9 LS freq, gain 0", 9, { { "zk_r958_lsfreq_sldr", 100 } }, "This sets where the shelf will begin acting" },
        TopicCase { "9 LS lift at 80 Hz", 9, { { "zk_r958_lsfgain_sldr", 0.2f }, { "zk_r958_lsfreq_sldr", 80 } },
                    "The lift begins low, focusing on deep foundation" },
        TopicCase { "9 LS restraint at 140 Hz, HP step 1", 9, { { "zk_r958_lsfgain_sldr", -0.2f }, { "zk_r958_lsfreq_sldr", 140 }, { "zk_r958_hpf_sldr", 1 } },
                    "The restraint reaches into bass body & bloom HPF is trimming the sub floor" },
        TopicCase { "9 LS lift at 200 Hz", 9, { { "zk_r958_lsfgain_sldr", 0.2f }, { "zk_r958_lsfreq_sldr", 200 } },
                    "The lift begins high enough to affect broader low-end weight" },
        TopicCase { "10 HS gain 0 LP step 0", 10, {}, "+ve: opens air. -ve: softens brightness LPF is heavily restraining brightness & extension" },
        TopicCase { "10 HS gain -0.15 LP step 8", 10, { { "zk_r958_lsgain_sldr", -0.15f }, { "zk_r958_lpf_btn", 8 } }, "Practical top-end cleanup" },
        TopicCase { "10 HS gain +0.05 LP step 4", 10, { { "zk_r958_lsgain_sldr", 0.05f }, { "zk_r958_lpf_btn", 4 } },
                    "Adds a touch of openness LPF is clearly softening & curating the top end" },
        TopicCase { "10 HS gain +0.2 LP step 7", 10, { { "zk_r958_lsgain_sldr", 0.2f }, { "zk_r958_lpf_btn", 7 } },
                    "Adds clear air & brightness LPF is gently smoothing the final top edge" },
        TopicCase { "10 HS gain +0.3 LP step 8", 10, { { "zk_r958_lsgain_sldr", 0.3f }, { "zk_r958_lpf_btn", 8 } }, "Pushes the tone into a brighter, more open voicing" },
        TopicCase { "10 HS gain +0.45 LP 8", 10, { { "zk_r958_lsgain_sldr", 0.45f }, { "zk_r958_lpf_btn", 8 } }, "Bold top-end voicing" },
        TopicCase { "10 HS gain +0.9 LP 8", 10, { { "zk_r958_lsgain_sldr", 0.9f }, { "zk_r958_lpf_btn", 8 } }, "Extreme macro coloration at the top" },
        TopicCase { "10 HS gain -0.05 LP 8", 10, { { "zk_r958_lsgain_sldr", -0.05f }, { "zk_r958_lpf_btn", 8 } }, "Softens the top slightly" },
        TopicCase { "10 HS gain -0.3 LP 8", 10, { { "zk_r958_lsgain_sldr", -0.3f }, { "zk_r958_lpf_btn", 8 } }, "Strong top-end restraint" },
        TopicCase { "10 HS gain -1 LP 8", 10, { { "zk_r958_lsgain_sldr", -1 }, { "zk_r958_lpf_btn", 8 } }, "Maximum inverse top-end shaping" },
        TopicCase { "11 HS lift at 5 kHz LP 8", 11, { { "zk_r958_lsgain_sldr", 0.2f }, { "zk_r958_hsfreq_sldr", 5000 }, { "zk_r958_lpf_btn", 8 } },
                    "The lift begins low enough to affect presence as well as air" },
        TopicCase { "11 HS restraint at 8 kHz LP 6", 11, { { "zk_r958_lsgain_sldr", -0.2f }, { "zk_r958_hsfreq_sldr", 8000 }, { "zk_r958_lpf_btn", 6 } },
                    "The restraint is focused more on sheen & top-end openness LPF is gently smoothing the final top edge" },
        TopicCase { "11 HS restraint at 16 kHz LP 8", 11, { { "zk_r958_lsgain_sldr", -0.2f }, { "zk_r958_hsfreq_sldr", 16000 }, { "zk_r958_lpf_btn", 8 } },
                    "The restraint is concentrated at the extreme top" },
        TopicCase { "11 HS gain 0 LP 8", 11, { { "zk_r958_lpf_btn", 8 } }, "This sets where the shelf will begin acting" },
        // 12-13: pass filters
        TopicCase { "12 HP off", 12, {}, "Rolls off low end with a resonant peak at cutoff Resonant peak travels with the cutoff as you sweep" },
        TopicCase { "12 HP on step 0", 12, { { "zk_r958_hpactv_btn", 1 } }, "HPF is effectively bypassed" },
        TopicCase { "12 HP on step 2 Hammer off", 12, { { "zk_r958_hpactv_btn", 1 }, { "zk_r958_hpf_sldr", 2 } },
                    "Trims the sub floor. Resonant peak adds boundary punch TREMOR pairs well here -- adds weight above the floor" },
        TopicCase { "12 HP on step 5 Hammer off", 12, { { "zk_r958_hpactv_btn", 1 }, { "zk_r958_hpf_sldr", 5 } }, "Tightens the low end. Resonant peak at the cutoff" },
        TopicCase { "12 HP on step 9 Hammer on, position on", 12,
                    { { "zk_r958_hpactv_btn", 1 }, { "zk_r958_hpf_sldr", 9 }, { "zk_r958_hammeractv_btn", 1 }, { "zk_r958_hpfpos_btn", 1 } },
                    "Strongly limits bass. Resonant peak defines the boundary Hammer drives full signal first, then HPF cleans" },
        TopicCase { "12 HP on step 2 Hammer on, position off", 12,
                    { { "zk_r958_hpactv_btn", 1 }, { "zk_r958_hpf_sldr", 2 }, { "zk_r958_hammeractv_btn", 1 }, { "zk_r958_hpfpos_btn", 0 } },
                    "Trims the sub floor. Resonant peak adds boundary punch Signal tightened before reaching the output transformer" },
        TopicCase { "12 Hammer on, position missing reads on", 12, { { "zk_r958_hpactv_btn", 1 }, { "zk_r958_hpf_sldr", 2 }, { "zk_r958_hammeractv_btn", 1 } },
                    "Trims the sub floor. Resonant peak adds boundary punch Hammer drives full signal first, then HPF cleans" },
        TopicCase { "13 LP off", 13, {}, "Rolls off high frequencies above the cutoff point Musically active even at 20kHz -- not fully transparent" },
        TopicCase { "13 LP on step 8", 13, { { "zk_r958_lpactv_btn", 1 }, { "zk_r958_lpf_btn", 8 } }, "LPF is effectively bypassed" },
        TopicCase { "13 LP on step 7", 13, { { "zk_r958_lpactv_btn", 1 }, { "zk_r958_lpf_btn", 7 } },
                    "Smooths the final top edge. Not transparent at 20kHz A small Hi Shelf boost restores air with the smoother top" },
        TopicCase { "13 LP on step 6", 13, { { "zk_r958_lpactv_btn", 1 }, { "zk_r958_lpf_btn", 6 } },
                    "Light rolloff. Gentle polish at the very top Subtle enough to be invisible in many contexts" },
        TopicCase { "13 LP on step 4", 13, { { "zk_r958_lpactv_btn", 1 }, { "zk_r958_lpf_btn", 4 } },
                    "Clearly softens & curates the top end Effective on harsh digital sources or brittle transients" },
        TopicCase { "13 LP on step 1", 13, { { "zk_r958_lpactv_btn", 1 }, { "zk_r958_lpf_btn", 1 } },
                    "Heavily restrains brightness & extension Warm & vintage character. Presence & air reduced" },
        TopicCase { "13 LP on step 0 (800 Hz)", 13, { { "zk_r958_lpactv_btn", 1 }, { "zk_r958_lpf_btn", 0 } },
                    "Heavy filtering. Lo-fi or creative coloration territory At 800Hz the LPF becomes a strong character tool" },
        // 14-24
        TopicCase { "14 Hammer on", 14, { { "zk_r958_hammeractv_btn", 1 } }, "Output transformer inserted into the signal path Adds weight, density, & harmonic reshaping" },
        TopicCase { "14 Hammer off", 14, {}, "Adds transformer weight, density, harmonic color Drive with OUT, then level-match with TRIM OUT" },
        TopicCase { "15 Hammer off", 15, {}, "This setting matters when Hammer is active" },
        TopicCase { "15 Hammer on, position on", 15, { { "zk_r958_hammeractv_btn", 1 }, { "zk_r958_hpfpos_btn", 1 } },
                    "Hammer drives the full signal first, then HPF cleans Richer, weightier, more baked-in character. Default" },
        TopicCase { "15 Hammer on, position off", 15, { { "zk_r958_hammeractv_btn", 1 }, { "zk_r958_hpfpos_btn", 0 } },
                    "HPF tightens the signal before reaching Hammer Cleaner harmonics, more control, more headroom" },
        TopicCase { "16 Hammer off", 16, { { "zk_r958_outgain_btn", 3 } }, "Adjusts output level before MIX. No transformer effect" },
        TopicCase { "16 Hammer on out 0", 16, { { "zk_r958_hammeractv_btn", 1 } },
                    "Reduces drive into the output transformer Lighter coloration while Hammer stays active" },
        TopicCase { "16 Hammer on out 6", 16, { { "zk_r958_hammeractv_btn", 1 }, { "zk_r958_outgain_btn", 6 } },
                    "Pushes more level into the output transformer Use TRIM OUT to level-match for a fair comparison" },
        TopicCase { "16 Hammer on out 7", 16, { { "zk_r958_hammeractv_btn", 1 }, { "zk_r958_outgain_btn", 7 } },
                    "Drives the output transformer harder Strong coloration. Use TRIM OUT to level-match" },
        TopicCase { "17 Hammer on out 0", 17, { { "zk_r958_hammeractv_btn", 1 } }, "Compensates level after Hammer. Judge tone, not loudness." },
        TopicCase { "17 Hammer on out 2", 17, { { "zk_r958_hammeractv_btn", 1 }, { "zk_r958_outgain_btn", 2 } },
                    "Compensates level after Hammer. Judge tone, not loudness. Drive with OUT, level-match with TRIM OUT" },
        TopicCase { "17 Hammer off", 17, {},
                    "Compensates level after Hammer. Judge tone, not loudness. Enable Hammer & drive OUT to put this control to use" },
        TopicCase { "18 voicing 0", 18, {}, "+ve: drives input transformer harder. -ve: backs it off for cleaner harmonics & depth" },
        TopicCase { "18 voicing +10", 18, { { "zk_r958_voicing_sldr", 10 } }, "Drives the input transformer harder. Sound comes forward, more harmonically assertive" },
        TopicCase { "18 voicing -10", 18, { { "zk_r958_voicing_sldr", -10 } }, "Backs off the input transformer. Cleaner harmonic signal & more depth" },
        TopicCase { "19 tremor 0", 19, {}, "Increases sub-bass resonance, energizing EQ bands above Pairs with LOW band attenuation to sculpt the result" },
        TopicCase { "19 tremor 3", 19, { { "zk_r958_trgain_btn", 3 } }, "Adds infrasonic foundation before the EQ bands Sub-bass energy feeds & excites the circuit above it" },
        TopicCase { "20 OS on", 20, { { "zk_r958_os_btn", 1 } }, "Tidies Hammer harmonics at 88.2kHz & below Cleaner nonlinear result without changing the voicing" },
        TopicCase { "20 OS off", 20, {}, "Hammer runs at session sample rate Enable for a slightly cleaner harmonic result" },
        TopicCase { "21 mix 5", 21, { { "zk_r958_mix_sldr", 5 } }, "Fully wet signal. No dry signal blended Turn right to blend in the dry signal" },
        TopicCase { "21 mix 5.5", 21, { { "zk_r958_mix_sldr", 5.5f } }, "Light parallel blend. Processing character preserved Visualizer is for wet signal only" },
        TopicCase { "21 mix 50", 21, { { "zk_r958_mix_sldr", 50 } }, "Equal wet & dry blend. Parallel processing at 50/50 Constant Power mode maintains consistent loudness" },
        TopicCase { "21 mix 95", 21, { { "zk_r958_mix_sldr", 95 } }, "Dry signal dominant. Processing adds character to taste Visualizer is for wet signal only" },
        TopicCase { "21 mix 96", 21, { { "zk_r958_mix_sldr", 96 } }, "Dry signal only. Plugin has no audible effect Turn left to bring in the processing" },
        TopicCase { "22 polarity on", 22, { { "zk_r958_pol_btn", 1 } }, "Polarity inverted -- 180 degree phase flip active. Use to correct polarity in multi-mic setups" },
        TopicCase { "22 polarity off", 22, {}, "Polarity normal. Signal phase is unchanged. Click to invert -- useful for multi-mic alignment" },
        TopicCase { "23 dual mono on", 23, { { "zk_r958_dualmono_btn", 1 } }, "L/R randomization active -- emulates true stereo hardware Not a mono tool. Creates natural width via unit variation" },
        TopicCase { "23 dual mono off", 23, {}, "Both channels processed identically Enable for bus, group, ensemble, or overhead contexts" },
        TopicCase { "24 peak", 24, { { "zk_r958_iometermode_btn", 1 } }, "Instantaneous level detection Click to switch to RMS metering" },
        TopicCase { "24 RMS", 24, {}, "Averaged level, reflects perceived loudness Click to switch to Peak metering" },
        // 25-33
        TopicCase { "25 LB Contour on", 25, { { "zk_r958_lbtype_sldr", 0 } },
                    "Contour: boost & paired dip happen simultaneously Shaped after the curves of classic passive hardware EQs -- adds focus without congesting the mix" },
        TopicCase { "26 LMB Contour off", 26, { { "zk_r958_lmbtype_sldr", 0 }, { "zk_r958_eq2act_btn", 0 } },
                    "Contour: boost & paired dip happen simultaneously With band off: leaves a shaped character fingerprint" },
        TopicCase { "27 HMB X2 on", 27, { { "zk_r958_mhbtype_sldr", 1 } }, "Contour X2: deeper, bolder paired shaping More dramatic than Contour. Use for assertive sculpting" },
        TopicCase { "27 HMB X2 off", 27, { { "zk_r958_mhbtype_sldr", 1 }, { "zk_r958_eq3act_btn", 0 } },
                    "Contour X2: deeper, bolder paired shaping With band off: strongest character bias of the three" },
        TopicCase { "28 HB missing shape is Bell", 28, {}, "Bell: proportional Q -- narrows as gain increases Broad & musical at gentle levels, precise when pushed" },
        TopicCase { "28 HB Bell off", 28, { { "zk_r958_hbtype_sldr", 2 }, { "zk_r958_eq4act_btn", 0 } },
                    "Bell: proportional Q -- narrows as gain increases With band off: most neutral op-amp fingerprint" },
        TopicCase { "29 LB missing step switch is stepped", 29, {},
                    "Stepped mode -- designer-curated frequency sweet spots Each step placed by ear where instruments actually live" },
        TopicCase { "30 LMB continuous", 30, { { "zk_r958_lmbstp_btn", 0 } },
                    "Continuous mode -- full frequency range freedom Use to chase a resonance the stepped positions miss" },
        TopicCase { "31 HMB stepped", 31, { { "zk_r958_mhbstp_btn", 1 } },
                    "Stepped mode -- designer-curated frequency sweet spots Each step placed by ear where instruments actually live" },
        TopicCase { "32 HB continuous", 32, { { "zk_r958_hbstp_btn", 0 } },
                    "Continuous mode -- full frequency range freedom Use to chase a resonance the stepped positions miss" },
        TopicCase { "33 graph shown", 33, { { "zk_r612_plotter_btn", 1 } }, "Closes the spectrum visualizer Zoom level is a global preference, not saved per preset" },
        TopicCase { "33 graph hidden", 33, {}, "Opens the spectrum visualizer Shows EQ curve plus real-time input & output spectrum" }));
