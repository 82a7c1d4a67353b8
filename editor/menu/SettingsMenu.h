#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The settings menu's items: About, the guides under "Manuals", the labels and hint-line
    switches and "Set Default Size". Built afresh at every click so that the switch texts show
    the stored preferences of that moment. */
namespace SettingsMenu
{
    /** The whole menu; the look-and-feel (may be null) is given to the menu and its sub-menus. */
    juce::PopupMenu build (bool labelsOn, bool tooltipOn, juce::LookAndFeel* lookAndFeel);

    /** Adds "Dark" with the first id and "Print" with the second. */
    void addGuideVariantItems (juce::PopupMenu& menu, int darkId, int printId);

    /** The text of the labels item and of the hint-line item. */
    juce::String labelsItemText (bool labelsOn);
    juce::String tooltipItemText (bool tooltipOn);

    /** The callback for the closed menu: owner.menuResult (id), unless the owner has been
        deleted by the time the menu answers. */
    template <typename Owner>
    std::function<void (int)> resultHandlerFor (Owner& owner)
    {
        return [safe = juce::Component::SafePointer<Owner> (&owner)] (int itemId)
        {
            if (auto* o = safe.getComponent())
                o->menuResult (itemId);
        };
    }
}
