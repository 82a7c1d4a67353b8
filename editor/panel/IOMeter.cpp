#include "IOMeter.h"

namespace
{
float readOrFloor (const IOMeter::Getter& getter)
{
    return getter != nullptr ? getter() : -100.0f;
}

/** NaN would pass through jlimit and print as "nan". */
float limitLevel (float db)
{
    return std::isnan (db) ? IOMeter::minDb : juce::jlimit (IOMeter::minDb, IOMeter::maxDb, db);
}
} // namespace

IOMeter::IOMeter (Getter inputFast, Getter inputPeak, Getter outputFast, Getter outputPeak)
    : ClockedMultiTimer ({ readTimer }),
      inputFastGetter (std::move (inputFast)),
      inputPeakGetter (std::move (inputPeak)),
      outputFastGetter (std::move (outputFast)),
      outputPeakGetter (std::move (outputPeak))
{
    // The hold ramps are advanced by the timer, not per sample: 220 steps as at 44.1 kHz over 5 ms.
    for (auto* held : { &inputHeld, &outputHeld })
    {
        held->reset (44100.0, 0.005);
        held->setCurrentAndTargetValue (minDb);
    }

    setInterceptsMouseClicks (false, false);
    startTimer (readTimer, 50);
}

IOMeter::~IOMeter()
{
    stopTimer (readTimer);
    stopTimer (inputHoldTimer);
    stopTimer (outputHoldTimer);
}

void IOMeter::updateSide (const Getter& fast, const Getter& peak, float& rmsDb, float& peakDb,
                          juce::LinearSmoothedValue<float>& held, bool& released, int holdTimer)
{
    rmsDb = limitLevel (readOrFloor (fast) + 3.0f);
    peakDb = limitLevel (readOrFloor (peak));

    // Resting on the floor there is nothing to hold; restarting the hold there would wake
    // JUCE's timer thread at every read.
    if (rmsDb <= minDb && held.getCurrentValue() <= minDb && ! held.isSmoothing())
        return;

    if (held.getCurrentValue() <= rmsDb)
    {
        held.setTargetValue (rmsDb);
        held.skip (300);
        released = false;
        startTimer (holdTimer, 1000);
    }
    else if (released)
    {
        held.setTargetValue (rmsDb);
        held.skip (20);
    }
}

void IOMeter::timerCallback (int timerId)
{
    switch (timerId)
    {
        case readTimer:
            updateSide (inputFastGetter, inputPeakGetter, inputRmsDb, inputPeakDb, inputHeld, inputReleased, inputHoldTimer);
            updateSide (outputFastGetter, outputPeakGetter, outputRmsDb, outputPeakDb, outputHeld, outputReleased, outputHoldTimer);

            // The read-out is transparent: each repaint draws the panel's picture behind it too.
            if (shownFigures() != paintedFigures)
                repaint();
            break;

        case inputHoldTimer:
            stopTimer (inputHoldTimer);
            inputReleased = true;
            break;

        case outputHoldTimer:
            stopTimer (outputHoldTimer);
            outputReleased = true;
            break;

        default:
            break;
    }
}

juce::String IOMeter::formatLevel (float db)
{
    return juce::String (db, 1);
}

void IOMeter::drawFigure (juce::Graphics& g, juce::Rectangle<int> area, float shownDb, float peakDb) const
{
    // The read-out sits a little back from the knobs: both colours at 75 % opacity.
    const auto colour = peakDb >= 0.0f ? juce::Colour (0xffff0000) : juce::Colour (0xffffffff);
    g.setColour (colour.withMultipliedAlpha (0.75f));
    g.drawFittedText (formatLevel (shownDb), area, juce::Justification::centred, 1);
}

juce::String IOMeter::shownFigures() const
{
    return formatLevel (getShownInput()) + (inputPeakDb >= 0.0f ? "r" : "w") + " "
         + formatLevel (getShownOutput()) + (outputPeakDb >= 0.0f ? "r" : "w");
}

void IOMeter::paint (juce::Graphics& g)
{
    const auto w = getWidth(), h = getHeight();

    if (g.getClipBounds().contains (getLocalBounds()))
        paintedFigures = shownFigures();

    auto font = juce::Font (juce::FontOptions ("", 14.0f, juce::Font::plain)).withHorizontalScale (0.8f);
    font.setHeight ((float) h * 0.6f);
    g.setFont (font);

    drawFigure (g, { (int) ((float) w * 0.55f), 0, (int) ((float) w * 0.45f), h }, getShownOutput(), outputPeakDb);
    drawFigure (g, { 0, 0, (int) ((float) w * 0.45f), h }, getShownInput(), inputPeakDb);
}
