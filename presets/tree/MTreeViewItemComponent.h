/*
 * Declares the row component that stands for one node and passes painting, tooltip and
 * accessibility requests on to it.
 */
#pragma once

#include "presets/tree/MTreeViewItem.h"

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
    /* Not owned, so the row must be gone before its node is. Declared before customComponent
       because the constructor calls item.createItemComponent() to initialise that member. */
    MTreeViewItem& item;
    std::unique_ptr<juce::Component> customComponent;
    bool mouseIsOverButton = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ItemComponent)
};
