/*
 * Connects the host to the signal chain: audio is split into pieces of at most the prepared size,
 * metered, sent to the analysers and processed in double precision by mainChain. Parameter changes
 * go to both mainChain and iirChain, so the second chain follows the settings of the audible one.
 * Timers do the slower work, such as reporting latency, moving the meters and measuring the
 * response. setupLock keeps preparation and measurement apart; the timer side only tries the lock
 * and leaves the work to a later tick when it is taken.
 */
#include "PluginProcessor.h"

#include "editor/PluginEditor.h"

#include "ParameterLayout.h"
#include "SwitchValue.h"

#include <cmath>

namespace
{
// Timer ids, told apart in timerCallback. A new one needs a case there and an entry in the
// destructor's list, or it could still fire during destruction.
constexpr int modifiedMarkerTimer = 0;
constexpr int meterDecayTimer = 4;
constexpr int channel0HoldTimer = 5;
constexpr int channel1HoldTimer = 6;
constexpr int latencyAndResponseTimer = 7;

// The slowest glide of the measured chain (the Hammer drive) takes 2 s of its samples; the filter
// stages glide over eleven blocks, one measurement each. A few more for the tails to settle.
constexpr double slowestGlideSeconds = 2.0;
constexpr int filterGlideBlocks = 11;
constexpr int settlingMeasurements = 8;
// Keeps the missed-tick counter from overflowing while nobody reads the response. At 20 ms a tick
// the limit is reached after nearly six hours, far beyond what a catch-up uses.
constexpr int tickCountLimit = 1 << 20;
} // namespace

// Listeners are attached before the default preset is loaded, so parameter changes made by the
// load arrive in parameterChanged. The meter decay timer is not started here but in prepareToPlay.
PluginProcessor::PluginProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      ClockedMultiTimer ({ meterDecayTimer, latencyAndResponseTimer }),
      parameters (*this, &undoManager, StateType, createParameterLayout (*this))
{
    updateHostInfo();

    for (auto& id : parameterIdList)
        parameters.addParameterListener (id, this);

    // ---- Default preset ----
    // Under AAX the editor does this when it first opens on a state without entries.
    if (! wrapperTypeName.equalsIgnoreCase ("AAX"))
        loadDefaultPresetFromStore();
    // ---- end of default preset ----

    resetLevelMeters();
    updateAnalyserFftOrder();

    startTimer (latencyAndResponseTimer, 20);
    startTimer (channel0HoldTimer, PeakHoldRelease::holdMs);
    startTimer (channel1HoldTimer, PeakHoldRelease::holdMs);
    // Runs the first tick directly, so the latency is brought up to date now and not 20 ms later.
    timerCallback (latencyAndResponseTimer);

    setProcessingPrecision (juce::AudioProcessor::doublePrecision);
}

PluginProcessor::~PluginProcessor()
{
    // Timers and listeners go first: nothing may call back into a half-destroyed processor.
    for (int id : { modifiedMarkerTimer, meterDecayTimer, channel0HoldTimer, channel1HoldTimer, latencyAndResponseTimer })
        stopTimer (id);

    // Waits for a response render in progress; later ticks find nothing to run.
    {
        const juce::ScopedLock sl (setupLock);
        irProcessor.detach();
    }

    modifiedMarkerTimerRunning = false;

    for (auto& id : parameterIdList)
        parameters.removeParameterListener (id, this);
}

const juce::String PluginProcessor::getName() const
{
    return ProductName;
}

// Holds setupLock throughout, so no response measurement can run on half-prepared chains. The spec
// is settled first because every later step reads it.
void PluginProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    const juce::ScopedLock sl (setupLock);

    // A host may hand over nonsense; keep the previous rate and size rather than divide by it later.
    if (sampleRate > 0.0 && std::isfinite (sampleRate))
        processSpec.sampleRate = sampleRate;

    if (maximumExpectedSamplesPerBlock > 0)
        processSpec.maximumBlockSize = (juce::uint32) maximumExpectedSamplesPerBlock;

    auto* inputBus = getBus (true, 0);
    processSpec.numChannels = inputBus != nullptr ? (juce::uint32) inputBus->getNumberOfChannels() : 0u;

    sampleRateRegistry.setSampleRate (processSpec.sampleRate);

    resetLevelMeters();
    startTimer (meterDecayTimer, 50);

    mainChain.prepare (processSpec);

    // The measuring side runs on a single channel, at the same rate and block size as the audio.
    const juce::dsp::ProcessSpec oneChannel { processSpec.sampleRate, processSpec.maximumBlockSize, 1 };
    prepareResponseMeasurement (oneChannel);
    iirChain.prepare (oneChannel);

    updateAnalyserFftOrder();

    // Sized here so that the float path needs no allocation while audio runs. It has at least two
    // channels even on a mono bus.
    conversionBuffer.setSize (juce::jmax (2, getTotalNumInputChannels(), getTotalNumOutputChannels()),
                              (int) processSpec.maximumBlockSize, false, true, false);

    // Sends every current value again once the chains are prepared. On the message thread this may
    // reach updateHostLatency, whose try-lock succeeds although the lock is already held, because
    // a JUCE CriticalSection is re-entrant.
    for (auto& id : parameterIdList)
        if (auto* value = parameters.getRawParameterValue (id))
            parameterChanged (id, value->load());
}

void PluginProcessor::releaseResources()
{
}

// The chain works in place, so the input meters and input analyser must read the block before it
// runs and the output ones after. Callers pass pieces no longer than the prepared block size.
void PluginProcessor::processChunk (juce::AudioBuffer<double>& block)
{
    updateInputLevelsLeft (block);
    updateInputLevelsRight (block);
    pushToAnalyser (block, inputAnalyserFifo);
    mainChain.process (block);
    pushToAnalyser (block, outputAnalyserFifo);
    updateOutputLevels (block);
}

template <typename Function>
void PluginProcessor::forEachPiece (juce::AudioBuffer<double>& buffer, Function&& function)
{
    // Longer blocks than announced are run in pieces the chain was prepared for.
    const int total = buffer.getNumSamples();
    // At least 1, or a block size of 0 would keep the loop from advancing. With 512 prepared, a
    // block of 1200 runs as 512, 512 and 176.
    const int maxPiece = juce::jmax (1, (int) processSpec.maximumBlockSize);

    for (int start = 0; start < total; start += maxPiece)
    {
        // Refers to the host's own samples from start onwards, so whatever function writes lands
        // directly in buffer.
        juce::AudioBuffer<double> piece (buffer.getArrayOfWritePointers(), buffer.getNumChannels(),
                                         start, juce::jmin (maxPiece, total - start));
        function (piece);
    }
}

template <typename Function>
void PluginProcessor::runThroughDoubleCopy (juce::AudioBuffer<float>& buffer, Function&& function)
{
    // Channels beyond those of conversionBuffer are not touched here; the caller decides what
    // becomes of them.
    const int numChannels = juce::jmin (buffer.getNumChannels(), conversionBuffer.getNumChannels());
    const int total = buffer.getNumSamples();
    const int maxPiece = juce::jmax (1, conversionBuffer.getNumSamples());

    for (int start = 0; start < total; start += maxPiece)
    {
        const int n = juce::jmin (maxPiece, total - start);
        // Also a view, onto the start of conversionBuffer, so each piece reuses the same memory
        // and must be written back before the next one is loaded.
        juce::AudioBuffer<double> copy (conversionBuffer.getArrayOfWritePointers(), numChannels, 0, n);

        for (int ch = 0; ch < numChannels; ++ch)
        {
            auto* src = buffer.getReadPointer (ch, start);
            auto* dst = copy.getWritePointer (ch);

            for (int i = 0; i < n; ++i)
                dst[i] = (double) src[i];
        }

        function (copy);

        for (int ch = 0; ch < numChannels; ++ch)
        {
            auto* src = copy.getReadPointer (ch);
            auto* dst = buffer.getWritePointer (ch, start);

            for (int i = 0; i < n; ++i)
                dst[i] = (float) src[i];
        }
    }
}

void PluginProcessor::processBlock (juce::AudioBuffer<double>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;

    // An empty block has no peak to measure, so the meters drop to the floor and do not keep the
    // last reading.
    if (buffer.getNumSamples() < 1)
    {
        setAllLevelsToFloor();
        return;
    }

    forEachPiece (buffer, [this] (auto& piece) { processChunk (piece); });
}

void PluginProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;

    if (buffer.getNumSamples() < 1)
    {
        setAllLevelsToFloor();
        return;
    }

    runThroughDoubleCopy (buffer, [this] (auto& copy) { processChunk (copy); });

    // Channels that did not fit the conversion buffer are silenced; otherwise they would carry the
    // unprocessed input to the output.
    for (int ch = conversionBuffer.getNumChannels(); ch < buffer.getNumChannels(); ++ch)
        buffer.clear (ch, 0, buffer.getNumSamples());
}

// With oversampling off the block passes unchanged; with it on, it runs through the chain's bypass
// delay. Meters and analysers are not fed on this path.
void PluginProcessor::processBlockBypassed (juce::AudioBuffer<double>& buffer, juce::MidiBuffer&)
{
    if (buffer.getNumSamples() > 0 && isSwitchOn (mainChain.oversampling.load()))
        forEachPiece (buffer, [this] (auto& piece) { mainChain.processBypassDelay (piece); });
}

void PluginProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    if (buffer.getNumSamples() > 0 && isSwitchOn (mainChain.oversampling.load()))
        runThroughDoubleCopy (buffer, [this] (auto& copy) { mainChain.processBypassDelay (copy); });
}

// Gives the host a parameter to use for its own bypass control, so bypass arrives through
// parameterChanged like any other setting.
juce::AudioProcessorParameter* PluginProcessor::getBypassParameter() const
{
    return parameters.getParameter (ParameterIds::bypass);
}

juce::AudioProcessorEditor* PluginProcessor::createEditor()
{
    return new PluginEditor (*this);
}

// Accepts mono to mono and stereo to stereo only. Input and output always match, which in-place
// processing relies on.
bool PluginProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto& out = layouts.getMainOutputChannelSet();

    if (out != juce::AudioChannelSet::mono() && out != juce::AudioChannelSet::stereo())
        return false;

    return layouts.getMainInputChannelSet() == out;
}

// Can run on the audio thread, so it only sets a flag for the preset marker and leaves the rest to
// the timer. The value passed in is ignored: the current raw value is loaded instead, and an
// unknown id counts as 0.
void PluginProcessor::parameterChanged (const juce::String& parameterId, float)
{
    // Bypass and the info dump do not count as edits of a preset, nor does any change made while
    // the marker timer is stopped.
    if (modifiedMarkerTimerRunning.load() && parameterId != ParameterIds::bypass && parameterId != ParameterIds::infoDump)
        presetChangePending = true;

    const float value = [&]
    {
        if (auto* raw = parameters.getRawParameterValue (parameterId))
            return raw->load();
        return 0.0f;
    }();

    mainChain.parameterChanged (parameterId, value);
    iirChain.parameterChanged (parameterId, value);

    // Only the message thread tells the host at once: automation on the audio thread (or on a
    // host's worker) is reported by the 20 ms timer instead.
    if (parameterId == ParameterIds::bypass || parameterId == ParameterIds::oversampling || parameterId == ParameterIds::hammerOn)
        if (juce::MessageManager::existsAndIsCurrentThread())
            updateHostLatency();
}

void PluginProcessor::updateHostLatency()
{
    // While another thread prepares, the next 20 ms tick reports instead.
    const juce::ScopedTryLock stl (setupLock);

    if (! stl.isLocked())
        return;

    const int latency = mainChain.getLatencySamples();

    // Called only on a real difference, since a new latency makes the host adjust its delay
    // compensation.
    if (latency != getLatencySamples())
        setLatencySamples (latency);
}

void PluginProcessor::startTimer (int timerId, int intervalMs)
{
    // Set before the timer starts, so a parameter change just after the start is already counted.
    // stopTimer clears it first for the same reason in reverse.
    if (timerId == modifiedMarkerTimer)
        modifiedMarkerTimerRunning = true;

    ClockedMultiTimer::startTimer (timerId, intervalMs);
}

void PluginProcessor::stopTimer (int timerId)
{
    if (timerId == modifiedMarkerTimer)
        modifiedMarkerTimerRunning = false;

    ClockedMultiTimer::stopTimer (timerId);
}

//==============================================================================
PluginProcessor::ResponseReader::ResponseReader (PluginProcessor& p)
    : processor (p)
{
    // The first reader measures at once, so it does not begin with a response from before the
    // pause. If the lock is taken, the pending flag stays set and the next tick catches up. The
    // count has no lock of its own and is changed on the message thread.
    JUCE_ASSERT_MESSAGE_THREAD

    if (processor.responseReaders++ == 0)
    {
        processor.responseCatchUpPending = true;
        processor.measureResponse();
    }
}

PluginProcessor::ResponseReader::~ResponseReader()
{
    JUCE_ASSERT_MESSAGE_THREAD
    --processor.responseReaders;
}

// One measurement per missed tick, but no more than the longest glide needs plus some to settle.
// If fftSize were 8192 at 48 kHz, a glide would take ceil(96000 / 8192) = 12 blocks, capping the
// count at 20; after 5 missed ticks it is 5. The filter glide keeps the cap from falling below 19.
int PluginProcessor::getResponseCatchUpCount() const noexcept
{
    const auto blocksPerGlide = (int) std::ceil (slowestGlideSeconds * processSpec.sampleRate / (double) IRProcessor::fftSize);
    return juce::jmin (ticksWithoutMeasurement, juce::jmax (blocksPerGlide, filterGlideBlocks) + settlingMeasurements);
}

void PluginProcessor::measureResponse()
{
    // While another thread prepares, the next tick measures instead.
    const juce::ScopedTryLock stl (setupLock);

    if (! stl.isLocked())
        return;

    // At least one, because a reader may arrive before any tick was missed.
    const auto count = responseCatchUpPending ? juce::jmax (1, getResponseCatchUpCount()) : 1;

    for (int i = 0; i < count; ++i)
        renderResponse();

    // Reset only after the renders. The early return above leaves both values alone, so a blocked
    // catch-up is not lost.
    responseCatchUpPending = false;
    ticksWithoutMeasurement = 0;
}

void PluginProcessor::timerCallback (int timerId)
{
    switch (timerId)
    {
        case modifiedMarkerTimer:
            // The flag is cleared last. A change that arrives just before that needs no further
            // tick, as the preset is already marked as modified.
            if (presetChangePending.load())
            {
                setExtraProperty (1, StateKeys::redDotState, StateKeys::extraType);
                presetModified = true;
                presetChangePending = false;
            }
            break;

        case meterDecayTimer:
            advanceLevelMeters();
            break;

        case channel0HoldTimer:
            releaseLevelHold (0);
            break;

        case channel1HoldTimer:
            releaseLevelHold (1);
            break;

        case latencyAndResponseTimer:
            updateHostLatency();

            // With a reader present each tick measures; without one it is only counted, which
            // saves the rendering and tells the next first reader how much to catch up.
            if (responseReaders > 0)
            {
                measureResponse();
            }
            else
            {
                // A tick that would have measured something (not before the first prepare).
                const juce::ScopedTryLock stl (setupLock);

                if (stl.isLocked() && irProcessor.isReady())
                    ticksWithoutMeasurement = juce::jmin (ticksWithoutMeasurement + 1, tickCountLimit);
            }
            break;

        default:
            break;
    }
}

// Both chains get the same flag, or the measured response would no longer match the sound. That is
// why isStageEnabled can ask mainChain alone.
void PluginProcessor::setStageEnabled (const juce::String& controlId, int value)
{
    mainChain.setStageFlag (controlId, value);
    iirChain.setStageFlag (controlId, value);
}

bool PluginProcessor::isStageEnabled (const juce::String& controlId) const
{
    return mainChain.getStageFlag (controlId);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new PluginProcessor();
}
