#include "presets/tree/MTreeViewItem.h"

MTreeViewItem::MTreeViewItem (const juce::File& f, std::function<void (const juce::File&)> callback)
    : folder (f), onFolderSelected (std::move (callback))
{
    // Rows are clipped at the view's edge, not at the row width: a shortened name ends in its "...".
    setDrawsInRightMargin (true);
}

MTreeViewItem::~MTreeViewItem() = default;

int MTreeViewItem::getItemWidth() const
{
    return juce::jmax (0, itemWidth - getItemPosition (false).getX());
}

MTreeView* MTreeViewItem::getOwnerTree() const noexcept
{
    return dynamic_cast<MTreeView*> (getOwnerView());
}

MTreeViewItem* MTreeViewItem::getSubNode (int index) const noexcept
{
    return asNode (getSubItem (index));
}
