#include "presets/tree/MTreeView.h"

#include "presets/tree/MTreeViewDropHighlights.h"
#include "presets/tree/MTreeViewport.h"

MTreeView::MTreeView (const juce::String& name)
    : juce::Component (name)
{
    viewport = std::make_unique<MTreeViewport> (*this);
    addAndMakeVisible (*viewport);
    viewport->setViewedComponent (new ContentComponent (*this));

    setWantsKeyboardFocus (true);
    setFocusContainerType (FocusContainerType::focusContainer);
}

MTreeView::~MTreeView()
{
    if (rootItem != nullptr)
        rootItem->setOwnerView (nullptr);

    hideDragHighlight();
    viewport.reset();
}

MTreeView::ContentComponent* MTreeView::getContent() const noexcept
{
    return viewport != nullptr ? viewport->getContentComp() : nullptr;
}

//==============================================================================
void MTreeView::setRootItem (MTreeViewItem* newRootItem)
{
    if (rootItem == newRootItem)
        return;

    if (newRootItem != nullptr && newRootItem->ownerView != nullptr)
        newRootItem->ownerView->setRootItem (nullptr);

    if (rootItem != nullptr)
        rootItem->setOwnerView (nullptr);

    rootItem = newRootItem;

    if (newRootItem != nullptr)
        newRootItem->setOwnerView (this);

    if (rootItem != nullptr && (defaultOpenness || ! rootItemVisible))
    {
        rootItem->setOpen (false); // forces a re-open, so the root lists its children
        rootItem->setOpen (true);
    }

    viewport->recalculatePositions (false, {});
}

void MTreeView::deleteRootItem()
{
    const std::unique_ptr<MTreeViewItem> deleter (rootItem);
    setRootItem (nullptr);
}

void MTreeView::setRootItemVisible (bool shouldBeVisible)
{
    rootItemVisible = shouldBeVisible;

    if (rootItem != nullptr && (defaultOpenness || ! rootItemVisible))
    {
        rootItem->setOpen (false);
        rootItem->setOpen (true);
    }

    updateVisibleItems();
}

void MTreeView::setDefaultOpenness (bool isOpenByDefault)
{
    if (defaultOpenness != isOpenByDefault)
    {
        defaultOpenness = isOpenByDefault;
        updateVisibleItems();
    }
}

void MTreeView::setOpenCloseButtonsVisible (bool shouldBeVisible)
{
    if (openCloseButtonsVisible != shouldBeVisible)
    {
        openCloseButtonsVisible = shouldBeVisible;
        updateVisibleItems();
    }
}

void MTreeView::setIndentSize (int newIndentSize)
{
    if (indentSize != newIndentSize)
    {
        indentSize = newIndentSize;
        resized();
    }
}

juce::Viewport* MTreeView::getViewport() const noexcept
{
    return viewport.get();
}

//==============================================================================
void MTreeView::clearSelectedItems()
{
    if (rootItem != nullptr)
        rootItem->deselectAllRecursively (nullptr);
}

int MTreeView::getNumSelectedItems (int maximumDepthToSearchTo) const noexcept
{
    return rootItem != nullptr ? rootItem->countSelectedItemsRecursively (maximumDepthToSearchTo) : 0;
}

MTreeViewItem* MTreeView::getSelectedItem (int index) const noexcept
{
    return rootItem != nullptr ? rootItem->getSelectedItemWithIndex (index) : nullptr;
}

int MTreeView::getNumRowsInTree() const
{
    return rootItem != nullptr ? rootItem->getNumRows() - (rootItemVisible ? 0 : 1) : 0;
}

MTreeViewItem* MTreeView::getItemOnRow (int index) const
{
    if (! rootItemVisible)
        ++index;

    if (rootItem != nullptr && index >= 0)
        return rootItem->getItemOnRow (index);

    return nullptr;
}

MTreeViewItem* MTreeView::getItemAt (int yPosition) const noexcept
{
    if (auto* content = getContent())
        if (auto* row = content->getItemComponentAt (content->getLocalPoint (this, juce::Point<int> (0, yPosition))))
            return &row->getRepresentedItem();

    return nullptr;
}

juce::Component* MTreeView::getItemComponent (const MTreeViewItem* item) const
{
    auto* content = getContent();
    return content != nullptr ? content->getComponentForItem (item) : nullptr;
}

void MTreeView::moveSelectedRow (int delta)
{
    const auto numRows = getNumRowsInTree();

    if (numRows <= 0)
        return;

    auto row = 0;

    if (auto* first = getSelectedItem (0))
        row = first->getRowNumberInTree();

    row = juce::jlimit (0, numRows - 1, row + delta);

    for (;;)
    {
        auto* item = getItemOnRow (row);

        if (item == nullptr)
            return;

        if (! item->canBeSelected())
        {
            const auto next = juce::jlimit (0, numRows - 1, row + (delta < 0 ? -1 : 1));

            if (next == row)
                return;

            row = next;
            continue;
        }

        item->setSelected (true, true);
        scrollToKeepItemVisible (item);
        return;
    }
}

void MTreeView::moveByPages (int numPages)
{
    auto* current = getSelectedItem (0);

    if (current == nullptr)
        return;

    const auto pos = current->getItemPosition (false);
    const auto targetY = pos.getY() + numPages * (getHeight() - pos.getHeight());
    auto currentRow = current->getRowNumberInTree();

    for (;;)
    {
        moveSelectedRow (numPages);
        current = getSelectedItem (0);

        if (current == nullptr)
            return;

        const auto itemY = current->getItemPosition (false).getY();

        if ((numPages < 0 && itemY <= targetY) || (numPages > 0 && itemY >= targetY))
            return;

        const auto newRow = current->getRowNumberInTree();

        if (newRow == currentRow)
            return;

        currentRow = newRow;
    }
}

void MTreeView::scrollToKeepItemVisible (const MTreeViewItem* item)
{
    if (item == nullptr || item->ownerView != this)
        return;

    // Positions must be current before they are compared with the view.
    viewport->recalculatePositions (false, {});

    item = item->getDeepestOpenParentItem();
    const auto itemY = item->y;
    const auto viewTop = viewport->getViewPositionY();

    if (itemY < viewTop)
        viewport->setViewPosition (viewport->getViewPositionX(), itemY);
    else if (itemY + item->itemHeight > viewTop + viewport->getViewHeight())
        viewport->setViewPosition (viewport->getViewPositionX(), itemY + item->itemHeight - viewport->getViewHeight());
}

void MTreeView::updateVisibleItems (std::optional<juce::Point<int>> viewportPosition)
{
    viewport->recalculatePositions (true, std::move (viewportPosition));
}

//==============================================================================
std::unique_ptr<juce::XmlElement> MTreeView::getOpennessState (bool alsoIncludeScrollPosition) const
{
    if (rootItem == nullptr)
        return {};

    auto state = rootItem->getOpennessState (false);

    if (state == nullptr)
        return {};

    if (alsoIncludeScrollPosition)
        state->setAttribute ("scrollPos", viewport->getViewPositionY());

    return state;
}

void MTreeView::restoreOpennessState (const juce::XmlElement& newState)
{
    if (rootItem == nullptr)
        return;

    rootItem->restoreOpennessState (newState);

    std::optional<juce::Point<int>> scroll;

    if (newState.hasAttribute ("scrollPos"))
        scroll = juce::Point<int> (viewport->getViewPositionX(), newState.getIntAttribute ("scrollPos"));

    updateVisibleItems (scroll);
}

//==============================================================================
void MTreeView::enablementChanged()
{
    repaint();
}

void MTreeView::paint (juce::Graphics& g)
{
    // A fixed dark look: the background colour id only decides opacity.
    g.fillAll (juce::Colour (0xff000000));
    g.fillAll (juce::Colour (0xff555555).withAlpha ((juce::uint8) 0x80));
}

void MTreeView::paintOverChildren (juce::Graphics& g)
{
    // The frame's right side lies outside the view, so the tree joins the list without a seam.
    g.setColour (juce::Colour (0xffd3d3d3).withAlpha ((juce::uint8) 0x80));
    g.drawRect (juce::Rectangle<float> (0.0f, 0.0f, (float) getWidth() * 1.1f, (float) getHeight()), 1.0f);
}

bool MTreeView::keyPressed (const juce::KeyPress& key)
{
    if (onKey)
        onKey (key);

    return true;
}

void MTreeView::resized()
{
    viewport->setBounds (getLocalBounds());
    updateVisibleItems();
}

void MTreeView::colourChanged()
{
    setOpaque (findColour (backgroundColourId).isOpaque());
    repaint();
}

//==============================================================================
MTreeViewItem* MTreeView::getHighlightedDropTarget() const noexcept
{
    return dragTargetGroupHighlight != nullptr ? dragTargetGroupHighlight->target : nullptr;
}

void MTreeView::showDragHighlight (const InsertPoint& insert)
{
    beginDragAutoRepeat (100);

    if (dragInsertPointHighlight == nullptr)
    {
        dragInsertPointHighlight = std::make_unique<InsertPointHighlight>();
        dragTargetGroupHighlight = std::make_unique<TargetGroupHighlight>();
        addAndMakeVisible (*dragInsertPointHighlight);
        addAndMakeVisible (*dragTargetGroupHighlight);
    }

    dragInsertPointHighlight->setTargetPosition (insert, viewport->getViewWidth());
    dragTargetGroupHighlight->setTargetPosition (insert.item);
}

void MTreeView::hideDragHighlight() noexcept
{
    dragInsertPointHighlight = nullptr;
    dragTargetGroupHighlight = nullptr;
}

void MTreeView::handleDrag (const juce::StringArray& files, const SourceDetails& details)
{
    const auto scrolled = viewport->autoScroll (details.localPosition.x, details.localPosition.y, 20, 10);
    const InsertPoint insert (*this, files, details);

    if (insert.item == nullptr)
    {
        hideDragHighlight();
        return;
    }

    if (scrolled || dragInsertPointHighlight == nullptr || dragInsertPointHighlight->lastItem != insert.item
        || dragInsertPointHighlight->lastIndex != insert.insertIndex)
    {
        const auto interested = files.size() > 0 ? insert.item->isInterestedInFileDrag (files)
                                                 : insert.item->isInterestedInDragSource (details);

        if (interested)
            showDragHighlight (insert);
        else
            hideDragHighlight();
    }
}

void MTreeView::handleDrop (const juce::StringArray& files, const SourceDetails& details)
{
    hideDragHighlight();

    InsertPoint insert (*this, files, details);

    if (insert.item == nullptr)
        insert.item = rootItem;

    if (insert.item == nullptr)
        return;

    if (files.size() > 0)
    {
        if (insert.item->isInterestedInFileDrag (files))
            insert.item->filesDropped (files, insert.insertIndex);
    }
    else if (insert.item->isInterestedInDragSource (details))
    {
        insert.item->itemDropped (details, insert.insertIndex);
    }
}

bool MTreeView::isInterestedInFileDrag (const juce::StringArray&)        { return true; }
void MTreeView::fileDragEnter (const juce::StringArray& f, int x, int y) { fileDragMove (f, x, y); }
void MTreeView::fileDragMove (const juce::StringArray& f, int x, int y)  { handleDrag (f, SourceDetails ({}, this, { x, y })); }
void MTreeView::fileDragExit (const juce::StringArray&)                  { hideDragHighlight(); }
void MTreeView::filesDropped (const juce::StringArray& f, int x, int y)  { handleDrop (f, SourceDetails ({}, this, { x, y })); }

bool MTreeView::isInterestedInDragSource (const SourceDetails&)          { return true; }
void MTreeView::itemDragEnter (const SourceDetails& details)             { itemDragMove (details); }
void MTreeView::itemDragMove (const SourceDetails& details)              { handleDrag ({}, details); }
void MTreeView::itemDragExit (const SourceDetails&)                      { hideDragHighlight(); }
void MTreeView::itemDropped (const SourceDetails& details)               { handleDrop ({}, details); }

//==============================================================================
std::unique_ptr<juce::AccessibilityHandler> MTreeView::createAccessibilityHandler()
{
    class TableInterface final : public juce::AccessibilityTableInterface
    {
    public:
        explicit TableInterface (MTreeView& t) : tree (t) {}

        int getNumRows() const override     { return tree.getNumRowsInTree(); }
        int getNumColumns() const override  { return 1; }
        const juce::AccessibilityHandler* getHeaderHandler() const override  { return nullptr; }
        const juce::AccessibilityHandler* getCellHandler (int, int) const override  { return nullptr; }

        const juce::AccessibilityHandler* getRowHandler (int row) const override
        {
            auto* comp = tree.getItemComponent (tree.getItemOnRow (row));
            return comp != nullptr ? comp->getAccessibilityHandler() : nullptr;
        }

        juce::Optional<Span> getRowSpan (const juce::AccessibilityHandler& handler) const override
        {
            auto* item = getItemForHandler (handler);

            if (item == nullptr)
                return juce::nullopt;

            const auto row = item->getRowNumberInTree();
            return row != -1 ? juce::makeOptional (Span { row, 1 }) : juce::nullopt;
        }

        juce::Optional<Span> getColumnSpan (const juce::AccessibilityHandler&) const override
        {
            return Span { 0, 1 };
        }

        void showCell (const juce::AccessibilityHandler& handler) const override
        {
            tree.scrollToKeepItemVisible (getItemForHandler (handler));
        }

    private:
        const MTreeViewItem* getItemForHandler (const juce::AccessibilityHandler& handler) const
        {
            for (auto* comp = &handler.getComponent(); comp != nullptr && comp != &tree; comp = comp->getParentComponent())
                if (auto* item = tree.getContent()->getItemForItemComponent (comp))
                    return item;

            return nullptr;
        }

        MTreeView& tree;
    };

    return std::make_unique<juce::AccessibilityHandler> (*this, juce::AccessibilityRole::tree, juce::AccessibilityActions {},
                                                         juce::AccessibilityHandler::Interfaces { std::make_unique<TableInterface> (*this) });
}
