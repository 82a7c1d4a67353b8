#pragma once

// Measurement helpers and analytic filter responses for the stage tests.

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

#include <cmath>
#include <complex>
#include <functional>
#include <vector>

namespace dsptest
{
    using Complex = std::complex<double>;
    constexpr double pi = juce::MathConstants<double>::pi;
    constexpr double goldenRatio = 1.618033988749895;

    inline juce::dsp::ProcessSpec makeSpec (double rate, int channels = 2, int blockSize = 512)
    {
        return { rate, (juce::uint32) blockSize, (juce::uint32) channels };
    }

    inline double toDb (double magnitude) { return 20.0 * std::log10 (magnitude); }
    inline double fromDb (double decibels) { return std::pow (10.0, decibels / 20.0); }

    /** The DFT of a sequence at frequency f: its frequency response when it is an impulse response. */
    inline Complex responseAt (const double* h, int length, double f, double rate)
    {
        Complex sum {};
        const auto w = 2.0 * pi * f / rate;

        for (int n = 0; n < length; ++n)
            sum += h[n] * std::polar (1.0, -w * n);

        return sum;
    }

    /** An impulse response of the given length from a stage that filters a buffer in place. */
    inline juce::AudioBuffer<double> impulseResponse (const std::function<void (juce::AudioBuffer<double>&)>& process,
                                                      int channels, int length)
    {
        juce::AudioBuffer<double> buffer (channels, length);
        buffer.clear();

        for (int ch = 0; ch < channels; ++ch)
            buffer.setSample (ch, 0, 1.0);

        process (buffer);
        return buffer;
    }

    inline double measuredDb (const juce::AudioBuffer<double>& ir, int channel, double f, double rate)
    {
        return toDb (std::abs (responseAt (ir.getReadPointer (channel), ir.getNumSamples(), f, rate)));
    }

    /** Normalised analogue frequency of f after prewarping the bilinear transform at fc. */
    inline double warped (double f, double fc, double rate)
    {
        return std::tan (pi * f / rate) / std::tan (pi * fc / rate);
    }

    // Second-order prototypes, bilinear-transformed and prewarped at their cut-off: 1 / (s^2 + s/Q + 1).
    inline Complex lowPass (double f, double fc, double Q, double rate)
    {
        const auto W = warped (f, fc, rate);
        return 1.0 / Complex (1.0 - W * W, W / Q);
    }

    inline Complex highPass (double f, double fc, double Q, double rate)
    {
        const auto W = warped (f, fc, rate);
        return -W * W / Complex (1.0 - W * W, W / Q);
    }

    inline Complex bandPass (double f, double fc, double Q, double rate)
    {
        const auto W = warped (f, fc, rate);
        return Complex (0.0, W) / Complex (1.0 - W * W, W / Q);
    }

    /** The cookbook bell: (s^2 + s A/Q + 1) / (s^2 + s/(A Q) + 1), A = sqrt (gain). */
    inline Complex bilinearBell (double f, double fc, double Q, double gain, double rate)
    {
        const auto W = warped (f, fc, rate);
        const auto A = std::sqrt (gain);
        return Complex (1.0 - W * W, W * A / Q) / Complex (1.0 - W * W, W / (A * Q));
    }

    /** Magnitude of the analogue bell that the matched section imitates: peak gain G at w0, 1 far
        away, gain G^(1/sqrt 2) at the edges of the bandwidth dw = w0 / Q (all in radians/sample). */
    inline double analogueBellMagnitude (double f, double fc, double Q, double G, double rate)
    {
        const auto w = 2.0 * pi * f / rate, w0 = 2.0 * pi * fc / rate, dw = w0 / Q;
        const auto GB = std::pow (G, 1.0 / std::sqrt (2.0));
        const auto B2 = dw * dw * std::abs (GB * GB - 1.0) / std::abs (G * G - GB * GB);
        const auto d = (w * w - w0 * w0) * (w * w - w0 * w0);
        return std::sqrt ((d + G * G * B2 * w * w) / (d + B2 * w * w));
    }

    /** Runs zero blocks through a stage so that its settings finish gliding; the states stay 0. */
    inline void runSilence (const std::function<void (juce::AudioBuffer<double>&)>& process, int channels,
                            int blocks, int blockSize = 16)
    {
        juce::AudioBuffer<double> buffer (channels, blockSize);

        for (int i = 0; i < blocks; ++i)
        {
            buffer.clear();
            process (buffer);
        }
    }

    inline juce::AudioBuffer<double> noise (int channels, int length, double amplitude, juce::int64 seed = 1)
    {
        juce::Random random (seed);
        juce::AudioBuffer<double> buffer (channels, length);

        for (int ch = 0; ch < channels; ++ch)
            for (int i = 0; i < length; ++i)
                buffer.setSample (ch, i, amplitude * (2.0 * random.nextDouble() - 1.0));

        return buffer;
    }

    inline bool allFinite (const juce::AudioBuffer<double>& buffer, double bound = 1.0e6)
    {
        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                if (! std::isfinite (buffer.getSample (ch, i)) || std::abs (buffer.getSample (ch, i)) > bound)
                    return false;

        return true;
    }
}
