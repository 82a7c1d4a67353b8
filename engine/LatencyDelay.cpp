#include "LatencyDelay.h"

LatencyDelay::LatencyDelay (int capacity)
    : size (juce::jmax (capacity + 1, 4))
{
    buffer.setSize (numChannels, size);
    buffer.clear();
}

void LatencyDelay::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;
    size = juce::jmax (4, (int) spec.sampleRate);
    numChannels = juce::jlimit (1, 2, (int) spec.numChannels);
    buffer.setSize (numChannels, size, false, true, false);
    buffer.clear();
    writePosition = { 0, 0 };
    readPosition = { 0, 0 };

    for (int ch = 0; ch < 2; ++ch)
        setDelay (getDelay (ch), ch);
}

void LatencyDelay::setDelay (double samples, int channel) noexcept
{
    // NaN counts as no delay: it would otherwise become an index outside the line.
    const double d = ! (samples > 0.0) ? 0.0 : juce::jmin (samples, (double) (size - 1));

    for (int ch = 0; ch < 2; ++ch)
        if (channel == -1 || channel == ch)
            delay[(size_t) ch].store (d, std::memory_order_relaxed);
}

void LatencyDelay::pushSample (int channel, double x) noexcept
{
    auto& pos = writePosition[(size_t) channel];
    buffer.setSample (channel, pos, x);
    pos = (pos + size - 1) % size;
}

double LatencyDelay::popSample (int channel) noexcept
{
    auto& pos = readPosition[(size_t) channel];
    const int offset = (int) std::floor (delay[(size_t) channel].load (std::memory_order_relaxed));
    const double result = buffer.getSample (channel, (pos + offset) % size);
    pos = (pos + size - 1) % size;
    return result;
}

void LatencyDelay::process (juce::AudioBuffer<double>& block) noexcept
{
    const int channels = juce::jmin (block.getNumChannels(), numChannels);
    const int n = block.getNumSamples();

    // pushSample then popSample per sample, with the wrap-arounds as comparisons: both positions
    // stay in [0, size) and the offset in [0, size - 1].
    for (int ch = 0; ch < channels; ++ch)
    {
        auto* samples = block.getWritePointer (ch);
        auto* line = buffer.getWritePointer (ch);
        auto& delayInSamples = delay[(size_t) ch];
        int write = writePosition[(size_t) ch], read = readPosition[(size_t) ch];

        for (int i = 0; i < n; ++i)
        {
            line[write] = samples[i];
            write = write == 0 ? size - 1 : write - 1;

            int index = read + (int) std::floor (delayInSamples.load (std::memory_order_relaxed));

            if (index >= size)
                index -= size;

            samples[i] = line[index];
            read = read == 0 ? size - 1 : read - 1;
        }

        writePosition[(size_t) ch] = write;
        readPosition[(size_t) ch] = read;
    }
}
