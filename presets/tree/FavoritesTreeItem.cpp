/*
 * Ties a tree node to the favourites folder and draws it as a label over a translucent grey bar
 * when it is selected.
 */
#include "presets/tree/FavoritesTreeItem.h"

#include "presets/PresetPaths.h"

FavoritesTreeItem::FavoritesTreeItem (std::function<void (const juce::File&)> callback)
    : MTreeViewItem (PresetPaths::getFavouritesFolder(), std::move (callback))
{
}

void FavoritesTreeItem::paintItem (juce::Graphics& g, int, int height)
{
    const auto width = getRowWidth();

    // A node that is in no view is drawn without the bar.
    if (getOwnerView() != nullptr && isSelected())
    {
        g.setColour (juce::Colour (0xffd3d3d3).withAlpha ((juce::uint8) 0x80));
        g.fillRect (0, 0, width, height);
    }

    g.setColour (juce::Colour (0xffffff00));
    g.setFont (juce::Font (juce::FontOptions ((float) height * 0.9f)));
    // The label is indented by a share of the row's width, not by the tree's indent: a row 200
    // wide puts it at x 24.
    g.drawText ("Favorites", (int) ((float) width * 0.12f), 0, juce::jmax (0, width), height,
                juce::Justification::centredLeft, true);
}
