#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A toggle button that accepts clicks only inside a fraction of its bounds.
class MToggleButton : public juce::ToggleButton
{
public:
    MToggleButton();

    // The control's id becomes the component name (the button shows no text of its own).
    explicit MToggleButton (const juce::String& componentName);

    // (x, y, width, height) as fractions of the bounds.
    juce::Rectangle<float> hitRect { 0.0f, 0.0f, 1.0f, 1.0f };

    bool hitTest (int x, int y) override;
    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MToggleButton)
};
