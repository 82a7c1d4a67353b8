/*
 * Shows one tree node as a row and describes it to screen readers. Painting, the tooltip and the
 * state are read from the node on each request, so the row keeps no copy that could go stale. The
 * accessibility handler reports selection and openness, its cell interface gives the depth and the
 * child rows, and its actions feed made-up clicks or selection changes back into the node. Code
 * that needs the view first checks that the node still has one.
 */
#include "presets/tree/MTreeViewItemComponent.h"

namespace
{
/** Depth as screen readers see it: top rows are level 0 whether or not the root is shown. */
int getDisclosureDepth (const MTreeViewItem& item)
{
    auto* view = item.getOwnerView();

    if (view == nullptr)
        return 0;

    // Starting at -1 cancels the hidden root: its child has one ancestor and gets 0, a grandchild
    // gets 1. With the root shown, the root itself is 0 and its child 1.
    auto depth = view->isRootItemVisible() ? 0 : -1;

    for (auto* p = item.getParentItem(); p != nullptr; p = p->getParentItem())
        ++depth;

    return depth;
}
}

//==============================================================================
class MTreeView::ItemComponent::ItemAccessibilityHandler final : public juce::AccessibilityHandler
{
public:
    explicit ItemAccessibilityHandler (ItemComponent& c)
        : juce::AccessibilityHandler (c, juce::AccessibilityRole::treeItem, makeActions (c),
                                      { std::make_unique<CellInterface> (c) }),
          row (c)
    {
    }

    juce::String getTitle() const override  { return row.getRepresentedItem().getAccessibilityName(); }
    juce::String getHelp() const override   { return row.getRepresentedItem().getTooltip(); }

    juce::AccessibleState getCurrentState() const override
    {
        auto& node = row.getRepresentedItem();
        // Rows scrolled out of sight stay reachable for screen readers.
        auto state = juce::AccessibilityHandler::getCurrentState().withAccessibleOffscreen();

        if (auto* view = node.getOwnerView())
            state = view->isMultiSelectEnabled() ? state.withMultiSelectable() : state.withSelectable();

        // The answer comes from the node's folder listing, so a closed folder counts as expandable
        // before it has any child nodes.
        if (node.mightContainSubItems())
            state = node.isOpen() ? state.withExpandable().withExpanded() : state.withExpandable().withCollapsed();

        return node.isSelected() ? state.withSelected() : state;
    }

private:
    class CellInterface final : public juce::AccessibilityCellInterface
    {
    public:
        explicit CellInterface (ItemComponent& c) : row (c) {}

        int getDisclosureLevel() const override  { return getDisclosureDepth (row.getRepresentedItem()); }

        std::vector<const juce::AccessibilityHandler*> getDisclosedRows() const override
        {
            auto& node = row.getRepresentedItem();
            auto* view = node.getOwnerView();
            std::vector<const juce::AccessibilityHandler*> result;

            if (view == nullptr || ! node.isOpen())
                return result;

            for (int i = 0; i < node.getNumSubItems(); ++i)
            {
                auto* comp = view->getItemComponent (node.getSubItem (i));
                // A child without a row component still adds a null entry, which keeps the
                // result's indexes equal to the child indexes.
                result.push_back (comp != nullptr ? comp->getAccessibilityHandler() : nullptr);
            }

            return result;
        }

        const juce::AccessibilityHandler* getTableHandler() const override
        {
            auto* view = row.getRepresentedItem().getOwnerView();
            return view != nullptr ? view->getAccessibilityHandler() : nullptr;
        }

    private:
        ItemComponent& row;
    };

    // Builds the event that itemClicked requires when no mouse was involved: placed at the node's
    // top left, with zero clicks and no drag. The modifiers are what tells a press from a menu
    // request.
    static juce::MouseEvent makeClick (ItemComponent& c, juce::ModifierKeys mods)
    {
        const auto topLeft = c.getRepresentedItem().getItemPosition (false).toFloat().getTopLeft();
        const auto now = juce::Time::getCurrentTime();

        return { juce::Desktop::getInstance().getMainMouseSource(), topLeft, mods,
                 juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                 juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                 juce::MouseInputSource::defaultTiltY, &c, &c, now, topLeft, now, 0, false };
    }

    // The lambdas hold the row by reference, which works because the row component owns the
    // handler that owns them. The node is fetched when an action runs, not when it is set up.
    static juce::AccessibilityActions makeActions (ItemComponent& c)
    {
        auto focus = [&c]
        {
            auto& node = c.getRepresentedItem();

            if (auto* view = node.getOwnerView())
                view->scrollToKeepItemVisible (&node);
        };

        // Runs the same path as a real click, so the siblings are deselected and onFolderSelected
        // is called. That callback may replace the nodes, so nothing is touched after the call.
        auto press = [&c] { c.getRepresentedItem().itemClicked (makeClick (c, juce::ModifierKeys::leftButtonModifier)); };
        auto menu = [&c] { c.getRepresentedItem().itemClicked (makeClick (c, juce::ModifierKeys::popupMenuClickModifier)); };

        auto toggle = [&c, focus]
        {
            if (auto* handler = c.getAccessibilityHandler())
            {
                const auto wasSelected = handler->getCurrentState().isSelected();

                // Scroll first, while the row surely exists: the selection below can run a
                // callback that rebuilds the tree.
                if (! wasSelected)
                    focus();

                // The second argument clears the other selected nodes, also in a view that allows
                // multiple selection.
                c.getRepresentedItem().setSelected (! wasSelected, true);
            }
        };

        // The toggle lambda already holds its own copy of focus, so moving focus here does not
        // empty it.
        return juce::AccessibilityActions().addAction (juce::AccessibilityActionType::focus, std::move (focus))
                                           .addAction (juce::AccessibilityActionType::press, std::move (press))
                                           .addAction (juce::AccessibilityActionType::showMenu, std::move (menu))
                                           .addAction (juce::AccessibilityActionType::toggle, std::move (toggle));
    }

    ItemComponent& row;
};

//==============================================================================
MTreeView::ItemComponent::ItemComponent (MTreeViewItem& itemToShow)
    : item (itemToShow), customComponent (item.createItemComponent())
{
    // juce::TreeViewItem supplies no component by default, so this applies to node types that
    // override createItemComponent.
    if (customComponent != nullptr)
        addAndMakeVisible (*customComponent);
}

void MTreeView::ItemComponent::paint (juce::Graphics& g)
{
    item.draw (g, getWidth(), mouseIsOverButton);
}

void MTreeView::ItemComponent::resized()
{
    if (customComponent != nullptr)
    {
        // The row's full height is used, but x and width come from the node, which leaves the
        // indent free. A node at x 40 and 160 wide in a row 24 high gives (40, 0, 160, 24).
        const auto pos = item.getItemPosition (false);
        customComponent->setBounds (getLocalBounds().withX (pos.getX()).withWidth (pos.getWidth()));
    }
}

void MTreeView::ItemComponent::setMouseIsOverButton (bool isOver)
{
    mouseIsOverButton = isOver;
    repaint();
}

std::unique_ptr<juce::AccessibilityHandler> MTreeView::ItemComponent::createAccessibilityHandler()
{
    // A custom component with its own handler speaks for the row; ignoring the row itself keeps
    // screen readers from meeting the same node twice.
    if (customComponent != nullptr && customComponent->getAccessibilityHandler() != nullptr)
        return createIgnoredAccessibilityHandler (*this);

    return std::make_unique<ItemAccessibilityHandler> (*this);
}
