#include "ChainTestSupport.h"

#include "engine/dsp/SineKernels.h"

using namespace chaintest;
using sinekernels::Kernel;

// The polynomial sines move each shaper sine by at most 1 ulp against the C library's sinf. Through
// the whole chain that must stay far below audibility: the outputs of a chain on the polynomial
// and of one on sinf, fed the same signal, may differ by at most 2e-6 of the output's level
// (its peak, counted as full scale when lower: -114 dB, 18 dB under the quantisation noise of
// 16-bit audio). That is the size of the rounding the shapers already have: a shaper's output is a
// float, one ulp of it near 0.26 is 3e-8, and gain after the shapers magnifies it, +18 dB behind
// the voicing shapers and up to +36 dB behind the Hammer's (its drive ramp down). Out and Trim
// raise the difference with the signal, hence the limit relative to the level. Measured: about
// -130 dBFS at the default settings, -124 dBFS with everything on, -119 dBFS with the Hammer drive
// at its limit, -104 dBFS with Out and Trim at +12 dB, where the peak is +47 dBFS: 151 dB under it.
namespace
{
    constexpr double chainTolerance = 2.0e-6;

    struct KernelScope
    {
        ~KernelScope() { sinekernels::setActive (sinekernels::fastest()); }
    };

    struct ChainCase
    {
        const char* name;
        double rate;
        bool oversampling, hammer;
        float voicing, bandGain, shelfGain;
        double level;
        float outputGain = 0.0f; // Out and Trim, dB each
    };

    const ChainCase chainCases[] {
        { "default settings",                 44100.0, false, false,   0.0f,   0.0f, 0.0f, 0.5 },
        { "everything on, 44.1 kHz",          44100.0, true,  true,  100.0f,  12.0f, 1.0f, 0.9 },
        { "everything on, hot input",         44100.0, true,  true,  100.0f,  12.0f, 1.0f, 4.0 },
        { "Hammer at the base rate, cuts",    48000.0, false, true,  -60.0f, -12.0f, -0.5f, 0.9 },
        { "oversampled 2x, 96 kHz",           96000.0, true,  true,   40.0f,   6.0f, 0.3f, 0.7 },
        { "everything on, Out and Trim +12 dB", 44100.0, true, true, 100.0f,  12.0f, 1.0f, 0.9, 12.0f },
    };

    void configure (ProcessorRig& rig, const ChainCase& c)
    {
        namespace P = ParameterIds;

        for (size_t b = 0; b < 4; ++b)
        {
            rig.set (P::bandGain[b], c.bandGain);
            rig.set (P::bandShape[b], 1.0f);
        }

        rig.set (P::lowShelfGain, c.shelfGain);
        rig.set (P::highShelfGain, c.shelfGain);
        rig.set (P::oversampling, c.oversampling ? 1.0f : 0.0f);
        rig.set (P::hammerOn, c.hammer ? 1.0f : 0.0f);
        rig.set (P::voicing, c.voicing);
        rig.set (P::mainOut, c.outputGain);
        rig.set (P::trim, c.outputGain);
    }

    juce::AudioBuffer<double> sweep (int samples, double rate, double level)
    {
        juce::AudioBuffer<double> b (2, samples);
        double phase = 0.0;

        for (int i = 0; i < samples; ++i)
        {
            const double f = 20.0 * std::pow (1000.0, (double) i / samples); // 20 Hz to 20 kHz
            phase += 2.0 * juce::MathConstants<double>::pi * f / rate;
            b.setSample (0, i, level * std::sin (phase));
            b.setSample (1, i, level * std::sin (1.3 * phase + 0.5));
        }

        return b;
    }
}

TEST (SineKernelChain, PolynomialChainStaysWithinTheToleranceOfTheSinfChain)
{
    const KernelScope restore;

    for (const auto& c : chainCases)
    {
        for (const auto kernel : { Kernel::scalar, Kernel::sse2, Kernel::avx2, Kernel::avx2Fma })
        {
            if (! sinekernels::isAvailable (kernel))
                continue;

            ProcessorRig reference, fast;

            for (auto* rig : { &reference, &fast })
            {
                rig->prepare (c.rate, 512);
                configure (*rig, c);
            }

            const int length = (int) c.rate; // one second: past every glide of the levels
            auto input = sweep (length, c.rate, c.level);
            auto noisy = noise (2, length, c.level, 3);

            for (int i = 0; i < length; i += 2)
                for (int ch = 0; ch < 2; ++ch)
                    input.setSample (ch, i, noisy.getSample (ch, i));

            juce::AudioBuffer<double> expected (input), actual (input);
            juce::MidiBuffer midi;
            double worst = 0.0;

            for (int start = 0; start < length; start += 512)
            {
                const int n = juce::jmin (512, length - start);
                juce::AudioBuffer<double> a (expected.getArrayOfWritePointers(), 2, start, n);
                juce::AudioBuffer<double> b (actual.getArrayOfWritePointers(), 2, start, n);

                sinekernels::setActive (Kernel::libm);
                reference.processor.processBlock (a, midi);
                sinekernels::setActive (kernel);
                fast.processor.processBlock (b, midi);
            }

            ASSERT_TRUE (allFinite (expected)) << c.name;
            worst = maxDifference (expected, actual);
            const double level = juce::jmax (1.0, maxDifference (expected, silence (2, length)));
            EXPECT_LE (worst, chainTolerance * level) << c.name << ", kernel " << (int) kernel << ", output peak " << level;
            EXPECT_GT (maxDifference (input, expected), 1.0e-3) << c.name << ": the chain must do something";
            std::printf ("%s, kernel %d: largest difference %.3g (%.1f dBFS), %.1f dB under the level\n", c.name, (int) kernel, worst,
                         worst > 0.0 ? 20.0 * std::log10 (worst) : -999.0, worst > 0.0 ? 20.0 * std::log10 (level / worst) : 999.0);
        }
    }
}

// The response measurement runs the same elements on the message thread; its spectrum moves by
// no more than the chain tolerance either.
TEST (SineKernelChain, ResponseRenderStaysWithinTheToleranceOfTheSinfRender)
{
    const KernelScope restore;
    ProcessorRig reference, fast;
    const PluginProcessor::ResponseReader referenceReader (reference.processor), fastReader (fast.processor);

    for (auto* rig : { &reference, &fast })
    {
        rig->prepare (44100.0, 512);
        configure (*rig, chainCases[1]);
    }

    for (int i = 0; i < 60; ++i)
    {
        sinekernels::setActive (Kernel::libm);
        reference.processor.timerCallback (7);
        sinekernels::setActive (sinekernels::fastest());
        fast.processor.timerCallback (7);
    }

    const auto expected = reference.processor.irProcessor.getMagnitudes();
    const auto actual = fast.processor.irProcessor.getMagnitudes();
    ASSERT_EQ (expected.size(), actual.size());
    double worst = 0.0;

    for (size_t k = 0; k < expected.size(); ++k)
        worst = std::max (worst, std::abs (expected[k] - actual[k]));

    // Bins add up 2048 samples: the tolerance per sample times the length bounds them.
    EXPECT_LE (worst, chainTolerance * 2048.0);
    std::printf ("response: largest bin difference %.3g\n", worst);
}
