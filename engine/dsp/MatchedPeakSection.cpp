/*
 * Designs a peaking filter from frequency, bandwidth and gain and runs it in place on blocks.
 * prepare supplies the sample rate, and both it and setParameters end in design, which fills the
 * one coefficient set shared by a section's channels. The processing functions do the same
 * recursion and differ in how they interleave channels or sections. Each works on local copies of
 * the state and writes them back after its loop, so no two runs may overlap on one state pair.
 */
#include "MatchedPeakSection.h"

#include <cmath>

namespace
{
    // Roots of quotients whose divisor is 0 count as 0.
    double rootOfQuotient (double numerator, double denominator) noexcept
    {
        return ! juce::exactlyEqual (denominator, 0.0) ? std::sqrt (numerator / denominator) : 0.0;
    }
}

void MatchedPeakSection::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;
    minimumFrequency = sampleRate / 24576.0;
    // At 48000 Hz the limits are about 1.95 Hz and 22588 Hz. Staying below half the rate keeps the
    // tangent of w0 / 2 in design positive and finite.
    maximumFrequency = sampleRate / 2.125;
    // There is at least one pair even for a spec of zero channels, so getFirstState has an element
    // to return. Assigning may move the storage, so references to states taken earlier must be
    // fetched again.
    states.assign (juce::jmax ((size_t) 1, (size_t) spec.numChannels), std::array<double, 2> {});
    // The coefficients depend on the rate, so the old ones no longer fit.
    design();
}

// The states are kept, so the filter carries on from its present history with the new
// coefficients.
void MatchedPeakSection::setParameters (double fc, double t, double g) noexcept
{
    frequency = fc;
    bandwidthFactor = t;
    gain = g;
    design();
}

// The sample rate is not copied: the coefficients fit only if both sections were prepared at the
// same rate. The states stay this section's own.
void MatchedPeakSection::copyDesignFrom (const MatchedPeakSection& other) noexcept
{
    frequency = other.frequency;
    bandwidthFactor = other.bandwidthFactor;
    gain = other.gain;
    referenceGain = other.referenceGain;
    coefficients = other.coefficients;
}

void MatchedPeakSection::design() noexcept
{
    constexpr auto pi = juce::MathConstants<double>::pi;
    const auto G = gain;
    const auto G0 = referenceGain = 1.0;

    const auto peakDb = G > 0.0 ? juce::jmax (-100.0, 20.0 * std::log10 (G)) : -100.0;
    // The bandwidth is measured where the gain in dB is the peak's divided by the root of 2. A
    // gain of 2 (6.02 dB) gives an edge of 4.26 dB, so GB is about 1.633. The -100 dB floor keeps
    // a gain of 0 out of the logarithm.
    const auto edgeDb = peakDb / std::sqrt (2.0);
    const auto GB = edgeDb > -100.0 ? std::pow (10.0, edgeDb / 20.0) : 0.0;

    const auto w0 = 2.0 * pi * frequency / sampleRate;
    const auto dw = w0 * bandwidthFactor;

    // At gain 1 both are 1 and F below would be 0, a divisor. The default coefficients pass the
    // input through, and what is left in the states runs out within two samples.
    if (juce::exactlyEqual (G, GB))
    {
        coefficients = {};
        return;
    }

    const auto G2 = G * G, GB2 = GB * GB, G02 = G0 * G0;
    // Absolute differences of squared gains let the same formulas serve boosts and cuts, where the
    // signs are reversed.
    const auto F = std::abs (G2 - GB2);
    const auto G00 = std::abs (G2 - G02);
    const auto F00 = std::abs (GB2 - G02);

    const auto nyquistDistance = (w0 * w0 - pi * pi) * (w0 * w0 - pi * pi);
    const auto bandwidthTerm = F00 * pi * pi * dw * dw / F;
    // G1 is the gain prescribed at the Nyquist frequency, taken from the analogue bell's response
    // there.
    const auto G1 = rootOfQuotient (G02 * nyquistDistance + G2 * bandwidthTerm, nyquistDistance + bandwidthTerm);

    const auto G01 = std::abs (G2 - G0 * G1);
    const auto G11 = std::abs (G2 - G1 * G1);
    const auto F01 = std::abs (GB2 - G0 * G1);
    const auto F11 = std::abs (GB2 - G1 * G1);

    const auto tanHalfW0 = std::tan (w0 / 2.0);
    const auto W2 = rootOfQuotient (G11, G00) * tanHalfW0 * tanHalfW0;
    const auto DW = (1.0 + rootOfQuotient (F00, F11) * W2) * std::tan (dw / 2.0);

    const auto C = F11 * DW * DW - 2.0 * W2 * (F01 - std::sqrt (F00 * F11));
    const auto D = 2.0 * W2 * (G01 - std::sqrt (G00 * G11));

    const auto A = rootOfQuotient (C + D, F);
    const auto B = rootOfQuotient (G2 * C + GB2 * D, F);

    // E scales the leading denominator coefficient to 1. The sums confirm the design: at DC the
    // response is 4 G0 W2 / (4 W2) = G0, and at Nyquist it is 4 G1 / 4 = G1.
    const auto E = 1.0 + W2 + A;
    coefficients.b0 = (G1 + G0 * W2 + B) / E;
    coefficients.b1 = -2.0 * (G1 - G0 * W2) / E;
    coefficients.b2 = (G1 + G0 * W2 - B) / E;
    coefficients.a1 = -2.0 * (1.0 - W2) / E;
    coefficients.a2 = (1.0 + W2 - A) / E;
}

void MatchedPeakSection::processBlock (juce::dsp::AudioBlock<double> block) noexcept
{
    const auto [b0, b1, b2, a1, a2] = coefficients;
    const auto numChannels = juce::jmin (block.getNumChannels(), states.size());
    const auto numSamples = block.getNumSamples();

    if (numChannels == 2)
    {
        processPair (*this, 0, block.getChannelPointer (0), *this, 1, block.getChannelPointer (1), numSamples);
        return;
    }

    for (size_t ch = 0; ch < numChannels; ++ch)
    {
        auto* data = block.getChannelPointer (ch);
        auto z1 = states[ch][0], z2 = states[ch][1];

        for (size_t i = 0; i < numSamples; ++i)
        {
            const auto x = data[i];
            const auto y = b0 * x + z1;
            // Uses z2 from the previous sample, so it must come before the z2 update.
            z1 = b1 * x + z2 - a1 * y;
            z2 = b2 * x - a2 * y;
            data[i] = y;
        }

        // Flushing once per block stops a decaying tail from lingering in ever smaller, possibly
        // denormal, numbers.
        states[ch][0] = std::abs (z1) <= flushThreshold ? 0.0 : z1;
        states[ch][1] = std::abs (z2) <= flushThreshold ? 0.0 : z2;
    }
}

// Both arguments may be the same section, as in processBlock's stereo case, but then the state
// indices must differ: each side holds its own copy, and the later write would overwrite the
// earlier.
void MatchedPeakSection::processPair (MatchedPeakSection& first, size_t firstState, double* firstData,
                                      MatchedPeakSection& second, size_t secondState, double* secondData,
                                      size_t numSamples) noexcept
{
    // Two independent recursions in one loop keep both in flight; each step is processBlock's.
    const auto [b0, b1, b2, a1, a2] = first.coefficients;
    const auto [c0, c1, c2, d1, d2] = second.coefficients;
    auto& firstZ = first.states[firstState];
    auto& secondZ = second.states[secondState];
    auto l1 = firstZ[0], l2 = firstZ[1], r1 = secondZ[0], r2 = secondZ[1];

    for (size_t i = 0; i < numSamples; ++i)
    {
        const auto xl = firstData[i];
        const auto yl = b0 * xl + l1;
        l1 = b1 * xl + l2 - a1 * yl;
        l2 = b2 * xl - a2 * yl;
        firstData[i] = yl;

        const auto xr = secondData[i];
        const auto yr = c0 * xr + r1;
        r1 = c1 * xr + r2 - d1 * yr;
        r2 = c2 * xr - d2 * yr;
        secondData[i] = yr;
    }

    firstZ[0] = std::abs (l1) <= flushThreshold ? 0.0 : l1;
    firstZ[1] = std::abs (l2) <= flushThreshold ? 0.0 : l2;
    secondZ[0] = std::abs (r1) <= flushThreshold ? 0.0 : r1;
    secondZ[1] = std::abs (r2) <= flushThreshold ? 0.0 : r2;
}

void MatchedPeakSection::processCascade (MatchedPeakSection& first, MatchedPeakSection& second, double* data,
                                         size_t numSamples) noexcept
{
    // The second section's recursion runs alongside the first's instead of after the whole block.
    Stepper a (first, 0), b (second, 0);

    for (size_t i = 0; i < numSamples; ++i)
        data[i] = b.step (a.step (data[i]));

    // A Stepper does not write back by itself; without these calls the next block would start from
    // the old state.
    a.store();
    b.store();
}

// The four sections must be distinct, since each Stepper keeps a private copy of state pair 0.
// Left and right share nothing and are interleaved only so that their recursions overlap.
void MatchedPeakSection::processCascadePair (MatchedPeakSection& leftFirst, MatchedPeakSection& leftSecond, double* left,
                                             MatchedPeakSection& rightFirst, MatchedPeakSection& rightSecond, double* right,
                                             size_t numSamples) noexcept
{
    Stepper a (leftFirst, 0), b (leftSecond, 0), c (rightFirst, 0), d (rightSecond, 0);

    for (size_t i = 0; i < numSamples; ++i)
    {
        left[i] = b.step (a.step (left[i]));
        right[i] = d.step (c.step (right[i]));
    }

    a.store();
    b.store();
    c.store();
    d.store();
}

void MatchedPeakSection::reset() noexcept
{
    for (auto& s : states)
        s = {};
}
