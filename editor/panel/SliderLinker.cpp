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

juce::Slider* SliderLinker::linkedKnobOf (juce::Component* c) const
{
    for (auto* knob : { &sliderA, &sliderB })
        if (c != nullptr && (c == knob || knob->isParentOf (c)))
            return knob;

    return nullptr;
}

void SliderLinker::startGesture (juce::Slider& knob)
{
    const auto mods = juce::ModifierKeys::currentModifiers;

    // The first value change of the gesture must not be taken as a change of mode, or its step
    // would be lost.
    lastShiftOnly = isShiftOnly (mods);
    lastShiftAndAlt = isShiftAndAlt (mods);
    startA = sliderA.getValue();
    startB = sliderB.getValue();
    source = &knob == &sliderA ? 0 : 1;
}

void SliderLinker::mouseDown (const juce::MouseEvent& e)
{
    pressedKnob = linkedKnobOf (e.eventComponent);

    const auto mods = juce::ModifierKeys::currentModifiers;

    if (pressedKnob == nullptr || (! isShiftOnly (mods) && ! isShiftAndAlt (mods)))
        return;

    startGesture (*pressedKnob);
}

void SliderLinker::mouseUp (const juce::MouseEvent&)
{
    pressedKnob = nullptr;
}

void SliderLinker::sliderDragStarted (juce::Slider* s)
{
    if (s != &sliderA && s != &sliderB)
        return;

    draggedKnob = s;

    // A wheel turn starts here, before any mouse listener hears of it.
    if (pressedKnob != s)
        startGesture (*s);
}

void SliderLinker::sliderDragEnded (juce::Slider* s)
{
    if (s == draggedKnob)
        draggedKnob = nullptr;
}

void SliderLinker::sliderValueChanged (juce::Slider* s)
{
    // Only the user's own change on this knob is linked; anything else (and the linked knob's
    // own notification) moves one knob alone and leaves the gesture's bookkeeping as it was.
    if (s != pressedKnob && s != draggedKnob)
        return;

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
