#include "SampleRateRegistry.h"

#include <juce_core/juce_core.h>

void SampleRateRegistry::setSampleRate (double r) noexcept
{
    if (! (r > 0.0))
        return;

    // Only a change is stored: the same rate given again is exactly the same value.
    if (juce::exactlyEqual (r, sampleRate.load (std::memory_order_relaxed)))
        return;

    sampleRate.store (r, std::memory_order_relaxed);
}

stk::DSPClient::~DSPClient() = default;
