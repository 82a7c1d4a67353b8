#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The settings menu's look: its font in the embedded face and roomy items.
class PopupMenuLookAndFeel : public juce::LookAndFeel_V4
{
public:
    PopupMenuLookAndFeel() = default;

    // The owner sets it before showing a menu.
    float menuFontHeight = 18.0f;

    juce::Font getPopupMenuFont() override;

    // A separator is 50 x 8; an item is ceil (font height * 1.35) high (at least the
    // standard height) and ceil (text width * 2.4 + 40) wide.
    void getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator, int standardMenuItemHeight,
                                    int& idealWidth, int& idealHeight) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PopupMenuLookAndFeel)
};
