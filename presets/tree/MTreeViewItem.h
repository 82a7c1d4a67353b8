#pragma once

#include "presets/tree/MTreeView.h"

#include <functional>

/** One folder of the preset tree, and the node state the tree view works with.

    A node lists its visible sub-folders (no leading ".", not hidden, readable, not a symbolic
    link) as child nodes in natural order each time it opens, draws its row, reports selection
    and clicks through onFolderSelected, can be dragged, and takes drops of folders from the
    tree, of presets from the list and of preset files from the system.

    The juce::Component base is never shown; it lets callers hold a SafePointer to a node.
    Message thread only. */
class MTreeViewItem : public juce::Component
{
public:
    /** A node for a folder; callback may be empty. */
    MTreeViewItem (const juce::File& folder, std::function<void (const juce::File&)> callback);
    ~MTreeViewItem() override;

    const juce::File folder;
    std::function<void (const juce::File&)> onFolderSelected;

    /** Row height and width in pixels; the owner writes them directly. */
    int itemHeight = 20, itemWidth = 50;

    //==============================================================================
    virtual bool mightContainSubItems();
    virtual juce::String getUniqueName() const;
    virtual void itemOpennessChanged (bool isNowOpen);
    virtual int getItemWidth() const                                        { return itemWidth; }
    virtual bool canBeSelected() const                                      { return true; }
    virtual std::unique_ptr<juce::Component> createItemComponent()          { return {}; }
    virtual void paintItem (juce::Graphics&, int width, int height);
    virtual void paintOpenCloseButton (juce::Graphics&, const juce::Rectangle<float>& area,
                                       juce::Colour backgroundColour, bool isMouseOver);
    virtual void paintHorizontalConnectingLine (juce::Graphics&, const juce::Line<float>&);
    virtual void paintVerticalConnectingLine (juce::Graphics&, const juce::Line<float>&);
    virtual bool customComponentUsesTreeViewMouseHandler() const            { return false; }
    virtual void itemClicked (const juce::MouseEvent&);
    virtual void itemDoubleClicked (const juce::MouseEvent&);
    virtual void itemSelectionChanged (bool isNowSelected);
    virtual void ownerViewChanged (MTreeView*)                              {}
    virtual juce::String getTooltip()                                       { return {}; }
    virtual juce::String getAccessibilityName();
    virtual juce::var getDragSourceDescription();
    virtual bool isInterestedInFileDrag (const juce::StringArray& files);
    virtual void filesDropped (const juce::StringArray& files, int insertIndex);
    virtual bool isInterestedInDragSource (const juce::DragAndDropTarget::SourceDetails&);
    virtual void itemDropped (const juce::DragAndDropTarget::SourceDetails&, int insertIndex);

    //==============================================================================
    MTreeView* getOwnerView() const noexcept                                { return ownerView; }
    MTreeViewItem* getParentItem() const noexcept                           { return parentItem; }
    int getNumSubItems() const noexcept                                     { return subItems.size(); }
    MTreeViewItem* getSubItem (int index) const noexcept                    { return subItems[index]; }

    /** Takes ownership; a node open by default lists its own children while being added. */
    void addSubItem (MTreeViewItem* newItem, int insertPosition = -1);
    void removeSubItem (int index, bool deleteItem = true);
    void clearSubItems();

    bool isOpen() const noexcept;
    void setOpen (bool shouldBeOpen);
    bool isFullyOpen() const noexcept;
    /** Forgets an explicit open or closed state. */
    void restoreToDefaultOpenness();

    bool isSelected() const noexcept                                        { return selected; }
    void setSelected (bool shouldBeSelected, bool deselectOtherItemsFirst,
                      juce::NotificationType notify = juce::sendNotification);
    void deselectAllRecursively (MTreeViewItem* itemToIgnore);

    /** The node's x (its indent) and y in the content, its row width and total height. */
    juce::Rectangle<int> getItemPosition (bool relativeToTreeViewTopLeft) const noexcept;
    int getIndentX() const noexcept;
    int getItemY() const noexcept                                           { return y; }
    int getTotalHeight() const noexcept                                     { return totalHeight; }
    int getTotalWidth() const noexcept                                      { return totalWidth; }

    int getRowNumberInTree() const noexcept;
    int getIndexInParent() const noexcept;
    bool isLastOfSiblings() const noexcept;
    int getNumRows() const noexcept;
    MTreeViewItem* getItemOnRow (int index) noexcept;
    MTreeViewItem* getTopLevelItem() noexcept;
    bool areAllParentsOpen() const noexcept;

    /** Asks the view for a re-layout. */
    void treeHasChanged() const noexcept;
    void repaintItem() const;

    /** Connecting lines are drawn only for nodes given true here. */
    void setLinesDrawnForSubItems (bool shouldDrawLines) noexcept;
    bool areLinesDrawn() const noexcept                                     { return drawLinesSet && drawLinesInside; }
    /** Kept for the interface; the row is always clipped to the right of the node's x. */
    void setDrawsInLeftMargin (bool) noexcept                               {}
    void setDrawsInRightMargin (bool) noexcept                              {}

    /** "OPEN"/"CLOSED" elements with "id" = getUniqueName(); nullptr when nothing differs
        from the default openness. */
    std::unique_ptr<juce::XmlElement> getOpennessState() const;
    void restoreOpennessState (const juce::XmlElement&);

    /** The process-wide number given to this node at construction. */
    int getUID() const noexcept                                             { return uid; }

    /** Draws the row: background, paintItem, the open/close box. */
    void draw (juce::Graphics&, int width, bool isMouseOverButton);

    //==============================================================================
    /** The text after the last slash of the folder's full path. */
    juce::String getFolderName() const;

    /** After a drop: re-lists the presets root's node on the message loop, opens and selects
        the node of path and restores the openness the user had. Nothing when the view is gone. */
    static void refreshTreeAsync (MTreeViewItem& node, const juce::String& path);

    /** Depth first from start: the node whose folder's full path is path, opening on the way. */
    static MTreeViewItem* findAndOpenPath (MTreeViewItem& start, const juce::String& path);

    /** Re-lists this node's children keeping openness, then opens, selects and shows the node of path. */
    void rebuildAndSelect (const juce::String& path);

protected:
    /** Re-reads this node's children from disk (delete all, then list). */
    void relistChildren();

private:
    friend class MTreeView;
    enum class Openness { byDefault, open, closed };

    void setOwnerView (MTreeView*) noexcept;
    void setOpenness (Openness);
    void updatePositions (int newY);
    const MTreeViewItem* getDeepestOpenParentItem() const noexcept;
    int countSelectedItemsRecursively (int depth) const noexcept;
    MTreeViewItem* getSelectedItemWithIndex (int index) noexcept;
    std::unique_ptr<juce::XmlElement> getOpennessState (bool canReturnNull) const;
    void removeAllSubItemsFromList();
    void sortChildrenByFolder();

    bool dropFolder (const juce::File& source, bool copy);
    void dropPresets (const juce::StringArray& paths, bool copy);

    MTreeView* ownerView = nullptr;
    MTreeViewItem* parentItem = nullptr;
    juce::OwnedArray<MTreeViewItem> subItems;
    Openness openness = Openness::byDefault;
    int y = 0, totalHeight = 0, totalWidth = 0;
    int uid = 0;
    bool selected = false, drawLinesInside = false, drawLinesSet = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MTreeViewItem)
};
