/*
 * Builds the parameter set and converts between parameter values and their texts.
 * createParameterLayout pairs an id with a name, a range, a formatter and a parser, then passes
 * them to addBoolParameter or addFloatParameter, which append to the layout and to the processor's
 * parameterIdList. Defaults are read once from atomic fields, nearly all of them in the main
 * chain, so those fields must hold their initial values before the layout is built. The order of
 * the calls matters too, because the recorded ids have to equal ParameterIds::all.
 */
#include "ParameterLayout.h"

#include "PluginProcessor.h"
#include "SwitchValue.h"

namespace ParameterText
{
// Copies the leading number character by character and gives only that copy to getDoubleValue. "
// -12.5dB" becomes "-12.5"; a text without a number leaves an empty string or a lone sign, which
// reads as 0.
double readNumber (const juce::String& text)
{
    // JUCE's reader keeps the exponent in an int; typed or host-sent text must not overflow it.
    auto p = text.getCharPointer();

    while (p.isWhitespace())
        ++p;

    juce::String number;
    auto take = [&] { number += juce::String::charToString (*p); ++p; };

    if (*p == '+' || *p == '-')
        take();

    while (p.isDigit() || *p == '.')
        take();

    // An exponent counts only after at least one digit, so "e5" gives 0 and not a power of ten.
    if ((*p == 'e' || *p == 'E') && number.containsAnyOf ("0123456789"))
    {
        // Looks ahead on a copy of p, so number grows only once an exponent digit is found: "2e"
        // and "2e+" both stay "2".
        auto exponent = p + 1;
        juce::String sign;

        if (*exponent == '+' || *exponent == '-')
            sign = juce::String::charToString (*exponent++);

        if (exponent.isDigit())
        {
            // Leading zeros must not use up the six digits allowed below: "1e0000003" still means
            // 1e3.
            while (*exponent == '0')
                ++exponent;

            juce::String digits;

            while (exponent.isDigit())
            {
                // A seventh digit turns the whole exponent into 999999 and later ones leave it
                // there, which fits an int with room to spare. "1e-12345678" is passed on as
                // "1e-999999".
                if (digits.length() < 6)
                    digits += juce::String::charToString (*exponent);
                else
                    digits = "999999";

                ++exponent;
            }

            // digits is empty here when the exponent was all zeros, so "3e00" is passed on as
            // "3e0".
            number += "e" + sign + (digits.isEmpty() ? juce::String ("0") : digits);
        }
    }

    return number.getDoubleValue();
}

// The bounds are exclusive and not symmetric: -0.000005 becomes 0.0, while 0.000005 passes through
// unchanged.
double nearZero (double v) noexcept
{
    return (v > -0.00001 && v < 0.000001) ? 0.0 : v;
}

// From 1000 up the text is coarser than the value: 1040 prints as "1.0K", which parseFrequencyText
// reads back as 1000.
juce::String frequencyText (float v)
{
    if (v >= 1000.0f)
        return juce::String ((double) (v / 1000.0f), 1) + "K";

    // The frequency parameters use an interval of 1 and addFloatParameter snaps before formatting,
    // so v arrives here as a whole number and there is no fraction to show.
    return juce::String ((double) v, 0);
}

// The step switch changes only the text, not the value: 1.27 shows as "1.3" while it is on and as
// "1.27" while it is off.
juce::String bandGainText (float v, float stepSwitchValue)
{
    return juce::String (nearZero ((double) v), isSwitchOn (stepSwitchValue) ? 1 : 2);
}

double parseFrequencyText (const juce::String& text)
{
    auto trimmed = text.trim();

    if (trimmed.isEmpty())
        return 0.0;

    auto last = trimmed.getLastCharacter();

    // Drops the suffix and any blank before it, then scales: "1.5 K" becomes "1.5" and returns
    // 1500.
    if (last == 'k' || last == 'K')
        return readNumber (trimmed.dropLastCharacters (1).trimEnd()) * 1000.0;

    return readNumber (trimmed);
}

int nearestLowPassStep (double f) noexcept
{
    const auto& table = StepTables::LowPassStepFrequencies;

    // Has to come before getUnchecked, which relies on the caller for a valid index. -1 means
    // there is no step to choose.
    if (table.isEmpty())
        return -1;

    int bestIndex = 0;
    double best = std::abs ((double) table.getUnchecked (0) - f);

    for (int i = 1; i < table.size(); ++i)
    {
        auto d = std::abs ((double) table.getUnchecked (i) - f);

        // Distance is linear in frequency, not by ratio: between steps at 1000 and 2000, 1450
        // picks 1000 although it lies nearer to 2000 as a ratio.
        if (d < best)
        {
            best = d;
            bestIndex = i;
        }
    }

    return bestIndex;
}
} // namespace ParameterText

void addBoolParameter (PluginProcessor& processor, juce::AudioProcessorValueTreeState::ParameterLayout& layout,
                       const juce::String& id, const juce::String& name, const std::atomic<float>& defaultSource,
                       ValueToText toText, TextToValue fromText)
{
    // The processor attaches its listener, and resends values in prepareToPlay, by walking this
    // list. A parameter left out of it would not reach the chains.
    processor.parameterIdList.add (id);

    // The text functions are captured by value because the parameter keeps calling them long after
    // this function has returned. Any non-zero parsed number means on, so "2" switches on just as
    // "1" does.
    auto attributes = juce::AudioParameterBoolAttributes()
                          .withStringFromValueFunction ([toText] (bool on, int maxLength) { return toText (on ? 1.0f : 0.0f, maxLength); })
                          .withValueFromStringFunction ([fromText] (const juce::String& text) { return ! juce::exactlyEqual (fromText (text), 0.0f); });

    // The default is a snapshot: later changes to the chain's field do not move it.
    layout.add (std::make_unique<juce::AudioParameterBool> (juce::ParameterID { id, 1 }, name,
                                                            isSwitchOn (defaultSource.load()), attributes));
}

void addFloatParameter (PluginProcessor& processor, juce::AudioProcessorValueTreeState::ParameterLayout& layout,
                        const juce::String& id, const juce::String& name, const std::atomic<float>& defaultSource,
                        float start, float end, float interval, float skew, bool symmetricSkew,
                        ValueToText toText, TextToValue fromText)
{
    processor.parameterIdList.add (id);

    // With an empty label, a unit can come only from the value text, as in "1.5dB".
    auto attributes = juce::AudioParameterFloatAttributes()
                          .withLabel ({})
                          .withCategory (juce::AudioProcessorParameter::genericParameter)
                          .withValueFromStringFunction (std::move (fromText));

    // The text lambda below keeps its own copy of this range, so texts follow the same steps as
    // the parameter: with an interval of 1, 440.6 is shown as 441.
    juce::NormalisableRange<float> range (start, end, interval, skew, symmetricSkew);

    // Hosts may ask for the text of a value between steps; show the value the parameter would take.
    attributes = attributes.withStringFromValueFunction ([range, toText] (float v, int maxLength)
                                                         { return toText (range.snapToLegalValue (v), maxLength); });

    layout.add (std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { id, 1 }, name, range,
                                                             defaultSource.load(), attributes));
}

// Runs while the processor is still being constructed, as an argument for its parameters member.
// The main chain, parameterIdList and the gain and voicing limits are used here, so they must be
// initialised before that member.
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout (PluginProcessor& p)
{
    namespace P = ParameterIds;
    using namespace ParameterText;

    auto& chain = p.mainChain;
    juce::AudioProcessorValueTreeState::ParameterLayout layout;

    const ValueToText blank = [] (float, int) { return juce::String (" "); };
    const ValueToText onOff = [] (float v, int) { return juce::String (v > 0.5f ? "ON" : "OFF"); };
    const ValueToText lowShelfOnOff = [] (float v, int) { return juce::String (v > 0.5f ? "LS ON" : "LS OFF"); };
    const ValueToText highShelfOnOff = [] (float v, int) { return juce::String (v > 0.5f ? "HS ON" : "HS OFF"); };
    const ValueToText frequency = [] (float v, int) { return frequencyText (v); };
    const ValueToText oneDecimal = [] (float v, int) { return juce::String ((double) v, 1); };
    const ValueToText twoDecimals = [] (float v, int) { return juce::String ((double) v, 2); };
    // The cast truncates, which is exact only because addFloatParameter snaps v to whole steps
    // first. Ranges of 0 to 12 here and 0 to 8 for the low pass need 13 and 9 labels.
    const ValueToText highPassLabel = [] (float v, int) { return StepTables::HighPassStepLabels[(int) v]; };
    const ValueToText lowPassLabel = [] (float v, int) { return StepTables::LowPassStepLabels[(int) v]; };
    const ValueToText decibels = [] (float v, int) { return juce::String (nearZero ((double) v), 1) + "dB"; };
    const ValueToText shape = [] (float v, int)
    {
        const auto i = juce::roundToInt (v);
        return juce::String (i == 0 ? "Punchx1" : i == 1 ? "Punchx2" : "Peak");
    };
    // Shelf gains are stored as fractions and shown as percent: 0.25 prints as "25.00", and the
    // percent parser divides "25" by 100 to get 0.25 back. The two must keep the same factor.
    const ValueToText shelfGain = [] (float v, int) { return juce::String (nearZero ((double) (v * 100.0f)), 2); };
    const ValueToText mixText = [] (float v, int) { return juce::String ((double) v, 0) + "%D"; };
    const ValueToText position = [] (float v, int) { return juce::String (v > 0.5f ? "Post Hammer" : "Pre Hammer"); };

    const TextToValue number = [] (const juce::String& t) { return (float) readNumber (t); };
    const TextToValue frequencyParser = [] (const juce::String& t) { return (float) parseFrequencyText (t); };
    // The low-pass parameter holds a step index, so typed text is read as a frequency first and
    // then turned into the index of the closest step.
    const TextToValue lowPassParser = [] (const juce::String& t) { return (float) nearestLowPassStep (parseFrequencyText (t)); };
    const TextToValue percent = [] (const juce::String& t) { return (float) readNumber (t) / 100.0f; };

    auto addBool = [&] (const juce::String& id, const char* name, const std::atomic<float>& source, const ValueToText& toText)
    {
        addBoolParameter (p, layout, id, name, source, toText, number);
    };

    auto addFloat = [&] (const juce::String& id, const char* name, const std::atomic<float>& source,
                         float start, float end, float interval, float skew, bool symmetric,
                         const ValueToText& toText, const TextToValue& fromText)
    {
        addFloatParameter (p, layout, id, name, source, start, end, interval, skew, symmetric, toText, fromText);
    };

    static const char* const bandOnNames[] { "LB SW", "LMB SW", "HMB SW", "HB SW" };
    static const char* const bandStepNames[] { "LB Step SW", "LMB Step SW", "HMB Step SW", "HB Step SW" };
    static const char* const bandFrequencyNames[] { "LB Freq", "LMB Freq", "HMB Freq", "HB Freq" };
    static const char* const bandGainNames[] { "LB Gain", "LMB Gain", "HMB Gain", "HB Gain" };
    static const char* const bandTypeNames[] { "LB Type", "LMB Type", "HMB Type", "HB Type" };
    // Start, end and skew of each band. A skew below 1 gives the low end more travel: for the
    // first band the midpoint gives 0.5^(1/0.4), about 0.177 of the span, or roughly 91 and not
    // 220.
    static const float bandFrequencyRanges[][3] { { 20.0f, 420.0f, 0.4f }, { 70.0f, 1000.0f, 0.5f },
                                                  { 800.0f, 11500.0f, 0.65f }, { 2500.0f, 18500.0f, 0.7f } };

    static const std::atomic<float> noField { 0.0f }; // "Dump Info" drives no chain field: off
    addBool (P::infoDump, "Dump Info", noField, blank);
    addBool (P::bypass, "Bypass", chain.bypass, onOff);
    addBool (P::polarity, "Polarity", chain.polarity, onOff);
    addBool (P::oversampling, "OS", chain.oversampling, onOff);

    for (size_t b = 0; b < 4; ++b)
        addBool (P::bandOn[b], bandOnNames[b], chain.bandOn[b], onOff);

    for (size_t b = 0; b < 4; ++b)
        addBool (P::bandStepped[b], bandStepNames[b], chain.bandStepped[b], onOff);

    for (size_t b = 0; b < 4; ++b)
        addFloat (P::bandFrequency[b], bandFrequencyNames[b], chain.bandFrequency[b],
                  bandFrequencyRanges[b][0], bandFrequencyRanges[b][1], 1.0f, bandFrequencyRanges[b][2], false,
                  frequency, frequencyParser);

    for (size_t b = 0; b < 4; ++b)
    {
        // The formatter keeps this pointer and loads the switch at each call, so the number of
        // decimals follows the switch without the gain changing. The chain must therefore outlive
        // the parameters.
        const auto* stepSwitch = &chain.bandStepped[b];
        // The symmetric skew works outward from the middle of the range, giving finer control
        // around the centre in both directions.
        addFloat (P::bandGain[b], bandGainNames[b], chain.bandGain[b], p.gainRangeMin, p.gainRangeMax, 0.01f, 0.6f, true,
                  [stepSwitch] (float v, int) { return bandGainText (v, stepSwitch->load (std::memory_order_relaxed)); },
                  number);
    }

    addBool (P::hammerOn, "Hammer SW", chain.hammerOn, onOff);
    addFloat (P::voicing, "Voicing", chain.voicing, p.voicingRangeMin, p.voicingRangeMax, 0.1f, 1.0f, false, oneDecimal, number);
    addBool (P::highPassOn, "HP SW", chain.highPassOn, onOff);
    addFloat (P::highPassStep, "HP Freq", chain.highPassStep, 0.0f, 12.0f, 1.0f, 1.0f, false, highPassLabel, number);
    addBool (P::lowPassOn, "LP SW", chain.lowPassOn, onOff);
    addFloat (P::lowPassStep, "LP Freq", chain.lowPassStep, 0.0f, 8.0f, 1.0f, 1.0f, false, lowPassLabel, lowPassParser);
    addFloat (P::tremorGain, "Tremor Gain", chain.tremorGain, 0.0f, 1.0f, 0.001f, 1.0f, false, twoDecimals, number);
    addFloat (P::mainOut, "Main Out", chain.mainOut, -12.0f, 12.0f, 0.01f, 1.0f, false, decibels, number);
    addFloat (P::trim, "Trim Out", chain.trim, -12.0f, 12.0f, 0.01f, 1.0f, false, decibels, number);

    for (size_t b = 0; b < 4; ++b)
        addFloat (P::bandShape[b], bandTypeNames[b], chain.bandShape[b], 0.0f, 2.0f, 1.0f, 1.0f, false, shape, number);

    addBool (P::lowShelfOn, "LS SW", chain.lowShelfOn, lowShelfOnOff);
    addFloat (P::lowShelfFrequency, "LS Freq", chain.lowShelfFrequency, 20.0f, 5000.0f, 1.0f, 0.6f, false, frequency, frequencyParser);
    // One interval of 0.0001 is 0.01 in the displayed percent, so two decimals are enough to tell
    // neighbouring steps apart.
    addFloat (P::lowShelfGain, "LS Gain", chain.lowShelfGain, -0.5f, 1.0f, 0.0001f, 0.6f, false, shelfGain, percent);
    addBool (P::highShelfOn, "HS SW", chain.highShelfOn, highShelfOnOff);
    addFloat (P::highShelfFrequency, "HS Freq", chain.highShelfFrequency, 60.0f, 18000.0f, 1.0f, 1.0f, false, frequency, frequencyParser);
    addFloat (P::highShelfGain, "HS Gain", chain.highShelfGain, -0.5f, 1.0f, 0.0001f, 0.6f, false, shelfGain, percent);
    addFloat (P::mix, "Mix", chain.mix, 0.0f, 100.0f, 1.0f, 1.0f, false, mixText, number);
    addBool (P::dualMono, "Dual Mono", chain.dualMono, onOff);
    addBool (P::highPassPosition, "HPF Pos", chain.highPassPosition, position);

    // Compares order as well as content, in debug builds only. A new parameter has to be added at
    // the same place here and in ParameterIds::all.
    jassert (p.parameterIdList == ParameterIds::all);
    return layout;
}
