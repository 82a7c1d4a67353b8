/*
 * Keeps the rows in step with the visible area and lays out the content after a change.
 * Asynchronous requests set flags that handleAsyncUpdate later clears, so several requests before
 * the message loop runs share one layout. Scrolling alone needs no layout: it refreshes the rows
 * and queues an accessibility event.
 */
#include "presets/tree/MTreeViewport.h"

MTreeView::MTreeViewport::MTreeViewport (MTreeView& o) : owner (o) {}

std::unique_ptr<juce::AccessibilityHandler> MTreeView::MTreeViewport::createAccessibilityHandler()
{
    return createIgnoredAccessibilityHandler (*this);
}

MTreeView::ContentComponent* MTreeView::MTreeViewport::getContentComp() const noexcept
{
    return dynamic_cast<ContentComponent*> (getViewedComponent());
}

void MTreeView::MTreeViewport::visibleAreaChanged (const juce::Rectangle<int>& area)
{
    // lastX starts at -1, so a first area at x 0 also counts as scrolled sideways.
    const auto scrolledSideways = area.getX() != lastX;
    lastX = area.getX();
    refreshRows (scrolledSideways);

    structureChanged = true;
    triggerAsyncUpdate();
}

bool MTreeView::MTreeViewport::keyPressed (const juce::KeyPress& key)
{
    // The tree takes every key, so the viewport never scrolls by keys of its own.
    if (auto* tree = getParentComponent())
        if (tree->keyPressed (key))
            return true;

    return juce::Viewport::keyPressed (key);
}

void MTreeView::MTreeViewport::recalculatePositions (bool async, std::optional<juce::Point<int>> viewPositionAfter)
{
    needsRecalculating = true;
    // A later request replaces a position still waiting, even when it brings none.
    viewPositionAfterRecalculation = std::move (viewPositionAfter);

    if (async)
        triggerAsyncUpdate();
    else
        handleAsyncUpdate();
}

void MTreeView::MTreeViewport::handleAsyncUpdate()
{
    if (std::exchange (structureChanged, false))
        if (auto* handler = owner.getAccessibilityHandler())
            handler->notifyAccessibilityEvent (juce::AccessibilityEvent::structureChanged);

    if (! std::exchange (needsRecalculating, false))
        return;

    auto* content = getContentComp();

    if (content == nullptr)
        return;

    if (auto* root = owner.rootItem)
    {
        // A hidden root is placed above the top edge: with an item height of 20 and a total height
        // of 100 it starts at -20 and the content is 80 high.
        const auto startY = owner.rootItemVisible ? 0 : -root->itemHeight;
        root->updatePositions (startY);
        content->setSize (juce::jmax (getMaximumVisibleWidth(), root->totalWidth + 50), root->totalHeight + startY);
    }
    else
    {
        content->setSize (0, 0);
    }

    refreshRows (false);

    // Comes last because setViewPosition limits the position to the content's size, which was only
    // just updated.
    if (const auto pos = std::exchange (viewPositionAfterRecalculation, {}))
        setViewPosition (pos->getX(), pos->getY());
}

void MTreeView::MTreeViewport::refreshRows (bool relayoutContent)
{
    if (auto* content = getContentComp())
    {
        if (relayoutContent)
            content->resized();
        else
            content->updateComponents();
    }

    repaint();
}
