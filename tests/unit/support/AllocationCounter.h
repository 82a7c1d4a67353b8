#pragma once

#include <cstddef>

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
