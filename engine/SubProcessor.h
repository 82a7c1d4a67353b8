#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>
#include <juce_events/juce_events.h>

#include <array>
#include <atomic>
#include <memory>

#include "Identifiers.h"
#include "LatencyDelay.h"
#include "dsp/API5500.h"
#include "dsp/MonoSectionCascade.h"
#include "dsp/DriveDifferenceStage.h"
#include "dsp/DryWetStage.h"
#include "dsp/EqBandSection.h"
#include "dsp/FilterStage.h"
#include "dsp/GainRamp.h"
#include "dsp/HammerStage.h"
#include "dsp/ParallelSaturationStage.h"
#include "dsp/PolyphaseOversampler.h"
#include "dsp/R_317.h"
#include "dsp/SampleRateRegistry.h"
#include "dsp/VoicingStage.h"

/** One complete equaliser chain: "main" plays, "iir" is measured for the response display.

    Parameter changes may arrive on any thread. They land in atomic fields and mark the settings
    they affect as pending; the thread that runs the chain applies pending settings to the stages
    at the start of its next block, so the stages themselves are only ever touched by one thread.
    Band arrays are indexed 0..3 (LB, LMB, MHB, HB).
*/
class SubProcessor : public juce::MultiTimer
{
public:
    SubProcessor (const juce::String& chainName, SampleRateRegistry* registry);
    ~SubProcessor() override;

    void timerCallback (int) override {}

    /** Sets up every stage for the spec. Message thread, while the chain is not processing. */
    void prepare (const juce::dsp::ProcessSpec& newSpec);

    /** Stores a parameter's value (denormalised) and marks what it affects; unknown ids are ignored.
        Any thread; never allocates or locks. */
    void parameterChanged (const juce::String& parameterId, float newValue);

    /** Processes the buffer in place. One call at a time. "main" takes blocks of at most the prepared
        maximum size; "iir" takes any length. */
    void process (juce::AudioBuffer<double>& buffer);

    /** Base-rate samples per piece of an oversampled round trip, from the next prepare on (the
        pieces give the same bits whatever their length; tests compare lengths). */
    void setOversampledPieceLength (int samples) noexcept { oversampledPieceLength = juce::jmax (1, samples); }

    /** The hand-written kernels the chain runs; each choice gives the same bits. For tests and
        benchmarks that compare them: the default is the fastest of each that this build and CPU run. */
    struct Kernels
    {
        PolyphaseOversampler::Kernel oversampler = PolyphaseOversampler::fastest();
        bool vectorCascade = MonoSectionCascade::isVectorAvailable();
        // These two are shared by every chain in the process (the saturation elements read them).
        sinekernels::Kernel sines = sinekernels::fastest();
        R_317::SoftClipKernel softClip = R_317::fastestSoftClip();

        /** The portable paths only, as a build without the x86 kernels runs. */
        static Kernels scalar() noexcept
        {
            return { PolyphaseOversampler::Kernel::scalar, false, sinekernels::Kernel::scalar, R_317::SoftClipKernel::scalar };
        }
    };

    /** Forces the kernels (unavailable ones fall back to the fastest). Message thread, while the
        chain is not processing, as prepare. */
    void setKernels (const Kernels& newKernels) noexcept;
    Kernels getKernels() const noexcept;

    /** Delays the block by the chain's latency, for the host's bypassed calls. */
    void processBypassDelay (juce::AudioBuffer<double>& buffer) noexcept { bypassDelay.process (buffer); }

    int getLatencySamples() const noexcept { return latencySamples.load(); }
    int getOversamplingIndex() const noexcept { return oversamplingIndex.load(); }

    /** Recomputes the oversampling exponent and the latency from the stored fields. Any thread. */
    void updateOversamplingAndLatency();

    /** Stage-enable flags by control id (the Ctrl+Alt bypass). Unknown ids: nothing / true. */
    void setStageFlag (const juce::String& controlId, int value);
    bool getStageFlag (const juce::String& controlId) const;

    /** Ends a band audition: gains go back to their parameter values. */
    void endBandAudition();

    /** v truncated to whole Hz, then the nearest table entry (the first of equal distances). */
    static float snapToStepFrequency (const juce::Array<float>& table, float v) noexcept;

    /** Where the tolerance refresh and the bands' periodic recomputes read the time (ms); replaceable
        for tests. */
    using MillisecondClock = juce::uint32 (*)();
    MillisecondClock clock = &juce::Time::getMillisecondCounter;

    //==============================================================================
    const juce::String name;
    const bool isMainChain;

    float voicingMin = -100.0f, voicingMax = 100.0f;

    // Parameter fields; their starting values are the parameters' defaults.
    std::atomic<float> bypass { 0.0f };
    std::atomic<float> polarity { 0.0f };
    std::atomic<float> oversampling { 0.0f };
    std::array<std::atomic<float>, ParameterIds::numBands> bandOn { { 1.0f, 1.0f, 1.0f, 1.0f } };
    std::array<std::atomic<float>, ParameterIds::numBands> bandStepped { { 1.0f, 1.0f, 1.0f, 1.0f } };
    std::array<std::atomic<float>, ParameterIds::numBands> bandFrequency { { 0.0f, 0.0f, 0.0f, 0.0f } };
    std::array<std::atomic<float>, ParameterIds::numBands> bandGain { { 0.0f, 0.0f, 0.0f, 0.0f } };
    std::atomic<float> tremorGain { 0.0f };
    std::atomic<float> mainOut { 0.0f };
    std::atomic<float> trim { 0.0f };
    std::atomic<float> hammerOn { 0.0f };
    std::atomic<float> voicing { 0.0f };
    std::atomic<float> highPassOn { 1.0f };
    std::atomic<float> highPassStep { 0.0f };
    std::atomic<float> lowPassOn { 0.0f };
    std::atomic<float> lowPassStep { 8.0f };
    std::array<std::atomic<float>, ParameterIds::numBands> bandShape { { 0.0f, 0.0f, 0.0f, 0.0f } };
    std::atomic<float> lowShelfOn { 1.0f };
    std::atomic<float> lowShelfFrequency { 100.0f };
    std::atomic<float> lowShelfGain { 0.0f };
    std::atomic<float> highShelfOn { 1.0f };
    std::atomic<float> highShelfFrequency { 10000.0f };
    std::atomic<float> highShelfGain { 0.0f };
    std::atomic<float> mix { 0.0f };
    std::atomic<float> dualMono { 1.0f };
    std::atomic<float> highPassPosition { 1.0f };

    juce::dsp::ProcessSpec spec { 44100.0, 512, 2 };
    std::atomic<int> oversamplingIndex { 0 };
    std::atomic<int> latencySamples { 0 };

    enum StageFlag
    {
        mixFlag, lowPassFlag,
        band4FrequencyFlag, band4SteppedFrequencyFlag, band4GainFlag,
        band3FrequencyFlag, band3SteppedFrequencyFlag, band3GainFlag,
        band2FrequencyFlag, band2SteppedFrequencyFlag, band2GainFlag,
        band1FrequencyFlag, band1SteppedFrequencyFlag, band1GainFlag,
        highPassFlag, lowShelfFrequencyFlag, lowShelfGainFlag, highShelfFrequencyFlag, highShelfGainFlag,
        tremorFlag, voicingFlag,
        numStageFlags
    };
    std::array<std::atomic<int>, numStageFlags> stageFlags;

    /** 0 forces the band gains to +12 dB, 1 to -12 dB, 2 uses the parameters. */
    std::atomic<int> bandAuditionMode { 2 };

    const double dcHighPassFrequency = (double) 4.92f;
    const double dcHighPassQ = (double) 0.707f;

    // Stages, in construction order.
    FilterStage tremorFilter { FilterStage::peak };
    std::array<EqBandSection, ParameterIds::numBands> bands { { { FilterStage::peak, "LB" },
                                                                 { FilterStage::peak, "LMB" },
                                                                 { FilterStage::matchedPeak, "MHB" },
                                                                 { FilterStage::matchedPeak, "HB" } } };
    FilterStage highRateLowPass { FilterStage::lowPass };
    FilterStage dcHighPass { FilterStage::highPass };
    VoicingStage voicingStage;
    ParallelSaturationStage parallelSaturation;
    std::unique_ptr<juce::dsp::StateVariableTPTFilter<double>> highPassFilter, lowPassFilter;
    API5500<double> transformerBell { "TXTR" };
    API5500<double> transformerHighPass { "TXHP" };
    API5500<double> lowShelf { "lowShelf" };
    API5500<double> highShelf { "highShelf" };
    std::unique_ptr<GainRamp> driveUpRamp, driveDownRamp;
    juce::LinearSmoothedValue<double> driveSmoother { 0.0 };
    HammerStage hammerStage;
    DriveDifferenceStage hammerDifference;
    std::unique_ptr<R_317> hammerDrive;
    LatencyDelay dryDelay { 500 }, bypassDelay { 500 };
    std::array<std::unique_ptr<PolyphaseOversampler>, 4> hammerOversamplers, voicingOversamplers;
    juce::AudioBuffer<double> oversampledWork; // the oversamplers' shared buffer (see prepare)

    // Base-rate samples per oversampled piece: a 4x piece of two channels stays within 4 KB.
    int oversampledPieceLength = 64, preparedPieceLength = 64;
    std::unique_ptr<DryWetStage> dryWet;
    std::array<std::unique_ptr<juce::dsp::StateVariableTPTFilter<double>>, 2> imitationLowPasses;

    // Tolerance refresh times (ms).
    int tremorRefreshTime = 0, highPassRefreshTime = 0, lowPassRefreshTime = 0;
    double dcRefreshTime = 0.0;

private:
    void createOversamplers (int numChannels);
    void computeOversamplingAndLatency();
    void processChain (juce::AudioBuffer<double>& buffer);
    void processBands (juce::Span<EqBandSection* const> active, juce::AudioBuffer<double>& work);
    void processHammerOversampled (juce::AudioBuffer<double>& work);

    /** A round trip through the oversampler, `process` running on each oversampled piece. */
    template <typename Process>
    void oversampledRoundTrip (PolyphaseOversampler& os, juce::AudioBuffer<double>& work, Process&& process) noexcept;
    void processHammerAtBaseRate (juce::AudioBuffer<double>& work);
    void processHighPassSection (juce::AudioBuffer<double>& work);
    void refreshComponentTolerances();
    void updateHighPass (float resonanceDeviation);
    void updateLowPass (float resonanceDeviation);
    void loadTransformerSettings();

    // Scratch of processBands for one-channel blocks.
    MonoSectionCascade bandCascade;
    PolyphaseOversampler::Kernel oversamplerKernel = PolyphaseOversampler::fastest();
    void applyPendingSettings();
    void applyVoicing (float v);
    void recomputeBandFrequency (int band);
    void applyBandGain (int band);
    void applyHighRateLowPassCutoff();
    float bandGainSpread (int band) const noexcept;
    void markPending (juce::uint32 bits) noexcept { pending.fetch_or (bits, std::memory_order_acq_rel); }

    int flagIndexForControl (const juce::String& controlId) const noexcept;
    bool flag (StageFlag f) const noexcept { return stageFlags[(size_t) f].load (std::memory_order_relaxed) != 0; }

    SampleRateRegistry* sampleRateRegistry = nullptr;

    // Pending-setting bits, set by dispatch and taken by the processing thread.
    enum : juce::uint32
    {
        pendingBandFrequency = 1u << 0,   // 4 bits
        pendingBandGain = 1u << 4,        // 4 bits
        pendingBandShape = 1u << 8,       // 4 bits
        pendingBandOn = 1u << 12,         // 4 bits
        pendingDualMono = 1u << 16,
        pendingVoicing = 1u << 17,
        pendingHighPass = 1u << 18,
        pendingLowPass = 1u << 19,
        pendingLowShelfFrequency = 1u << 20,
        pendingLowShelfGain = 1u << 21,
        pendingHighShelfFrequency = 1u << 22,
        pendingHighShelfGain = 1u << 23,
        pendingMix = 1u << 24,
        pendingLatency = 1u << 25,
        pendingEverything = (1u << 26) - 1u
    };
    std::atomic<juce::uint32> pending { pendingEverything };

    // Truncated oversampler latencies by exponent, fixed at construction and prepare.
    std::array<int, 4> hammerLatency {}, voicingLatency {};
    int activeOversamplingIndex = 0;
    bool hammerWasOn = false;

    // The longest buffer one pass takes and its channels, and "main"'s dry copy of them; set in prepare.
    int workLength = 0, workChannels = 0;
    juce::AudioBuffer<double> dryCopy;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SubProcessor)
};
