/*
 * Gives the base class an empty file as its folder.
 */
#include "presets/tree/SuperRootItem.h"

SuperRootItem::SuperRootItem() : MTreeViewItem (juce::File(), {}) {}
