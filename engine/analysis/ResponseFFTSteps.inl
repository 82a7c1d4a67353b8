// ResponseFFT's passes, written once for every width. ResponseFFT.cpp includes this file once per
// instruction set, in a namespace of its own, with R958_FFT_TARGET set to that set's function
// attribute: the compilers only inline a target's intrinsics into functions of the same target.
//
// Points are held W at a time in the output buffer: a group of W consecutive points takes the
// same 2 W floats as interleaved, W real parts followed by W imaginary parts. The last pass
// interleaves each group in place. With W = 1 the two layouts are the same.

template <typename Ops>
struct Steps
{
    using V = typename Ops::V;
    static constexpr int W = Ops::width;

    // x * w as std::complex<float> computes it for finite values: (ac - bd, ad + bc).
    R958_FFT_TARGET static inline void multiply (V& re, V& im, V wr, V wi) noexcept
    {
        const V r = Ops::sub (Ops::mul (re, wr), Ops::mul (im, wi));
        im = Ops::add (Ops::mul (re, wi), Ops::mul (im, wr));
        re = r;
    }

    // JUCE's butterfly2 for one k: s = x1 w; x1 = x0 - s; x0 += s.
    R958_FFT_TARGET static inline void radix2 (V& r0, V& i0, V& r1, V& i1, V wr, V wi) noexcept
    {
        V sr = r1, si = i1;
        multiply (sr, si, wr, wi);
        r1 = Ops::sub (r0, sr);
        i1 = Ops::sub (i0, si);
        r0 = Ops::add (r0, sr);
        i0 = Ops::add (i0, si);
    }

    // JUCE's forward butterfly4 for one k, with its temporaries s0 to s5.
    R958_FFT_TARGET static inline void radix4 (V& r0, V& i0, V& r1, V& i1, V& r2, V& i2, V& r3, V& i3,
                                               const V* w) noexcept
    {
        V s0r = r1, s0i = i1, s1r = r2, s1i = i2, s2r = r3, s2i = i3;
        multiply (s0r, s0i, w[0], w[1]);
        multiply (s1r, s1i, w[2], w[3]);
        multiply (s2r, s2i, w[4], w[5]);

        const V s3r = Ops::add (s0r, s2r), s3i = Ops::add (s0i, s2i);
        const V s4r = Ops::sub (s0r, s2r), s4i = Ops::sub (s0i, s2i);
        const V s5r = Ops::sub (r0, s1r), s5i = Ops::sub (i0, s1i);
        const V tr = Ops::add (r0, s1r), ti = Ops::add (i0, s1i);

        r2 = Ops::sub (tr, s3r);
        i2 = Ops::sub (ti, s3i);
        r0 = Ops::add (tr, s3r);
        i0 = Ops::add (ti, s3i);
        r1 = Ops::add (s5r, s4i);
        i1 = Ops::sub (s5i, s4r);
        r3 = Ops::sub (s5r, s4i);
        i3 = Ops::add (s5i, s4r);
    }

    struct ComplexInput
    {
        const float* points;

        R958_FFT_TARGET inline void load (int first, V& re, V& im) const noexcept { Ops::loadComplex (points + 2 * first, re, im); }
    };

    struct RealInput
    {
        const double* samples;

        R958_FFT_TARGET inline void load (int first, V& re, V& im) const noexcept { Ops::loadReal (samples + first, re, im); }
    };

    // Twiddle t (1 to radix - 1) of butterfly k of a pass, to every lane.
    R958_FFT_TARGET static inline void broadcastTwiddle (const ResponseFFT::Plan::Pass& pass, int t, int k, V& wr, V& wi) noexcept
    {
        const float* w = pass.twiddles + 2 * (t - 1) * pass.length;
        wr = Ops::broadcast (w[k]);
        wi = Ops::broadcast (w[pass.length + k]);
    }

    // The passes shorter than B (those with fewer than W butterflies per block) run on blocks of
    // B points held in registers, W blocks side by side: lane j holds the block of residue
    // r0 + j, whose inputs are r0 + j + R m for m = 0 to B - 1 (R = size / B), so each of its B
    // loads reads W consecutive inputs. A transpose then gives each block's points as groups.
    template <int B, typename Input>
    R958_FFT_TARGET static void firstPasses (const ResponseFFT::Plan& plan, Input input, float* data) noexcept
    {
        static_assert (B >= W && B <= 16);
        constexpr auto inputOfPoint = ResponseFFT::Plan::blockInputOrder<B>();

        const int residues = plan.size / B;
        const int numOuter = plan.numPasses - ResponseFFT::Plan::innerPassCount (B);
        int laneOffset[(size_t) W];

        for (int j = 0; j < W; ++j)
            laneOffset[j] = plan.positionOfResidue (j, numOuter);

        for (int r0 = 0; r0 < residues; r0 += W)
        {
            V re[(size_t) B], im[(size_t) B];

            for (int p = 0; p < B; ++p)
                input.load (r0 + residues * inputOfPoint[(size_t) p], re[p], im[p]);

            // Innermost first, as the recursion finishes them.
            int passIndex = plan.numPasses - 1;
            int length = 1;

            if constexpr (ResponseFFT::Plan::startsWithRadix2 (B))
            {
                V wr, wi;
                broadcastTwiddle (plan.passes[passIndex], 1, 0, wr, wi);

                for (int o = 0; o < B; o += 2)
                    radix2 (re[o], im[o], re[o + 1], im[o + 1], wr, wi);

                --passIndex;
                length = 2;
            }

            for (; length < B; length *= 4, --passIndex)
            {
                const auto& pass = plan.passes[passIndex];

                for (int k = 0; k < length; ++k)
                {
                    V w[6];

                    for (int t = 1; t < 4; ++t)
                        broadcastTwiddle (pass, t, k, w[2 * t - 2], w[2 * t - 1]);

                    for (int o = 0; o < B; o += 4 * length)
                    {
                        const int a = o + k, b = a + length, c = b + length, d = c + length;
                        radix4 (re[a], im[a], re[b], im[b], re[c], im[c], re[d], im[d], w);
                    }
                }
            }

            const int base = plan.positionOfResidue (r0, numOuter);

            for (int g = 0; g < B; g += W)
            {
                Ops::transpose (re + g);
                Ops::transpose (im + g);

                for (int j = 0; j < W; ++j)
                {
                    float* group = data + 2 * (base + laneOffset[j] + g);
                    Ops::store (group, re[g + j]);
                    Ops::store (group + W, im[g + j]);
                }
            }
        }
    }

    // A pass with W or more butterflies per block: W butterflies at a time.
    template <bool last>
    R958_FFT_TARGET static void radix4Pass (const ResponseFFT::Plan::Pass& pass, int size, float* data, V& sum) noexcept
    {
        const int length = pass.length;
        const float* tw = pass.twiddles;

        for (int o = 0; o < size; o += 4 * length)
        {
            for (int k = 0; k < length; k += W)
            {
                float* p0 = data + 2 * (o + k);
                float* p1 = p0 + 2 * length;
                float* p2 = p1 + 2 * length;
                float* p3 = p2 + 2 * length;

                V r0 = Ops::load (p0), i0 = Ops::load (p0 + W);
                V r1 = Ops::load (p1), i1 = Ops::load (p1 + W);
                V r2 = Ops::load (p2), i2 = Ops::load (p2 + W);
                V r3 = Ops::load (p3), i3 = Ops::load (p3 + W);

                const V w[6] = { Ops::load (tw + k), Ops::load (tw + length + k),
                                 Ops::load (tw + 2 * length + k), Ops::load (tw + 3 * length + k),
                                 Ops::load (tw + 4 * length + k), Ops::load (tw + 5 * length + k) };

                radix4 (r0, i0, r1, i1, r2, i2, r3, i3, w);

                if constexpr (last)
                {
                    Ops::storeInterleaved (p0, r0, i0);
                    Ops::storeInterleaved (p1, r1, i1);
                    Ops::storeInterleaved (p2, r2, i2);
                    Ops::storeInterleaved (p3, r3, i3);
                    sum = Ops::add (sum, Ops::add (Ops::add (Ops::add (r0, i0), Ops::add (r1, i1)),
                                                   Ops::add (Ops::add (r2, i2), Ops::add (r3, i3))));
                }
                else
                {
                    Ops::store (p0, r0); Ops::store (p0 + W, i0);
                    Ops::store (p1, r1); Ops::store (p1 + W, i1);
                    Ops::store (p2, r2); Ops::store (p2 + W, i2);
                    Ops::store (p3, r3); Ops::store (p3 + W, i3);
                }
            }
        }
    }

    // Radix 2 only ever has one butterfly per block: a wide pass only when W = 1.
    template <bool last>
    R958_FFT_TARGET static void radix2Pass (const ResponseFFT::Plan::Pass& pass, int size, float* data, V& sum) noexcept
    {
        static_assert (W == 1);
        const V wr = pass.twiddles[0], wi = pass.twiddles[1];

        for (int o = 0; o < size; o += 2)
        {
            float* p0 = data + 2 * o;
            V r0 = p0[0], i0 = p0[1], r1 = p0[2], i1 = p0[3];
            radix2 (r0, i0, r1, i1, wr, wi);
            p0[0] = r0; p0[1] = i0; p0[2] = r1; p0[3] = i1;

            if constexpr (last)
                sum = sum + ((r0 + i0) + (r1 + i1));
        }
    }

    // False where an output is not finite (or the outputs' sum overflowed).
    template <typename Input>
    R958_FFT_TARGET static bool run (const ResponseFFT::Plan& plan, Input input, float* data) noexcept
    {
        constexpr int narrowBlock = W;
        constexpr int wideBlock = W == 1 ? 1 : 2 * W;
        const int block = plan.blockSizeFor (W);

        if (block == narrowBlock)
            firstPasses<narrowBlock> (plan, input, data);
        else
            firstPasses<wideBlock> (plan, input, data);

        V sum = Ops::broadcast (0.0f);
        const int numOuter = plan.numPasses - ResponseFFT::Plan::innerPassCount (block);

        for (int i = numOuter - 1; i >= 0; --i)
        {
            const auto& pass = plan.passes[i];

            if constexpr (W == 1)
            {
                if (pass.radix == 2)
                {
                    if (i == 0)
                        radix2Pass<true> (pass, plan.size, data, sum);
                    else
                        radix2Pass<false> (pass, plan.size, data, sum);

                    continue;
                }
            }

            if (i == 0)
                radix4Pass<true> (pass, plan.size, data, sum);
            else
                radix4Pass<false> (pass, plan.size, data, sum);
        }

        return Ops::allFinite (sum);
    }
};
