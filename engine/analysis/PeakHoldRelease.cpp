#include "PeakHoldRelease.h"

#include <algorithm>

namespace
{
bool isValidChannel (int channel) noexcept
{
    return channel >= 0 && channel < PeakHoldRelease::numChannels;
}
} // namespace

PeakHoldRelease::PeakHoldRelease (const MeterClock& clockToUse) noexcept
    : clock (&clockToUse)
{
    static_assert (std::atomic<std::uint64_t>::is_always_lock_free);
}

void PeakHoldRelease::noteNewMaximum (int channel) noexcept
{
    if (! isValidChannel (channel))
        return;

    const auto at = static_cast<std::uint64_t> (std::max<std::int64_t> (0, now()));
    states[(size_t) channel].store ((at << timeShift) | armedBit, std::memory_order_release);
}

bool PeakHoldRelease::isReleased (int channel) const noexcept
{
    return isValidChannel (channel)
        && (states[(size_t) channel].load (std::memory_order_acquire) & releasedBit) != 0;
}

int PeakHoldRelease::timerTick (int channel) noexcept
{
    if (! isValidChannel (channel))
        return holdMs;

    auto& state = states[(size_t) channel];
    auto seen = state.load (std::memory_order_acquire);

    for (;;)
    {
        // Nothing to hold yet, or already released: keep ticking at the hold period.
        if ((seen & armedBit) == 0 || (seen & releasedBit) != 0)
            return holdMs;

        const auto maximumAt = static_cast<std::int64_t> (seen >> timeShift);
        const auto elapsed = now() - maximumAt;

        if (elapsed < holdMs)
            return static_cast<int> (std::max<std::int64_t> (1, holdMs - elapsed));

        // Fails when the audio thread noted a newer maximum meanwhile; the loop
        // then times the hold of that one instead.
        if (state.compare_exchange_weak (seen, seen | releasedBit, std::memory_order_acq_rel, std::memory_order_acquire))
            return holdMs;
    }
}
