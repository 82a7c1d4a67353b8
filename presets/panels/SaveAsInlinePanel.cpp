/*
 * Joins two buttons and a text editor made on demand into one save path and one cancel path. The
 * check mark and Return end in save(), the cross and Escape in cancel(), and both hand over to the
 * owner's callbacks. Hiding the panel posts a message that deletes the editor with its text, so
 * the owner should fetch it through getNameEditor() for each showing and not keep the reference.
 */
#include "presets/panels/SaveAsInlinePanel.h"

#include "presets/panels/InlinePanelLayout.h"

SaveAsInlinePanel::SaveAsInlinePanel()
{
    addAndMakeVisible (confirmButton);
    addAndMakeVisible (cancelButton);

    // Both looks are declared before the buttons in the class, so they are destroyed after them.
    confirmButton.setLookAndFeel (&confirmButtonLookAndFeel);
    confirmButton.setButtonText (juce::String::charToString ((juce::juce_wchar) 0x2714));
    cancelButton.setLookAndFeel (&cancelButtonLookAndFeel);
    cancelButton.setButtonText (juce::String::charToString ((juce::juce_wchar) 0x2718));

    confirmButton.setTooltip ("Save");
    confirmButton.onClick = [this] { save(); };
    cancelButton.setTooltip ("Cancel");
    cancelButton.onClick = [this] { cancel(); };

    setVisible (false);
}

SaveAsInlinePanel::~SaveAsInlinePanel()
{
    // The editor lets go of the owner's look before it is destroyed.
    if (nameEditor != nullptr)
        nameEditor->setLookAndFeel (nullptr);
}

juce::TextEditor& SaveAsInlinePanel::getNameEditor()
{
    if (nameEditor == nullptr)
    {
        nameEditor = std::make_unique<juce::TextEditor> (juce::String(), (juce::juce_wchar) 0);
        nameEditor->setLookAndFeel (nameEditorLook);
        nameEditor->setSelectAllWhenFocused (true);
        nameEditor->setTextToShowWhenEmpty ("Preset name", juce::Colours::grey);
        nameEditor->onReturnKey = [this] { save(); };
        nameEditor->onEscapeKey = [this] { cancel(); };
        addAndMakeVisible (*nameEditor);
        // resized() may have run while there was no editor, so the new one gets its font and
        // bounds here.
        layOutNameEditor();
    }

    return *nameEditor;
}

void SaveAsInlinePanel::setNameEditorLookAndFeel (juce::LookAndFeel* look)
{
    nameEditorLook = look;

    if (nameEditor != nullptr)
        nameEditor->setLookAndFeel (look);
}

void SaveAsInlinePanel::visibilityChanged()
{
    if (isVisible() || nameEditor == nullptr)
        return;

    // Later, not now: the panel is often hidden from inside one of the editor's own key or
    // focus callbacks.
    juce::MessageManager::callAsync ([safe = juce::Component::SafePointer<SaveAsInlinePanel> (this)]
    {
        // Things may have changed by the time the message runs: the panel may be deleted, shown
        // again (it then keeps its editor and text), or already rid of the editor by an earlier
        // message.
        if (safe != nullptr && ! safe->isVisible() && safe->nameEditor != nullptr)
        {
            safe->nameEditor->setLookAndFeel (nullptr);
            safe->nameEditor.reset();
        }
    });
}

void SaveAsInlinePanel::save()
{
    // The text goes out as typed, an empty name included.
    if (onSave)
        onSave (getNameEditor().getText());
}

void SaveAsInlinePanel::cancel()
{
    // With a callback set, hiding the panel is the callback's job.
    if (onCancel)
        onCancel();
    else
        setVisible (false);
}

void SaveAsInlinePanel::resized()
{
    const auto w = getWidth(), h = getHeight();

    layOutNameEditor();

    cancelButton.setBounds (InlinePanelLayout::cancelBounds (w, h));
    // Reads the button's new size, so it has to come after setBounds.
    cancelButtonLookAndFeel.setScaledSize ((float) cancelButton.getWidth(), (float) cancelButton.getHeight(), 0, 0, 0, 0);
    confirmButton.setBounds (InlinePanelLayout::confirmBounds (w, h));
    confirmButtonLookAndFeel.setScaledSize ((float) confirmButton.getWidth(), (float) confirmButton.getHeight(), 0, 0, 0, 0);
}

void SaveAsInlinePanel::layOutNameEditor()
{
    if (nameEditor == nullptr)
        return;

    const auto w = getWidth(), h = getHeight();
    // Text already in the editor keeps its old font unless it is changed too. At a height of 200
    // the font is about 30 and the editor 40 high, starting at y 40.
    nameEditor->applyFontToAllText (juce::Font (juce::FontOptions ((float) h * 0.15f)));
    nameEditor->setBounds ((int) ((float) w * 0.2f), (int) ((double) h * 0.2), (int) ((float) w * 0.6f), (int) ((float) h * 0.2f));
}

void SaveAsInlinePanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    // Over the opaque black this grey comes out at about 25 per channel (85 * 76 / 255), and
    // nothing behind the panel shows through.
    g.fillAll (juce::Colour (0xff555555).withAlpha ((juce::uint8) 0x4c));
    g.setColour (juce::Colour (0xffd3d3d3));
    g.drawRect (getLocalBounds().toFloat(), 1.0f);
}
