/*
 * Gathers incoming audio into blocks of blockSize samples and queues them for a reader to take one
 * at a time. Both push methods feed append, which fills the accumulation buffer across calls and
 * copies each completed block into a slot of one flat array; readBlock copies the oldest queued
 * slot out. The reader and reset share slotLock, while the pushing side takes no lock.
 */
#include "AnalyserFifo.h"

#include <algorithm>

// The order is the exponent of two: 512 samples give 9 (2^9 = 512), 513 give 10, and anything
// above 4096 stays at 13 (8192).
int fftOrderForBlockSize (int maximumBlockSize) noexcept
{
    if (maximumBlockSize <= 512)
        return 9;

    if (maximumBlockSize <= 1024)
        return 10;

    if (maximumBlockSize <= 2048)
        return 11;

    if (maximumBlockSize <= 4096)
        return 12;

    return 13;
}

AnalyserFifo::AnalyserFifo()
    : slots ((size_t) numSlots * (size_t) blockSize)
{
    reset();
}

void AnalyserFifo::reset()
{
    const juce::ScopedLock sl (slotLock);

    fillPosition = 0;
    accumulation.setSize (1, blockSize);
    accumulation.clear();

    std::fill (slots.begin(), slots.end(), 0.0f);
}

template <typename SampleSource>
void AnalyserFifo::append (int numSamples, SampleSource&& sampleAt) noexcept
{
    auto* gathered = accumulation.getWritePointer (0);

    for (int position = 0; position < numSamples;)
    {
        const auto count = juce::jmin (blockSize - fillPosition, numSamples - position);

        for (int i = 0; i < count; ++i)
            gathered[fillPosition + i] = sampleAt (position + i);

        fillPosition += count;
        position += count;

        // Still short of a full block means the input is used up; the partial block waits for the
        // next call.
        if (fillPosition < blockSize)
            break;

        {
            // The scope's destructor publishes the slot, so the copy must finish inside these
            // braces. When the queue is full blockSize1 is 0 and the gathered block is dropped.
            const auto scope = fifo.write (1);

            if (scope.blockSize1 > 0)
                std::copy (gathered, gathered + blockSize, slots.begin() + (std::ptrdiff_t) scope.startIndex1 * blockSize);
        }

        fillPosition = 0;
    }
}

void AnalyserFifo::push (const juce::AudioBuffer<float>& block) noexcept
{
    if (channelIndex >= block.getNumChannels())
        return;

    const auto* source = block.getReadPointer (channelIndex);
    append (block.getNumSamples(), [source] (int i) { return source[i]; });
}

void AnalyserFifo::pushMonoMix (const juce::AudioBuffer<double>& block, bool silent) noexcept
{
    const auto numSamples = block.getNumSamples();

    if (silent || block.getNumChannels() == 0)
    {
        // Zeros still advance the fill position, so silence reaches the reader as blocks.
        append (numSamples, [] (int) { return 0.0f; });
        return;
    }

    const auto* left = block.getReadPointer (0);

    if (block.getNumChannels() < 2)
    {
        append (numSamples, [left] (int i) { return static_cast<float> (left[i]); });
        return;
    }

    const auto* right = block.getReadPointer (1);
    // Halving the sum keeps identical channels at their own level; channels past the second are
    // ignored.
    append (numSamples, [left, right] (int i) { return static_cast<float> ((left[i] + right[i]) * 0.5); });
}

bool AnalyserFifo::readBlock (juce::AudioBuffer<float>& destination)
{
    const juce::ScopedLock sl (slotLock);
    const auto scope = fifo.read (1);

    if (scope.blockSize1 == 0)
        return false;

    // The last argument lets a large enough destination keep its allocation.
    destination.setSize (1, blockSize, false, false, true);
    destination.copyFrom (0, 0, slots.data() + (std::ptrdiff_t) scope.startIndex1 * blockSize, blockSize);
    return true;
}
