#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

#include "engine/ClockedMultiTimer.h"

/** The numeric input and output level read-out: peak values, or RMS values (+3 dB) that jump up
    at once, hold for a second and then fall smoothly. A figure turns red while its side's peak
    is at 0 dB or above, in either mode.

    Timer 0 (50 ms) reads the four getters and repaints when a figure's text or colour changed;
    timers 1 and 2 end the input's and the output's hold.
*/
class IOMeter : public juce::Component,
                public ClockedMultiTimer
{
public:
    using Getter = std::function<float()>;

    IOMeter (Getter inputFast, Getter inputPeak, Getter outputFast, Getter outputPeak);
    ~IOMeter() override;

    void paint (juce::Graphics&) override;
    void timerCallback (int timerId) override;

    /** Text of a figure: one decimal place. */
    static juce::String formatLevel (float db);

    static constexpr int readTimer = 0, inputHoldTimer = 1, outputHoldTimer = 2;
    static constexpr float minDb = -60.0f, maxDb = 12.0f;

    Getter inputFastGetter, inputPeakGetter, outputFastGetter, outputPeakGetter;

    /** 0 shows the peak values, 1 the held RMS values. */
    int displayMode = 0;

    float inputRmsDb = -100.0f, outputRmsDb = -100.0f;
    float inputPeakDb = minDb, outputPeakDb = minDb;
    juce::LinearSmoothedValue<float> inputHeld, outputHeld;
    bool inputReleased = true, outputReleased = true;

    float getShownInput() const  { return displayMode == 0 ? inputPeakDb : inputHeld.getCurrentValue(); }
    float getShownOutput() const { return displayMode == 0 ? outputPeakDb : outputHeld.getCurrentValue(); }

private:
    /** What paint draws: both figures' texts and whether each is red. */
    juce::String shownFigures() const;

    juce::String paintedFigures;

    void updateSide (const Getter& fast, const Getter& peak, float& rmsDb, float& peakDb,
                     juce::LinearSmoothedValue<float>& held, bool& released, int holdTimer);
    void drawFigure (juce::Graphics&, juce::Rectangle<int> area, float shownDb, float peakDb) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IOMeter)
};
