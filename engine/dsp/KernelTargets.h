#pragma once

/** Whether the hand-written x86 kernels are built: on x86 with SSE2, unless the build asks for the
    portable scalar paths only (R958_SCALAR_KERNELS_ONLY, set by the CMake option
    R958_X86_KERNELS=OFF), as any other CPU gets them. Every kernel file decides by this alone. */
#if ! defined (R958_SCALAR_KERNELS_ONLY) && defined (__SSE2__) && (defined (__x86_64__) || defined (__i386__))
 #include <immintrin.h>
 #define R958_X86_KERNELS 1
#else
 #define R958_X86_KERNELS 0
#endif
