#pragma once

#include <cstddef>

// ThreadSanitizer's runtime defines the global allocation functions itself, so they cannot be
// replaced there; the counter is then unavailable and tests that need it skip.
#if defined(__SANITIZE_THREAD__)
 #define R958_ALLOCATION_COUNTER_AVAILABLE 0
#elif defined(__has_feature)
 #if __has_feature(thread_sanitizer)
  #define R958_ALLOCATION_COUNTER_AVAILABLE 0
 #endif
#endif
#ifndef R958_ALLOCATION_COUNTER_AVAILABLE
 #define R958_ALLOCATION_COUNTER_AVAILABLE 1
#endif

/** Counts heap allocations made on the calling thread while a ScopedAllocationCount lives.
    The replaced global operator new / delete always allocate through malloc; they only count when
    the thread has armed them, so other tests and other threads are unaffected. */
namespace allocation_counter
{
    class ScopedAllocationCount
    {
    public:
        ScopedAllocationCount() noexcept;
        ~ScopedAllocationCount();

        /** Allocations on this thread since construction. */
        std::size_t count() const noexcept;

        ScopedAllocationCount (const ScopedAllocationCount&) = delete;
        ScopedAllocationCount& operator= (const ScopedAllocationCount&) = delete;

    private:
        std::size_t start;
        bool wasArmed;
    };
}
