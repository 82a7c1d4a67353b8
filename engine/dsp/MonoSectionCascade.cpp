/*
 * Runs up to sixteen second-order sections in series over one channel, with an AVX2 kernel or a
 * scalar loop giving the same bits. add copies coefficients and state into lanes and remembers
 * where the state came from; process runs the lanes and writes the states back to those owners.
 * For the kernel, process shifts the sections into the top lanes of a Wavefront and picks
 * runWavefront by vector count. That function steps through a filling, a full and a draining
 * phase. The owners' state arrays must therefore stay in place from add until the last process.
 */
#include "MonoSectionCascade.h"

#include "KernelTargets.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace
{
#if R958_X86_KERNELS
    // The kernel functions are compiled for AVX2 by attribute, whatever the build's general
    // target, so they may be called only when this is true.
    const bool cpuHasAvx2 = [] { __builtin_cpu_init(); return __builtin_cpu_supports ("avx2") != 0; }();

    // A blend mask, not a number: blendv and movemask look at the sign bit of each lane. Copying
    // the bytes sets the pattern without any numeric conversion.
    double allBitsSet() noexcept
    {
        double d;
        const auto bits = ~0ull;
        std::memcpy (&d, &bits, sizeof d);
        return d;
    }

    /** Sections in lanes, the last one in the top lane of the last vector, so that the output
        comes from a fixed lane; the lanes before the first section stay idle. */
    struct alignas (32) Wavefront
    {
        // Sixteen doubles take 128 bytes, so each array begins on a 32-byte boundary, as the
        // aligned loads require.
        std::array<double, MonoSectionCascade::maxSections> b0 {}, b1 {}, b2 {}, a1 {}, a2 {}, z1 {}, z2 {}, matched {};
        // Step at which each lane takes its first sample; idle lanes never start.
        std::array<double, MonoSectionCascade::maxSections> start {};
    };

    /** The sections' state in registers; coefficients and lane data are read from the wavefront
        (in the first-level cache) so that the registers hold the recursions. */
    template <size_t V>
    struct WavefrontState
    {
        __m256d z1[V], z2[V], y[V];
    };

    // Lanes whose sections are all of one form skip the other form's sum and the blend.
    enum class Forms { juceOnly, matchedOnly, mixed };

    // Advances all lanes by one step. The masked form is for steps at which some sections have no
    // sample yet or have finished; the unmasked form saves the comparisons when all sections are
    // busy.
    template <size_t V, bool masked>
    __attribute__ ((target ("avx2"), always_inline)) inline void wavefrontStep (const Wavefront& w, const Forms (&forms)[V], WavefrontState<V>& st,
                                                                                __m256d inputLane, double input, size_t t, size_t numSamples) noexcept
    {
        const auto in = _mm256_set1_pd (input);
        __m256d x[V], rotated[V];

        // Each lane takes the previous step's output of the lane below it.
        for (size_t v = 0; v < V; ++v)
            rotated[v] = _mm256_permute4x64_pd (st.y[v], 0x93); // lanes 3 0 1 2

        // The entry lane takes the new sample instead of its lower neighbour, so nothing computed
        // in the idle lanes below it reaches a section.
        x[0] = _mm256_blendv_pd (rotated[0], in, inputLane);

        for (size_t v = 1; v < V; ++v)
            x[v] = _mm256_blend_pd (rotated[v], rotated[v - 1], 0x1);

        for (size_t v = 0; v < V; ++v)
        {
            // Multiply and add stay separate, because a fused operation rounds once and would
            // change the bits.
            const auto out = _mm256_add_pd (_mm256_mul_pd (x[v], _mm256_load_pd (&w.b0[v * 4])), st.z1[v]);
            const auto xb1 = _mm256_mul_pd (x[v], _mm256_load_pd (&w.b1[v * 4]));
            const auto ya1 = _mm256_mul_pd (out, _mm256_load_pd (&w.a1[v * 4]));
            __m256d newZ1;

            // The two forms add the same three terms in different order, which rounds differently;
            // each lane must follow its own section's order.
            if (forms[v] == Forms::juceOnly)
                newZ1 = _mm256_add_pd (_mm256_sub_pd (xb1, ya1), st.z2[v]);
            else if (forms[v] == Forms::matchedOnly)
                newZ1 = _mm256_sub_pd (_mm256_add_pd (xb1, st.z2[v]), ya1);
            else
                newZ1 = _mm256_blendv_pd (_mm256_add_pd (_mm256_sub_pd (xb1, ya1), st.z2[v]),
                                          _mm256_sub_pd (_mm256_add_pd (xb1, st.z2[v]), ya1),
                                          _mm256_load_pd (&w.matched[v * 4]));

            const auto newZ2 = _mm256_sub_pd (_mm256_mul_pd (x[v], _mm256_load_pd (&w.b2[v * 4])),
                                              _mm256_mul_pd (out, _mm256_load_pd (&w.a2[v * 4])));

            if constexpr (masked)
            {
                // A lane is active while start <= t < start + numSamples.
                const auto start = _mm256_load_pd (&w.start[v * 4]);
                // For section 2 and 4 samples, start is 2 and the lane is active at steps 2 to 5.
                // Outside that span the lane computes on stale input, so its states must hold.
                const auto active = _mm256_and_pd (_mm256_cmp_pd (start, _mm256_set1_pd ((double) t), _CMP_LE_OQ),
                                                   _mm256_cmp_pd (start, _mm256_set1_pd ((double) t - (double) numSamples), _CMP_GT_OQ));
                st.z1[v] = _mm256_blendv_pd (st.z1[v], newZ1, active);
                st.z2[v] = _mm256_blendv_pd (st.z2[v], newZ2, active);
            }
            else
            {
                st.z1[v] = newZ1;
                st.z2[v] = newZ2;
            }

            // Stored even for inactive lanes: a neighbour uses this value only one step later,
            // when it is active exactly if this lane was active now.
            st.y[v] = out;
        }
    }

    __attribute__ ((target ("avx2"), always_inline)) inline void storeTopLane (double* destination, __m256d v) noexcept
    {
        // The high double of the upper half is lane 3, where the last section sits.
        _mm_storeh_pd (destination, _mm256_extractf128_pd (v, 1));
    }

    // Works in place: step t reads data[t] before writing data[t - depth], so no input is
    // overwritten before it is read.
    template <size_t V>
    __attribute__ ((target ("avx2"))) void runWavefront (Wavefront& w, int firstLane, double* data, std::size_t numSamples) noexcept
    {
        WavefrontState<V> st;
        Forms forms[V];

        for (size_t v = 0; v < V; ++v)
        {
            st.z1[v] = _mm256_load_pd (&w.z1[v * 4]);
            st.z2[v] = _mm256_load_pd (&w.z2[v * 4]);
            st.y[v] = _mm256_setzero_pd();

            const auto matchedLanes = _mm256_movemask_pd (_mm256_load_pd (&w.matched[v * 4]));
            // Idle lanes count as not matched, so three matchedPeak sections give mask 0xe and
            // take the mixed path.
            forms[v] = matchedLanes == 0 ? Forms::juceOnly : (matchedLanes == 0xf ? Forms::matchedOnly : Forms::mixed);
        }

        // The input enters at the first section's lane (in vector 0).
        const __m256d inputLane = _mm256_castsi256_pd (_mm256_cmpeq_epi64 (_mm256_set_epi64x (3, 2, 1, 0), _mm256_set1_epi64x (firstLane)));

        // Six sections fill two vectors from lane 2, so depth is 8 - 2 - 1 = 5, one step per
        // section after the first.
        const auto depth = (V * 4 - (size_t) firstLane) - 1;   // steps before the first output
        const auto lastStep = numSamples + depth;               // exclusive

        // While the wavefront fills, while every lane works, and while it drains.
        const auto fullFrom = std::min (depth, numSamples), fullTo = numSamples;
        size_t t = 0;

        for (; t < fullFrom; ++t)
        {
            wavefrontStep<V, true> (w, forms, st, inputLane, data[t], t, numSamples);

            if (t >= depth)
                storeTopLane (data + (t - depth), st.y[V - 1]);
        }

        for (; t < fullTo; ++t)
        {
            wavefrontStep<V, false> (w, forms, st, inputLane, data[t], t, numSamples);
            storeTopLane (data + (t - depth), st.y[V - 1]);
        }

        for (; t < lastStep; ++t)
        {
            wavefrontStep<V, true> (w, forms, st, inputLane, t < numSamples ? data[t] : 0.0, t, numSamples);

            // In a block shorter than depth, draining begins before the first output is ready;
            // without the test the unsigned index would wrap.
            if (t >= depth)
                storeTopLane (data + (t - depth), st.y[V - 1]);
        }

        for (size_t v = 0; v < V; ++v)
        {
            _mm256_store_pd (&w.z1[v * 4], st.z1[v]);
            _mm256_store_pd (&w.z2[v * 4], st.z2[v]);
        }
    }
#else
    // Without the kernels the flag is constantly false, so setVectorised(true) has no effect.
    const bool cpuHasAvx2 = false;
#endif
}

bool MonoSectionCascade::isVectorAvailable() noexcept
{
    return cpuHasAvx2;
}

MonoSectionCascade::MonoSectionCascade() noexcept
    : vectorised (cpuHasAvx2)
{
}

void MonoSectionCascade::setVectorised (bool shouldBeVectorised) noexcept
{
    // A request cannot switch the kernel on where the CPU lacks it.
    vectorised = shouldBeVectorised && cpuHasAvx2;
}

// The state is read here and its address kept. Later changes by the owner are not seen, and the
// next process overwrites them; clear and add again to pick them up.
bool MonoSectionCascade::add (Form form, const std::array<double, 5>& coefficients, std::array<double, 2>& state) noexcept
{
    if (numSections == maxSections)
        return false;

    const auto j = numSections;
    lanes.b0[j] = coefficients[0];
    lanes.b1[j] = coefficients[1];
    lanes.b2[j] = coefficients[2];
    lanes.a1[j] = coefficients[3];
    lanes.a2[j] = coefficients[4];
    lanes.z1[j] = state[0];
    lanes.z2[j] = state[1];
    matchedForm[j] = form == Form::matchedPeak;
    owners[j] = &state;
    ++numSections;
    return true;
}

void MonoSectionCascade::process (double* data, std::size_t numSamples) noexcept
{
    const auto n = numSections;

   #if R958_X86_KERNELS
    if (numSamples > 0 && n > 0 && vectorised)
    {
        // Rounds up to whole vectors: 6 sections need 2, leaving lanes 0 and 1 idle and the first
        // section in lane 2.
        const auto numVectors = (int) (n + 3) / 4;
        const auto firstLane = numVectors * 4 - (int) n;
        Wavefront w;

        // Idle lanes keep this start, which no step reaches.
        for (size_t lane = 0; lane < (size_t) numVectors * 4; ++lane)
            w.start[lane] = std::numeric_limits<double>::max();

        for (size_t j = 0; j < n; ++j)
        {
            const auto lane = (size_t) firstLane + j;
            w.b0[lane] = lanes.b0[j];
            w.b1[lane] = lanes.b1[j];
            w.b2[lane] = lanes.b2[j];
            w.a1[lane] = lanes.a1[j];
            w.a2[lane] = lanes.a2[j];
            w.z1[lane] = lanes.z1[j];
            w.z2[lane] = lanes.z2[j];
            w.matched[lane] = matchedForm[j] ? allBitsSet() : 0.0;
            // Section j gets its first sample j steps after section 0, once that sample has passed
            // through the sections before it.
            w.start[lane] = (double) j;
        }

        // The vector count is a template argument, so each size gets its own fixed-length loops.
        // At most 16 sections means at most 4 vectors, the default case.
        switch (numVectors)
        {
            case 1:  runWavefront<1> (w, firstLane, data, numSamples); break;
            case 2:  runWavefront<2> (w, firstLane, data, numSamples); break;
            case 3:  runWavefront<3> (w, firstLane, data, numSamples); break;
            default: runWavefront<4> (w, firstLane, data, numSamples); break;
        }

        for (size_t j = 0; j < n; ++j)
        {
            lanes.z1[j] = w.z1[(size_t) firstLane + j];
            lanes.z2[j] = w.z2[(size_t) firstLane + j];
        }
    }
    else
   #endif
    {
        processScalar (data, numSamples);
    }

    // Both paths leave their final states in lanes, so one loop serves both.
    for (size_t j = 0; j < n; ++j)
        *owners[j] = { lanes.z1[j], lanes.z2[j] };
}

void MonoSectionCascade::processScalar (double* data, std::size_t numSamples) noexcept
{
    const auto n = numSections;
    auto& s = lanes;

    for (std::size_t i = 0; i < numSamples; ++i)
    {
        auto x = data[i];

        for (std::size_t j = 0; j < n; ++j)
        {
            const auto y = x * s.b0[j] + s.z1[j];

            // Multiplication commutes bit for bit; the additions of the middle line do not.
            if (matchedForm[j])
                s.z1[j] = x * s.b1[j] + s.z2[j] - y * s.a1[j];
            else
                s.z1[j] = x * s.b1[j] - y * s.a1[j] + s.z2[j];

            // Must follow the z1 update, which needs the old z2.
            s.z2[j] = x * s.b2[j] - y * s.a2[j];
            x = y;
        }

        data[i] = x;
    }
}
