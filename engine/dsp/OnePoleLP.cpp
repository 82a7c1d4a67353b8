/*
 * Sets up a one-pole low-pass coefficient from the registry's sample rate.
 */
#include "OnePoleLP.h"

#include <juce_core/juce_core.h>

#include <cmath>

OnePoleLP::OnePoleLP (SampleRateRegistry* rateRegistry, double initialState) noexcept
    : registry (rateRegistry),
      state (initialState)
{
    jassert (registry != nullptr);
}

void OnePoleLP::setCutoff (double hz) noexcept
{
    const auto rate = registry != nullptr ? registry->getSampleRate() : 44100.0;
    // 20 Hz at 44100 gives about 0.99715; after a rate change, call again.
    a = std::exp (-2.0 * juce::MathConstants<double>::pi * hz / rate);
}
