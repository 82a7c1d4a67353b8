#pragma once

#include "presets/tree/MTreeViewItemComponent.h"

#include <vector>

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
