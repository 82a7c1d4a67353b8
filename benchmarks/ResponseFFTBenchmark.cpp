// The response measurement's 2048-point forward FFT alone: ResponseFFT with each kernel the CPU
// has, against juce::dsp::FFT (whose bits it gives), on a decaying complex noise. "real" is the
// measurement's own use: double samples in, their float roundings transformed.
// Run: build/release/r958_benchmarks --benchmark_filter=ResponseFFT

#include "engine/analysis/ResponseFFT.h"

#include <juce_dsp/juce_dsp.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <random>
#include <vector>

namespace
{
// FFT order as a power of two: 1 << 11 = 2048 points. The row names below spell out 2048, so they
// must change with it.
constexpr int order = 11;
constexpr int size = 1 << order;

// The fixed seed gives every row the same points, so the timings compare kernels and not inputs.
// The imaginary parts are zero, which lets responseFFTOnReal take the real parts alone without
// losing anything.
std::vector<std::complex<float>> decayingNoise()
{
    std::mt19937 rng (3u);
    std::normal_distribution<float> noise;
    std::vector<std::complex<float>> points ((size_t) size);

    // The envelope falls to about 0.37 at sample 200 and to about 0.00004 at the last one, so the
    // input dies away like an impulse response.
    for (int i = 0; i < size; ++i)
        points[(size_t) i] = { noise (rng) * std::exp (-0.005f * (float) i), 0.0f };

    return points;
}

void juceFFT (benchmark::State& state)
{
    // Built outside the timed loop, so the setup of the transform is not counted; the same holds
    // for both ResponseFFT functions.
    const juce::dsp::FFT fft (order);
    const auto input = decayingNoise();
    std::vector<std::complex<float>> output ((size_t) size);

    for (auto _ : state)
    {
        fft.perform (input.data(), output.data(), false);
        benchmark::DoNotOptimize (output.data());
        benchmark::ClobberMemory();
    }
}

template <ResponseFFT::Kernel kernel>
void responseFFT (benchmark::State& state)
{
    // Checked before the first transform: on a CPU without the instructions the row reports an
    // error and the other rows still run.
    if (! ResponseFFT::isAvailable (kernel))
    {
        state.SkipWithError ("this CPU lacks the kernel");
        return;
    }

    const ResponseFFT fft (order);
    const auto input = decayingNoise();
    std::vector<std::complex<float>> output ((size_t) size);

    for (auto _ : state)
    {
        fft.performWith (kernel, input.data(), output.data());
        benchmark::DoNotOptimize (output.data());
        benchmark::ClobberMemory();
    }
}

void responseFFTOnReal (benchmark::State& state)
{
    const ResponseFFT fft (order);
    std::vector<double> samples;

    // Widening float to double is exact, so rounding back gives the very values the other rows
    // transform.
    for (const auto& point : decayingNoise())
        samples.push_back ((double) point.real());

    std::vector<std::complex<float>> output ((size_t) size);

    for (auto _ : state)
    {
        fft.performOnReal (samples.data(), output.data());
        benchmark::DoNotOptimize (output.data());
        benchmark::ClobberMemory();
    }
}
} // namespace

BENCHMARK (juceFFT)->Name ("ResponseFFT/juce_2048")->Unit (benchmark::kMicrosecond);
BENCHMARK (responseFFT<ResponseFFT::Kernel::scalar>)->Name ("ResponseFFT/scalar_2048")->Unit (benchmark::kMicrosecond);
BENCHMARK (responseFFT<ResponseFFT::Kernel::sse2>)->Name ("ResponseFFT/sse2_2048")->Unit (benchmark::kMicrosecond);
BENCHMARK (responseFFT<ResponseFFT::Kernel::avx>)->Name ("ResponseFFT/avx_2048")->Unit (benchmark::kMicrosecond);
BENCHMARK (responseFFTOnReal)->Name ("ResponseFFT/real_2048")->Unit (benchmark::kMicrosecond);
