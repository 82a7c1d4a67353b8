#pragma once

#include <atomic>

/** The processor's one sample rate, which every stage that derives a coefficient from the rate
    reads instead of keeping a copy of its own.

    Written by prepareToPlay on the message thread while no block runs; read on the audio thread
    ("main") and on the message thread ("iir"). The field is atomic so such reads never tear. */
class SampleRateRegistry
{
public:
    SampleRateRegistry() = default;

    /** Stores r as the current rate. Rates that are not positive (or NaN) are ignored,
        and so is the rate already stored. */
    void setSampleRate (double r) noexcept;

    double getSampleRate() const noexcept { return sampleRate.load (std::memory_order_relaxed); }

private:
    std::atomic<double> sampleRate { 44100.0 };

    SampleRateRegistry (const SampleRateRegistry&) = delete;
    SampleRateRegistry& operator= (const SampleRateRegistry&) = delete;
};

namespace stk
{
    /** Base of the processing objects that hold a pointer to the SampleRateRegistry. */
    class DSPClient
    {
    public:
        virtual ~DSPClient();
    };
}
