#pragma once

#include "editor/looks/ButtonLAF.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

/** The browser's in-panel name entry: a one-line editor ("Preset name" while empty) with a
    check mark (Save, as Return) and a cross (Cancel, as Escape). The owner sets the text,
    selection, look and focus. Starts hidden.

    The text editor exists only while the panel is shown (or about to be): every juce::TextEditor
    keeps a global mouse listener, which runs a desktop timer that asks the display server where
    the pointer is ten times a second for as long as it lives. */
class SaveAsInlinePanel : public juce::Component,
                          public juce::TextEditor::Listener
{
public:
    SaveAsInlinePanel();

    ~SaveAsInlinePanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void visibilityChanged() override;

    /** The name entry, made when first asked for; a hidden panel lets it go soon after. */
    juce::TextEditor& getNameEditor();
    bool hasNameEditor() const noexcept { return nameEditor != nullptr; }
    /** The look the name entry is given, now and whenever it is made again. */
    void setNameEditorLookAndFeel (juce::LookAndFeel*);

    LAFs::ButtonLAF confirmButtonLookAndFeel { 33, false }, cancelButtonLookAndFeel { 33, false };
    juce::ToggleButton confirmButton, cancelButton;

    /** Called with the typed name; empty: Return and the check mark do nothing. */
    std::function<void (juce::String)> onSave;
    /** Empty: Escape and the cross hide the panel. */
    std::function<void()> onCancel;

private:
    void save();
    void cancel();
    void layOutNameEditor();

    std::unique_ptr<juce::TextEditor> nameEditor;
    juce::LookAndFeel* nameEditorLook = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SaveAsInlinePanel)
};
