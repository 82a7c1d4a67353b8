/*
 * Chooses up to two hint sentences for a control from a snapshot of parameter values.
 * helpTopicForParameter maps a component name to a topic number, and buildHelpTexts sends that
 * number to a text function, which reads the snapshot through SnapshotReader and picks from fixed
 * strings. HelpTexts::join then makes one string of the result. The topic numbers are the link
 * between topicTable and buildHelpTexts, which also computes band numbers from them, so a
 * renumbering has to be made in both places.
 */
#include "HelpTexts.h"

#include <cmath>

namespace
{
constexpr int numBands = ParameterIds::numBands;

// The values serve as indices: the last one in bandGainOnTexts and bandGainOffTexts, the first one
// in bandGainSecondLines. Reordering them means reordering those tables.
enum Shape
{
    contour = 0,
    contourX2 = 1,
    bell = 2
};

/** Reads the snapshot by name; all comparisons in single precision. */
class SnapshotReader
{
public:
    explicit SnapshotReader (const PluginProcessor::HelpSnapshot& s) : snapshot (s) {}

    float value (const juce::String& id, float whenMissing = 0.0f) const
    {
        // names and values run in parallel. An unknown name gives index -1, which
        // isPositiveAndBelow rejects along with an index past the end of values, so both cases
        // fall back to whenMissing.
        const auto index = snapshot.names.indexOf (id);
        return juce::isPositiveAndBelow (index, snapshot.values.size()) ? snapshot.values.getUnchecked (index) : whenMissing;
    }

    // Exactly 0.5 counts as off. The fallback passes through the same comparison, as 1 or 0.
    bool isOn (const juce::String& id, bool whenMissing = false) const { return value (id, whenMissing ? 1.0f : 0.0f) > 0.5f; }

    // A band whose switch is not in the snapshot is described as on, and by the next method as
    // stepped.
    bool bandOn (int band) const { return isOn (ParameterIds::bandOn[band], true); }
    bool bandStepped (int band) const { return isOn (ParameterIds::bandStepped[band], true); }

    Shape bandShape (int band) const
    {
        // The limits lie halfway between the enum values: 0.4 reads as contour, 1.2 as contourX2,
        // and 1.5 or more as bell. A missing shape reads as bell.
        const auto v = value (ParameterIds::bandShape[band], (float) bell);
        return v < 0.5f ? contour : (v < 1.5f ? contourX2 : bell);
    }

    /** A step index rounded to the nearest integer, halves away from zero. */
    int step (const juce::String& id) const { return (int) std::lround (value (id)); }

private:
    // A reference, not a copy, so the snapshot has to outlive the reader. The reader in
    // buildHelpTexts is a local and ends before its argument does.
    const PluginProcessor::HelpSnapshot& snapshot;
};

// Uses the same limit as isPositive, so once zero is ruled out, a value that is not positive is a
// real cut: 0.00005 is zero, 0.0002 is positive and -0.0002 is negative. Changing one limit alone
// would open a gap between the two tests.
bool isZero (float x) { return std::abs (x) <= 0.0001f; }
bool isPositive (float x) { return x > 0.0001f; }

// Only the two sentences are given. A hint without a second one passes an empty string, which join
// leaves out together with its separating space.
HelpTexts lines (const char* line1, const char* line2 = "") { return { {}, line1, line2 }; }

//==============================================================================
const char* const bandGainOnTexts[numBands][2][3] {
    { { "Boosts with paired dip sculpted automaticall.", "Boosts with deeper paired shaping. Bold lift.", "Boosts with a focused bell response." },
      { "Cuts with Contour shaping. Dip protects surrounding area.", "Cuts with X2 shaping. Broader sculpting around the cut.", "Cuts with a focused bell response." } },
    { { "Adds body with paired dip sculpted automatically.", "Adds body with deeper shaping. Bold & assertive lift.", "Boosts body with a focused bell response." },
      { "Pulls back body. Contour dip protects surrounding area.", "Cuts body with X2. Broader paired sculpting.", "Cuts body with a focused bell response." } },
    { { "Adds presence with paired dip sculpted automatically.", "Adds presence with deeper shaping. Assertive, bold lift.", "Boosts presence with a focused bell response." },
      { "Pulls back presence. Contour dip protects surrounding area.", "Cuts presence with X2. Broader paired sculpting.", "Cuts upper-mid bite with a focused bell response." } },
    { { "Adds brightness with paired dip sculpted automatically.", "Adds brightness with deeper shaping. Bold & assertive lift.", "Boosts with a focused bell. Avoid 7-8kHz for sibilance." },
      { "Softens brightness. Contour dip protects surrounding area.", "Cuts top-end with X2. Broader paired sculpting.", "Cuts top-end emphasis with a focused bell response." } }
};

// Indexed [band][lift 0, cut 1][shape], exactly like bandGainOnTexts, since bandGainTexts picks
// one of the two tables and uses the same indices on either. For example, [2][1][2] is band 2,
// cut, bell: "Moving toward cleaner op-amp character."
const char* const bandGainOffTexts[numBands][2][3] {
    { { "Op-amp color with Contour bias. Weight & footing.", "Strongest op-amp color. Weight & attitude most assertive.", "Subtle op-amp color. Adds weight without an EQ curve." },
      { "Pulling back the character bias. Region becoming cleaner.", "Reducing strongest color bias. Approaching clean-state.", "Moving toward cleaner, more hi-fi character." } },
    { { "Op-amp color with Contour bias. Density & warmth.", "Strongest op-amp body color. Density most assertive.", "Subtle op-amp color. Adds body without an EQ curve." },
      { "Pulling back the body character bias. Region cleaner.", "Reducing strongest body color. Approaching clean-state.", "Moving toward cleaner op-amp character." } },
    { { "Op-amp color with Contour bias. Presence & forwardness.", "Strongest op-amp presence color. Forwardness most assertive.", "Subtle op-amp color. Adds presence without an EQ curve." },
      { "Pulling back the presence character bias. Region cleaner.", "Reducing strongest presence color. Approaching clean-state.", "Moving toward cleaner op-amp character." } },
    { { "Op-amp color with Contour bias. Edge & urgency character.", "Strongest top-end color. X2 pushes assertive edge & sheen.", "Subtle top-end color. Bell keeps the fingerprint neutral." },
      { "Pulling back top-end character bias. Contour fades.", "Reducing assertive top-end character. X2 bias recedes.", "Pulling top toward a calmer op-amp state." } }
};

// [shape][band on: 0, band off: 1]
const char* const bandGainSecondLines[3][2] {
    { "Complementary dip sculpted automatically -- adds without congesting", "Contour leaves a shaped character fingerprint even with EQ off" },
    { "X2 deepens the complementary shaping -- bolder & more dramatic", "X2 is the most assertive shape bias in saturation mode" },
    { "Q narrows as gain rises -- broad at low levels, precise when pushed", "Bell -- most neutral op-amp fingerprint of the three shapes" }
};

// [band][band on: 0, band off: 1][line]
const char* const bandGainZeroTexts[numBands][2][2] {
    { { "Boost: lifts weight", "Cut: removes buildup" }, { "+ve: adds low-end color", "-ve: cleans up" } },
    { { "Boost: adds body", "Cut: reduces buildup" }, { "+ve: adds body color", "-ve: cleans up" } },
    { { "Boost: adds presence", "Cut: reduces bite" }, { "+ve: adds presence color", "-ve: cleans up" } },
    { { "Boost: lifts brightness", "Cut: reduces harshness" }, { "+ve: adds top-end color", "-ve: cleans up" } }
};

// The first sentence depends on band, direction, shape and the on switch, the second only on shape
// and switch. The tables are indexed without a check, so band has to be 0 to 3, which
// buildHelpTexts ensures.
HelpTexts bandGainTexts (const SnapshotReader& in, int band)
{
    const auto g = in.value (ParameterIds::bandGain[band]);
    const auto on = in.bandOn (band);
    const auto onIndex = on ? 0 : 1;

    // At zero there is no direction to describe, so the pair tells what turning either way would
    // do, and the shape plays no part.
    if (isZero (g))
        return lines (bandGainZeroTexts[band][onIndex][0], bandGainZeroTexts[band][onIndex][1]);

    const auto shape = in.bandShape (band);
    const auto sign = isPositive (g) ? 0 : 1;
    const auto& table = on ? bandGainOnTexts : bandGainOffTexts;
    // Band 1 switched on, with a gain of 3 and the contour shape, gives sign 0 and shape 0: "Adds
    // body with paired dip sculpted automatically." The second sentence is then
    // bandGainSecondLines[0][0], on the complementary dip.
    return lines (table[band][sign][shape], bandGainSecondLines[shape][onIndex]);
}

//==============================================================================
struct FrequencyZone
{
    // Inclusive: a frequency equal to the bound still belongs to this zone. The bounds of a band
    // have to rise, because the search stops at the first one that fits.
    float upperBound;
    const char* text;
};

// The last zone of each band catches everything above the bound before it.
const std::vector<FrequencyZone> frequencyZones[numBands] {
    { { 60.0f, "Sub-bass floor. Physical weight below the fundamental" },
      { 150.0f, "Bass fundamental zone. Core note weight & power" },
      { 280.0f, "Upper bass zone. Warmth & body" },
      { INFINITY, "Low-mid overlap zone. Can affect boxiness here" } },
    { { 200.0f, "Low body zone. Weight & warmth" },
      { 450.0f, "Core body & warmth zone. Density & fullness" },
      { 700.0f, "Low presence zone. Forwardness & projection" },
      { INFINITY, "Upper body into midrange. Punch & forwardness" } },
    { { 2000.0f, "Lower presence zone. Forwardness & definition" },
      { 4000.0f, "Core presence zone. Attack & cut-through" },
      { 7000.0f, "Upper presence zone. Crack, bite, & definition" },
      { INFINITY, "Presence-to-air zone. Sheen & top-end detail" } },
    { { 6000.0f, "Lower HIGH zone. Definition & edge" },
      { 6200.0f, "Presence sweet spot. Clarity without sibilance" },
      { 8000.0f, "Sibilance zone. Use with care on vocals & hats" },
      { 13000.0f, "Sheen & air zone. Openness & shimmer" },
      { INFINITY, "Extreme air zone. Shimmer at the very top" } }
};

// These two are positions in frequencyZones: row 2 of band 3 is the zone that ends at 8000.
// Inserting a zone before it means raising sibilanceZone as well, or the advice moves to the wrong
// range.
constexpr int highBand = 3;
constexpr int sibilanceZone = 2;

HelpTexts bandFrequencyTexts (const SnapshotReader& in, int band)
{
    const auto f = in.value (ParameterIds::bandFrequency[band]);
    const auto& zones = frequencyZones[band];
    size_t zone = 0;

    // Stops at the last row without testing its bound, so the index stays in range for a list with
    // at least one row. In band 0, 60 stays in zone 0, 61 goes to zone 1 and 300 ends in zone 3.
    // The negated comparison also sends NaN to the last zone.
    while (zone + 1 < zones.size() && ! (f <= zones[zone].upperBound))
        ++zone;

    // Tested before the sibilance advice, so with band 3 off, 7000 gets the op-amp sentence and
    // not the warning.
    if (! in.bandOn (band))
        return lines (zones[zone].text, "Band off: op-amp character focused in this region");

    // In band 3 this covers frequencies above 6200 and up to 8000. At 9000 the zone is 3, and the
    // hint has one sentence only.
    if (band == highBand && zone == sibilanceZone)
        return lines (zones[zone].text, "7kHz only when the source tolerates it. 9kHz is cleaner");

    return lines (zones[zone].text);
}

//==============================================================================
HelpTexts bandShapeTexts (const SnapshotReader& in, int band)
{
    // The switch affects only the second sentence; the first follows from the shape alone.
    const auto on = in.bandOn (band);

    switch (in.bandShape (band))
    {
        case contour:
            return lines ("Contour: boost & paired dip happen simultaneously",
                          on ? "Shaped after the curves of classic passive hardware EQs -- adds focus without congesting the mix"
                             : "With band off: leaves a shaped character fingerprint");
        case contourX2:
            return lines ("Contour X2: deeper, bolder paired shaping",
                          on ? "More dramatic than Contour. Use for assertive sculpting"
                             : "With band off: strongest character bias of the three");
        // Shares its text with default so that the function returns on every path. bandShape
        // itself yields just the three named shapes.
        case bell:
        default:
            return lines ("Bell: proportional Q -- narrows as gain increases",
                          on ? "Broad & musical at gentle levels, precise when pushed"
                             : "With band off: most neutral op-amp fingerprint");
    }
}

HelpTexts bandStepTexts (const SnapshotReader& in, int band)
{
    // Whether the band is on makes no difference here. A switch missing from the snapshot reads as
    // stepped.
    if (in.bandStepped (band))
        return lines ("Stepped mode -- designer-curated frequency sweet spots", "Each step placed by ear where instruments actually live");

    return lines ("Continuous mode -- full frequency range freedom", "Use to chase a resonance the stepped positions miss");
}

//==============================================================================
/** A shelf gain's sentence: [zero, ≤0.1, ≤0.2, ≤0.35, ≤0.5, above, ≥-0.1, ≥-0.2, ≥-0.35, below]. */
const char* shelfGainText (float g, const char* const (&texts)[10])
{
    // Has to come first: a tiny negative value such as -0.00005 would otherwise fall through to
    // the cut tiers and read as a slight restraint.
    if (isZero (g))
        return texts[0];

    // Each limit belongs to the milder tier: 0.2 gives texts[2], 0.3 gives texts[3] and 0.6 gives
    // texts[5].
    if (isPositive (g))
        return g <= 0.1f ? texts[1] : g <= 0.2f ? texts[2] : g <= 0.35f ? texts[3] : g <= 0.5f ? texts[4] : texts[5];

    // Cuts have four tiers where lifts have five: -0.15 gives texts[7], and everything below -0.35
    // shares texts[9].
    return g >= -0.1f ? texts[6] : g >= -0.2f ? texts[7] : g >= -0.35f ? texts[8] : texts[9];
}

// The position of a string is its meaning, as set out at shelfGainText. Leaving one out would
// still compile, but would shift the later ones and leave a null pointer at the end.
const char* const lowShelfGainTexts[10] {
    "+ve: adds foundation. -ve: lightens lows", "Adds a touch of foundation", "Builds fuller low-end weight",
    "Pushes the tone toward a heavier, broader footing", "Bold low-end voicing", "Extreme macro coloration in the low end",
    "Subtle low-end restraint", "Practical low-end cleanup", "Strong contour reduction in the lows", "Maximum inverse low-end shaping"
};

// Same tiers as the low shelf table, so entry 5, for instance, is the sentence for a gain above
// 0.5 in both.
const char* const highShelfGainTexts[10] {
    "+ve: opens air. -ve: softens brightness", "Adds a touch of openness", "Adds clear air & brightness",
    "Pushes the tone into a brighter, more open voicing", "Bold top-end voicing", "Extreme macro coloration at the top",
    "Softens the top slightly", "Practical top-end cleanup", "Strong top-end restraint", "Maximum inverse top-end shaping"
};

// Second sentence for the low shelf hints, as this filter works on the same end of the spectrum. A
// higher step filters more: 1 to 3 trims, 4 to 7 tightens, 8 and up limits strongly, and 0 adds
// nothing.
const char* highPassLine (int hp)
{
    if (hp <= 0)
        return "";

    return hp <= 3 ? "HPF is trimming the sub floor"
                   : hp <= 7 ? "HPF is tightening the low end & shifting weight upward" : "HPF is strongly limiting bass foundation";
}

// The counterpart for the high shelf hints, counted the other way round: a lower step filters
// more. Step 8 adds no sentence, and steps 0 to 3 reach the default.
const char* lowPassLine (int lp)
{
    switch (lp)
    {
        case 4: case 5: return "LPF is clearly softening & curating the top end";
        case 6: case 7: return "LPF is gently smoothing the final top edge";
        case 8: return "";
        default: return "LPF is heavily restraining brightness & extension";
    }
}

/** The shelf frequency sentence: g zero, or by frequency zone for a lift or a restraint. */
const char* shelfFrequencyText (float g, float f, float firstBound, float secondBound, const char* const (&texts)[6])
{
    // Without gain the shelf neither lifts nor restrains, so the frequency is not looked at.
    if (isZero (g))
        return "This sets where the shelf will begin acting";

    // The texts come in pairs, lift then restraint, one pair per zone. A low shelf at -0.2 and
    // 100, with bounds 80 and 140, has sign 1 and zone 1, so index 3: "The restraint reaches into
    // bass body & bloom". A frequency equal to a bound stays in the lower zone.
    const auto sign = isPositive (g) ? 0 : 1;
    const auto zone = f <= firstBound ? 0 : (f <= secondBound ? 1 : 2);
    return texts[zone * 2 + sign];
}

const char* const lowShelfFrequencyTexts[6] {
    "The lift begins low, focusing on deep foundation", "The restraint begins low, trimming deep foundation first",
    "The lift reaches upward into bass body", "The restraint reaches into bass body & bloom",
    "The lift begins high enough to affect broader low-end weight", "The restraint begins high enough to pull back broader low-end weight"
};

// Laid out in the same pairs. With the bounds 5000 and 10000 that buildHelpTexts passes, a gain of
// 0.3 at 12000 gives index 4, "The lift is concentrated at the extreme top".
const char* const highShelfFrequencyTexts[6] {
    "The lift begins low enough to affect presence as well as air", "The restraint begins low enough to soften presence as well as air",
    "The lift is focused more on sheen & openness", "The restraint is focused more on sheen & top-end openness",
    "The lift is concentrated at the extreme top", "The restraint is concentrated at the extreme top"
};

//==============================================================================
HelpTexts highPassTexts (const SnapshotReader& in)
{
    // While the filter is off its step has no audible meaning, so the hint explains the filter in
    // general.
    if (! in.isOn (ParameterIds::highPassOn))
        return lines ("Rolls off low end with a resonant peak at cutoff", "Resonant peak travels with the cutoff as you sweep");

    const auto hp = in.step (ParameterIds::highPassStep);

    // Step 0 is caught before the tiers below, where hp <= 3 would claim that it trims the sub
    // floor.
    if (hp <= 0)
        return lines ("HPF is effectively bypassed");

    // The limits 3 and 7 are also those of highPassLine. Change them together, or this hint and
    // the low shelf's would disagree about the same step.
    const auto* first = hp <= 3 ? "Trims the sub floor. Resonant peak adds boundary punch"
                                : hp <= 7 ? "Tightens the low end. Resonant peak at the cutoff"
                                          : "Strongly limits bass. Resonant peak defines the boundary";

    // With Hammer on, the second sentence tells which of the two comes first in the signal. A
    // position missing from the snapshot reads as Hammer first.
    if (in.isOn (ParameterIds::hammerOn))
        return lines (first, in.isOn (ParameterIds::highPassPosition, true) ? "Hammer drives full signal first, then HPF cleans"
                                                                             : "Signal tightened before reaching the output transformer");

    // Only the light steps get the TREMOR advice: step 2 has two sentences, step 5 just the first.
    return lines (first, hp <= 3 ? "TREMOR pairs well here -- adds weight above the floor" : "");
}

HelpTexts lowPassTexts (const SnapshotReader& in)
{
    if (! in.isOn (ParameterIds::lowPassOn))
        return lines ("Rolls off high frequencies above the cutoff point", "Musically active even at 20kHz -- not fully transparent");

    const auto lp = in.step (ParameterIds::lowPassStep);

    // The tests run downwards, so each needs only its lower limit: step 5 fails 8, 7 and 6 and is
    // caught by lp >= 4. Moving that test up would let it swallow steps 6 to 8.
    if (lp >= 8) return lines ("LPF is effectively bypassed");
    if (lp == 7) return lines ("Smooths the final top edge. Not transparent at 20kHz", "A small Hi Shelf boost restores air with the smoother top");
    if (lp == 6) return lines ("Light rolloff. Gentle polish at the very top", "Subtle enough to be invisible in many contexts");
    if (lp >= 4) return lines ("Clearly softens & curates the top end", "Effective on harsh digital sources or brittle transients");
    if (lp >= 1) return lines ("Heavily restrains brightness & extension", "Warm & vintage character. Presence & air reduced");

    // Reached by step 0, which is also what a step missing from the snapshot reads as.
    return lines ("Heavy filtering. Lo-fi or creative coloration territory", "At 800Hz the LPF becomes a strong character tool");
}

HelpTexts hpfPositionTexts (const SnapshotReader& in)
{
    // The setting orders the filter and Hammer, so with Hammer off there is no order to describe.
    if (! in.isOn (ParameterIds::hammerOn))
        return lines ("This setting matters when Hammer is active");

    // The fallback is the same as in highPassTexts, so both hints describe the same order when the
    // position is missing.
    if (in.isOn (ParameterIds::highPassPosition, true))
        return lines ("Hammer drives the full signal first, then HPF cleans", "Richer, weightier, more baked-in character. Default");

    return lines ("HPF tightens the signal before reaching Hammer", "Cleaner harmonics, more control, more headroom");
}

HelpTexts outputTexts (const SnapshotReader& in)
{
    // Without Hammer the level drives no transformer, so its value does not change the hint.
    if (! in.isOn (ParameterIds::hammerOn))
        return lines ("Adjusts output level before MIX. No transformer effect");

    const auto o = in.value (ParameterIds::mainOut);

    // Both limits are inclusive: 0 gives this text, 6 still gives the middle one and 6.5 the last.
    if (o <= 0.0f) return lines ("Reduces drive into the output transformer", "Lighter coloration while Hammer stays active");
    if (o <= 6.0f) return lines ("Pushes more level into the output transformer", "Use TRIM OUT to level-match for a fair comparison");

    return lines ("Drives the output transformer harder", "Strong coloration. Use TRIM OUT to level-match");
}

HelpTexts trimTexts (const SnapshotReader& in)
{
    // This sentence holds in every case; the tests below choose only what follows it.
    const auto* first = "Compensates level after Hammer. Judge tone, not loudness.";

    if (! in.isOn (ParameterIds::hammerOn))
        return lines (first, "Enable Hammer & drive OUT to put this control to use");

    // With OUT at 0 or below there is no added drive to compensate for, so the second sentence
    // stays empty.
    return lines (first, in.value (ParameterIds::mainOut) > 0.0f ? "Drive with OUT, level-match with TRIM OUT" : "");
}

HelpTexts voicingTexts (const SnapshotReader& in)
{
    const auto v = in.value (ParameterIds::voicing);

    // The small tolerance of isZero keeps a knob resting a hair off centre on the neutral text. A
    // value such as -0.5 fails both tests and reaches the last return.
    if (isZero (v)) return lines ("+ve: drives input transformer harder.", "-ve: backs it off for cleaner harmonics & depth");
    if (isPositive (v)) return lines ("Drives the input transformer harder.", "Sound comes forward, more harmonically assertive");

    return lines ("Backs off the input transformer.", "Cleaner harmonic signal & more depth");
}

HelpTexts tremorTexts (const SnapshotReader& in)
{
    // Only zero or not matters here: gains of 1 and 10 get the same two sentences.
    if (isZero (in.value (ParameterIds::tremorGain)))
        return lines ("Increases sub-bass resonance, energizing EQ bands above", "Pairs with LOW band attenuation to sculpt the result");

    return lines ("Adds infrasonic foundation before the EQ bands", "Sub-bass energy feeds & excites the circuit above it");
}

HelpTexts mixTexts (const SnapshotReader& in)
{
    const auto m = in.value (ParameterIds::mix);

    // The value counts the dry share in percent, and the tests run upwards with inclusive limits:
    // 50 fails the first two and is caught by m <= 55. The end ranges leave some room, so 3 still
    // reads as fully wet and 97 as dry only. The order matters, as m <= 95 placed first would
    // catch nearly everything.
    if (m <= 5.0f) return lines ("Fully wet signal. No dry signal blended", "Turn right to blend in the dry signal");
    if (m <= 45.0f) return lines ("Light parallel blend. Processing character preserved", "Visualizer is for wet signal only");
    if (m <= 55.0f) return lines ("Equal wet & dry blend. Parallel processing at 50/50", "Constant Power mode maintains consistent loudness");
    if (m <= 95.0f) return lines ("Dry signal dominant. Processing adds character to taste", "Visualizer is for wet signal only");

    return lines ("Dry signal only. Plugin has no audible effect", "Turn left to bring in the processing");
}

// The pair for "on" comes first. All four arguments have the same type, so swapped pairs would
// compile and describe the wrong state.
HelpTexts switchTexts (bool on, const char* onFirst, const char* onSecond, const char* offFirst, const char* offSecond)
{
    return on ? lines (onFirst, onSecond) : lines (offFirst, offSecond);
}

//==============================================================================
struct TopicNames
{
    // The number that buildHelpTexts expects. Rows are found by name, so a row's place in the
    // table need not match it.
    int topic;
    juce::StringArray names;
};

// The table is built on the first call and shared afterwards. Being local to the function, it does
// not depend on the order in which globals of different source files are initialised.
const std::vector<TopicNames>& topicTable()
{
    using namespace ParameterIds;
    // Band n has its gain at 2n, its frequency at 2n + 1, its shape at 25 + n and its step switch
    // at 29 + n; band 2 therefore has 4, 5, 27 and 31. buildHelpTexts relies on this pattern. A
    // filter's switch and its step share one topic, so pointing at either shows the same hint.
    static const std::vector<TopicNames> table {
        { 0, { bandGain[0] } }, { 2, { bandGain[1] } }, { 4, { bandGain[2] } }, { 6, { bandGain[3] } },
        { 1, { bandFrequency[0] } }, { 3, { bandFrequency[1] } }, { 5, { bandFrequency[2] } }, { 7, { bandFrequency[3] } },
        { 8, { lowShelfGain } }, { 9, { lowShelfFrequency } }, { 10, { highShelfGain } }, { 11, { highShelfFrequency } },
        { 12, { highPassOn, highPassStep } }, { 13, { lowPassOn, lowPassStep } },
        { 14, { hammerOn } }, { 15, { highPassPosition } }, { 16, { mainOut } }, { 17, { trim } },
        { 18, { voicing } }, { 19, { tremorGain } }, { 20, { oversampling } }, { 21, { mix } },
        { 22, { polarity } }, { 23, { dualMono } }, { 24, { ControlOnlyIds::ioMeterMode } },
        { 25, { bandShape[0] } }, { 26, { bandShape[1] } }, { 27, { bandShape[2] } }, { 28, { bandShape[3] } },
        { 29, { bandStepped[0] } }, { 30, { bandStepped[1] } }, { 31, { bandStepped[2] } }, { 32, { bandStepped[3] } },
        { 33, { ControlOnlyIds::plotter } }
    };
    return table;
}
} // namespace

//==============================================================================
juce::String HelpTexts::join() const
{
    juce::String result;

    if (title.isNotEmpty())
    {
        result << title;

        // The colon is written only if a sentence follows, so a title on its own ends without one.
        if (line1.isNotEmpty() || line2.isNotEmpty())
            result << ": ";
    }

    result << line1;

    if (line2.isNotEmpty())
    {
        // The space separates two sentences. With line1 empty, line2 follows the title's colon
        // directly, or starts the string, without a stray blank.
        if (line1.isNotEmpty())
            result << " ";

        result << line2;
    }

    return result;
}

// Compares whole names and returns the first match, so a name listed in two rows would get the
// topic of the earlier one.
int helpTopicForParameter (const juce::String& componentName)
{
    for (const auto& row : topicTable())
        for (const auto& name : row.names)
            if (componentName == name)
                return row.topic;

    // buildHelpTexts accepts this value: -1 fails its range tests and ends in the default case,
    // with empty texts.
    return -1;
}

HelpTexts buildHelpTexts (const PluginProcessor::HelpSnapshot& snapshot, int topic)
{
    const SnapshotReader in (snapshot);

    // Even topics are gains and odd ones frequencies: topic 5 is the frequency of band 2. The
    // limit 8 is two topics for each of the four bands.
    if (juce::isPositiveAndBelow (topic, 8))
        return (topic % 2 == 0) ? bandGainTexts (in, topic / 2) : bandFrequencyTexts (in, topic / 2);

    // Topics below 25 give a negative difference, which the test rejects. Four bands fill 25 to
    // 28, right up to the step switches at 29, so a fifth band would need new numbers.
    if (juce::isPositiveAndBelow (topic - 25, numBands))
        return bandShapeTexts (in, topic - 25);

    if (juce::isPositiveAndBelow (topic - 29, numBands))
        return bandStepTexts (in, topic - 29);

    using namespace ParameterIds;

    switch (topic)
    {
        case 8:
            // Joins the shelf's own sentence with one about the filter at the same end. A gain of
            // 0.15 with high-pass step 5 gives "Builds fuller low-end weight", then the HPF
            // sentence about tightening the low end.
            return lines (shelfGainText (in.value (lowShelfGain), lowShelfGainTexts), highPassLine (in.step (highPassStep)));
        case 9:
            // The gain is read as well as the frequency, because its sign decides between the lift
            // and the restraint wording.
            return lines (shelfFrequencyText (in.value (lowShelfGain), in.value (lowShelfFrequency), 80.0f, 140.0f, lowShelfFrequencyTexts),
                          highPassLine (in.step (highPassStep)));
        case 10:
            return lines (shelfGainText (in.value (highShelfGain), highShelfGainTexts), lowPassLine (in.step (lowPassStep)));
        case 11:
            return lines (shelfFrequencyText (in.value (highShelfGain), in.value (highShelfFrequency), 5000.0f, 10000.0f, highShelfFrequencyTexts),
                          lowPassLine (in.step (lowPassStep)));
        case 12: return highPassTexts (in);
        case 13: return lowPassTexts (in);
        case 14:
            return switchTexts (in.isOn (hammerOn), "Output transformer inserted into the signal path", "Adds weight, density, & harmonic reshaping",
                                "Adds transformer weight, density, harmonic color", "Drive with OUT, then level-match with TRIM OUT");
        case 15: return hpfPositionTexts (in);
        case 16: return outputTexts (in);
        case 17: return trimTexts (in);
        case 18: return voicingTexts (in);
        case 19: return tremorTexts (in);
        case 20:
            return switchTexts (in.isOn (oversampling), "Tidies Hammer harmonics at 88.2kHz & below", "Cleaner nonlinear result without changing the voicing",
                                "Hammer runs at session sample rate", "Enable for a slightly cleaner harmonic result");
        case 21: return mixTexts (in);
        case 22:
            return switchTexts (in.isOn (polarity), "Polarity inverted -- 180 degree phase flip active.", "Use to correct polarity in multi-mic setups",
                                "Polarity normal. Signal phase is unchanged.", "Click to invert -- useful for multi-mic alignment");
        case 23:
            return switchTexts (in.isOn (dualMono), "L/R randomization active -- emulates true stereo hardware", "Not a mono tool. Creates natural width via unit variation",
                                "Both channels processed identically", "Enable for bus, group, ensemble, or overhead contexts");
        case 24:
            // On stands for peak metering and off for RMS, and each second sentence names the mode
            // a click leads to. The state is looked up in the snapshot by name like a parameter,
            // so a missing entry reads as off.
            return switchTexts (in.isOn (ControlOnlyIds::ioMeterMode), "Instantaneous level detection", "Click to switch to RMS metering",
                                "Averaged level, reflects perceived loudness", "Click to switch to Peak metering");
        case 33:
            return switchTexts (in.isOn (ControlOnlyIds::plotter), "Closes the spectrum visualizer", "Zoom level is a global preference, not saved per preset",
                                "Opens the spectrum visualizer", "Shows EQ curve plus real-time input & output spectrum");
        // A topic without a case, -1 included, gives empty texts, which join turns into an empty
        // string.
        default:
            return {};
    }
}
