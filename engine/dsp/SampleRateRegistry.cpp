#include "SampleRateRegistry.h"

void SampleRateRegistry::setSampleRate (double r) noexcept
{
    if (! (r > 0.0))
        return;

    if (r == sampleRate.load (std::memory_order_relaxed))
        return;

    sampleRate.store (r, std::memory_order_relaxed);
}

stk::DSPClient::~DSPClient() = default;
