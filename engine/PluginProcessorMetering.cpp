/*
 * Passes the processor's bus layout, prepared sample rate and bypass state to the objects that do
 * the metering, the analyser queueing and the response measurement. The level methods all work on
 * levelMeters, which shares levelRelease with the hold timers. prepareResponseMeasurement has to
 * come before renderResponse, because it installs the callback through which a measurement reaches
 * iirChain.
 */
#include "PluginProcessor.h"

namespace
{
constexpr int holdTimerOfChannel[PeakHoldRelease::numChannels] = { 5, 6 };
} // namespace

void PluginProcessor::resetLevelMeters()
{
    levelMeters.reset (processSpec.sampleRate, levelFloorDb);
}

void PluginProcessor::setAllLevelsToFloor()
{
    levelMeters.putAllAtFloor();
}

void PluginProcessor::updateInputLevelsLeft (const juce::AudioBuffer<double>& block)
{
    levelMeters.updateInputLeft (block, getMainBusNumInputChannels(), getTotalNumInputChannels());
}

void PluginProcessor::updateInputLevelsRight (const juce::AudioBuffer<double>& block)
{
    levelMeters.updateInputRight (block, getMainBusNumInputChannels());
}

void PluginProcessor::updateOutputLevels (const juce::AudioBuffer<double>& block)
{
    levelMeters.updateOutput (block, getMainBusNumInputChannels());
}

float PluginProcessor::readLevelMeter (LevelMeterKind kind, int side) const
{
    return levelMeters.read (kind, side, getMainBusNumInputChannels(), getTotalNumInputChannels());
}

void PluginProcessor::advanceLevelMeters()
{
    levelMeters.advance();
}

void PluginProcessor::releaseLevelHold (int channel)
{
    // Channel 0 restarts timer 5 and channel 1 timer 6; a channel outside the range is dropped
    // before it can index the table.
    if (channel < 0 || channel >= PeakHoldRelease::numChannels)
        return;

    // The next tick comes when the channel's hold runs out, or a hold period later.
    startTimer (holdTimerOfChannel[channel], levelRelease.timerTick (channel));
}

void PluginProcessor::pushToAnalyser (const juce::AudioBuffer<double>& block, AnalyserFifo& queue)
{
    // Any value other than exactly 0 counts as bypassed here.
    queue.pushMonoMix (block, ! juce::exactlyEqual (mainChain.bypass.load (std::memory_order_relaxed), 0.0f));
}

void PluginProcessor::updateAnalyserFftOrder()
{
    const auto maximumBlock = (int) processSpec.maximumBlockSize;
    analyserFftOrder.store (fftOrderForBlockSize (maximumBlock));

    inputAnalyserFifo.reset();
    outputAnalyserFifo.reset();

    // A very large unsigned block size can turn negative in the cast to int, and a buffer cannot
    // have a negative length.
    juce::AudioBuffer<float> silence (1, juce::jmax (0, maximumBlock));
    silence.clear();
    inputAnalyserFifo.push (silence);
    outputAnalyserFifo.push (silence);
}

void PluginProcessor::prepareResponseMeasurement (const juce::dsp::ProcessSpec& oneChannelSpec)
{
    irProcessor.prepare (oneChannelSpec);

    // The lambda keeps a bare this, which irProcessor, being a member, does not outlive.
    const auto renderResponseCallback = [this] (juce::AudioBuffer<double>& response) { iirChain.process (response); };
    irProcessor.setCallback (renderResponseCallback);
}

void PluginProcessor::renderResponse()
{
    irProcessor.render();
}
