/*
 * Assembles the popup from the inside out: each language's pair of guides, then the manuals menu,
 * then the top level. The chosen item's id, taken from UserGuides, reaches the owner through the
 * header's result handler.
 */
#include "SettingsMenu.h"

#include "UserGuides.h"

namespace SettingsMenu
{
void addGuideVariantItems (juce::PopupMenu& menu, int darkId, int printId)
{
    menu.addItem (darkId, "Dark");
    menu.addItem (printId, "Print");
}

juce::String labelsItemText (bool labelsOn)
{
    return labelsOn ? "Labels are ON" : "Labels are OFF";
}

juce::String tooltipItemText (bool tooltipOn)
{
    return tooltipOn ? "Tooltip is ON" : "Tooltip is OFF";
}

juce::PopupMenu build (bool labelsOn, bool tooltipOn, juce::LookAndFeel* lookAndFeel)
{
    using namespace UserGuides;

    auto language = [lookAndFeel] (int darkId, int printId)
    {
        juce::PopupMenu sub;
        sub.setLookAndFeel (lookAndFeel);
        addGuideVariantItems (sub, darkId, printId);
        return sub;
    };

    juce::PopupMenu manuals;
    manuals.setLookAndFeel (lookAndFeel);
    manuals.addItem (quickGuidesItem, "Quick Guides");
    // The dark id goes first although it is the higher number: EN passes 6, then 3.
    manuals.addSubMenu ("EN", language (darkEnglishItem, printEnglishItem));
    manuals.addSubMenu ("DE", language (darkGermanItem, printGermanItem));
    manuals.addSubMenu ("JA", language (darkJapaneseItem, printJapaneseItem));

    juce::PopupMenu menu;
    // PluginEditor::dismissSettingsMenu recognises open menu windows by this look-and-feel, so the
    // editor has to pass its own.
    menu.setLookAndFeel (lookAndFeel);
    menu.addItem (aboutItem, "About");
    // The sub-menu is copied here; items added to manuals afterwards would not show.
    menu.addSubMenu ("Manuals", manuals);
    menu.addItem (labelsItem, labelsItemText (labelsOn));
    menu.addItem (tooltipItem, tooltipItemText (tooltipOn));
    menu.addItem (setDefaultSizeItem, "Set Default Size");
    return menu;
}
}
