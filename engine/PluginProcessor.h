#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

#include <atomic>

#include "ClockedMultiTimer.h"
#include "Identifiers.h"
#include "SubProcessor.h"
#include "analysis/AnalyserFifo.h"
#include "analysis/IRProcessor.h"
#include "analysis/LevelMeterSet.h"
#include "analysis/PeakHoldRelease.h"
#include "state/PresetFolderStore.h"
#include "dsp/SampleRateRegistry.h"

/** The object the host talks to: parameters, state, the two chains, metering and the
    response measurement. */
class PluginProcessor : public juce::AudioProcessor,
                        public juce::AudioProcessorValueTreeState::Listener,
                        public ClockedMultiTimer
{
public:
    PluginProcessor();
    ~PluginProcessor() override;

    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;

    void processBlock (juce::AudioBuffer<double>&, juce::MidiBuffer&) override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    void processBlockBypassed (juce::AudioBuffer<double>&, juce::MidiBuffer&) override;
    void processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;

    bool supportsDoublePrecisionProcessing() const override { return true; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }
    juce::AudioProcessorParameter* getBypassParameter() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    void parameterChanged (const juce::String& parameterId, float newValue) override;
    void timerCallback (int timerId) override;

    /** Timer 0 (the modified marker) is run by the preset browser. These hide MultiTimer's own
        calls so that the audio thread can ask whether timer 0 runs without taking its lock.
        Timers 4 and 7 tick from the process's engine clock (see ClockedMultiTimer). */
    void startTimer (int timerId, int intervalMs);
    void stopTimer (int timerId);
    bool isModifiedMarkerTimerRunning() const noexcept { return modifiedMarkerTimerRunning.load(); }

    /** Stage-enable flags of both chains, for the control panel's Ctrl+Alt bypass. */
    void setStageEnabled (const juce::String& controlId, int value);
    bool isStageEnabled (const juce::String& controlId) const;

    //==============================================================================
    SampleRateRegistry sampleRateRegistry;
    SubProcessor mainChain { ChainNames::main, &sampleRateRegistry };
    SubProcessor iirChain { ChainNames::iir, &sampleRateRegistry };

    float editorBaseWidth = 372.0f;
    float voicingRangeMin = -100.0f, voicingRangeMax = 100.0f;
    float gainRangeMin = -12.0f, gainRangeMax = 12.0f;
    juce::StringArray parameterIdList;
    juce::String wrapperTypeName;

    // ---- State and presets ----
    void updateHostInfo();
    void setExtraProperty (const juce::var& value, const juce::String& key, const juce::String& type);
    juce::var getExtraProperty (const juce::String& key, const juce::String& type) const;
    bool stateHasExtraChild() const;

    /** Entries of the stored "Default" preset, which every instance shares. */
    juce::var getGlobalPreference (const juce::String& key, const juce::String& type) const;
    void setGlobalPreference (const juce::var& value, const juce::String& key, const juce::String& type);
    void setGlobalPreferenceValue (const juce::var& value, const juce::String& key, const juce::String& type);

    /** Points the store at this state and loads the "Default" preset, creating it when missing. */
    void loadDefaultPresetFromStore();

    PresetFolderStore presetFolderStore;
    // ---- end of state and presets ----

    std::atomic<bool> presetChangePending { false };
    juce::MemoryBlock abStateOn, abStateOff;
    int abSwitchOn = 0;

    juce::UndoManager undoManager;
    juce::AudioProcessorValueTreeState parameters;

    std::atomic<bool> extraStateChangedFlag { false };
    /** Counts the states that setStateInformation has put in place (host restores, preset loads,
        A/B switches), so that an open editor can follow one it did not make. Any thread. */
    std::atomic<juce::uint32> stateRestoreCount { 0 };

    // ---- Metering, analyser queues and response measurement ----
    void resetLevelMeters();
    void updateInputLevelsLeft (const juce::AudioBuffer<double>& block);
    void updateInputLevelsRight (const juce::AudioBuffer<double>& block);
    void updateOutputLevels (const juce::AudioBuffer<double>& block);
    void setAllLevelsToFloor();
    /** Fast RMS or held peak in dB; side 0 input, 1 output. Any thread. */
    float readLevelMeter (LevelMeterKind kind, int side) const;
    /** Audio thread: the mono mix of the block, or silence while "Bypass" is on. */
    void pushToAnalyser (const juce::AudioBuffer<double>& block, AnalyserFifo& queue);
    void updateAnalyserFftOrder();
    void advanceLevelMeters();          // timer 4
    void releaseLevelHold (int channel); // timers 5 and 6
    void renderResponse();              // timer 7, after the latency update, under setupLock

    /** Keeps the response measured while it lives: nothing reads it otherwise, so timer 7 only
        updates the latency while no reader exists. The first reader measures at once, as many
        times as the ticks since the last measurement would have (enough for every glide to
        finish, at most), so that it starts from the curve a measurement every tick would show.
        Message thread. */
    class ResponseReader
    {
    public:
        explicit ResponseReader (PluginProcessor&);
        ~ResponseReader();

    private:
        PluginProcessor& processor;
        JUCE_DECLARE_NON_COPYABLE (ResponseReader)
    };

    int getNumResponseReaders() const noexcept { return responseReaders; }
    /** Measurements a reader would start from: ticks of timer 7 without a reader since the last
        measurement, at most enough for the slowest glide (2 s of the chain's time) to finish. */
    int getResponseCatchUpCount() const noexcept;
    void prepareResponseMeasurement (const juce::dsp::ProcessSpec& oneChannelSpec); // under setupLock

    PeakHoldRelease levelRelease;
    float levelFloorDb = -60.0f;
    LevelMeterSet levelMeters { levelRelease };
    IRProcessor irProcessor;
    AnalyserFifo inputAnalyserFifo, outputAnalyserFifo;
    std::atomic<int> analyserFftOrder { 11 };
    // ---- end of metering ----

    juce::dsp::ProcessSpec processSpec { 44100.0, 512, 2 };

    std::atomic<bool> presetModified { false };
    bool graphVisible = false;

    struct HelpSnapshot
    {
        juce::StringArray names;
        juce::Array<float> values;
    };
    HelpSnapshot helpSnapshot;

    /** Held by the message-thread work that touches the chains' set-up (prepare, the response
        render, state restore) and around every copy or edit of the state tree, which a host may
        copy on its own thread. The audio thread never takes it. */
    juce::CriticalSection setupLock;

private:
    void updateHostLatency();
    void processChunk (juce::AudioBuffer<double>& block);

    /** Runs the function on pieces of at most the prepared block size. */
    template <typename Function>
    void forEachPiece (juce::AudioBuffer<double>& buffer, Function&& function);

    /** Runs the function on double-precision copies of the block, written back as float. */
    template <typename Function>
    void runThroughDoubleCopy (juce::AudioBuffer<float>& buffer, Function&& function);

    juce::AudioBuffer<double> conversionBuffer;
    std::atomic<bool> modifiedMarkerTimerRunning { false };

    /** The measurement of a tick with a reader; the first after a new reader catches up. */
    void measureResponse();

    int responseReaders = 0;
    int ticksWithoutMeasurement = 0;
    bool responseCatchUpPending = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginProcessor)
};
