#pragma once

#include "engine/analysis/MeterClock.h"

#include <atomic>
#include <cstdint>

// A clock the test sets by hand.
class ManualClock final : public MeterClock
{
public:
    std::int64_t getMilliseconds() const noexcept override { return now.load(); }

    void set (std::int64_t ms) noexcept { now.store (ms); }

private:
    std::atomic<std::int64_t> now { 0 };
};
