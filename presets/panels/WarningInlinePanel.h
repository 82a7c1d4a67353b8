#pragma once

#include "editor/looks/ButtonLAF.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The browser's in-panel question or notice: a message of up to two lines with a check mark
    (confirm) and a cross (cancel); in info mode only the check mark shows. It knows nothing
    of presets and reports the choice through onConfirm and onCancel. Starts hidden. */
class WarningInlinePanel : public juce::Component
{
public:
    WarningInlinePanel();

    /** Shows the panel with a message; the mode stays as last set. */
    void show (const juce::String& newMessage);
    /** Info mode shows only the check mark, centred. */
    void setInfoOnly (bool shouldBeInfoOnly);

    void paint (juce::Graphics&) override;
    void resized() override;

    LAFs::ButtonLAF confirmButtonLookAndFeel { 33, false }, cancelButtonLookAndFeel { 33, false };
    juce::ToggleButton confirmButton, cancelButton;

    /** Set by the owner; the cross hides the panel when onCancel is empty. */
    std::function<void()> onConfirm, onCancel;

    juce::String message;
    bool infoOnly = false;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WarningInlinePanel)
};
