#pragma once

#include "MeterClock.h"

#include <array>
#include <atomic>
#include <cstdint>

// The release flags of the held level readings, one per channel (0 and 1).
//
// A channel's flag goes false whenever one of its held readings reaches a new
// maximum and comes back true once holdMs have passed without another one.
// The audio thread only stores the time of the new maximum; the hold itself is
// timed by message-thread timer ticks (timerTick), so nothing on the audio
// thread starts a timer or takes a lock.
//
// Each channel is one atomic word (time of the last maximum, "a maximum has
// been seen" and "released"), so a release decided on the message thread can
// never overwrite a newer maximum from the audio thread.
class PeakHoldRelease
{
public:
    static constexpr int numChannels = 2;
    static constexpr int holdMs = 1000;

    explicit PeakHoldRelease (const MeterClock& clockToUse = MeterClock::getSystemClock()) noexcept;

    // Replaces the time source (tests); the clock must outlive this object.
    void setClock (const MeterClock& clockToUse) noexcept { clock.store (&clockToUse); }

    // Audio thread: a held reading of this channel has a new maximum.
    void noteNewMaximum (int channel) noexcept;

    bool isReleased (int channel) const noexcept;

    // Message thread, the channel's timer: releases the channel when holdMs
    // have passed since its last maximum. Returns the interval in ms after
    // which the timer should tick next (restart the timer with it).
    int timerTick (int channel) noexcept;

private:
    static constexpr std::uint64_t releasedBit = 1;
    static constexpr std::uint64_t armedBit = 2;
    static constexpr int timeShift = 2;

    std::int64_t now() const noexcept { return clock.load (std::memory_order_relaxed)->getMilliseconds(); }

    std::atomic<const MeterClock*> clock;
    std::array<std::atomic<std::uint64_t>, numChannels> states {};
};
