#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

class PluginProcessor;

/** Value texts and text parsers of the parameters. */
namespace ParameterText
{
    /** The leading number of a text, as juce::String::getDoubleValue reads it (0 when there is
        none), but with an absurdly long exponent saturated instead of overflowing. */
    double readNumber (const juce::String& text);

    /** Values in (-0.00001, 0.000001) print as 0, so no "-0" ever appears. */
    double nearZero (double v) noexcept;

    /** "420", "999", "1.0K", "2.5K", "18.5K". */
    juce::String frequencyText (float v);

    /** Band gain: 1 decimal while the band's step switch is on, 2 while it is off. */
    juce::String bandGainText (float v, float stepSwitchValue);

    /** Reads "2460", "2.5k", "1.5 K"; trailing junk is ignored, no number gives 0. */
    double parseFrequencyText (const juce::String& text);

    /** Index of the low-pass step nearest to f; ties keep the lower step. */
    int nearestLowPassStep (double f) noexcept;
}

/** Builds the 42 parameters, reading each default from the processor's "main" chain and recording
    each id in the processor's parameterIdList. */
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout (PluginProcessor& processor);

using ValueToText = std::function<juce::String (float, int)>;
using TextToValue = std::function<float (const juce::String&)>;

void addBoolParameter (PluginProcessor& processor, juce::AudioProcessorValueTreeState::ParameterLayout& layout,
                       const juce::String& id, const juce::String& name, const std::atomic<float>& defaultSource,
                       ValueToText toText, TextToValue fromText);

void addFloatParameter (PluginProcessor& processor, juce::AudioProcessorValueTreeState::ParameterLayout& layout,
                        const juce::String& id, const juce::String& name, const std::atomic<float>& defaultSource,
                        float start, float end, float interval, float skew, bool symmetricSkew,
                        ValueToText toText, TextToValue fromText);
