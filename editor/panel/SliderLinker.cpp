#include "SliderLinker.h"

SliderLinker::SliderLinker (juce::Slider& a, juce::Slider& b)
    : sliderA (a), sliderB (b)
{
    sliderB.addListener (this);
    sliderA.addListener (this);
    sliderA.addMouseListener (this, true);
    sliderB.addMouseListener (this, true);
}

SliderLinker::~SliderLinker()
{
    sliderA.removeMouseListener (this);
    sliderB.removeMouseListener (this);
    sliderA.removeListener (this);
    sliderB.removeListener (this);
}

bool SliderLinker::isShiftOnly (juce::ModifierKeys m)
{
    return m.isShiftDown() && ! m.isAltDown() && ! m.isCtrlDown();
}

bool SliderLinker::isShiftAndAlt (juce::ModifierKeys m)
{
    return m.isShiftDown() && m.isAltDown() && ! m.isCtrlDown();
}

void SliderLinker::mouseDown (const juce::MouseEvent& e)
{
    const auto mods = juce::ModifierKeys::currentModifiers;

    if (! isShiftOnly (mods) && ! isShiftAndAlt (mods))
        return;

    // The press starts the gesture: the first value change of the drag must not be taken as a
    // change of mode, or its step would be lost.
    lastShiftOnly = isShiftOnly (mods);
    lastShiftAndAlt = isShiftAndAlt (mods);
    startA = sliderA.getValue();
    startB = sliderB.getValue();

    if (e.eventComponent == &sliderA)
        source = 0;
    else if (e.eventComponent == &sliderB)
        source = 1;
}

void SliderLinker::sliderValueChanged (juce::Slider* s)
{
    const auto mods = juce::ModifierKeys::currentModifiers;
    const auto shiftOnly = isShiftOnly (mods);
    const auto shiftAndAlt = isShiftAndAlt (mods);

    if (shiftOnly != lastShiftOnly || shiftAndAlt != lastShiftAndAlt)
    {
        startA = sliderA.getValue();
        startB = sliderB.getValue();

        if (s == &sliderA)
            source = 0;
        else if (s == &sliderB)
            source = 1;
    }

    lastShiftOnly = shiftOnly;
    lastShiftAndAlt = shiftAndAlt;

    if (! shiftOnly && ! shiftAndAlt)
        return;

    const auto delta = s->getValue() - (s == &sliderA ? startA : startB);
    const auto sign = shiftOnly ? -1.0 : 1.0;

    if (s == &sliderA && source == 0)
        sliderB.setValue (startB + sign * delta, juce::sendNotification);
    else if (s == &sliderB && source == 1)
        sliderA.setValue (startA + sign * delta, juce::sendNotification);
}
