/*
 * Fades a buffer linearly from the last block's gain to the newest target, which process reads
 * once per block.
 */
#include "GainRamp.h"

void GainRamp::reset (double gain) noexcept
{
    target.store (gain, std::memory_order_relaxed);
    previous.store (gain, std::memory_order_relaxed);
}

void GainRamp::process (juce::AudioBuffer<double>& buffer) noexcept
{
    // Returning here also keeps previous, so a pending ramp waits for the next block with sound.
    if (buffer.hasBeenCleared())
        return;

    const auto numSamples = buffer.getNumSamples();
    const auto end = target.load (std::memory_order_relaxed);

    if (numSamples > 0)
    {
        const auto start = previous.load (std::memory_order_relaxed) * baseFactor;
        const auto step = (end * baseFactor - start) / (double) (float) numSamples;

        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        {
            auto* data = buffer.getWritePointer (ch);

            // With base 1, going from 0 to 1 over 4 samples multiplies by 0, 0.25, 0.5, 0.75; the
            // next block opens at 1.
            for (int j = 0; j < numSamples; ++j)
                data[j] *= start + (double) j * step;
        }
    }

    previous.store (end, std::memory_order_relaxed);
}
