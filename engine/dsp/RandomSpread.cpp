/*
 * Scales an integer draw into a fraction of x, with the draw's source picked by process-wide
 * atomics. An override object swaps those atomics in its constructor and puts the saved values
 * back in its destructor, so overrides must end in reverse order of creation. Threads holding a
 * seeded generator notice a swap through the generation counter.
 */
#include "RandomSpread.h"

#include <atomic>

namespace
{
    // 0: each thread's own randomly seeded generator; otherwise 1 + ScopedRandomSpreadSource::Kind.
    std::atomic<int> sourceKind { 0 };
    std::atomic<juce::int64> sourceSeed { 0 };
    // Bumped by every seeded override, so that each thread re-seeds at its next draw.
    std::atomic<juce::uint32> seedGeneration { 0 };

    int drawSeeded()
    {
        struct SeededGenerator
        {
            juce::Random random { 0 };
            juce::uint32 generation = 0;
        };

        thread_local SeededGenerator generator;
        const auto generation = seedGeneration.load (std::memory_order_acquire);

        if (generator.generation != generation)
        {
            // The acquire load above pairs with the bump that follows the seed's store, so a
            // relaxed read suffices here.
            generator.random.setSeed (sourceSeed.load (std::memory_order_relaxed));
            generator.generation = generation;
        }

        return generator.random.nextInt (10000);
    }

    int draw()
    {
        switch (sourceKind.load (std::memory_order_relaxed))
        {
            case 0:
            {
                thread_local juce::Random random;
                return random.nextInt (10000);
            }
            case 1 + (int) ScopedRandomSpreadSource::Kind::zero:    return 0;
            case 1 + (int) ScopedRandomSpreadSource::Kind::maximal: return randomSpreadMaximumDraw;
            default:                                                 return drawSeeded();
        }
    }
}

double randomSpread (double x) noexcept
{
    // A draw of 2500 with x = 2 gives 0.25 / 100 * 2 = 0.005.
    return (double) draw() / 10000.0 / 100.0 * x;
}

ScopedRandomSpreadSource::ScopedRandomSpreadSource (Kind kind, juce::int64 seed)
    : previousKind (sourceKind.load()),
      previousSeed (sourceSeed.load())
{
    sourceSeed.store (seed);
    seedGeneration.fetch_add (1, std::memory_order_acq_rel);
    sourceKind.store (1 + (int) kind);
}

ScopedRandomSpreadSource::~ScopedRandomSpreadSource()
{
    sourceSeed.store (previousSeed);
    // Bumping again makes an outer seeded override restart its sequence from its seed, not resume
    // it.
    seedGeneration.fetch_add (1, std::memory_order_acq_rel);
    sourceKind.store (previousKind);
}
