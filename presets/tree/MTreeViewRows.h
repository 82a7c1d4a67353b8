#pragma once

#include "presets/tree/MTreeViewItem.h"

#include <map>
#include <vector>

/** One row of the tree: paints its node and gives screen readers a cell. */
class MTreeView::ItemComponent final : public juce::Component,
                                       public juce::TooltipClient
{
public:
    explicit ItemComponent (MTreeViewItem& itemToShow);

    void paint (juce::Graphics&) override;
    void resized() override;
    juce::String getTooltip() override                    { return item.getTooltip(); }
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    void setMouseIsOverButton (bool isOver);
    bool isMouseOverButton() const noexcept               { return mouseIsOverButton; }
    MTreeViewItem& getRepresentedItem() const noexcept    { return item; }

    class ItemAccessibilityHandler;

private:
    MTreeViewItem& item;
    std::unique_ptr<juce::Component> customComponent;
    bool mouseIsOverButton = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ItemComponent)
};

/** The scrolled content: one ItemComponent per visible node, and all mouse handling of the rows. */
class MTreeView::ContentComponent final : public juce::Component,
                                          public juce::TooltipClient,
                                          public juce::AsyncUpdater
{
public:
    explicit ContentComponent (MTreeView& owner);

    void resized() override                               { triggerAsyncUpdate(); }
    juce::String getTooltip() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent& e) override   { updateItemUnderMouse (e.getEventRelativeTo (this)); }
    void mouseExit (const juce::MouseEvent& e) override   { updateItemUnderMouse (e.getEventRelativeTo (this)); }

    ItemComponent* getItemComponentAt (juce::Point<int>) const;
    ItemComponent* getComponentForItem (const MTreeViewItem*) const;
    const MTreeViewItem* getItemForItemComponent (const juce::Component*) const;

    /** Forgets the row of a node that is being deleted. */
    void itemBeingDeleted (const MTreeViewItem*);
    /** Makes one row per node in or near the visible area and places the rows. */
    void updateComponents();

    int getNumRowComponents() const noexcept              { return (int) rows.size(); }

private:
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;
    void handleAsyncUpdate() override;
    void updateItemUnderMouse (const juce::MouseEvent&);
    void selectBasedOnModifiers (MTreeViewItem&, juce::ModifierKeys);
    std::vector<MTreeViewItem*> getAllVisibleItems() const;
    static bool isMouseDraggingIn (const juce::Component&);

    MTreeView& owner;
    std::vector<std::unique_ptr<ItemComponent>> rows;
    ItemComponent* itemUnderMouse = nullptr;
    bool isDragging = false, needSelectionOnMouseUp = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ContentComponent)
};

/** Scrolls the content and performs the deferred re-layout. */
class MTreeView::MTreeViewport final : public juce::Viewport,
                                       private juce::AsyncUpdater
{
public:
    explicit MTreeViewport (MTreeView& owner);

    void visibleAreaChanged (const juce::Rectangle<int>&) override;
    bool keyPressed (const juce::KeyPress&) override;
    ContentComponent* getContentComp() const noexcept;

    /** Marks the layout stale; async runs it from the message loop, else now. */
    void recalculatePositions (bool async, std::optional<juce::Point<int>> viewPositionAfter);
    /** Runs a pending layout now (tests and callers that need positions at once). */
    void flushPendingLayout()                             { handleUpdateNowIfNeeded(); }

private:
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;
    void handleAsyncUpdate() override;
    void refreshRows (bool relayoutContent);

    MTreeView& owner;
    int lastX = -1;
    bool structureChanged = false, needsRecalculating = false;
    std::optional<juce::Point<int>> viewPositionAfterRecalculation;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MTreeViewport)
};
