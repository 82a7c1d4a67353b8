#pragma once

#include <complex>
#include <memory>

/** A forward complex FFT of 2^order points whose every output bit equals that of
    juce::dsp::FFT (order).perform (input, output, false) with JUCE's portable engine.

    It takes the same steps: the same factors (radix 4 from the outside in, a radix 2 innermost
    for odd orders), the same float twiddles (worked out in double and rounded as JUCE does),
    and in each butterfly the same products and sums in the same order. Only the schedule
    differs: a digit-reversed load, then one pass per factor over W points at a time (SSE2 four,
    AVX eight, chosen at run time). The build keeps products and sums apart (no contraction),
    so each lane rounds as JUCE's scalar code does.

    std::complex<float> multiplication differs from (ac - bd, ad + bc) only where that gives NaN
    in both parts; that needs an infinity on the way, and an infinity on the way always reaches
    an output. So when an output is not finite (or the outputs' sum overflows) the transform is
    redone by a juce::dsp::FFT shared by all instances of the same order.

    The tables of an order are built by its first instance and shared read-only by all of them
    until the last is gone. Construction may allocate (the first of its order); perform never
    does. perform may run on several threads at once. */
class ResponseFFT
{
public:
    enum class Kernel
    {
        scalar, // one point at a time
        sse2,   // four points at a time
        avx     // eight points at a time (where the CPU has AVX)
    };

    static constexpr int maxOrder = 16;

    /** Order 0 to maxOrder. */
    explicit ResponseFFT (int order);

    int getSize() const noexcept;

    /** The transform of size points; input and output must not overlap. */
    void perform (const std::complex<float>* input, std::complex<float>* output) const noexcept;

    /** The transform of the complex points { (float) samples[i], 0 }: the same bits as perform
        on those points, without a buffer of them. */
    void performOnReal (const double* samples, std::complex<float>* output) const noexcept;

    /** As perform, with the given kernel where the CPU has it and the size suits it (else the
        next narrower). For tests and benchmarks. */
    void performWith (Kernel kernel, const std::complex<float>* input, std::complex<float>* output) const noexcept;
    void performOnRealWith (Kernel kernel, const double* samples, std::complex<float>* output) const noexcept;

    static bool isAvailable (Kernel kernel) noexcept;

    /** The widest kernel this CPU runs. */
    static Kernel fastest() noexcept;

    struct Plan;

private:
    std::shared_ptr<const Plan> plan;
};
