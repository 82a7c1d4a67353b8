#pragma once

#include <juce_dsp/juce_dsp.h>

#include <array>
#include <cmath>
#include <vector>

/** A second-order peaking section whose response matches the analogue bell at DC, at its centre and
    at the Nyquist frequency (the design with prescribed Nyquist gain), so that bells near the top of
    the band keep their shape instead of cramping like a plain bilinear bell.

    Runs in transposed direct form II, one state pair per channel. Settings and processing belong to
    one thread (the chain's processing thread); prepare must not run concurrently with processBlock. */
class MatchedPeakSection
{
public:
    struct Coefficients
    {
        double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    };

    MatchedPeakSection() = default;

    /** Takes the rate, derives the frequency limits (rate / 24576 and rate / 2.125), makes and
        clears one state pair per channel of the spec, and designs from the present settings. */
    void prepare (const juce::dsp::ProcessSpec& spec);

    /** Designs from centre frequency fc (Hz), bandwidth factor t (1 / Q) and linear peak gain g.
        The caller keeps fc within the frequency limits; takes effect at the next sample. */
    void setParameters (double fc, double t, double g) noexcept;

    /** Takes over another section's settings and coefficients without designing again. */
    void copyDesignFrom (const MatchedPeakSection& other) noexcept;

    /** Filters every channel of the block in place (channel i with state pair i; channels beyond
        the prepared count are left as they are), then flushes tiny states to 0. */
    void processBlock (juce::dsp::AudioBlock<double> block) noexcept;

    /** As first.processBlock on firstData with state pair firstState and second.processBlock on
        secondData with secondState (both of n samples, distinct arrays), in one loop. */
    static void processPair (MatchedPeakSection& first, size_t firstState, double* firstData,
                             MatchedPeakSection& second, size_t secondState, double* secondData,
                             size_t numSamples) noexcept;

    /** first.processBlock then second.processBlock on the same data (state pair 0 of each), in one
        loop; with right and the two further sections, the same on a second channel alongside. */
    static void processCascade (MatchedPeakSection& first, MatchedPeakSection& second, double* data,
                                size_t numSamples) noexcept;
    static void processCascadePair (MatchedPeakSection& leftFirst, MatchedPeakSection& leftSecond, double* left,
                                    MatchedPeakSection& rightFirst, MatchedPeakSection& rightSecond, double* right,
                                    size_t numSamples) noexcept;

    bool hasStates() const noexcept { return ! states.empty(); }

    /** State pair 0, for a MonoSectionCascade; flushState (0) afterwards, as processBlock ends. */
    std::array<double, 2>& getFirstState() noexcept { return states.front(); }
    void flushState (size_t state) noexcept
    {
        for (auto& z : states[state])
            z = std::abs (z) <= flushThreshold ? 0.0 : z;
    }

    /** processBlock's steps one sample at a time on one state pair, kept in locals until store. */
    class Stepper
    {
    public:
        Stepper (MatchedPeakSection& section, size_t state) noexcept
            : k (section.coefficients), stored (section.states[state]), z1 (stored[0]), z2 (stored[1]) {}

        double step (double x) noexcept
        {
            const auto y = k.b0 * x + z1;
            z1 = k.b1 * x + z2 - k.a1 * y;
            z2 = k.b2 * x - k.a2 * y;
            return y;
        }

        /** Writes the state back, flushing tiny values to 0 as processBlock does. */
        void store() noexcept
        {
            stored[0] = std::abs (z1) <= flushThreshold ? 0.0 : z1;
            stored[1] = std::abs (z2) <= flushThreshold ? 0.0 : z2;
        }

    private:
        const Coefficients k;
        std::array<double, 2>& stored;
        double z1, z2;
    };

    static constexpr double flushThreshold = (double) 1.0e-8f;

    /** Clears the filter states. */
    void reset() noexcept;

    double getMinimumFrequency() const noexcept { return minimumFrequency; }
    double getMaximumFrequency() const noexcept { return maximumFrequency; }
    double getFrequency() const noexcept        { return frequency; }
    double getBandwidthFactor() const noexcept  { return bandwidthFactor; }
    double getGain() const noexcept             { return gain; }
    double getReferenceGain() const noexcept    { return referenceGain; }
    const Coefficients& getCoefficients() const noexcept { return coefficients; }

private:
    void design() noexcept;

    double sampleRate = 44100.0;
    double minimumFrequency = 20.0, maximumFrequency = 20000.0;
    double frequency = 20.0;
    double bandwidthFactor = 0.5;
    double gain = 0.0;
    double referenceGain = 1.0;
    Coefficients coefficients;
    std::vector<std::array<double, 2>> states { std::array<double, 2> {} };
};
