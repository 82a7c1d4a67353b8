#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

#include <array>
#include <atomic>

/** A delay line for the first two channels of a buffer, one delay per channel, up to one second.

    The delay may be set from any thread; process reads it once per block, so it takes effect at
    the next block (popSample reads it at every call). Everything else runs on the processing
    thread, and prepare only while no block is processed.
*/
class LatencyDelay
{
public:
    explicit LatencyDelay (int capacity);

    /** One second of slots per channel at the spec's rate; clears the line, keeps the delays. */
    void prepare (const juce::dsp::ProcessSpec& spec);

    /** Delay in samples for channel 0, 1, or both (-1); negative becomes 0, long is capped. */
    void setDelay (double samples, int channel = -1) noexcept;
    double getDelay (int channel) const noexcept { return delay[(size_t) channel].load (std::memory_order_relaxed); }

    /** Delays channels 0 and 1 of the buffer in place; further channels are left unchanged. */
    void process (juce::AudioBuffer<double>& buffer) noexcept;

    /** As process, for a caller that does not want the delayed samples: the line and its
        positions end as process leaves them, and the buffer is not changed. */
    void push (const juce::AudioBuffer<double>& buffer) noexcept;

    void pushSample (int channel, double x) noexcept;
    double popSample (int channel) noexcept;

    int getSize() const noexcept { return size; }

private:
    int size;
    int numChannels = 2;
    juce::AudioBuffer<double> buffer;
    std::array<int, 2> writePosition { 0, 0 };
    std::array<int, 2> readPosition { 0, 0 };
    std::array<std::atomic<double>, 2> delay { { 0.0, 0.0 } };
    double sampleRate = 44100.0;
};
