#pragma once

#include <juce_core/juce_core.h>

/** A random fraction in [0, x / 100): r / 10000 / 100 * x with r = nextInt (10000) of the calling
    thread's own juce::Random (one generator per thread, made at its first use there and seeded
    randomly by JUCE). Lock-free; the first call on a thread constructs that thread's generator. */
double randomSpread (double x) noexcept;

/** The largest draw a generator can give to randomSpread (nextInt (10000) - 1). */
constexpr int randomSpreadMaximumDraw = 9999;

/** Replaces the source of randomSpread for the whole process while it lives, so that responses
    become reproducible: every draw 0, every draw randomSpreadMaximumDraw, or draws from a generator
    that each thread seeds with the given seed at its first draw under this object.
    For tests; overrides nest, the innermost wins and the previous one returns at destruction. */
class ScopedRandomSpreadSource
{
public:
    enum class Kind
    {
        zero,
        maximal,
        seeded
    };

    explicit ScopedRandomSpreadSource (Kind kind, juce::int64 seed = 0);
    ~ScopedRandomSpreadSource();

private:
    int previousKind;
    juce::int64 previousSeed;

    JUCE_DECLARE_NON_COPYABLE (ScopedRandomSpreadSource)
};
