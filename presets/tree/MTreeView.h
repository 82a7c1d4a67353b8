#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <optional>

class MTreeViewItem;

/** The preset browser's folder tree.

    Behaves like juce::TreeView (selection, the open/close click zone, drag start, drop
    targets with their highlights, scrolling, the deferred re-layout, the openness state as
    XML, accessibility) with these differences: row heights and widths are plain values that
    the owner sets on the nodes, the indent is indentSize or 8 (the look-and-feel is never
    asked), no connecting lines, a fixed dark background with a frame open on the right, and
    every key goes to onKey.

    The view does not own its root node. Message thread only. */
class MTreeView : public juce::Component,
                  public juce::SettableTooltipClient,
                  public juce::FileDragAndDropTarget,
                  public juce::DragAndDropTarget
{
public:
    /** The values of juce::TreeView's ids, so a look-and-feel's tree colours apply here too. */
    enum ColourIds
    {
        backgroundColourId             = 0x1000500,
        linesColourId                  = 0x1000501,
        dragAndDropIndicatorColourId   = 0x1000502,
        selectedItemBackgroundColourId = 0x1000503,
        oddItemsColourId               = 0x1000504,
        evenItemsColourId              = 0x1000505
    };

    /** The tree-specific answers a look-and-feel may give; the view itself asks none of them. */
    struct LookAndFeelMethods
    {
        virtual ~LookAndFeelMethods() = default;
        virtual void drawTreeviewPlusMinusBox (juce::Graphics&, const juce::Rectangle<float>& area,
                                               juce::Colour backgroundColour, bool isItemOpen, bool isMouseOver) = 0;
        virtual bool areLinesDrawnForTreeView (MTreeView&) = 0;
        virtual int getTreeViewIndentSize (MTreeView&) = 0;
    };

    explicit MTreeView (const juce::String& componentName = {});
    ~MTreeView() override;

    /** Every key press goes here; keyPressed reports the key as used whatever this returns. */
    std::function<bool (const juce::KeyPress&)> onKey;

    //==============================================================================
    /** Replaces the root (not deleted; the caller owns it) and lays the rows out at once. */
    void setRootItem (MTreeViewItem* newRootItem);
    MTreeViewItem* getRootItem() const noexcept               { return rootItem; }
    /** Detaches the root and deletes it with all its nodes. */
    void deleteRootItem();

    void setRootItemVisible (bool shouldBeVisible);
    bool isRootItemVisible() const noexcept                   { return rootItemVisible; }

    void setDefaultOpenness (bool isOpenByDefault);
    bool areItemsOpenByDefault() const noexcept               { return defaultOpenness; }

    void setMultiSelectEnabled (bool canMultiSelect)          { multiSelectEnabled = canMultiSelect; }
    bool isMultiSelectEnabled() const noexcept                { return multiSelectEnabled; }

    void setOpenCloseButtonsVisible (bool shouldBeVisible);
    bool areOpenCloseButtonsVisible() const noexcept          { return openCloseButtonsVisible; }

    /** indentSize when it is 0 or more, else 8. */
    int getIndentSize() const noexcept                        { return indentSize >= 0 ? indentSize : 8; }
    /** Changes the indent and lays the rows out again when it differs. */
    void setIndentSize (int newIndentSize);

    //==============================================================================
    void clearSelectedItems();
    int getNumSelectedItems (int maximumDepthToSearchTo = -1) const noexcept;
    MTreeViewItem* getSelectedItem (int index) const noexcept;

    /** Selects the row delta rows away from the selected one (clamped) and keeps it in view. */
    void moveSelectedRow (int deltaRows);
    /** Moves the selection by whole pages of the view's height. */
    void moveByPages (int numPages);

    int getNumRowsInTree() const;
    MTreeViewItem* getItemOnRow (int index) const;
    /** The node whose row lies at y, in this view's coordinates. */
    MTreeViewItem* getItemAt (int yPosition) const noexcept;

    void scrollToKeepItemVisible (const MTreeViewItem* item);
    juce::Viewport* getViewport() const noexcept;

    /** The row component that shows a node, or nullptr when it is not laid out. */
    juce::Component* getItemComponent (const MTreeViewItem* item) const;

    /** The openness of the whole tree ("OPEN"/"CLOSED" elements with "id"), or nullptr. */
    std::unique_ptr<juce::XmlElement> getOpennessState (bool alsoIncludeScrollPosition) const;
    void restoreOpennessState (const juce::XmlElement& newState);

    /** Schedules the deferred re-layout (as any change of structure does). */
    void updateVisibleItems (std::optional<juce::Point<int>> viewportPosition = {});

    //==============================================================================
    void enablementChanged() override;
    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void resized() override;
    void colourChanged() override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    bool isInterestedInFileDrag (const juce::StringArray&) override;
    void fileDragEnter (const juce::StringArray&, int, int) override;
    void fileDragMove (const juce::StringArray&, int, int) override;
    void fileDragExit (const juce::StringArray&) override;
    void filesDropped (const juce::StringArray&, int, int) override;

    bool isInterestedInDragSource (const SourceDetails&) override;
    void itemDragEnter (const SourceDetails&) override;
    void itemDragMove (const SourceDetails&) override;
    void itemDragExit (const SourceDetails&) override;
    void itemDropped (const SourceDetails&) override;

    /** True while a drop highlight is shown (the pointer is over a node that would accept). */
    bool isShowingDropHighlight() const noexcept              { return dragInsertPointHighlight != nullptr; }
    /** The node the last highlight marks as the drop target, or nullptr. */
    MTreeViewItem* getHighlightedDropTarget() const noexcept;

    class ContentComponent;
    class ItemComponent;
    class MTreeViewport;
    class InsertPointHighlight;
    class TargetGroupHighlight;
    struct InsertPoint;

private:
    friend class MTreeViewItem;

    ContentComponent* getContent() const noexcept;
    void showDragHighlight (const InsertPoint&);
    void hideDragHighlight() noexcept;
    void handleDrag (const juce::StringArray& files, const SourceDetails&);
    void handleDrop (const juce::StringArray& files, const SourceDetails&);

    std::unique_ptr<MTreeViewport> viewport;
    MTreeViewItem* rootItem = nullptr;
    std::unique_ptr<InsertPointHighlight> dragInsertPointHighlight;
    std::unique_ptr<TargetGroupHighlight> dragTargetGroupHighlight;
    int indentSize = -1;
    bool defaultOpenness = false, rootItemVisible = true, multiSelectEnabled = false, openCloseButtonsVisible = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MTreeView)
};
