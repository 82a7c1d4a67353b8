/*
 * Keeps row components for the nodes in or near view and turns mouse events on them into
 * selection, opening, clicks and drags. updateComponents() matches the rows to the nodes that
 * getAllVisibleItems() finds, and the mouse handlers look up the row at a position and act on its
 * node. mouseDown() resets the two flags that mouseDrag() and mouseUp() go by. Rows refer to their
 * nodes without owning them, so a node must be reported to itemBeingDeleted() before it goes.
 */
#include "presets/tree/MTreeViewContent.h"

#include <algorithm>
#include <set>

MTreeView::ContentComponent::ContentComponent (MTreeView& o) : owner (o) {}

std::unique_ptr<juce::AccessibilityHandler> MTreeView::ContentComponent::createAccessibilityHandler()
{
    // The content is a mere container, so screen readers pass over it and still reach the
    // components inside.
    return createIgnoredAccessibilityHandler (*this);
}

juce::String MTreeView::ContentComponent::getTooltip()
{
    if (auto* row = getItemComponentAt (getMouseXYRelative()))
        return row->getRepresentedItem().getTooltip();

    return owner.getTooltip();
}

MTreeView::ItemComponent* MTreeView::ContentComponent::getItemComponentAt (juce::Point<int> p) const
{
    // Rows are stored in the order they were built, not from top to bottom, so there is no
    // shortcut to the right one.
    for (auto& row : rows)
        if (row->getBounds().contains (p))
            return row.get();

    return nullptr;
}

MTreeView::ItemComponent* MTreeView::ContentComponent::getComponentForItem (const MTreeViewItem* item) const
{
    // Gives null for a node without a row, such as one scrolled far out of view.
    for (auto& row : rows)
        if (&row->getRepresentedItem() == item)
            return row.get();

    return nullptr;
}

const MTreeViewItem* MTreeView::ContentComponent::getItemForItemComponent (const juce::Component* comp) const
{
    for (auto& row : rows)
        if (row.get() == comp)
            return &row->getRepresentedItem();

    return nullptr;
}

void MTreeView::ContentComponent::itemBeingDeleted (const MTreeViewItem* item)
{
    const auto it = std::find_if (rows.begin(), rows.end(), [item] (auto& r) { return &r->getRepresentedItem() == item; });

    if (it == rows.end())
        return;

    // A plain pointer: left alone, the next mouse move would call into the deleted row.
    if (itemUnderMouse == it->get())
        itemUnderMouse = nullptr;

    if (isMouseDraggingIn (**it))
        owner.hideDragHighlight();

    // Unlike in updateComponents(), a row goes even in the middle of a drag, because its node is
    // about to be deleted.
    rows.erase (it);
}

bool MTreeView::ContentComponent::isMouseDraggingIn (const juce::Component& comp)
{
    for (auto& source : juce::Desktop::getInstance().getMouseSources())
        if (source.isDragging())
            if (auto* under = source.getComponentUnderMouse())
                return &comp == under || comp.isParentOf (under);

    return false;
}

std::vector<MTreeViewItem*> MTreeView::ContentComponent::getAllVisibleItems() const
{
    std::vector<MTreeViewItem*> all;

    if (owner.rootItem == nullptr)
        return all;

    // Parents come before their children, so the list runs from top to bottom, which the binary
    // searches below rely on. A hidden root is left out while its children are still collected.
    std::function<void (MTreeViewItem*, bool)> collect = [&] (MTreeViewItem* node, bool include)
    {
        if (include)
            all.push_back (node);

        if (node->isOpen())
            for (int i = 0; i < node->getNumSubItems(); ++i)
                collect (node->getSubItem (i), true);
    };

    collect (owner.rootItem, owner.rootItemVisible);

    // Rows outside the visible area are not built, bar two on either side.
    const auto top = -getY();
    const auto bottom = top + getParentHeight();
    const auto lower = std::lower_bound (all.begin(), all.end(), top,
                                         [] (MTreeViewItem* n, int yy) { return n->getItemY() + n->itemHeight < yy; });
    const auto upper = std::upper_bound (all.begin(), all.end(), bottom,
                                         [] (int yy, MTreeViewItem* n) { return yy < n->getItemY(); });
    const std::ptrdiff_t padding = 2;
    // With rows 20 high from y 0 and a view from 200 to 300, lower is row 9 and upper row 16. Two
    // more on either side are kept, so rows 7 to 17 remain. The max() stops the count from going
    // negative near the ends of the list.
    const auto front = std::max (padding, std::distance (all.begin(), lower)) - padding;
    const auto back = std::max (padding, std::distance (upper, all.end())) - padding;

    all.erase (all.begin(), all.begin() + front);
    all.erase (all.end() - back, all.end());
    return all;
}

void MTreeView::ContentComponent::updateComponents()
{
    std::set<ItemComponent*> keep;

    for (auto* node : getAllVisibleItems())
    {
        if (auto* existing = getComponentForItem (node))
        {
            // A row that is still wanted is reused, so it keeps its state.
            keep.insert (existing);
            continue;
        }

        auto row = std::make_unique<ItemComponent> (*node);
        addAndMakeVisible (*row);
        // The flag decides whether mouse events on a node's own custom component reach the
        // handlers here as well.
        row->addMouseListener (this, node->customComponentUsesTreeViewMouseHandler());
        keep.insert (row.get());
        rows.push_back (std::move (row));
    }

    // A row under an active drag stays, or the drag would lose its source.
    rows.erase (std::remove_if (rows.begin(), rows.end(),
                                [&] (auto& r)
                                {
                                    const auto drop = keep.count (r.get()) == 0 && ! isMouseDraggingIn (*r);

                                    // The hover pointer has to be cleared before erase() destroys
                                    // the row.
                                    if (drop && itemUnderMouse == r.get())
                                        itemUnderMouse = nullptr;

                                    return drop;
                                }),
                rows.end());

    // Rows that were kept are placed again too, since opening or closing a folder above them
    // shifts their y.
    for (auto& row : rows)
    {
        auto& node = row->getRepresentedItem();
        row->setBounds (0, node.getItemY(), getWidth(), node.itemHeight);
    }
}

void MTreeView::ContentComponent::handleAsyncUpdate()
{
    owner.updateVisibleItems();
}

void MTreeView::ContentComponent::updateItemUnderMouse (const juce::MouseEvent& e)
{
    if (! owner.openCloseButtonsVisible)
        return;

    ItemComponent* newItem = nullptr;

    if (auto* row = getItemComponentAt (e.getPosition()))
    {
        auto& node = row->getRepresentedItem();

        if (node.mightContainSubItems())
        {
            const auto x = node.getItemPosition (false).getX();

            // The box fills the one indent left of the node: with the node at x 36 and an indent
            // of 18, positions 18 to 35 count.
            if (x - owner.getIndentSize() <= e.x && e.x < x)
                newItem = row;
        }
    }

    if (itemUnderMouse != newItem)
    {
        if (itemUnderMouse != nullptr)
            itemUnderMouse->setMouseIsOverButton (false);

        if (newItem != nullptr)
            newItem->setMouseIsOverButton (true);

        itemUnderMouse = newItem;
    }
}

// Shift adds a range of rows to the selection, Command toggles the one node, and a plain click
// selects it alone.
void MTreeView::ContentComponent::selectBasedOnModifiers (MTreeViewItem& node, juce::ModifierKeys mods)
{
    auto* first = owner.getSelectedItem (0);

    if (mods.isShiftDown() && first != nullptr)
    {
        auto* last = owner.getSelectedItem (owner.getNumSelectedItems() - 1);

        if (last == nullptr)
            return;

        auto start = first->getRowNumberInTree(), end = last->getRowNumberInTree();

        if (start > end)
            std::swap (start, end);

        auto ours = node.getRowNumberInTree();
        // The range runs from the clicked row to one end of the selection. With rows 3 to 6
        // selected, a click on row 9 adds 6 to 9, and a click on row 1 adds 1 to 3.
        auto other = ours < end ? start : end;

        if (ours > other)
            std::swap (ours, other);

        for (int i = ours; i <= other; ++i)
            if (auto* n = owner.getItemOnRow (i))
                n->setSelected (true, false);

        return;
    }

    const auto cmd = mods.isCommandDown();
    // The second argument deselects the other nodes, which a Command click must not do.
    node.setSelected (! cmd || ! node.isSelected(), ! cmd);
}

void MTreeView::ContentComponent::mouseDown (const juce::MouseEvent& event)
{
    // The event may come from a row or a component inside it, so its position is first converted
    // to the content's own coordinates.
    const auto e = event.getEventRelativeTo (this);
    updateItemUnderMouse (e);

    // Reset before the early returns, so a press that does nothing leaves no old state for
    // mouseDrag() and mouseUp().
    isDragging = false;
    needSelectionOnMouseUp = false;

    if (! isEnabled())
        return;

    auto* row = getItemComponentAt (e.getPosition());

    if (row == nullptr)
        return;

    // The node may be deleted by its own callbacks: hold it through a SafePointer.
    juce::Component::SafePointer<MTreeViewItem> node (&row->getRepresentedItem());
    // Read before the callbacks run, as the node may be gone after them.
    const auto pos = node->getItemPosition (false);

    if (e.x < pos.getX() && owner.openCloseButtonsVisible)
    {
        // Left of the open/close box does nothing.
        if (e.x >= pos.getX() - owner.getIndentSize())
            node->setOpen (! node->isOpen());

        return;
    }

    if (! owner.isMultiSelectEnabled())
        node->setSelected (true, true);
    else if (node->isSelected())
        needSelectionOnMouseUp = ! e.mods.isPopupMenu();
    else
        selectBasedOnModifiers (*node, e.mods);

    // Selecting may have deleted the node. The click position is passed on relative to the node's
    // own top left corner.
    if (node != nullptr && e.x >= pos.getX())
        node->itemClicked (e.withNewPosition (e.position - pos.getPosition().toFloat()));
}

void MTreeView::ContentComponent::mouseUp (const juce::MouseEvent& event)
{
    const auto e = event.getEventRelativeTo (this);
    updateItemUnderMouse (e);

    // A press that turned into a drag leaves the selection alone. The row is looked up again,
    // since the rows may have changed since the press.
    if (isEnabled() && needSelectionOnMouseUp && e.mouseWasClicked())
        if (auto* row = getItemComponentAt (e.getPosition()))
            selectBasedOnModifiers (row->getRepresentedItem(), e.mods);
}

void MTreeView::ContentComponent::mouseDoubleClick (const juce::MouseEvent& event)
{
    const auto e = event.getEventRelativeTo (this);

    // The third click of a quick series arrives here as well and is dropped, so that it does not
    // trigger the action a second time.
    if (! isEnabled() || e.getNumberOfClicks() == 3)
        return;

    if (auto* row = getItemComponentAt (e.getPosition()))
    {
        auto& node = row->getRepresentedItem();
        const auto pos = node.getItemPosition (false);

        if (e.x >= pos.getX() || ! owner.openCloseButtonsVisible)
            node.itemDoubleClicked (e.withNewPosition (e.position - pos.getPosition().toFloat()));
    }
}

void MTreeView::ContentComponent::mouseDrag (const juce::MouseEvent& event)
{
    const auto e = event.getEventRelativeTo (this);

    // A small slip of the mouse during a click, under 5 pixels, does not start a drag.
    if (! isEnabled() || isDragging || e.mouseWasClicked() || e.getDistanceFromDragStart() < 5 || e.mods.isPopupMenu())
        return;

    // Set before the checks below, so a press that cannot start a drag is not tried again on each
    // mouse move.
    isDragging = true;

    // The row that was pressed, as the pointer may be over its neighbour by now.
    auto* row = getItemComponentAt (e.getMouseDownPosition());

    if (row == nullptr)
        return;

    auto& node = row->getRepresentedItem();
    auto pos = node.getItemPosition (false);

    if (e.getMouseDownX() < pos.getX())
        return;

    const auto description = node.getDragSourceDescription();

    // A void or empty description means that the node cannot be dragged.
    if (description.isVoid() || (description.isString() && description.toString().isEmpty()))
        return;

    auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this);

    if (container == nullptr)
        return;

    pos.setSize (pos.getWidth(), node.itemHeight);
    const auto scale = 2.0f;
    // Taken at twice the display's scale and handed over with that factor of 2: on an unscaled
    // display a row 20 high gives an image of 40 pixels, drawn 20 high and sharp.
    auto image = createComponentSnapshot (pos, true, juce::Component::getApproximateScaleFactorForComponent (row) * scale);
    image.multiplyAllAlphas (0.6f);

    // Keeps the image where the pointer took hold of it: a node at (36, 40) with the pointer at
    // (50, 45) gives (-14, -5).
    auto offset = pos.getPosition() - e.getPosition();
    // Drop targets see the view as the drag's source component, not the row.
    container->startDragging (description, &owner, { image, scale }, true, &offset, &e.source);
}
