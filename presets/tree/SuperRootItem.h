#pragma once

#include "presets/tree/MTreeViewItem.h"

/** The hidden root that holds the Favorites node and the presets root's node. Its folder is
    empty, so it can be neither dragged nor dropped on. */
class SuperRootItem : public MTreeViewItem
{
public:
    SuperRootItem();

    bool mightContainSubItems() override                 { return true; }
    juce::String getUniqueName() const override          { return "superRoot"; }
    void itemOpennessChanged (bool) override             {}
    void paintItem (juce::Graphics&, int, int) override  {}
};
