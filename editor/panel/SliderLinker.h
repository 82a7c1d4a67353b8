#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Couples two knobs while Shift is held: with Shift alone the other knob moves by the opposite
    amount (their sum stays), with Shift and Alt both move together. Ctrl turns the link off.

    Only a change made by the user's hand on one of the two knobs is passed on: a mouse button
    down on it, the wheel over it, a typed value or a key (JUCE wraps each in a drag
    notification). Automation, preset loads, the A/B switch and host restores move one knob
    only, whatever keys are held.

    It is never shown; it only listens to the two knobs' mouse and value changes. Both knobs must
    outlive it.
*/
class SliderLinker : public juce::Component,
                     public juce::Slider::Listener
{
public:
    SliderLinker (juce::Slider& sliderA, juce::Slider& sliderB);
    ~SliderLinker() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;

    juce::Slider& sliderA;
    juce::Slider& sliderB;

    double startA = 0.0, startB = 0.0;
    /** 0 while A is the knob the user moves, 1 while it is B, -1 before any gesture. */
    int source = -1;
    bool lastShiftOnly = false, lastShiftAndAlt = false;

private:
    /** The knob (A or B) that the event's component is, or lies in; nullptr for neither. */
    juce::Slider* linkedKnobOf (juce::Component*) const;
    void startGesture (juce::Slider& knob);

    /** The knob under the user's hand: pressed with a mouse button, or inside a drag
        notification (drag, wheel, typed value, key). */
    juce::Slider* pressedKnob = nullptr;
    juce::Slider* draggedKnob = nullptr;

    static bool isShiftOnly (juce::ModifierKeys);
    static bool isShiftAndAlt (juce::ModifierKeys);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SliderLinker)
};
