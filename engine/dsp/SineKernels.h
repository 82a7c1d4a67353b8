#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

/** Single-precision sines for the saturation elements, several at a time.

    The polynomial evaluates in double precision and rounds once to float: reduce by the nearest
    multiple of pi (x - k pi, pi split in two parts so that the product is exact), an odd
    polynomial of degree 11 on [-pi/2, pi/2] (fitted here for least maximum relative error,
    about 3.7e-11), and the sign of (-1)^k. Its result stays within 1 ulp of the C library's sinf
    for every float up to polynomialLimit in magnitude (checked for all of them by a test); larger
    arguments, infinities and NaN go to sinf itself. That holds in the default floating-point mode;
    with flush-to-zero and denormals-are-zero on, as on the audio thread, a subnormal argument
    counts as zero and its sine is a zero, and every other argument (and the nested core of every
    argument) gives the same bits as in the default mode (checked by a test).

    The scalar, SSE2 and AVX2 kernels evaluate the same double-precision operations in the same
    order (no fused multiply-adds: the build turns contraction off), so they give the same bits.
    Kernel::avx2Fma fuses the reduction and the polynomial's steps: its bits are its own (its
    tails go through a padded vector, so every in-range argument takes the same steps), and a
    test holds it to the same 1 ulp of sinf over the same floats. Kernel::libm is sinf. */
namespace sinekernels
{
enum class Kernel
{
    libm,   // the C library's sinf, sample by sample
    scalar, // the polynomial, sample by sample
    sse2,   // the polynomial, two doubles at a time
    avx2,   // the polynomial, four doubles at a time (chosen at run time where the CPU has it)
    avx2Fma // as avx2 with fused multiply-adds: fewer steps, its own roundings (where the CPU has FMA)
};

inline constexpr float polynomialLimit = 128.0f;

bool isAvailable (Kernel kernel) noexcept;

/** The fastest kernel this CPU runs. */
Kernel fastest() noexcept;

/** The kernel the saturation elements use: the fastest unless a test or benchmark chose another.
    Read on the processing threads; any thread may set it. */
Kernel active() noexcept;
void setActive (Kernel kernel) noexcept;

namespace detail
{
    inline constexpr double invPi = 0x1.45f306dc9c883p-2;
    inline constexpr double piHigh = 0x1.921fb544p+1;          // 33 bits: k x piHigh is exact
    inline constexpr double piLow = 0x1.0b4611a626331p-33;      // pi - piHigh
    inline constexpr double roundingShift = 0x1.8p52;           // (y + shift) - shift rounds y to an integer

    // sin r = r + r t (c1 + c2 t + ... + c5 t^4), t = r^2, |r| <= pi/2: relative error 3.7e-11,
    // far inside the 6e-8 of a float's rounding, so one degree more would buy nothing.
    inline constexpr double c1 = -0x1.555555541146ap-3;
    inline constexpr double c2 = 0x1.11110ecef8133p-7;
    inline constexpr double c3 = -0x1.a018851ba5657p-13;
    inline constexpr double c4 = 0x1.718331ab18e9fp-19;
    inline constexpr double c5 = -0x1.9bd9202112700p-26;

    inline constexpr float eighthPowerFloor = 0x1p-15f;
}

/** The polynomial for one float: the same bits as any vector lane gives for it. */
inline float sine (float x) noexcept
{
    using namespace detail;

    if (! (std::abs (x) <= polynomialLimit))
        return std::sin (x);

    const auto X = (double) x;
    const auto shifted = X * invPi + roundingShift;
    const auto k = shifted - roundingShift;
    const auto r = (X - k * piHigh) - k * piLow;
    const auto t = r * r;

    auto p = c5;
    p = p * t + c4;
    p = p * t + c3;
    p = p * t + c2;
    p = p * t + c1;
    const auto s = r + (r * t) * p;

    // The lowest bit of the shifted value is the parity of k; an odd k flips the sign.
    const auto flip = std::bit_cast<std::uint64_t> (shifted) << 63;
    return (float) std::bit_cast<double> (std::bit_cast<std::uint64_t> (s) ^ flip);
}

/** The nested sine shaper before its DC blocker, with the given sine: b := sin u;
    c := sin (|b^8| + b - 0.1); d := sin (|c^4| + c - 0.1); |d^2| + d - 0.1, all in float. */
template <typename Sine>
inline float nestedSineCoreWith (float u, Sine&& sin) noexcept
{
    const auto b = sin (u);

    // Below 2^-15, b^8 lies far under half a unit of b and |b^8| + b is b itself (with -0 turned
    // to +0, as the sum does); skipping the products there avoids slow subnormal arithmetic.
    float b8 = 0.0f;

    if (! (std::abs (b) < detail::eighthPowerFloor))
    {
        const auto b2 = b * b, b4 = b2 * b2;
        b8 = b4 * b4;
    }

    const auto c = sin (std::abs (b8) + b - 0.1f);
    const auto c2 = c * c;
    const auto d = sin (std::abs (c2 * c2) + c - 0.1f);
    return std::abs (d * d) + d - 0.1f;
}

/** out[i] := sin (in[i]) by the kernel (in and out may be the same array). */
void sines (Kernel kernel, const float* in, float* out, int n) noexcept;

/** out[i] := the nested sine shaper core of u[i] by the kernel's sines (u and out must not overlap). */
void nestedSineCores (Kernel kernel, const float* u, float* out, int n) noexcept;

inline float nestedSineCore (Kernel kernel, float u) noexcept
{
    if (kernel == Kernel::libm)
        return nestedSineCoreWith (u, [] (float x) { return std::sin (x); });

    return nestedSineCoreWith (u, [] (float x) { return sine (x); });
}
} // namespace sinekernels
