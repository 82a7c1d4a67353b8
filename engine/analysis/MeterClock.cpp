/*
 * Supplies the default millisecond clock of the meters, one shared object that rounds JUCE's
 * high-resolution counter down to whole milliseconds.
 */
#include "MeterClock.h"

#include <juce_core/juce_core.h>

#include <cmath>

namespace
{
class SystemMeterClock final : public MeterClock
{
public:
    std::int64_t getMilliseconds() const noexcept override
    {
        return static_cast<std::int64_t> (std::floor (juce::Time::getMillisecondCounterHiRes()));
    }
};
} // namespace

const MeterClock& MeterClock::getSystemClock() noexcept
{
    static const SystemMeterClock clock;
    return clock;
}
