#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

#include <vector>

/** Half-band polyphase IIR oversampling by 1, 2, 4 or 8, giving the same bits and latency as
    juce::dsp::Oversampling<double> built with filterHalfBandPolyphaseIIR, maximum quality and
    no integer-latency compensation.

    Each 2x stage is the same pair of allpass cascades (a direct and a delayed path) with the
    same coefficients, and every lane does the same operations in the same order; the speed
    comes from running both paths of two channels side by side (four lanes with AVX, two with
    SSE2), so the recursions overlap instead of waiting on each other, with the states kept in
    registers through a block; with AVX the first two stages also run in one pass, so that
    their recursions overlap too. The stages share one buffer per channel: an upsampling
    stage's writes stay behind what it still has to read, a downsampling one halves it in place.

    Channels are processed in pairs and a single one left over. A block is processed for its
    own channels only (JUCE's inner stages also run the channels a block leaves out, over what
    their buffers last held).
*/
class PolyphaseOversampler
{
public:
    /** How the stages run: all kernels give the same bits. */
    enum class Kernel
    {
        scalar, // lane by lane
        sse2,   // one channel's two paths at a time
        avx     // two channels' paths at a time (chosen at run time where the CPU has it)
    };

    static bool isAvailable (Kernel kernel) noexcept;

    /** The fastest kernel this CPU runs. */
    static Kernel fastest() noexcept;

    /** Designs the stages for 2^factorExponent (0..3) times oversampling of numChannels channels. */
    PolyphaseOversampler (size_t numChannels, size_t factorExponent);

    /** Sizes the buffer for blocks of up to maximumNumberOfSamplesBeforeOversampling and resets. */
    void initProcessing (size_t maximumNumberOfSamplesBeforeOversampling);

    /** As initProcessing, but works in a buffer the caller owns (grown here when too small).
        Oversamplers may share one as long as no two of them are between processSamplesUp and
        processSamplesDown at the same time: nothing in it is kept from one round trip to the next.
    */
    void initProcessing (size_t maximumNumberOfSamplesBeforeOversampling, juce::AudioBuffer<double>& sharedBuffer);

    /** Clears the filter states. */
    void reset() noexcept;

    /** Upsamples the block into the buffer and returns it (empty before initProcessing). At the
        end the upsampling states are snapped to zero, as JUCE's stages do after each call, unless
        snapStates is false. */
    juce::dsp::AudioBlock<double> processSamplesUp (const juce::dsp::AudioBlock<const double>& inputBlock, bool snapStates = true) noexcept;

    /** Downsamples the buffer into the block, which must be as long as the last upsampled one;
        then snaps the downsampling states unless snapStates is false. */
    void processSamplesDown (juce::dsp::AudioBlock<double>& outputBlock, bool snapStates = true) noexcept;

    /** Snaps every state to zero. A block taken in pieces without snapping, then snapped once,
        gives the same bits as one call over the whole block: the snap is the only step a call
        boundary adds. */
    void snapStatesToZero() noexcept;

    /** The latency at the base rate, not rounded. */
    double getLatencyInSamples() const noexcept { return latency; }

    size_t getOversamplingFactor() const noexcept { return (size_t) 1 << stages.size(); }

    /** Chooses the kernel (an unavailable one falls back to the fastest). Not while processing. */
    void setKernel (Kernel newKernel) noexcept;
    Kernel getKernel() const noexcept { return kernel; }

    const size_t numChannels;

    /** One direction of one 2x stage: the direct path's sections, then the delayed path's. */
    struct AllpassCascade
    {
        std::vector<double> coefficients;
        int numDirect = 0;           // the direct path has as many sections as the delayed one, or one more
        std::vector<double> states;  // coefficients.size() per channel, in the coefficients' order
        std::vector<double> delays;  // downsampling only: each channel's last delayed-path output

        int size() const noexcept { return (int) coefficients.size(); }
        double* statesOf (int channel) noexcept { return states.data() + (size_t) channel * coefficients.size(); }
    };

    struct Stage
    {
        AllpassCascade up, down;
    };

private:
    std::vector<Stage> stages;
    double latency = 0.0;
    juce::AudioBuffer<double> ownBuffer;
    juce::AudioBuffer<double>* work = &ownBuffer; // ownBuffer or a shared one
    std::vector<const double*> inputPointers;  // per channel, sized at construction
    std::vector<double*> outputPointers;
    size_t maximumNumSamples = 0;
    bool isReady = false;
    Kernel kernel = fastest();

    // The stages read inputPointers and write outputPointers, for the channels given.
    void upStage (AllpassCascade&, int firstChannel, int count, int n) noexcept;
    void downStage (AllpassCascade&, int firstChannel, int count, int n) noexcept;
    bool upTwoStages (AllpassCascade& first, AllpassCascade& second, int channels, int m, int total) noexcept;
    bool downTwoStages (AllpassCascade& outer, AllpassCascade& inner, juce::dsp::AudioBlock<double>* target, int channels, int m) noexcept;
    void pointOutputsAt (juce::dsp::AudioBlock<double>* block, int channels) noexcept;
    void useBuffer (size_t maximumNumberOfSamplesBeforeOversampling, juce::AudioBuffer<double>&);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PolyphaseOversampler)
};
