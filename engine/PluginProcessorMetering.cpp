#include "PluginProcessor.h"

// Placeholders until the meters, analyser queues and response measurement are in.

void PluginProcessor::resetLevelMeters() {}
void PluginProcessor::updateInputLevelsLeft (const juce::AudioBuffer<double>&) {}
void PluginProcessor::updateInputLevelsRight (const juce::AudioBuffer<double>&) {}
void PluginProcessor::updateOutputLevels (const juce::AudioBuffer<double>&) {}
void PluginProcessor::setAllLevelsToFloor() {}
void PluginProcessor::pushInputToAnalyser (const juce::AudioBuffer<double>&) {}
void PluginProcessor::pushOutputToAnalyser (const juce::AudioBuffer<double>&) {}
void PluginProcessor::updateAnalyserFftOrder() {}
void PluginProcessor::advanceLevelMeters() {}
void PluginProcessor::releaseLevelHold (int) {}
void PluginProcessor::renderResponse() {}
void PluginProcessor::prepareResponseMeasurement (const juce::dsp::ProcessSpec&) {}
