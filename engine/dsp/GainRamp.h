#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>

/** A per-block linear gain ramp from the previous block's target to the present one, so that each
    block continues where the last ended. Targets are atomic: setTarget may run on any thread.
    process on the processing thread; it never allocates. */
class GainRamp
{
public:
    GainRamp() = default;

    void setTarget (double gain) noexcept { target.store (gain, std::memory_order_relaxed); }
    /** Target and previous gain := gain (no ramp in the next block). */
    void reset (double gain) noexcept;

    /** Sample j of every channel times start + j x step, start = previous x base,
        step = (target x base - start) / n; then previous := target. A buffer marked as silent is
        left alone. */
    void process (juce::AudioBuffer<double>& buffer) noexcept;

    double getTarget() const noexcept   { return target.load (std::memory_order_relaxed); }
    double getPrevious() const noexcept { return previous.load (std::memory_order_relaxed); }

    double baseFactor = 1.0;

private:
    std::atomic<double> target { 0.0 };
    std::atomic<double> previous { 0.0 };
};
