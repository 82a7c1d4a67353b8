#pragma once

#include "presets/tree/MTreeView.h"

#include <functional>

/** One folder of the preset tree.

    A node lists its visible sub-folders (no leading ".", not hidden, readable, not a symbolic
    link) as child nodes in natural order each time it opens, and keeps that listing until it
    opens again or is replaced by a refresh of the tree. It draws its row, reports selection
    and clicks through onFolderSelected, can be dragged, and takes drops of folders from the
    tree, of presets from the list and of preset files from the system.

    Row sizes are plain values that the owner writes; no connecting lines are drawn. Everything
    else a node does in the view is juce::TreeViewItem's. Message thread only. */
class MTreeViewItem : public juce::TreeViewItem
{
public:
    /** A node for a folder; callback may be empty. */
    MTreeViewItem (const juce::File& folder, std::function<void (const juce::File&)> callback);
    ~MTreeViewItem() override;

    const juce::File folder;
    std::function<void (const juce::File&)> onFolderSelected;

    /** Row height, and row width measured from the node's x, in pixels; the owner writes them
        and asks the view for a re-layout. */
    int itemHeight = 20, itemWidth = 50;

    //==============================================================================
    int getItemHeight() const override                      { return itemHeight; }
    /** The view adds the node's indent to this when it sizes its content; itemWidth already
        counts it, so the content is as wide as the widest itemWidth plus 50. */
    int getItemWidth() const override;

    bool mightContainSubItems() override;
    juce::String getUniqueName() const override;
    void itemOpennessChanged (bool isNowOpen) override;
    void paintItem (juce::Graphics&, int width, int height) override;
    void paintHorizontalConnectingLine (juce::Graphics&, const juce::Line<float>&) override {}
    void paintVerticalConnectingLine (juce::Graphics&, const juce::Line<float>&) override   {}
    void itemClicked (const juce::MouseEvent&) override;
    void itemDoubleClicked (const juce::MouseEvent&) override;
    void itemSelectionChanged (bool isNowSelected) override;
    juce::var getDragSourceDescription() override;
    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int insertIndex) override;
    bool isInterestedInDragSource (const juce::DragAndDropTarget::SourceDetails&) override;
    void itemDropped (const juce::DragAndDropTarget::SourceDetails&, int insertIndex) override;

    //==============================================================================
    MTreeView* getOwnerTree() const noexcept;
    /** The node's child at index as one of ours (every node of our trees is). */
    MTreeViewItem* getSubNode (int index) const noexcept;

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
    /** The width a row is painted at: the owner's, whatever the view hands to paintItem. */
    int getRowWidth() const noexcept                        { return itemWidth; }
    /** Re-reads this node's children from disk (delete all, then list). */
    void relistChildren();

private:
    /** The visible sub-folders as last listed; listed on first use. */
    const juce::Array<juce::File>& getSubFolders();
    void renewSubFolders();
    void sortChildrenByFolder();
    bool dropFolder (const juce::File& source, bool copy);
    void dropPresets (const juce::StringArray& paths, bool copy);

    juce::Array<juce::File> subFolders;
    bool subFoldersListed = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (MTreeViewItem)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MTreeViewItem)
};

/** The one place that turns what juce::TreeView hands back (selected item, root, item on a
    row) into our node type; nullptr for nullptr. */
inline MTreeViewItem* asNode (juce::TreeViewItem* item) noexcept
{
    return dynamic_cast<MTreeViewItem*> (item);
}
