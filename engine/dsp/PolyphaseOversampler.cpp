/*
 * Raises and lowers the sample rate of a block by two per stage, each stage splitting the signal
 * over two parallel allpass cascades. The constructor designs the stages and adds up their
 * latency, and initProcessing chooses the work buffer and clears the history. After that,
 * processSamplesUp fills the front of the work buffer and returns a view of it, and
 * processSamplesDown reads the same samples back and writes the result at the base rate. Stages
 * run through scalar, SSE2 or AVX kernels chosen by section and channel count. These share one
 * state layout, and find their samples through the member pointer arrays, which are set before
 * each stage.
 */
#include "PolyphaseOversampler.h"

#include <array>
#include <utility>

#include "engine/dsp/KernelTargets.h"

// Where this is zero, only the scalar loops are compiled and the two-stage functions return false,
// so the callers go stage by stage.
#define R958_OVERSAMPLER_X86 R958_X86_KERNELS

namespace
{
using Design = juce::dsp::FilterDesign<double>;

//==============================================================================
// The latency: the phase delay near DC of the one IIR filter each cascade pair amounts to,
// H = (N1 D2 + N2 D1) / (D1 D2), built with the products and sums rounded as JUCE rounds them.
using Polynomial = std::vector<double>;

Polynomial product (const Polynomial& a, const Polynomial& b)
{
    // Entry i collects the terms a[j] * b[i - j], added from j = 0 upwards because the order
    // decides the rounding. {1, 2} by {1, 3} gives {1, 3 + 2, 6} = {1, 5, 6}. Both inputs need at
    // least one coefficient.
    Polynomial result (a.size() + b.size() - 1);

    for (size_t i = 0; i < result.size(); ++i)
    {
        double value = 0.0;

        for (size_t j = 0; j < a.size() && j <= i; ++j)
            if (i - j < b.size())
                value = value + a[j] * b[i - j];

        result[i] = value;
    }

    return result;
}

Polynomial sum (const Polynomial& a, const Polynomial& b)
{
    const auto& longer = a.size() >= b.size() ? a : b;
    const auto& shorter = a.size() >= b.size() ? b : a;
    // Starting from the longer one makes the missing high orders of the shorter count as zero: {1,
    // 2} plus {1, 3, 5} gives {2, 5, 5}.
    auto result = longer;

    for (size_t i = 0; i < shorter.size(); ++i)
        result[i] += shorter[i];

    return result;
}

/** A path's numerator and denominator: the product of its sections' (first or second order). */
std::pair<Polynomial, Polynomial> pathTransfer (const juce::ReferenceCountedArray<juce::dsp::IIR::Coefficients<double>>& path)
{
    // Both start as the constant 1, so a path without sections passes its input unchanged.
    Polynomial numerator { 1.0 }, denominator { 1.0 };

    for (auto* section : path)
    {
        const auto* c = section->getRawCoefficients();

        // The section's coefficients are stored without the leading denominator term, which is
        // normalised to 1 and put back here. A first-order section therefore holds three values
        // and a second-order one five.
        if (section->getFilterOrder() == 1)
        {
            numerator = product (numerator, { c[0], c[1] });
            denominator = product (denominator, { 1.0, c[2] });
        }
        else
        {
            numerator = product (numerator, { c[0], c[1], c[2] });
            denominator = product (denominator, { 1.0, c[3], c[4] });
        }
    }

    return { numerator, denominator };
}

double phaseDelayNearDC (const Design::IIRPolyphaseAllpassStructure& structure)
{
    // The delayed path's one-sample delay is among its sections here, so it counts towards the
    // phase, unlike in makeCascade, which leaves it out.
    const auto [n1, d1] = pathTransfer (structure.directPath);
    const auto [n2, d2] = pathTransfer (structure.delayedPath);
    const auto numerator = sum (product (n1, d2), product (n2, d1));
    const auto denominator = product (d1, d2);

    juce::dsp::IIR::Coefficients<double> equivalent;
    // Emptied so that the list can be built as numerator first, then denominator without its
    // leading term. That layout works only with both polynomials equally long, which holds because
    // each section lengthens its path's numerator and denominator by the same amount.
    equivalent.coefficients.clearQuick();
    const auto inversion = 1.0 / denominator[0];

    for (auto c : numerator)
        equivalent.coefficients.add (c * inversion);

    for (size_t i = 1; i < denominator.size(); ++i)
        equivalent.coefficients.add (denominator[i] * inversion);

    // At a rate of 1.0 the frequency is in cycles per sample, so minus the phase over 2 pi f is a
    // delay in samples. A plain one-sample delay has the phase -2 pi * 0.0001 here and gives 1.
    // The frequency can't be zero, as it is also the divisor.
    constexpr double frequency = 0.0001;
    return (double) (-(equivalent.getPhaseForFrequency (frequency, 1.0)) / (frequency * juce::MathConstants<double>::twoPi));
}

PolyphaseOversampler::AllpassCascade makeCascade (const Design::IIRPolyphaseAllpassStructure& structure, size_t numChannels)
{
    // Keeps one coefficient and, per channel, one state for each section. Every path sees just one
    // of two samples at the higher rate, so a second-order section in steps of two samples becomes
    // a first-order one at the lower rate.
    PolyphaseOversampler::AllpassCascade cascade;

    for (int i = 0; i < structure.directPath.size(); ++i)
        cascade.coefficients.push_back (structure.directPath.getObjectPointer (i)->coefficients[0]);

    // The delayed path's first entry is its one-sample delay, not a section.
    for (int i = 1; i < structure.delayedPath.size(); ++i)
        cascade.coefficients.push_back (structure.delayedPath.getObjectPointer (i)->coefficients[0]);

    // The list holds the direct path's sections first, then the delayed path's. The split gives
    // the direct path the odd section, so five sections make three direct and two delayed. The
    // SIMD lanes work out the same split from the section count alone and would pair the wrong
    // sections if this changed.
    const int numSections = cascade.size();
    cascade.numDirect = numSections - numSections / 2;
    cascade.states.assign ((size_t) numSections * numChannels, 0.0);
    return cascade;
}

//==============================================================================
// Denormal guard on the states after every stage and block, as JUCE's dsp module does on Intel
// builds: anything within 1e-8 (a float constant), or NaN, becomes zero.
constexpr double snapLimit = (double) 1.0e-8f;

void snapToZero (std::vector<double>& states) noexcept
{
    // The test is negated on purpose: NaN fails both comparisons, so it lands in the branch that
    // zeroes. Asking for a small magnitude instead would let NaN stay in the recursion.
    for (auto& s : states)
        if (! (s < -snapLimit || s > snapLimit))
            s = 0.0;
}

//==============================================================================
// Kernels. The allpass section on every lane: y = a x + s; s' = x - a y.
// The direct path runs sections [0, numDirect), the delayed path [numDirect, numSections).

void upScalar (const double* a, int numSections, int numDirect, double* s, const double* in, double* out, int n) noexcept
{
    // Both paths take the same input sample, and their results become two neighbouring output
    // samples. The input may lie at the end of the output's range, so in[i] has to be read before
    // the pair is written: for the last i, the write covers the very sample just read.
    for (int i = 0; i < n; ++i)
    {
        const auto x = in[i];
        auto v = x;

        for (int k = 0; k < numDirect; ++k)
        {
            // The output needs the old state and the new state needs the output, so the order is
            // fixed. With a = 0.5, a zero state and the inputs 1, 0, the outputs are 0.5 and 0.75,
            // and the states 0.75 and -0.375.
            const auto y = a[k] * v + s[k];
            s[k] = v - a[k] * y;
            v = y;
        }

        const auto direct = v;
        v = x;

        for (int k = numDirect; k < numSections; ++k)
        {
            const auto y = a[k] * v + s[k];
            s[k] = v - a[k] * y;
            v = y;
        }

        out[2 * i] = direct;
        out[2 * i + 1] = v;
    }
}

void downScalar (const double* a, int numSections, int numDirect, double* s, double& delay, const double* in, double* out, int n) noexcept
{
    // Holds the delayed path's last output, which belongs to the next output sample. It is kept in
    // a local during the loop and written back at the end, so that the next block goes on
    // seamlessly.
    auto d = delay;

    for (int i = 0; i < n; ++i)
    {
        // Even samples go to the direct path, odd ones to the delayed path. Both are read before
        // out[i] is written, and i never passes 2 * i, so the output may overwrite the front of
        // the input.
        auto v = in[2 * i];
        const auto odd = in[2 * i + 1];

        for (int k = 0; k < numDirect; ++k)
        {
            const auto y = a[k] * v + s[k];
            s[k] = v - a[k] * y;
            v = y;
        }

        const auto direct = v;
        v = odd;

        for (int k = numDirect; k < numSections; ++k)
        {
            const auto y = a[k] * v + s[k];
            s[k] = v - a[k] * y;
            v = y;
        }

        // An allpass section passes a constant unchanged, so for a steady input of 1 both paths
        // settle at 1 and the half brings their sum back to 1.
        out[i] = (d + direct) * 0.5;
        d = v;
    }

    delay = d;
}

#if R958_OVERSAMPLER_X86
//==============================================================================
// SSE2: a channel's direct path in the low lane, its delayed path in the high lane. Section k of
// both paths shares a step; with an odd count the direct path's last section runs alone, its
// high lane a plain delay (coefficient 0) whose result is dropped.
template <int NumSections>
struct Sse2Lanes
{
    // At least one element, since an array can't have length zero. A single section makes no pair,
    // and the loops over numPairs then leave the element unused.
    static constexpr size_t arraySize = NumSections / 2 > 0 ? (size_t) (NumSections / 2) : 1;
    static constexpr int numPairs = NumSections / 2;
    static constexpr bool hasExtra = (NumSections % 2) != 0;
    // Has to agree with the numDirect that makeCascade stores, as it is the offset of the delayed
    // path in both the coefficients and the states.
    static constexpr int numDirect = numPairs + (hasExtra ? 1 : 0);

    __m128d coefficients[arraySize];
    __m128d extraCoefficient;

    explicit Sse2Lanes (const double* a) noexcept
    {
        // _mm_set_pd takes the high lane first. With five sections, pair 0 holds sections 3 (high)
        // and 0 (low), pair 1 holds 4 and 1, and section 2 is the extra one.
        for (int k = 0; k < numPairs; ++k)
            coefficients[k] = _mm_set_pd (a[numDirect + k], a[k]);

        extraCoefficient = hasExtra ? _mm_set_sd (a[numPairs]) : _mm_setzero_pd();
    }

    // One channel's states in registers. Both load and store keep the section order of the scalar
    // kernels, so another kernel can take over between two blocks without any conversion.
    struct States
    {
        __m128d pairs[arraySize];
        __m128d extra;

        void load (const double* s) noexcept
        {
            for (int k = 0; k < numPairs; ++k)
                pairs[k] = _mm_set_pd (s[numDirect + k], s[k]);

            extra = hasExtra ? _mm_set_sd (s[numPairs]) : _mm_setzero_pd();
        }

        void store (double* s) const noexcept
        {
            for (int k = 0; k < numPairs; ++k)
            {
                _mm_store_sd (s + k, pairs[k]);
                _mm_storeh_pd (s + numDirect + k, pairs[k]);
            }

            // Only the low lane goes back. The high one holds the plain delay's value, which no
            // section owns.
            if constexpr (hasExtra)
                _mm_store_sd (s + numPairs, extra);
        }
    };

    __m128d process (__m128d v, States& st) const noexcept
    {
        for (int k = 0; k < numPairs; ++k)
        {
            // Both paths advance one section per step, each lane with its own coefficient and
            // state. The next pair needs this result, so the steps of one channel can't overlap,
            // while those of different channels can.
            const auto y = _mm_add_pd (_mm_mul_pd (coefficients[k], v), st.pairs[k]);
            st.pairs[k] = _mm_sub_pd (v, _mm_mul_pd (coefficients[k], y));
            v = y;
        }

        if constexpr (hasExtra)
        {
            const auto y = _mm_add_pd (_mm_mul_pd (extraCoefficient, v), st.extra);
            st.extra = _mm_sub_pd (v, _mm_mul_pd (extraCoefficient, y));
            v = _mm_move_sd (v, y); // the direct lane goes on, the delayed lane keeps its value
        }

        return v;
    }
};

template <int NumSections, int NumChannels>
void upSse2 (const double* a, double* const* s, const double* const* in, double* const* out, int n) noexcept
{
    const Sse2Lanes<NumSections> lanes (a);
    typename Sse2Lanes<NumSections>::States st[(size_t) NumChannels];

    // For the length of the loop the states live in these locals, and the caller's arrays are out
    // of date until the store at the end.
    for (int ch = 0; ch < NumChannels; ++ch)
        st[ch].load (s[ch]);

    for (int i = 0; i < n; ++i)
    {
        // Channels alternate within each sample, so the second channel's work can run while the
        // first one's chain of dependent steps is still under way.
        for (int ch = 0; ch < NumChannels; ++ch)
        {
            // The same sample enters both lanes. The result has the direct path low and the
            // delayed path high, which is already the output's order, so one store writes samples
            // 2i and 2i + 1.
            const auto v = lanes.process (_mm_set1_pd (in[ch][i]), st[ch]);
            _mm_storeu_pd (out[ch] + 2 * i, v);
        }
    }

    for (int ch = 0; ch < NumChannels; ++ch)
        st[ch].store (s[ch]);
}

template <int NumSections, int NumChannels>
void downSse2 (const double* a, double* const* s, double* delays, const double* const* in, double* const* out, int n) noexcept
{
    const Sse2Lanes<NumSections> lanes (a);
    typename Sse2Lanes<NumSections>::States st[(size_t) NumChannels];
    double d[(size_t) NumChannels];

    for (int ch = 0; ch < NumChannels; ++ch)
    {
        st[ch].load (s[ch]);
        d[ch] = delays[ch];
    }

    for (int i = 0; i < n; ++i)
    {
        for (int ch = 0; ch < NumChannels; ++ch)
        {
            // A plain load puts the even sample in the low, direct lane and the odd one in the
            // high, delayed lane.
            const auto v = lanes.process (_mm_loadu_pd (in[ch] + 2 * i), st[ch]);
            out[ch][i] = (d[ch] + _mm_cvtsd_f64 (v)) * 0.5;
            // The high lane is used one output sample later, so it is saved only after d[ch] has
            // gone into the current sum.
            d[ch] = _mm_cvtsd_f64 (_mm_unpackhi_pd (v, v));
        }
    }

    for (int ch = 0; ch < NumChannels; ++ch)
    {
        st[ch].store (s[ch]);
        delays[ch] = d[ch];
    }
}

//==============================================================================
// AVX: lanes 0..3 are the first channel's direct and delayed paths, then the second channel's.
template <int NumSections>
struct AvxLanes
{
    static constexpr size_t arraySize = NumSections / 2 > 0 ? (size_t) (NumSections / 2) : 1;
    static constexpr int numPairs = NumSections / 2;
    static constexpr bool hasExtra = (NumSections % 2) != 0;
    static constexpr int numDirect = numPairs + (hasExtra ? 1 : 0);
    // Bits 0 and 2 pick the direct lanes of the two channels in the blend, so the delayed lanes
    // keep the value they had before the extra section.
    static constexpr int directLanes = 0b0101;

    __m256d coefficients[arraySize];
    __m256d extraCoefficient;
    __m256d pairs[arraySize];
    __m256d extra;

    // The target attribute allows AVX instructions in this function alone, whatever the rest is
    // built for. Such functions may run only on a CPU with AVX, which the choice of kernel has to
    // ensure.
    __attribute__ ((target ("avx"))) AvxLanes (const double* a, const double* s0, const double* s1) noexcept
    {
        for (int k = 0; k < numPairs; ++k)
        {
            // The two channels share their coefficients, so each pair appears twice, while the
            // states come from each channel's own array.
            coefficients[k] = _mm256_set_pd (a[numDirect + k], a[k], a[numDirect + k], a[k]);
            pairs[k] = _mm256_set_pd (s1[numDirect + k], s1[k], s0[numDirect + k], s0[k]);
        }

        if constexpr (hasExtra)
        {
            extraCoefficient = _mm256_set_pd (0.0, a[numPairs], 0.0, a[numPairs]);
            extra = _mm256_set_pd (0.0, s1[numPairs], 0.0, s0[numPairs]);
        }
        else
        {
            extraCoefficient = extra = _mm256_setzero_pd();
        }
    }

    __attribute__ ((target ("avx"))) void store (double* s0, double* s1) const noexcept
    {
        // _mm256_store_pd needs an address aligned to 32 bytes, which a plain array of doubles
        // doesn't promise.
        alignas (32) double lanes[4];

        for (int k = 0; k < numPairs; ++k)
        {
            _mm256_store_pd (lanes, pairs[k]);
            s0[k] = lanes[0];
            s0[numDirect + k] = lanes[1];
            s1[k] = lanes[2];
            s1[numDirect + k] = lanes[3];
        }

        if constexpr (hasExtra)
        {
            _mm256_store_pd (lanes, extra);
            s0[numPairs] = lanes[0];
            s1[numPairs] = lanes[2];
        }
    }

    // Works like the SSE2 version but keeps the states in the object itself, so an instance
    // belongs to one pair of channels and must be stored after the last sample.
    __attribute__ ((target ("avx"))) __m256d process (__m256d v) noexcept
    {
        for (int k = 0; k < numPairs; ++k)
        {
            const auto y = _mm256_add_pd (_mm256_mul_pd (coefficients[k], v), pairs[k]);
            pairs[k] = _mm256_sub_pd (v, _mm256_mul_pd (coefficients[k], y));
            v = y;
        }

        if constexpr (hasExtra)
        {
            const auto y = _mm256_add_pd (_mm256_mul_pd (extraCoefficient, v), extra);
            extra = _mm256_sub_pd (v, _mm256_mul_pd (extraCoefficient, y));
            v = _mm256_blend_pd (v, y, directLanes);
        }

        return v;
    }
};

template <int NumSections>
__attribute__ ((target ("avx"))) void upAvx (const double* a, double* const* s, const double* const* in, double* const* out, int n) noexcept
{
    // Takes exactly two channels: entries 0 and 1 of each pointer array are read unconditionally,
    // so a single channel has to go to another kernel.
    AvxLanes<NumSections> lanes (a, s[0], s[1]);
    const auto* in0 = in[0];
    const auto* in1 = in[1];
    auto* out0 = out[0];
    auto* out1 = out[1];

    for (int i = 0; i < n; ++i)
    {
        // Each channel's sample fills its own 128-bit half. The cast leaves the upper half
        // undefined, and the insert then sets it.
        const auto x = _mm256_insertf128_pd (_mm256_castpd128_pd256 (_mm_set1_pd (in0[i])), _mm_set1_pd (in1[i]), 1);
        const auto v = lanes.process (x);
        _mm_storeu_pd (out0 + 2 * i, _mm256_castpd256_pd128 (v));
        _mm_storeu_pd (out1 + 2 * i, _mm256_extractf128_pd (v, 1));
    }

    lanes.store (s[0], s[1]);
}

template <int NumSections>
__attribute__ ((target ("avx"))) void downAvx (const double* a, double* const* s, double* delays, const double* const* in, double* const* out, int n) noexcept
{
    AvxLanes<NumSections> lanes (a, s[0], s[1]);
    const auto* in0 = in[0];
    const auto* in1 = in[1];
    auto* out0 = out[0];
    auto* out1 = out[1];
    // Lane 0 holds the first channel's saved output and lane 1 the second's, unlike v, where each
    // half belongs to one channel.
    auto d = _mm_set_pd (delays[1], delays[0]);
    const auto half = _mm_set1_pd (0.5);

    for (int i = 0; i < n; ++i)
    {
        const auto x = _mm256_insertf128_pd (_mm256_castpd128_pd256 (_mm_loadu_pd (in0 + 2 * i)), _mm_loadu_pd (in1 + 2 * i), 1);
        const auto v = lanes.process (x);
        const auto low = _mm256_castpd256_pd128 (v);
        const auto high = _mm256_extractf128_pd (v, 1);
        // low is {direct, delayed} of the first channel and high that of the second. Unpacking the
        // low elements gathers both direct outputs, and unpacking the high ones, on the next line,
        // gathers both delayed outputs for the next sample.
        const auto y = _mm_mul_pd (_mm_add_pd (d, _mm_unpacklo_pd (low, high)), half);
        d = _mm_unpackhi_pd (low, high);
        _mm_store_sd (out0 + i, y);
        _mm_storeh_pd (out1 + i, y);
    }

    _mm_store_sd (delays, d);
    _mm_storeh_pd (delays + 1, d);
    lanes.store (s[0], s[1]);
}

//==============================================================================
// Two successive stages in one pass (4x): the two stages' recursions no longer wait for each
// other's whole block, so they overlap. Every lane still does its own stage's operations in
// their order; only when they run changes. Pairs of channels, AVX.
template <int FirstSections, int SecondSections>
__attribute__ ((target ("avx"))) void upTwoStagesAvx (const double* a0, double* const* s0, const double* a1, double* const* s1,
                                                       const double* const* in, double* const* out, int n) noexcept
{
    // Each stage has its own lanes and states. For every input sample the first stage runs once
    // and the second twice, giving four output samples per channel.
    AvxLanes<FirstSections> first (a0, s0[0], s0[1]);
    AvxLanes<SecondSections> second (a1, s1[0], s1[1]);
    const auto* in0 = in[0];
    const auto* in1 = in[1];
    auto* out0 = out[0];
    auto* out1 = out[1];

    for (int i = 0; i < n; ++i)
    {
        const auto x = _mm256_insertf128_pd (_mm256_castpd128_pd256 (_mm_set1_pd (in0[i])), _mm_set1_pd (in1[i]), 1);
        const auto v = first.process (x);                                // samples 2i, 2i + 1 of each channel
        // The first stage's direct output is the earlier of its two samples, so it has to enter
        // the second stage first: the call advances the states, and swapping the two would change
        // the signal. The duplication feeds each sample to both paths, as the broadcast does in a
        // single stage.
        const auto even = second.process (_mm256_movedup_pd (v));        // 4i, 4i + 1
        const auto odd = second.process (_mm256_permute_pd (v, 0b1111)); // 4i + 2, 4i + 3
        // even and odd each hold two samples of both channels. 0x20 joins their lower halves, the
        // first channel's four samples in order, and 0x31 the upper halves, the second channel's.
        _mm256_storeu_pd (out0 + 4 * i, _mm256_permute2f128_pd (even, odd, 0x20));
        _mm256_storeu_pd (out1 + 4 * i, _mm256_permute2f128_pd (even, odd, 0x31));
    }

    first.store (s0[0], s0[1]);
    second.store (s1[0], s1[1]);
}

/** The higher-rate stage (outer) into the lower one (inner), which writes the output. */
template <int OuterSections, int InnerSections>
__attribute__ ((target ("avx"))) void downTwoStagesAvx (const double* aOuter, double* const* sOuter, double* delaysOuter,
                                                         const double* aInner, double* const* sInner, double* delaysInner,
                                                         const double* const* in, double* const* out, int n) noexcept
{
    // The outer stage runs twice for each run of the inner one, turning four input samples per
    // channel into two and then into one.
    AvxLanes<OuterSections> outer (aOuter, sOuter[0], sOuter[1]);
    AvxLanes<InnerSections> inner (aInner, sInner[0], sInner[1]);
    const auto* in0 = in[0];
    const auto* in1 = in[1];
    auto* out0 = out[0];
    auto* out1 = out[1];
    const auto half = _mm256_set1_pd (0.5);

    // The outer stage's last delayed-path outputs, kept in lanes 1 and 3.
    auto delayed = _mm256_set_pd (delaysOuter[1], 0.0, delaysOuter[0], 0.0);
    auto d = _mm_set_pd (delaysInner[1], delaysInner[0]);

    for (int i = 0; i < n; ++i)
    {
        // Samples 4i and 4i + 1 come before 4i + 2 and 4i + 3, since the outer states advance with
        // each call.
        const auto a = outer.process (_mm256_insertf128_pd (_mm256_castpd128_pd256 (_mm_loadu_pd (in0 + 4 * i)), _mm_loadu_pd (in1 + 4 * i), 1));
        const auto b = outer.process (_mm256_insertf128_pd (_mm256_castpd128_pd256 (_mm_loadu_pd (in0 + 4 * i + 2)), _mm_loadu_pd (in1 + 4 * i + 2), 1));

        // The outer stage's samples 2i and 2i + 1 of each channel: (delay + direct) / 2, the
        // delay being the delayed path's output one step before.
        const auto newDelayed = _mm256_unpackhi_pd (a, b);
        // With a and b the two outer results, the shuffle yields the previous b's delayed output
        // followed by a's. Added to the direct outputs of a and b, this gives the first channel's
        // lanes as (old b1 + a0) / 2 and (a1 + b0) / 2. The second channel does the same in the
        // upper half.
        const auto x = _mm256_mul_pd (_mm256_add_pd (_mm256_shuffle_pd (delayed, newDelayed, 0b0101), _mm256_unpacklo_pd (a, b)), half);
        // Only lanes 1 and 3, the delayed outputs of b, are read in the next round, which is why
        // the starting value may hold zeros in lanes 0 and 2.
        delayed = newDelayed;

        const auto v = inner.process (x);
        const auto low = _mm256_castpd256_pd128 (v);
        const auto high = _mm256_extractf128_pd (v, 1);
        const auto y = _mm_mul_pd (_mm_add_pd (d, _mm_unpacklo_pd (low, high)), _mm256_castpd256_pd128 (half));
        d = _mm_unpackhi_pd (low, high);
        _mm_store_sd (out0 + i, y);
        _mm_storeh_pd (out1 + i, y);
    }

    alignas (32) double lanes[4];
    // Takes the outer delays out of lanes 1 and 3, where the starting value put them, so the state
    // left behind also suits the single-stage kernels.
    _mm256_store_pd (lanes, delayed);
    delaysOuter[0] = lanes[1];
    delaysOuter[1] = lanes[3];
    _mm_store_sd (delaysInner, d);
    _mm_storeh_pd (delaysInner + 1, d);
    outer.store (sOuter[0], sOuter[1]);
    inner.store (sInner[0], sInner[1]);
}

using UpTwoStagesKernel = void (*) (const double*, double* const*, const double*, double* const*, const double* const*, double* const*, int) noexcept;
using DownTwoStagesKernel = void (*) (const double*, double* const*, double*, const double*, double* const*, double*,
                                      const double* const*, double* const*, int) noexcept;

// The maximum-quality designs give the first two stages 7 and 5 sections up, 4 (second
// stage) and 6 (first) down; other section counts run stage by stage.
UpTwoStagesKernel upTwoStagesKernel (int firstSections, int secondSections) noexcept
{
    // The counts are template arguments, so a kernel exists only for the pair named here. A null
    // result tells the caller to run the stages one by one.
    return firstSections == 7 && secondSections == 5 ? &upTwoStagesAvx<7, 5> : nullptr;
}

DownTwoStagesKernel downTwoStagesKernel (int outerSections, int innerSections) noexcept
{
    return outerSections == 4 && innerSections == 6 ? &downTwoStagesAvx<4, 6> : nullptr;
}

//==============================================================================
// Tables of the kernels by section count, 1..maxTabledSections; longer cascades go lane by lane.
constexpr int maxTabledSections = 8;

using UpKernel = void (*) (const double*, double* const*, const double* const*, double* const*, int) noexcept;
using DownKernel = void (*) (const double*, double* const*, double*, const double* const*, double* const*, int) noexcept;

template <int... Index>
constexpr auto makeTables (std::integer_sequence<int, Index...>)
{
    // Entry n of each array is the kernel for n + 1 sections, so a lookup uses the section count
    // less one. The AVX entries are filled in on every x86 CPU, as taking an address runs nothing.
    struct Tables
    {
        std::array<UpKernel, sizeof... (Index)> upSingle, upPairSse2, upPairAvx;
        std::array<DownKernel, sizeof... (Index)> downSingle, downPairSse2, downPairAvx;
    };

    return Tables { { &upSse2<Index + 1, 1>... }, { &upSse2<Index + 1, 2>... }, { &upAvx<Index + 1>... },
                    { &downSse2<Index + 1, 1>... }, { &downSse2<Index + 1, 2>... }, { &downAvx<Index + 1>... } };
}

const auto kernelTables = makeTables (std::make_integer_sequence<int, maxTabledSections>());

// Runs during static initialisation, possibly before the runtime has filled in its CPU
// information, hence the explicit init call ahead of the query.
const bool cpuHasAvx = [] { __builtin_cpu_init(); return __builtin_cpu_supports ("avx") != 0; }();
#else
const bool cpuHasAvx = false;
#endif
} // namespace

//==============================================================================
bool PolyphaseOversampler::isAvailable (Kernel k) noexcept
{
    // Without the x86 kernels, their cases drop out and the two SIMD choices end in the default,
    // as not available.
    switch (k)
    {
        case Kernel::scalar: return true;
       #if R958_OVERSAMPLER_X86
        case Kernel::sse2:   return true;
        case Kernel::avx:    return cpuHasAvx;
       #endif
        default:             return false;
    }
}

PolyphaseOversampler::Kernel PolyphaseOversampler::fastest() noexcept
{
   #if R958_OVERSAMPLER_X86
    // SSE2 needs no check at run time: isAvailable reports it wherever the x86 kernels are
    // compiled.
    return cpuHasAvx ? Kernel::avx : Kernel::sse2;
   #else
    return Kernel::scalar;
   #endif
}

void PolyphaseOversampler::setKernel (Kernel newKernel) noexcept
{
    // A kernel that can't run here is replaced by the fastest one that can, so this call never
    // selects AVX on a CPU without it. The filter history stays valid, because the kernels share
    // the state layout.
    kernel = isAvailable (newKernel) ? newKernel : fastest();
}

//==============================================================================
PolyphaseOversampler::PolyphaseOversampler (size_t newNumChannels, size_t factorExponent)
    : numChannels (newNumChannels)
{
    // Allows factors of 1, 2, 4 and 8. With the exponent 0 there are no stages, the latency isn't
    // added to, and the process functions only copy.
    jassert (numChannels > 0 && factorExponent <= 3);

    size_t order = 1;

    for (size_t n = 0; n < factorExponent; ++n)
    {
        // JUCE's maximum-quality stage settings, in float as it passes them: the first stage
        // is the steepest, each later one 10 dB less deep.
        const float widthUp = 0.10f * (n == 0 ? 0.5f : 1.0f);
        const float widthDown = 0.12f * (n == 0 ? 0.5f : 1.0f);
        const float stopbandUp = -90.0f + 10.0f * (float) n;
        const float stopbandDown = -75.0f + 10.0f * (float) n;

        const auto structureUp = Design::designIIRLowpassHalfBandPolyphaseAllpassMethod ((double) widthUp, (double) stopbandUp);
        const auto structureDown = Design::designIIRLowpassHalfBandPolyphaseAllpassMethod ((double) widthDown, (double) stopbandDown);

        // The delays of both directions are in samples at this stage's higher rate, and order,
        // doubled just before the division, converts them to the base rate. In the second stage
        // order is 4, so a sum of 6 samples would add 1.5.
        auto stageLatency = phaseDelayNearDC (structureUp);
        stageLatency += phaseDelayNearDC (structureDown);
        order *= 2;
        latency += stageLatency / (double) order;

        Stage stage;
        stage.up = makeCascade (structureUp, numChannels);
        stage.down = makeCascade (structureDown, numChannels);
        // Only the down cascades need this, one value per channel: going up, the delayed path's
        // output simply takes the later of the two output places.
        stage.down.delays.assign (numChannels, 0.0);
        stages.push_back (std::move (stage));
    }

    // Sized once here so that the process functions can fill them without allocating.
    inputPointers.resize (numChannels);
    outputPointers.resize (numChannels);
}

void PolyphaseOversampler::initProcessing (size_t maximumNumberOfSamplesBeforeOversampling)
{
    // Room for the highest rate: 512 samples through three stages need 512 << 3 = 4096 per
    // channel.
    ownBuffer.setSize ((int) numChannels, (int) (maximumNumberOfSamplesBeforeOversampling << stages.size()), false, true, false);
    useBuffer (maximumNumberOfSamplesBeforeOversampling, ownBuffer);
}

void PolyphaseOversampler::initProcessing (size_t maximumNumberOfSamplesBeforeOversampling, juce::AudioBuffer<double>& sharedBuffer)
{
    // Grown, never shrunk: another user of the buffer may need more than this one.
    const int neededChannels = juce::jmax (sharedBuffer.getNumChannels(), (int) numChannels);
    const int neededSamples = juce::jmax (sharedBuffer.getNumSamples(), (int) (maximumNumberOfSamplesBeforeOversampling << stages.size()));

    // Resized only when too small. Growing drops the contents and can move the samples, so a block
    // returned from this buffer earlier must not be used afterwards.
    if (neededChannels > sharedBuffer.getNumChannels() || neededSamples > sharedBuffer.getNumSamples())
        sharedBuffer.setSize (neededChannels, neededSamples, false, true, false);

    // Gives up the private memory, which a former call of the other overload may have sized.
    ownBuffer.setSize (0, 0);
    useBuffer (maximumNumberOfSamplesBeforeOversampling, sharedBuffer);
}

void PolyphaseOversampler::useBuffer (size_t maximumNumberOfSamplesBeforeOversampling, juce::AudioBuffer<double>& newBuffer)
{
    maximumNumSamples = maximumNumberOfSamplesBeforeOversampling;
    // Only the address is kept, so a shared buffer has to outlive its use here. Other users may
    // write to it before processSamplesUp or after processSamplesDown, but in between it carries
    // the oversampled signal.
    work = &newBuffer;
    isReady = true;
    // A new buffer starts from silence, with no history of the signal before it.
    reset();
}

void PolyphaseOversampler::snapStatesToZero() noexcept
{
    // Does for all stages at once what the snapStates argument does for one direction. The saved
    // delays are left out, as they are replaced with every sample and never feed back into
    // themselves.
    for (auto& stage : stages)
    {
        snapToZero (stage.up.states);
        snapToZero (stage.down.states);
    }
}

void PolyphaseOversampler::reset() noexcept
{
    // Clears the signal history only, and leaves coefficients, latency and buffers as they are.
    // The delays must go too, or the first output sample would still contain half of an old value.
    for (auto& stage : stages)
    {
        std::fill (stage.up.states.begin(), stage.up.states.end(), 0.0);
        std::fill (stage.down.states.begin(), stage.down.states.end(), 0.0);
        std::fill (stage.down.delays.begin(), stage.down.delays.end(), 0.0);
    }
}
//==============================================================================
juce::dsp::AudioBlock<double> PolyphaseOversampler::processSamplesUp (const juce::dsp::AudioBlock<const double>& inputBlock, bool snapStates) noexcept
{
    // Before initProcessing there is no work buffer, so the caller gets an empty block.
    if (! isReady)
        return {};

    jassert (inputBlock.getNumChannels() <= numChannels && inputBlock.getNumSamples() <= maximumNumSamples);
    // The assertion above is gone in release builds, so these limits keep the writes inside the
    // buffer, and channels or samples beyond them aren't processed.
    const int channels = (int) juce::jmin (inputBlock.getNumChannels(), numChannels);
    const int n = (int) juce::jmin (inputBlock.getNumSamples(), maximumNumSamples);
    const int numStages = (int) stages.size();
    const int total = n << numStages;

    // With no stages the input is still copied, so the caller edits the work buffer and not its
    // own input, and processSamplesDown finds the result where it expects it.
    if (numStages == 0)
    {
        for (int ch = 0; ch < channels; ++ch)
            work->copyFrom (ch, 0, inputBlock.getChannelPointer ((size_t) ch), n);
    }

    // Stage k writes its 2m samples to the end of the first `total`, its input being the m
    // samples it reads there: the writes stay behind the reads, so one buffer serves them all.
    for (int k = 0; k < numStages;)
    {
        // With 100 samples and two stages, total is 400. The first stage reads the input block and
        // writes 200 to 399, then the second reads those and writes 0 to 399, filling the range
        // exactly.
        const int m = n << k;

        for (int ch = 0; ch < channels; ++ch)
            inputPointers[(size_t) ch] = k == 0 ? inputBlock.getChannelPointer ((size_t) ch)
                                                : work->getReadPointer (ch, total - m);

        // A true result means both stages are done. A false one comes before any pointer or state
        // is touched, so the single stage below can go on with the input pointers already set.
        if (k + 1 < numStages && upTwoStages (stages[(size_t) k].up, stages[(size_t) k + 1].up, channels, m, total))
        {
            k += 2;
            continue;
        }

        for (int ch = 0; ch < channels; ++ch)
            outputPointers[(size_t) ch] = work->getWritePointer (ch, total - 2 * m);

        upStage (stages[(size_t) k].up, 0, channels, m);
        ++k;
    }

    // After the call, as JUCE's stages snap theirs; no stage reads another's states.
    if (snapStates)
        for (auto& stage : stages)
            snapToZero (stage.up.states);

    // Covers all numChannels channels even if the input had fewer, and those beyond the input were
    // not written by this call.
    return juce::dsp::AudioBlock<double> (*work).getSubsetChannelBlock (0, numChannels).getSubBlock (0, (size_t) total);
}

void PolyphaseOversampler::processSamplesDown (juce::dsp::AudioBlock<double>& outputBlock, bool snapStates) noexcept
{
    if (! isReady)
        return;

    jassert (outputBlock.getNumChannels() <= numChannels && outputBlock.getNumSamples() <= maximumNumSamples);
    const int channels = (int) juce::jmin (outputBlock.getNumChannels(), numChannels);
    // Counts samples at the base rate and has to match the processSamplesUp call before, because n
    // << numStages samples are read from the front of the work buffer.
    const int n = (int) juce::jmin (outputBlock.getNumSamples(), maximumNumSamples);
    const int numStages = (int) stages.size();

    if (numStages == 0)
    {
        for (int ch = 0; ch < channels; ++ch)
            juce::FloatVectorOperations::copy (outputBlock.getChannelPointer ((size_t) ch), work->getReadPointer (ch), n);
    }

    // Each stage halves the front of the buffer in place; the first stage writes the block.
    for (int k = numStages - 1; k >= 0;)
    {
        // Every stage finds its input at the start of the work buffer. Writing there too is
        // possible because a kernel reads at least two samples for each one it writes.
        for (int ch = 0; ch < channels; ++ch)
            inputPointers[(size_t) ch] = work->getReadPointer (ch);

        // Here k is the higher-rate stage of the two. With three stages and n = 100, stages 2 and
        // 1 are tried first, to leave 200 samples in the work buffer. If no kernel fits, stage 2
        // alone turns 800 into 400, and stages 1 and 0 are then tried straight into the output
        // block.
        if (k >= 1 && downTwoStages (stages[(size_t) k].down, stages[(size_t) k - 1].down, k == 1 ? &outputBlock : nullptr, channels, n << (k - 1)))
        {
            k -= 2;
            continue;
        }

        pointOutputsAt (k == 0 ? &outputBlock : nullptr, channels);
        downStage (stages[(size_t) k].down, 0, channels, n << k);
        --k;
    }

    if (snapStates)
        for (auto& stage : stages)
            snapToZero (stage.down.states);
}

void PolyphaseOversampler::pointOutputsAt (juce::dsp::AudioBlock<double>* block, int channels) noexcept
{
    // A null block means the work buffer's start, for results that a later stage still has to
    // read.
    for (int ch = 0; ch < channels; ++ch)
        outputPointers[(size_t) ch] = block != nullptr ? block->getChannelPointer ((size_t) ch) : work->getWritePointer (ch);
}

//==============================================================================
bool PolyphaseOversampler::upTwoStages (AllpassCascade& first, AllpassCascade& second, int channels, int m, int total) noexcept
{
   #if R958_OVERSAMPLER_X86
    const auto fusedKernel = upTwoStagesKernel (first.size(), second.size());

    // The fused kernel needs AVX, a full pair of channels and matching section counts. Leaving
    // before anything is changed lets the caller run the first stage alone.
    if (kernel != Kernel::avx || channels < 2 || fusedKernel == nullptr)
        return false;

    // The pair's final output starts here: 4 * m samples, ending at total. The middle rate never
    // reaches memory, as it passes between the stages in registers.
    for (int ch = 0; ch < channels; ++ch)
        outputPointers[(size_t) ch] = work->getWritePointer (ch, total - 4 * m);

    int ch = 0;

    for (; ch + 2 <= channels; ch += 2)
    {
        double* const s0[2] { first.statesOf (ch), first.statesOf (ch + 1) };
        double* const s1[2] { second.statesOf (ch), second.statesOf (ch + 1) };
        fusedKernel (first.coefficients.data(), s0, second.coefficients.data(), s1,
                     inputPointers.data() + ch, outputPointers.data() + ch, m);
    }

    if (ch < channels)
    {
        // The channel left over goes stage by stage, the middle rate where a lone stage puts it.
        outputPointers[(size_t) ch] = work->getWritePointer (ch, total - 2 * m);
        // The first stage writes 2 * m samples to the end of the range. The second must then read
        // exactly there, so both pointers are moved between the calls.
        upStage (first, ch, 1, m);
        inputPointers[(size_t) ch] = work->getReadPointer (ch, total - 2 * m);
        outputPointers[(size_t) ch] = work->getWritePointer (ch, total - 4 * m);
        upStage (second, ch, 1, 2 * m);
    }

    return true;
   #else
    juce::ignoreUnused (first, second, channels, m, total);
    return false;
   #endif
}

bool PolyphaseOversampler::downTwoStages (AllpassCascade& outer, AllpassCascade& inner, juce::dsp::AudioBlock<double>* target, int channels, int m) noexcept
{
   #if R958_OVERSAMPLER_X86
    const auto fusedKernel = downTwoStagesKernel (outer.size(), inner.size());

    if (kernel != Kernel::avx || channels < 2 || fusedKernel == nullptr)
        return false;

    // Set only once the fused path is certain. The target is the output block when the inner stage
    // is the last one, otherwise null for the work buffer.
    pointOutputsAt (target, channels);
    int ch = 0;

    for (; ch + 2 <= channels; ch += 2)
    {
        double* const sOuter[2] { outer.statesOf (ch), outer.statesOf (ch + 1) };
        double* const sInner[2] { inner.statesOf (ch), inner.statesOf (ch + 1) };
        // The kernel reads and writes two neighbouring delays from the given address, so the
        // offset of ch selects the pair's own.
        fusedKernel (outer.coefficients.data(), sOuter, outer.delays.data() + ch,
                     inner.coefficients.data(), sInner, inner.delays.data() + ch,
                     inputPointers.data() + ch, outputPointers.data() + ch, m);
    }

    if (ch < channels)
    {
        // The final destination is put aside while the outer stage writes its 2 * m samples to the
        // work buffer. The input pointer already points at the start of that buffer, so the inner
        // stage needs only its destination back.
        auto* const destination = outputPointers[(size_t) ch];
        outputPointers[(size_t) ch] = work->getWritePointer (ch);
        downStage (outer, ch, 1, 2 * m);
        outputPointers[(size_t) ch] = destination;
        downStage (inner, ch, 1, m);
    }

    return true;
   #else
    juce::ignoreUnused (outer, inner, target, channels, m);
    return false;
   #endif
}

//==============================================================================
void PolyphaseOversampler::upStage (AllpassCascade& cascade, int firstChannel, int count, int n) noexcept
{
    const int numSections = cascade.size();
    const auto* a = cascade.coefficients.data();
    const auto* const* in = inputPointers.data();
    auto* const* out = outputPointers.data();
    const int end = firstChannel + count;
    int ch = firstChannel;

   #if R958_OVERSAMPLER_X86
    // A cascade with more sections than the tables cover skips this part, and the scalar loop at
    // the end takes all its channels.
    if (kernel != Kernel::scalar && numSections <= maxTabledSections)
    {
        const auto index = (size_t) numSections - 1;
        const auto pairKernel = kernel == Kernel::avx ? kernelTables.upPairAvx[index] : kernelTables.upPairSse2[index];

        // Three channels starting at 0 run as the pair 0 and 1, then channel 2 alone. The SSE2
        // single kernel takes the odd channel under AVX too.
        for (; ch + 2 <= end; ch += 2)
        {
            double* const s[2] { cascade.statesOf (ch), cascade.statesOf (ch + 1) };
            pairKernel (a, s, in + ch, out + ch, n);
        }

        if (ch < end)
        {
            double* const s[1] { cascade.statesOf (ch) };
            kernelTables.upSingle[index] (a, s, in + ch, out + ch, n);
            ++ch;
        }
    }
   #endif

    // Has work left only with the scalar kernel or an untabled section count, since the code above
    // otherwise brings ch to end.
    for (; ch < end; ++ch)
        upScalar (a, numSections, cascade.numDirect, cascade.statesOf (ch), in[ch], out[ch], n);
}

void PolyphaseOversampler::downStage (AllpassCascade& cascade, int firstChannel, int count, int n) noexcept
{
    const int numSections = cascade.size();
    const auto* a = cascade.coefficients.data();
    const auto* const* in = inputPointers.data();
    auto* const* out = outputPointers.data();
    const int end = firstChannel + count;
    int ch = firstChannel;

   #if R958_OVERSAMPLER_X86
    // Same choice as in upStage, but from the tables of the down kernels, which also take the
    // saved delays.
    if (kernel != Kernel::scalar && numSections <= maxTabledSections)
    {
        const auto index = (size_t) numSections - 1;
        const auto pairKernel = kernel == Kernel::avx ? kernelTables.downPairAvx[index] : kernelTables.downPairSse2[index];

        for (; ch + 2 <= end; ch += 2)
        {
            double* const s[2] { cascade.statesOf (ch), cascade.statesOf (ch + 1) };
            // The delays are offset by ch like the sample pointers, because the kernel indexes
            // them from 0 for the first channel of its pair.
            pairKernel (a, s, cascade.delays.data() + ch, in + ch, out + ch, n);
        }

        if (ch < end)
        {
            double* const s[1] { cascade.statesOf (ch) };
            kernelTables.downSingle[index] (a, s, cascade.delays.data() + ch, in + ch, out + ch, n);
            ++ch;
        }
    }
   #endif

    // The delay is passed by reference, so the scalar kernel updates the cascade's own entry for
    // the next block.
    for (; ch < end; ++ch)
        downScalar (a, numSections, cascade.numDirect, cascade.statesOf (ch), cascade.delays[(size_t) ch], in[ch], out[ch], n);
}
