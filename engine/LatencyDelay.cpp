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

    // pushSample then popSample per sample, a stretch at a time: within a stretch that wraps
    // neither position and that no push of it overwrites a slot a later pop of it still reads,
    // all the pushes can go first, as one reversed copy, then all the pops, as another.
    for (int ch = 0; ch < channels; ++ch)
    {
        auto* samples = block.getWritePointer (ch);
        auto* line = buffer.getWritePointer (ch);
        const int offset = (int) std::floor (delay[(size_t) ch].load (std::memory_order_relaxed));
        int write = writePosition[(size_t) ch], read = readPosition[(size_t) ch];

        // Pop i reads what push i - lag wrote (or older); push i + size - lag would overwrite it.
        const int lag = ((read + offset - write) % size + size) % size;
        const int longest = lag == 0 ? size : size - lag;

        for (int i = 0; i < n;)
        {
            int from = read + offset;

            if (from >= size)
                from -= size;

            const int length = juce::jmin (n - i, longest, write + 1, from + 1);
            auto* in = samples + i;

            for (int k = 0; k < length; ++k)
                line[write - k] = in[k];

            for (int k = 0; k < length; ++k)
                in[k] = line[from - k];

            write -= length;
            read -= length;

            if (write < 0)
                write += size;

            if (read < 0)
                read += size;

            i += length;
        }

        writePosition[(size_t) ch] = write;
        readPosition[(size_t) ch] = read;
    }
}

void LatencyDelay::push (const juce::AudioBuffer<double>& block) noexcept
{
    const int channels = juce::jmin (block.getNumChannels(), numChannels);
    const int n = block.getNumSamples();

    for (int ch = 0; ch < channels; ++ch)
    {
        const auto* samples = block.getReadPointer (ch);
        auto* line = buffer.getWritePointer (ch);
        int write = writePosition[(size_t) ch];

        for (int i = 0; i < n;)
        {
            const int length = juce::jmin (n - i, write + 1);

            for (int k = 0; k < length; ++k)
                line[write - k] = samples[i + k];

            write -= length;

            if (write < 0)
                write += size;

            i += length;
        }

        writePosition[(size_t) ch] = write;
        readPosition[(size_t) ch] = ((readPosition[(size_t) ch] - n) % size + size) % size;
    }
}
