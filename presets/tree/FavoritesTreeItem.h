#pragma once

#include "presets/tree/MTreeViewItem.h"

/** The "Favorites" node: stands for the presets root's "FAV" folder (never created), has no
    sub-folders and is drawn in yellow. Drops move or copy presets into that folder like any node. */
class FavoritesTreeItem : public MTreeViewItem
{
public:
    explicit FavoritesTreeItem (std::function<void (const juce::File&)> callback);

    bool mightContainSubItems() override                 { return false; }
    juce::String getUniqueName() const override          { return "virtual:FAVORITES"; }
    void paintItem (juce::Graphics&, int width, int height) override;
};
