#pragma once

#include <cstdint>

// Millisecond time source for the level meters' peak hold. The audio thread
// reads it when a reading reaches a new maximum, so an implementation must be
// lock-free and must not allocate. Tests drive a manual clock instead.
class MeterClock
{
public:
    virtual ~MeterClock() = default;

    virtual std::int64_t getMilliseconds() const noexcept = 0;

    // Monotonic system time (juce::Time's high-resolution millisecond counter).
    static const MeterClock& getSystemClock() noexcept;
};
