#pragma once

#include "editor/looks/ButtonLAF.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The browser's in-panel name entry: a one-line editor ("Preset name" while empty) with a
    check mark (Save, as Return) and a cross (Cancel, as Escape). The owner sets the text,
    selection, look and focus. Starts hidden. */
class SaveAsInlinePanel : public juce::Component,
                          public juce::TextEditor::Listener
{
public:
    SaveAsInlinePanel();

    void paint (juce::Graphics&) override;
    void resized() override;

    juce::TextEditor nameEditor { juce::String(), 0 };
    LAFs::ButtonLAF confirmButtonLookAndFeel { 33, false }, cancelButtonLookAndFeel { 33, false };
    juce::ToggleButton confirmButton, cancelButton;

    /** Called with the typed name; empty: Return and the check mark do nothing. */
    std::function<void (juce::String)> onSave;
    /** Empty: Escape and the cross hide the panel. */
    std::function<void()> onCancel;

private:
    void save();
    void cancel();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SaveAsInlinePanel)
};
