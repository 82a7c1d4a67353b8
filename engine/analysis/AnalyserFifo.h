#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <vector>

// FFT order of the spectrum display for a maximum block size: 9 up to 512
// samples, 10 up to 1024, 11 up to 2048, 12 up to 4096, 13 above.
int fftOrderForBlockSize (int maximumBlockSize) noexcept;

// Queue of mono 256-sample blocks from the audio thread (the only producer,
// push) to the spectrum display (the only consumer, readBlock). Samples are
// gathered into whole blocks; a full queue drops whole blocks.
class AnalyserFifo
{
public:
    static constexpr int numSlots = 1000;
    static constexpr int blockSize = 256;

    AnalyserFifo();

    // Sizes and clears every slot and empties the block being gathered.
    // Blocks already waiting stay waiting (now silent). Not while the audio
    // thread pushes.
    void reset();

    // Audio thread: appends channel 0 of a float block.
    void push (const juce::AudioBuffer<float>& block) noexcept;

    // Audio thread: appends the mono mix of a block (channel 0, or the mean
    // of channels 0 and 1), or silence of the block's length.
    void pushMonoMix (const juce::AudioBuffer<double>& block, bool silent) noexcept;

    // Consumer: copies the oldest waiting block into destination (1 channel by
    // blockSize samples) and frees its slot; false when none is waiting.
    bool readBlock (juce::AudioBuffer<float>& destination);

    int getNumReady() const noexcept { return fifo.getNumReady(); }
    int getFillPosition() const noexcept { return fillPosition; }

private:
    template <typename SampleSource>
    void append (int numSamples, SampleSource&& sampleAt) noexcept;

    int channelIndex = 0;
    int fillPosition = 0;
    // All slots in one array (slot k at k * blockSize): a buffer object per slot cost a third
    // more in allocation overhead. Plain floats, so producer and reader share no flag.
    std::vector<float> slots;
    juce::AbstractFifo fifo { numSlots };
    juce::AudioBuffer<float> accumulation;

    // Keeps reset's clearing of the slots apart from a reader's copy (the host
    // may prepare on another thread than the display's). The producer never
    // takes it.
    juce::CriticalSection slotLock;
};
