/*
 * Filters up to two channels with second-order sections whose settings glide once per block. The
 * setters only move smoother targets; each processing route advances the smoothers, filters with
 * the coefficients already in place, and then calls recompute if the values last used differ from
 * the targets. recompute designs channel 0, copies or designs channel 1, and mirrors the biquad
 * coefficients next to their states. Types 0 to 2 run on biquadStates, while matched peaks keep
 * their state in sections, ordered channel 0 first and second, then channel 1 first and second.
 * processWith and the mono begin and finish pair interleave stages while keeping that order of
 * work.
 */
#include "FilterStage.h"

#include "CutoffLimit.h"

#include <algorithm>
#include <cmath>

namespace
{
    // Both constants are single-precision values widened to double: the block step lies slightly
    // below 0.0001 (3 steps per block at 40 kHz) and the ramp time slightly above 0.001.
    constexpr double blockStep = (double) 0.0001f;
    // At 44100 Hz this gives 44 ramp steps and blockStep gives 4 per block, hence 11 blocks for a
    // glide; at 48000 Hz it is 48 steps by 4, or 12 blocks.
    constexpr double rampTime = (double) 0.001f;

    std::array<double, 6> lowPassCoefficients (double rate, double fc, double Q) noexcept
    {
        // The result is ordered b0, b1, b2, a0, a1, a2. With fc at a quarter of the rate and Q
        // 0.7071, n is 1 and c is 0.2929, giving 0.2929, 0.5858, 0.2929, 1, 0, 0.1716; numerator
        // and denominator both sum to 1.1716, so the gain at 0 Hz is 1.
        const auto n = 1.0 / std::tan (juce::MathConstants<double>::pi * fc / rate);
        const auto c = 1.0 / (1.0 + n / Q + n * n);
        return { c, 2.0 * c, c, 1.0, 2.0 * c * (1.0 - n * n), c * (1.0 - n / Q + n * n) };
    }

    std::array<double, 6> highPassCoefficients (double rate, double fc, double Q) noexcept
    {
        // Here n is the tangent itself, not its reciprocal as in the low-pass. The numerator c,
        // -2c, c sums to 0, which blocks 0 Hz.
        const auto n = std::tan (juce::MathConstants<double>::pi * fc / rate);
        const auto c = 1.0 / (1.0 + n / Q + n * n);
        return { c, -2.0 * c, c, 1.0, 2.0 * c * (n * n - 1.0), c * (1.0 - n / Q + n * n) };
    }
}

FilterStage::FilterStage (int filterType)
    : type (filterType)
{
    // Each filter gets its own second-order pass-through, because design writes through this
    // pointer and recompute copies five values from it. Matched peak stages never redesign these.
    for (auto& filter : filters)
        filter.coefficients = new juce::dsp::IIR::Coefficients<double> (1.0, 0.0, 0.0, 1.0, 0.0, 0.0);

    // The smoothers must hold the initial settings before recompute reads them, or it would design
    // from zeros.
    resetSmoothing();
    recompute();
}

void FilterStage::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;

    // Each section serves a single channel, so it is prepared for one whatever the spec's channel
    // count; its state index is therefore 0 throughout.
    for (auto& section : sections)
        section.prepare ({ spec.sampleRate, spec.maximumBlockSize, 1 });

    resetSmoothing();

    for (auto& filter : filters)
        filter.prepare (spec);

    // Clearing the flag forces a new design even when values and rate are unchanged, so the
    // sections just prepared are designed again.
    designedOnce = false;
    recompute();

    for (auto& filter : filters)
        filter.reset();

    biquadStates = {};
}

void FilterStage::resetSmoothing()
{
    rampLength = (int) std::floor (spec.sampleRate * rampTime);
    stepsPerBlock = juce::jmax (1, (int) std::floor (blockStep * spec.sampleRate));

    // These are the values of the last recompute, not the targets. A glide under way stops there
    // and its target is forgotten, so the owner has to set its targets again after prepare.
    const std::array<float, 6> present { cutoff[0], cutoff[1], q[0], q[1], gain[0], gain[1] };

    for (size_t i = 0; i < smoothers.size(); ++i)
    {
        smoothers[i].reset (rampLength);
        smoothers[i].setCurrentAndTargetValue (present[i]);
    }
}

void FilterStage::setTargets (size_t index, float channel1, float channel2)
{
    // Zero counts as unset here too, so channel 2 cannot be given a target of 0 of its own.
    if (channel2 <= 0.0f)
        channel2 = channel1;

    smoothers[index].setTargetValue (channel1);
    smoothers[index + 1].setTargetValue (channel2);
    // With a ramp of at least one step the current values have not moved yet, so this call
    // normally ends at the comparison in recompute. The audible change begins once a processing
    // call has advanced the smoothers.
    recompute();
}

void FilterStage::setCutoff (float channel1, float channel2)
{
    // Replaced before setTargets so that a channel 2 without its own value inherits the 5 Hz as
    // well.
    if (channel1 <= 0.0f)
        channel1 = 5.0f;

    setTargets (cutoffIndex, channel1, channel2);
}

void FilterStage::setQ (float channel1, float channel2)    { setTargets (qIndex, channel1, channel2); }
void FilterStage::setGain (float channel1, float channel2) { setTargets (gainIndex, channel1, channel2); }

void FilterStage::recompute() noexcept
{
    std::array<float, 6> values {};

    for (size_t i = 0; i < values.size(); ++i)
        values[i] = smoothers[i].getCurrentValue();

    cutoff = { values[0], values[1] };
    q = { values[2], values[3] };
    gain = { values[4], values[5] };

    // The comparison uses the values before limiting, together with the rate, because the same
    // cut-off needs other coefficients at another rate.
    if (designedOnce && values == designedValues && juce::exactlyEqual (designedRate, spec.sampleRate))
        return;

    // The limit keeps the cut-off below half the rate, where the tangent in the designs has its
    // pole. cutoff itself stays unlimited, so that it can still equal its target in
    // valuesDifferFromTargets.
    const auto limit = (float) (maximumCutoffShareOfRate * spec.sampleRate);
    const auto fc1 = cutoff[0] >= limit ? limit : cutoff[0];
    const auto fc2 = cutoff[1] >= limit ? limit : cutoff[1];

    design (0, fc1, q[0], gain[0]);

    // The limited cut-offs are compared, so two channels that both exceed the limit by different
    // amounts still share one design.
    if (juce::exactlyEqual (fc2, fc1) && juce::exactlyEqual (q[1], q[0]) && juce::exactlyEqual (gain[1], gain[0]))
    {
        if (type == matchedPeak)
        {
            sections[2].copyDesignFrom (sections[0]);
            sections[3].copyDesignFrom (sections[0]);
        }
        else
        {
            // Copy value by value: assigning the coefficient objects would reallocate their array.
            auto* from = filters[0].coefficients->getRawCoefficients();
            auto* to = filters[1].coefficients->getRawCoefficients();
            std::copy (from, from + 5, to);
        }
    }
    else
    {
        design (1, fc2, q[1], gain[1]);
    }

    if (type != matchedPeak)
        for (size_t ch = 0; ch < biquadCoefficients.size(); ++ch)
        {
            // JUCE stores five values per second-order filter, b0, b1, b2, a1, a2, already divided
            // by a0. The copy must follow every new design, since processing reads only
            // biquadCoefficients.
            const auto* c = filters[ch].coefficients->getRawCoefficients();
            std::copy (c, c + 5, biquadCoefficients[ch].begin());
        }

    designedValues = values;
    designedRate = spec.sampleRate;
    designedOnce = true;
}

void FilterStage::design (size_t channel, float fc, float Q, float g) noexcept
{
    const auto rate = spec.sampleRate;

    switch (type)
    {
        case lowPass:
            *filters[channel].coefficients = lowPassCoefficients (rate, fc, Q);
            break;

        case highPass:
            *filters[channel].coefficients = highPassCoefficients (rate, fc, Q);
            break;

        case peak:
            *filters[channel].coefficients = juce::dsp::IIR::ArrayCoefficients<double>::makePeakFilter (rate, fc, Q, g);
            break;

        case matchedPeak:
        {
            auto& first = sections[channel * 2];
            const auto frequency = juce::jlimit (first.getMinimumFrequency(), first.getMaximumFrequency(), (double) fc);
            // A Q below 1 acts as 1, and a Q of 2.2 gives a factor of about 0.455.
            const auto bandwidthFactor = 1.0 / (double) juce::jlimit (1.0f, 5.0f, Q);
            // The range is -40 dB to about +14 dB. A band at 12 dB with punchx2 asks for 14.4 dB,
            // a factor of 5.25, and gets 5.
            const auto peakGain = (double) juce::jlimit (0.01f, 5.0f, g);

            first.setParameters (frequency, bandwidthFactor, peakGain);
            // The second section is kept in step even while secondSection is off, so setting the
            // flag needs no redesign.
            sections[channel * 2 + 1].copyDesignFrom (first);
            break;
        }

        default:
            break;
    }
}

bool FilterStage::valuesDifferFromTargets() const noexcept
{
    // Compares the values last designed from, not the smoothers' current ones. On the block where
    // a glide lands the smoother already equals its target, yet one more recompute is needed to
    // design for it; after that the two match exactly and the work stops.
    const std::array<float, 6> values { cutoff[0], cutoff[1], q[0], q[1], gain[0], gain[1] };

    for (size_t i = 0; i < values.size(); ++i)
        if (! juce::exactlyEqual (values[i], smoothers[i].getTargetValue()))
            return true;

    return false;
}

namespace
{
    // JUCE's snap of filter states: anything within 1e-8 of 0 (and NaN) becomes 0.
    void snapStateToZero (double& x) noexcept
    {
        // The negated form matters: a NaN fails both comparisons and so is cleared, which keeps it
        // from living on in the recursion after the block.
        if (! (x < -1.0e-8f || x > 1.0e-8f))
            x = 0;
    }

    // One step of JUCE's transposed direct form II, in its order of operations.
    inline double biquadStep (const double* c, std::array<double, 2>& s, double input) noexcept
    {
        const auto output = (input * c[0]) + s[0];
        // s[0] takes the old s[1], so it has to be updated before s[1] is overwritten.
        s[0] = (input * c[1]) - (output * c[3]) + s[1];
        s[1] = (input * c[2]) - (output * c[4]);
        return output;
    }
}

void FilterStage::processBiquads (juce::dsp::AudioBlock<double> block, size_t numChannels) noexcept
{
    const auto numSamples = block.getNumSamples();

    if (numChannels == 2)
    {
        const auto* leftCoefficients = biquadCoefficients[0].data();
        const auto* rightCoefficients = biquadCoefficients[1].data();
        auto* left = block.getChannelPointer (0);
        auto* right = block.getChannelPointer (1);
        // The states are worked on as local copies, so writes to the samples cannot force them to
        // be reloaded; they must be stored back after the loop.
        auto leftState = biquadStates[0], rightState = biquadStates[1];

        for (size_t i = 0; i < numSamples; ++i)
        {
            left[i] = biquadStep (leftCoefficients, leftState, left[i]);
            right[i] = biquadStep (rightCoefficients, rightState, right[i]);
        }

        biquadStates[0] = leftState;
        biquadStates[1] = rightState;
    }
    else if (numChannels == 1)
    {
        const auto* coefficients = biquadCoefficients[0].data();
        auto* data = block.getChannelPointer (0);
        auto state = biquadStates[0];

        for (size_t i = 0; i < numSamples; ++i)
            data[i] = biquadStep (coefficients, state, data[i]);

        biquadStates[0] = state;
    }

    // Only the channels just filtered are touched; after a mono block the state of channel 1 stays
    // as it was.
    for (size_t ch = 0; ch < numChannels; ++ch)
        for (auto& v : biquadStates[ch])
            snapStateToZero (v);
}

bool FilterStage::allSectionsHaveStates() const noexcept
{
    for (auto& section : sections)
        if (! section.hasStates())
            return false;

    return true;
}

void FilterStage::processWith (FilterStage& next, juce::dsp::AudioBlock<double> block) noexcept
{
    const auto numChannels = juce::jmin ((size_t) 2, block.getNumChannels());
    const bool biquads = type != matchedPeak && next.type != matchedPeak;
    const bool fourSections = type == matchedPeak && next.type == matchedPeak && secondSection && next.secondSection
                              && allSectionsHaveStates() && next.allSectionsHaveStates();

    // This fallback has to return before the smoothers are advanced below, because process
    // advances them itself and the glide would otherwise run at twice the speed. It also takes
    // mixed pairs, such as a low-pass followed by a matched peak.
    if (numChannels != 2 || ! (biquads || fourSections))
    {
        process (block);
        next.process (block);
        return;
    }

    // Each stage's glide and recompute touch only that stage, so they may come before and after
    // the joint loop; the later stage's recursions then run alongside the earlier one's.
    for (auto* stage : { this, &next })
        for (auto& smoother : stage->smoothers)
            smoother.skip (stage->stepsPerBlock);

    auto* left = block.getChannelPointer (0);
    auto* right = block.getChannelPointer (1);
    const auto numSamples = block.getNumSamples();

    if (biquads)
    {
        const auto* a = biquadCoefficients[0].data();
        const auto* b = next.biquadCoefficients[0].data();
        const auto* c = biquadCoefficients[1].data();
        const auto* d = next.biquadCoefficients[1].data();
        auto as = biquadStates[0], bs = next.biquadStates[0], cs = biquadStates[1], ds = next.biquadStates[1];

        // A step needs only the present sample and earlier state, so passing each sample through
        // both stages gives the same result as filtering the whole block twice.
        for (size_t i = 0; i < numSamples; ++i)
        {
            left[i] = biquadStep (b, bs, biquadStep (a, as, left[i]));
            right[i] = biquadStep (d, ds, biquadStep (c, cs, right[i]));
        }

        biquadStates[0] = as;
        next.biquadStates[0] = bs;
        biquadStates[1] = cs;
        next.biquadStates[1] = ds;

        for (auto* stage : { this, &next })
            for (auto& state : stage->biquadStates)
                for (auto& v : state)
                    snapStateToZero (v);
    }
    else
    {
        using Stepper = MatchedPeakSection::Stepper;
        // l0 and l1 are this stage's sections and l2 and l3 the next stage's, in series order; the
        // r steppers do the same for channel 1, whose sections start at index 2.
        Stepper l0 (sections[0], 0), l1 (sections[1], 0), l2 (next.sections[0], 0), l3 (next.sections[1], 0);
        Stepper r0 (sections[2], 0), r1 (sections[3], 0), r2 (next.sections[2], 0), r3 (next.sections[3], 0);

        for (size_t i = 0; i < numSamples; ++i)
        {
            left[i] = l3.step (l2.step (l1.step (l0.step (left[i]))));
            right[i] = r3.step (r2.step (r1.step (r0.step (right[i]))));
        }

        for (auto* stepper : { &l0, &l1, &l2, &l3, &r0, &r1, &r2, &r3 })
            stepper->store();
    }

    // Redesigning waits until the loop is done, so the whole block uses one set of coefficients in
    // each stage.
    for (auto* stage : { this, &next })
        if (stage->valuesDifferFromTargets())
            stage->recompute();
}

void FilterStage::process (juce::AudioBuffer<double>& buffer) noexcept
{
    process (juce::dsp::AudioBlock<double> (buffer));
}

void FilterStage::process (juce::dsp::AudioBlock<double> block) noexcept
{
    // The step count ignores the block length: 32 or 2048 samples move the glide equally far, and
    // an empty block moves it too.
    for (auto& smoother : smoothers)
        smoother.skip (stepsPerBlock);

    const auto numChannels = juce::jmin ((size_t) 2, block.getNumChannels());

    if (type == matchedPeak && numChannels == 2 && sections[0].hasStates() && sections[2].hasStates()
        && (! secondSection || (sections[1].hasStates() && sections[3].hasStates())))
    {
        // Each channel has its own sections, so both channels can run side by side.
        auto* left = block.getChannelPointer (0);
        auto* right = block.getChannelPointer (1);

        if (secondSection)
            MatchedPeakSection::processCascadePair (sections[0], sections[1], left, sections[2], sections[3], right, block.getNumSamples());
        else
            MatchedPeakSection::processPair (sections[0], 0, left, sections[2], 0, right, block.getNumSamples());
    }
    else if (type == matchedPeak && numChannels == 1 && secondSection && sections[0].hasStates() && sections[1].hasStates())
    {
        MatchedPeakSection::processCascade (sections[0], sections[1], block.getChannelPointer (0), block.getNumSamples());
    }
    else if (type != matchedPeak)
    {
        processBiquads (block, numChannels);
    }
    else
    {
        // Takes what the joint loops cannot: one channel with a single section, or sections
        // without states. The second section filters the first one's output in place.
        for (size_t ch = 0; ch < numChannels; ++ch)
        {
            auto channelBlock = block.getSingleChannelBlock (ch);
            sections[ch * 2].processBlock (channelBlock);

            if (secondSection)
                sections[ch * 2 + 1].processBlock (channelBlock);
        }
    }

    if (valuesDifferFromTargets())
        recompute();
}

size_t FilterStage::getMonoSectionCount() const noexcept
{
    if (type != matchedPeak)
        return 1;

    // Must count exactly what beginMonoBlock adds, since callers use it to check for room in the
    // cascade. Only channel 0's sections matter for a mono block.
    return (sections[0].hasStates() ? 1u : 0u) + (secondSection && sections[1].hasStates() ? 1u : 0u);
}

void FilterStage::beginMonoBlock (MonoSectionCascade& cascade) noexcept
{
    jassert (cascade.size() + getMonoSectionCount() <= MonoSectionCascade::maxSections);

    // The glide moves now, but recompute waits for finishMonoBlock, so the cascade runs on the
    // coefficients that process would have used for this block.
    for (auto& smoother : smoothers)
        smoother.skip (stepsPerBlock);

    if (type != matchedPeak)
    {
        const auto* c = biquadCoefficients[0].data();
        cascade.add (MonoSectionCascade::Form::juceBiquad, { c[0], c[1], c[2], c[3], c[4] }, biquadStates[0]);
        return;
    }

    for (size_t i = 0; i < (secondSection ? 2u : 1u); ++i)
    {
        if (! sections[i].hasStates())
            continue;

        // The order b0, b1, b2, a1, a2 matches the biquad case above; the form tells the cascade
        // which kind of step to run.
        const auto& k = sections[i].getCoefficients();
        cascade.add (MonoSectionCascade::Form::matchedPeak, { k.b0, k.b1, k.b2, k.a1, k.a2 }, sections[i].getFirstState());
    }
}

void FilterStage::finishMonoBlock() noexcept
{
    if (type != matchedPeak)
    {
        for (auto& v : biquadStates[0])
            snapStateToZero (v);
    }
    else
    {
        // Visits the same sections that beginMonoBlock added, so secondSection must not change
        // between the two calls.
        for (size_t i = 0; i < (secondSection ? 2u : 1u); ++i)
            if (sections[i].hasStates())
                sections[i].flushState (0);
    }

    if (valuesDifferFromTargets())
        recompute();
}
