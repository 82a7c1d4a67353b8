/*
 * Compares the processor's measured magnitude response with formulas for single stages. The
 * response is measured until it settles, one stage is switched in, and it is measured again; the
 * ratio of the two is that stage's share, since the rest of the chain cancels out. The expected
 * curve is worked out from the stage's own design values at the same bin frequencies. A second
 * test checks that the bins follow the sample rate.
 */
#include "engine/PluginProcessor.h"
#include "engine/dsp/RandomSpread.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace
{
using Complex = std::complex<double>;

void setParameter (PluginProcessor& processor, const juce::String& id, float value)
{
    auto* parameter = processor.parameters.getParameter (id);
    ASSERT_NE (parameter, nullptr) << id;
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

// Enough measurements for every glide to finish; the chain carries its state
// over, so the settled output is the response to a periodic unit sample.
std::vector<double> settledMagnitudes (PluginProcessor& processor)
{
    for (int i = 0; i < 120; ++i)
        processor.timerCallback (7);

    return processor.irProcessor.getMagnitudes();
}

// Entry 1 lies at 21.5 Hz for a rate of 44100, and entry 1023 just below half the rate.
double binFrequency (int k, double rate) { return k * rate / 2048.0; }

// Evaluates the filter on the unit circle. The array holds b0, b1, b2, a0, a1, a2, and a0 is kept
// in the denominator because the design values are not divided by it.
Complex biquadAt (const std::array<double, 6>& c, double frequency, double rate)
{
    const auto w = juce::MathConstants<double>::twoPi * frequency / rate;
    const auto z1 = std::polar (1.0, -w);
    const auto z2 = z1 * z1;
    return (c[0] + c[1] * z1 + c[2] * z2) / (c[3] + c[4] * z1 + c[5] * z2);
}

// Bilinear, pre-warped second-order sections in s normalised to the cut-off,
// which is what a topology-preserving state-variable filter computes.
Complex normalisedS (double frequency, double cutoff, double rate)
{
    const auto pi = juce::MathConstants<double>::pi;
    // Equals j at the cut-off, where both tangents agree. The cut-off must lie above 0 and below
    // half the rate, or the divisor is zero or changes sign.
    return { 0.0, std::tan (pi * frequency / rate) / std::tan (pi * cutoff / rate) };
}

Complex svfHighPassAt (double frequency, double cutoff, double q, double rate)
{
    const auto s = normalisedS (frequency, cutoff, rate);
    // At the cut-off s * s is -1, which cancels the 1.0 and leaves a magnitude of exactly q.
    return s * s / (s * s + s / q + 1.0);
}

Complex svfLowShelfAt (double frequency, double cutoff, double q, double m, double rate)
{
    const auto s = normalisedS (frequency, cutoff, rate);
    // Well below the cut-off s tends to 0 and the gain to 1 + m / q; far above it the fraction
    // vanishes and the gain is 1.
    return 1.0 + m / q / (s * s + s / q + 1.0);
}

struct Setting
{
    const char* name;
    // Runs between the two measurements. response is called only after the second, so the design
    // values it reads from the processor are the settled ones.
    std::function<void (PluginProcessor&)> apply;
    // The response that the setting adds to the chain, from the stage's own design values.
    std::function<Complex (PluginProcessor&, double frequency, double rate)> response;
};

const Setting settings[] = {
    { "Peak band at +12 dB",
      [] (PluginProcessor& p)
      {
          setParameter (p, ParameterIds::bandShape[0], 2.0f);
          setParameter (p, ParameterIds::bandStepped[0], 0.0f);
          setParameter (p, ParameterIds::bandFrequency[0], 200.0f);
          setParameter (p, ParameterIds::bandGain[0], 12.0f);
      },
      [] (PluginProcessor& p, double f, double rate)
      {
          const auto& band = p.iirChain.bands[0];
          // Frequency and Q are read back from the band; the gain is the 12 dB set above, turned
          // into the factor that JUCE's design function takes.
          const auto c = juce::dsp::IIR::ArrayCoefficients<double>::makePeakFilter (
              rate, (double) band.frequency, (double) band.getQFactor(), (double) juce::Decibels::decibelsToGain (12.0f));
          return biquadAt (c, f, rate);
      } },
    { "low shelf",
      [] (PluginProcessor& p)
      {
          setParameter (p, ParameterIds::lowShelfFrequency, 300.0f);
          setParameter (p, ParameterIds::lowShelfGain, 1.0f);
      },
      [] (PluginProcessor& p, double f, double rate)
      {
          const auto& shelf = p.iirChain.lowShelf;
          return svfLowShelfAt (f, shelf.getCutoff(), shelf.getResonance(), shelf.getNominalGain(), rate);
      } },
    { "stepped high-pass",
      [] (PluginProcessor& p) { setParameter (p, ParameterIds::highPassStep, 5.0f); },
      [] (PluginProcessor&, double f, double rate)
      {
          return svfHighPassAt (f, (double) StepTables::HighPassStepFrequencies[5], (double) StepTables::HighPassStepQ[5], rate);
      } },
};

// With the component tolerances at zero, switching a stage in changes the
// measured magnitudes at every bin frequency k * rate / 2048 by that stage's
// analytic response.
TEST (ProcessorResponse, MatchesTheAnalyticResponseOfTheStages)
{
    // Created before the processors and kept for the whole test, so that they are built and
    // prepared with zero tolerances.
    const ScopedRandomSpreadSource noTolerances (ScopedRandomSpreadSource::Kind::zero);

    for (double rate : { 44100.0, 96000.0 })
    {
        for (const auto& setting : settings)
        {
            SCOPED_TRACE (juce::String (setting.name) + " at " + juce::String (rate));

            // A new processor for each setting, so that before never contains a stage switched in
            // by an earlier one.
            auto processor = std::make_unique<PluginProcessor>();
            const PluginProcessor::ResponseReader reader (*processor);
            processor->prepareToPlay (rate, 512);
            const auto before = settledMagnitudes (*processor);

            setting.apply (*processor);
            const auto after = settledMagnitudes (*processor);
            ASSERT_EQ (after.size(), 1024u);

            int compared = 0;
            double worstDb = 0.0;

            // Starts at 1 because entry 0 is DC, where a high-pass has no output and the logarithm
            // no finite value.
            for (int k = 1; k < 1024; ++k)
            {
                const auto expected = std::abs (setting.response (*processor, binFrequency (k, rate), rate));

                // Leaves out bins where the stage should pass less than -40 dB or the chain gave
                // almost nothing before, as a ratio of tiny values says little.
                if (expected < 0.01 || before[(size_t) k] < 1.0e-4)
                    continue;

                const auto measuredDb = 20.0 * std::log10 (after[(size_t) k] / before[(size_t) k]);
                const auto errorDb = std::abs (measuredDb - 20.0 * std::log10 (expected));
                worstDb = std::max (worstDb, errorDb);
                ++compared;
            }

            // Keeps the skip above from emptying the test: more than 900 of the 1023 bins must
            // really have been compared.
            EXPECT_GT (compared, 900);
            EXPECT_LT (worstDb, 0.05);
        }
    }
}
// Entry k belongs to k * rate / 2048, at the rate of the latest prepare: a
// +12 dB bell at 12 kHz peaks in bin 512 at 48 kHz and moves with the rate.
TEST (ProcessorResponse, BinSpacingFollowsTheRateOfTheLatestPrepare)
{
    const ScopedRandomSpreadSource noTolerances (ScopedRandomSpreadSource::Kind::zero);

    auto processor = std::make_unique<PluginProcessor>();
    const PluginProcessor::ResponseReader reader (*processor);
    processor->prepareToPlay (48000.0, 512);
    // Set once, after the first prepare; the later prepares in the loop must keep these values.
    setParameter (*processor, ParameterIds::bandShape[3], 2.0f);
    setParameter (*processor, ParameterIds::bandStepped[3], 0.0f);
    setParameter (*processor, ParameterIds::bandFrequency[3], 12000.0f);
    setParameter (*processor, ParameterIds::bandGain[3], 12.0f);

    for (double rate : { 48000.0, 96000.0, 44100.0 })
    {
        processor->prepareToPlay (rate, 256);
        const auto magnitudes = settledMagnitudes (*processor);
        ASSERT_EQ (magnitudes.size(), 1024u);

        // The search skips the DC entry, but the distance is taken from begin(), so peak is still
        // the bin number.
        const auto peak = std::max_element (magnitudes.begin() + 1, magnitudes.end()) - magnitudes.begin();
        // The expected bin is 512 at 48000, 256 at 96000 and 557.3 at 44100. The last falls
        // between two bins, hence the tolerance of one.
        EXPECT_NEAR ((double) peak, 12000.0 * 2048.0 / rate, 1.0) << rate;
    }
}
} // namespace
