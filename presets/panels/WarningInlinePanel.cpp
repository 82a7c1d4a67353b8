/*
 * Shows a message above one or two buttons and passes the clicks to the owner's callbacks. The
 * infoOnly flag is turned into button visibility and positions in resized(), so changing the mode
 * means running the layout again, while a new message needs no more than a repaint.
 */
#include "presets/panels/WarningInlinePanel.h"

#include "presets/panels/InlinePanelLayout.h"

WarningInlinePanel::WarningInlinePanel()
{
    for (auto* b : { &confirmButton, &cancelButton })
        addAndMakeVisible (*b);

    confirmButton.setLookAndFeel (&confirmButtonLookAndFeel);
    confirmButton.setButtonText (juce::String::charToString ((juce::juce_wchar) 0x2714));
    confirmButton.setTooltip ("Save");
    confirmButton.onClick = [this]
    {
        // The panel stays up after a confirm unless the callback hides it.
        if (onConfirm)
            onConfirm();
    };

    cancelButton.setLookAndFeel (&cancelButtonLookAndFeel);
    cancelButton.setButtonText (juce::String::charToString ((juce::juce_wchar) 0x2718));
    cancelButton.setTooltip ("Cancel");
    cancelButton.onClick = [this]
    {
        if (onCancel)
            onCancel();
        else
            setVisible (false);
    };

    setVisible (false);
}

void WarningInlinePanel::show (const juce::String& newMessage)
{
    setVisible (true);
    message = newMessage;
    // Needed when the panel is already showing, as setVisible() then changes nothing and the old
    // message would stay on screen.
    repaint();
}

void WarningInlinePanel::setInfoOnly (bool shouldBeInfoOnly)
{
    infoOnly = shouldBeInfoOnly;
    // The panel's size has not changed, so the framework would not call this by itself.
    resized();
    repaint();
}

void WarningInlinePanel::resized()
{
    const auto w = getWidth(), h = getHeight();

    if (infoOnly)
    {
        cancelButton.setVisible (false);
        // At a width of 300 the lone check mark spans 120 to 180; with both buttons the cross
        // spans 90 to 150 and the check mark 150 to 210.
        confirmButton.setBounds (InlinePanelLayout::infoConfirmBounds (w, h));
    }
    else
    {
        cancelButton.setVisible (true);
        cancelButton.setBounds (InlinePanelLayout::cancelBounds (w, h));
        cancelButtonLookAndFeel.setScaledSize ((float) cancelButton.getWidth(), (float) cancelButton.getHeight(), 0, 0, 0, 0);
        confirmButton.setBounds (InlinePanelLayout::confirmBounds (w, h));
    }

    // Both branches set the check mark's bounds, so its look is scaled here, after either.
    confirmButtonLookAndFeel.setScaledSize ((float) confirmButton.getWidth(), (float) confirmButton.getHeight(), 0, 0, 0, 0);
}

void WarningInlinePanel::paint (juce::Graphics& g)
{
    const auto w = getWidth(), h = getHeight();
    g.setFont (juce::Font (juce::FontOptions ((float) h * 0.18f)));

    g.fillAll (juce::Colours::black);
    g.fillAll (juce::Colour (0xff555555).withAlpha ((juce::uint8) 0x4c));

    g.setColour (juce::Colours::white);
    // At a height of 200 the message has the band from 60 to 100 and a font of 36, so two lines
    // fit only by being drawn smaller.
    g.drawFittedText (message, 0, (int) ((float) h * 0.3f), w, (int) ((float) h * 0.2f), juce::Justification::centred, 2);

    g.setColour (juce::Colour (0xffd3d3d3));
    g.drawRect (getLocalBounds().toFloat(), 1.0f);
}
