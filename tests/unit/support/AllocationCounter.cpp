/*
 * Counts heap allocations per thread. The replaced operator new forms go through two helpers built
 * on malloc and posix_memalign, which raise a thread-local counter while the thread is armed; the
 * operator delete forms hand the memory to free. ScopedAllocationCount arms the thread and reports
 * how far the counter has moved since, so an object has to be used and destroyed on the thread
 * that built it.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

// Replaces the global allocation functions for the whole test program. They behave like the
// standard ones and count only on a thread that a ScopedAllocationCount has armed.

namespace
{
    thread_local bool armed = false;
    thread_local std::size_t allocations = 0;

    void* allocate (std::size_t size) noexcept
    {
        if (armed)
            ++allocations;

        // malloc may return null for a size of 0, which orThrow would take for exhausted memory,
        // so an empty request asks for 1 byte.
        return std::malloc (size == 0 ? 1 : size);
    }

    void* allocateAligned (std::size_t size, std::align_val_t alignment) noexcept
    {
        if (armed)
            ++allocations;

        auto a = static_cast<std::size_t> (alignment);

        // posix_memalign accepts no alignment below the size of a pointer: with 8-byte pointers, a
        // request for 4 is raised to 8.
        if (a < sizeof (void*))
            a = sizeof (void*);

        void* p = nullptr;
        return posix_memalign (&p, a, size == 0 ? a : size) == 0 ? p : nullptr;
    }

    void* orThrow (void* p)
    {
        if (p == nullptr)
            throw std::bad_alloc();

        return p;
    }
}

namespace allocation_counter
{
    // The counter is never reset, which lets scopes nest: if the outer starts at 0 and the inner
    // after 3 allocations, 2 more give 2 for the inner and 5 for the outer.
    ScopedAllocationCount::ScopedAllocationCount() noexcept
        : start (allocations),
          wasArmed (armed)
    {
        armed = true;
    }

    ScopedAllocationCount::~ScopedAllocationCount()
    {
        // Restoring the earlier state, not false, keeps an outer scope counting.
        armed = wasArmed;
    }

    std::size_t ScopedAllocationCount::count() const noexcept
    {
        return allocations - start;
    }
}

#if R958_ALLOCATION_COUNTER_AVAILABLE
void* operator new (std::size_t size)                                          { return orThrow (allocate (size)); }
void* operator new[] (std::size_t size)                                        { return orThrow (allocate (size)); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept          { return allocate (size); }
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept        { return allocate (size); }
void* operator new (std::size_t size, std::align_val_t a)                      { return orThrow (allocateAligned (size, a)); }
void* operator new[] (std::size_t size, std::align_val_t a)                    { return orThrow (allocateAligned (size, a)); }
void* operator new (std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept   { return allocateAligned (size, a); }
void* operator new[] (std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept { return allocateAligned (size, a); }

// free takes memory from malloc and posix_memalign alike, so size and alignment can be ignored.
void operator delete (void* p) noexcept                                        { std::free (p); }
void operator delete[] (void* p) noexcept                                      { std::free (p); }
void operator delete (void* p, std::size_t) noexcept                           { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept                         { std::free (p); }
void operator delete (void* p, const std::nothrow_t&) noexcept                 { std::free (p); }
void operator delete[] (void* p, const std::nothrow_t&) noexcept               { std::free (p); }
void operator delete (void* p, std::align_val_t) noexcept                      { std::free (p); }
void operator delete[] (void* p, std::align_val_t) noexcept                    { std::free (p); }
void operator delete (void* p, std::size_t, std::align_val_t) noexcept         { std::free (p); }
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept       { std::free (p); }
void operator delete (void* p, std::align_val_t, const std::nothrow_t&) noexcept   { std::free (p); }
void operator delete[] (void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free (p); }
#endif
