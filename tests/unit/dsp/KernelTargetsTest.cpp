/*
 * Compares what the kernel classes report as available, and what a default SubProcessor::Kernels
 * selects, with the build setting R958_X86_KERNELS. The SSE2 answers must equal that setting and
 * the scalar paths must exist in either case. The checks on the chosen kernels then differ between
 * the two kinds of build.
 */
#include <gtest/gtest.h>

#include "engine/SubProcessor.h"
#include "engine/analysis/ResponseFFT.h"
#include "engine/dsp/KernelTargets.h"

// A build without the x86 kernels (or for another CPU) must offer the scalar paths alone and
// choose them; an x86 build always has SSE2, so its kernels are there.
TEST (KernelTargets, TheBuildOffersTheKernelsItWasBuiltWith)
{
    using OS = PolyphaseOversampler::Kernel;
    using Clip = R_317::SoftClipKernel;
    using Sine = sinekernels::Kernel;
    using FFT = ResponseFFT::Kernel;
    // Used in an expression and not in an #if, the macro must be defined as a number; if it were
    // undefined, compilation would stop here.
    constexpr bool x86 = R958_X86_KERNELS != 0;

    EXPECT_EQ (PolyphaseOversampler::isAvailable (OS::sse2), x86);
    EXPECT_EQ (R_317::isAvailable (Clip::sse2), x86);
    EXPECT_EQ (sinekernels::isAvailable (Sine::sse2), x86);
    EXPECT_EQ (ResponseFFT::isAvailable (FFT::sse2), x86);

    for (bool scalarAvailable : { PolyphaseOversampler::isAvailable (OS::scalar), R_317::isAvailable (Clip::scalar),
                                  sinekernels::isAvailable (Sine::scalar), ResponseFFT::isAvailable (FFT::scalar) })
        EXPECT_TRUE (scalarAvailable);

    const SubProcessor::Kernels fastest;

    if (! x86)
    {
        const auto scalar = SubProcessor::Kernels::scalar();
        EXPECT_EQ (fastest.oversampler, scalar.oversampler);
        EXPECT_EQ (fastest.vectorCascade, scalar.vectorCascade);
        EXPECT_EQ (fastest.sines, scalar.sines);
        EXPECT_EQ (fastest.softClip, scalar.softClip);
        EXPECT_EQ (ResponseFFT::fastest(), FFT::scalar);
        EXPECT_FALSE (MonoSectionCascade::isVectorAvailable());
        EXPECT_FALSE (PolyphaseOversampler::isAvailable (OS::avx) || R_317::isAvailable (Clip::avx2)
                      || sinekernels::isAvailable (Sine::avx2) || sinekernels::isAvailable (Sine::avx2Fma)
                      || ResponseFFT::isAvailable (FFT::avx));
    }
    else
    {
        // Which faster kernel is chosen can depend on the CPU, so an x86 build is only required to
        // pick something other than scalar.
        EXPECT_NE (fastest.oversampler, OS::scalar);
        EXPECT_NE (fastest.softClip, Clip::scalar);
        EXPECT_NE (fastest.sines, Sine::scalar);
    }
}
