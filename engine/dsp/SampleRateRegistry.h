#pragma once

#include <atomic>

/** The processor's one sample rate, read by every stage that derives a coefficient from it. */
class SampleRateRegistry
{
public:
    SampleRateRegistry() = default;

    /** Takes a positive rate; zero, negative and NaN rates are ignored. */
    void setSampleRate (double r) noexcept
    {
        if (! (r > 0.0) || r == sampleRate.load (std::memory_order_relaxed))
            return;

        sampleRate.store (r, std::memory_order_relaxed);
    }

    double getSampleRate() const noexcept { return sampleRate.load (std::memory_order_relaxed); }

private:
    std::atomic<double> sampleRate { 44100.0 };

    SampleRateRegistry (const SampleRateRegistry&) = delete;
    SampleRateRegistry& operator= (const SampleRateRegistry&) = delete;
};

namespace stk
{
/** Base of the processing objects that read the rate from a SampleRateRegistry. */
class DSPClient
{
public:
    virtual ~DSPClient() = default;
};
}
