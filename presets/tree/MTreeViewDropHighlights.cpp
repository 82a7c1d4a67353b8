/*
 * Works out where a drag over the tree would land and draws the two markers for it. InsertPoint
 * turns the pointer position into a parent node, a child index and a marker position;
 * InsertPointHighlight draws that result as a ring and a line, while TargetGroupHighlight frames
 * the row of a node. Both markers stay on top and let mouse clicks through to the rows beneath.
 */
#include "presets/tree/MTreeViewDropHighlights.h"

MTreeView::InsertPoint::InsertPoint (MTreeView& view, const juce::StringArray& files, const SourceDetails& details)
    : pos (details.localPosition), item (view.getItemAt (details.localPosition.y))
{
    if (item == nullptr)
    {
        // Below the last row: the end of the root.
        if (auto* root = view.getRootItem())
        {
            item = root;
            insertIndex = root->getNumSubItems();
            pos = root->getItemPosition (true).getBottomLeft();
            pos.x += view.getIndentSize();
        }

        return;
    }

    auto itemPos = item->getItemPosition (true);
    insertIndex = item->getIndexInParent();
    // Kept because pos.y now becomes the marker's y, while pos.x stays the pointer's x until the
    // level is settled.
    const auto pointerY = pos.y;
    pos.y = itemPos.getY();

    // An open node with children is left out: its drop places lie between the child rows. For a
    // row at y 40 that is 20 high, a pointer at 46 to 54 means into the node.
    if (item->getNumSubItems() == 0 || ! item->isOpen())
    {
        const auto interested = files.size() > 0 ? item->isInterestedInFileDrag (files)
                                                 : item->isInterestedInDragSource (details);

        // Into the node itself: only in the middle half of its row.
        if (interested && pointerY > itemPos.getY() + itemPos.getHeight() / 4
                       && pointerY < itemPos.getBottom() - itemPos.getHeight() / 4)
        {
            insertIndex = 0;
            pos.x = itemPos.getX() + view.getIndentSize();
            pos.y = itemPos.getBottom();
            return;
        }
    }

    if (pointerY > itemPos.getCentreY())
    {
        pos.y += item->itemHeight;

        // Below a last sibling, a pointer left of or at the row's x moves the drop out one level
        // per turn, stopping at the root's children. The marker's y was set before, so it stays
        // under the hovered row.
        while (item->isLastOfSiblings() && item->getParentItem() != nullptr
               && item->getParentItem()->getParentItem() != nullptr)
        {
            if (pos.x > itemPos.getX())
                break;

            item = item->getParentItem();
            itemPos = item->getItemPosition (true);
            insertIndex = item->getIndexInParent();
        }

        ++insertIndex;
    }

    // On the root's own row the parent is null, so item can end up null.
    pos.x = itemPos.getX();
    item = item->getParentItem();
}

//==============================================================================
MTreeView::InsertPointHighlight::InsertPointHighlight()
{
    setSize (100, 12);
    setAlwaysOnTop (true);
    setInterceptsMouseClicks (false, false);
}

void MTreeView::InsertPointHighlight::setTargetPosition (const InsertPoint& insert, int width) noexcept
{
    lastItem = insert.item;
    lastIndex = insert.insertIndex;
    const auto offset = getHeight() / 2;
    // The ring's centre lies on pos and the line ends at width: with pos (30, 60), width 200 and
    // height 12 the bounds are x 24, y 54, 176 wide.
    setBounds (insert.pos.x - offset, insert.pos.y - offset, width - (insert.pos.x - offset), getHeight());
}

void MTreeView::InsertPointHighlight::paint (juce::Graphics& g)
{
    const auto h = (float) getHeight();
    juce::Path p;
    p.addEllipse (2.0f, 2.0f, h - 4.0f, h - 4.0f);
    p.startNewSubPath (h - 2.0f, h / 2.0f);
    p.lineTo ((float) getWidth(), h / 2.0f);

    g.setColour (findColour (MTreeView::dragAndDropIndicatorColourId, true));
    g.strokePath (p, juce::PathStrokeType (2.0f));
}

//==============================================================================
MTreeView::TargetGroupHighlight::TargetGroupHighlight()
{
    setAlwaysOnTop (true);
    setInterceptsMouseClicks (false, false);
}

void MTreeView::TargetGroupHighlight::setTargetPosition (MTreeViewItem* item) noexcept
{
    target = item;
    setBounds (item->getItemPosition (true).withHeight (item->itemHeight));
}

void MTreeView::TargetGroupHighlight::paint (juce::Graphics& g)
{
    g.setColour (findColour (MTreeView::dragAndDropIndicatorColourId, true));
    g.drawRoundedRectangle (1.0f, 1.0f, (float) getWidth() - 2.0f, (float) getHeight() - 2.0f, 3.0f, 2.0f);
}
