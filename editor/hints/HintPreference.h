#pragma once

#include "engine/PluginProcessor.h"

/** The hint line's on/off switch: one flag for the whole process (every instance in the host
    shows or hides its hint line together), and its preference "zk_r958_tooltip_b". */
namespace HintPreference
{
    /** Sets the process-wide flag (0 or 1) with an atomic exchange; returns the previous value. */
    float exchangeEnabledFlag (float newValue) noexcept;

    /** True while the flag is 1. Any thread; a stale value lasts at most one paint. */
    bool isEnabled() noexcept;

    /** The stored preference as 0 (off) or 1 (on); missing or out-of-range values read as on. */
    int readStored (const PluginProcessor& processor);

    /** Sets the flag from the stored preference (a new editor does this). */
    void applyStored (const PluginProcessor& processor);

    /** Flips the stored preference, sets the flag and writes the new state + 1 into the "Default"
        preset and the live state. The host is not told. Returns the new flag value. */
    int toggle (PluginProcessor& processor);
}
