/*
 * Keeps the hint switch in a process-wide atomic flag beside its stored preference. Drawing code
 * can ask the flag alone, which starts as off until applyStored or toggle copies a stored state
 * into it.
 */
#include "HintPreference.h"

#include "editor/menu/GlobalSwitchPreference.h"
#include "engine/SwitchValue.h"

#include <atomic>

namespace HintPreference
{
namespace
{
    std::atomic<float> enabledFlag { 0.0f };
}

float exchangeEnabledFlag (float newValue) noexcept
{
    return enabledFlag.exchange (newValue);
}

bool isEnabled() noexcept
{
    return isSwitchOn (enabledFlag.load());
}

int readStored (const PluginProcessor& processor)
{
    const auto v = GlobalSwitchPreference::read (processor, ControlOnlyIds::tooltip);
    return (v < 0 || v > 1) ? 1 : v;
}

void applyStored (const PluginProcessor& processor)
{
    exchangeEnabledFlag ((float) readStored (processor));
}

int toggle (PluginProcessor& processor)
{
    // Flips the stored value rather than the flag, so a flag that disagreed with it is brought
    // back in line.
    const auto newValue = readStored (processor) == 0 ? 1 : 0;
    exchangeEnabledFlag ((float) newValue);
    processor.setGlobalPreference (newValue + 1, ControlOnlyIds::tooltip, StateKeys::extraType);
    processor.setExtraProperty (newValue + 1, ControlOnlyIds::tooltip, StateKeys::extraType);
    return newValue;
}
}
