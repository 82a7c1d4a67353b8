#include "presets/tree/MTreeViewItem.h"

#include "presets/tree/DragDescription.h"
#include "presets/tree/NaturalCompare.h"

#include <map>

namespace
{
const juce::String favouritesUniqueName ("virtual:FAVORITES");

/** Shown in the tree: not dot-named, not hidden, readable, and not a link (a link may lead
    out of the presets or back up the tree, which would open forever). */
bool isVisibleSubFolder (const juce::File& f)
{
    return ! f.getFileName().startsWithChar ('.') && f.exists() && ! f.isHidden() && ! f.isSymbolicLink() && f.isDirectory();
}

template <typename Fn>
void forEachVisibleSubFolder (const juce::File& folder, Fn&& fn)
{
    if (! folder.isDirectory())
        return;

    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findDirectories,
                                                            juce::File::FollowSymlinks::no))
        if (isVisibleSubFolder (entry.getFile()))
            if (! fn (entry.getFile()))
                return;
}

juce::String lastPathPart (const juce::File& f)
{
    return f.getFullPathName().fromLastOccurrenceOf ("/", false, false);
}
}

juce::String MTreeViewItem::getFolderName() const
{
    return lastPathPart (folder);
}

const juce::Array<juce::File>& MTreeViewItem::getSubFolders()
{
    if (! subFoldersListed)
        renewSubFolders();

    return subFolders;
}

void MTreeViewItem::renewSubFolders()
{
    subFolders.clearQuick();
    forEachVisibleSubFolder (folder, [this] (const juce::File& sub) { subFolders.add (sub); return true; });
    subFoldersListed = true;
}

bool MTreeViewItem::mightContainSubItems()
{
    // Asked at every paint of the row and every mouse move over it: answered from the listing.
    return ! getSubFolders().isEmpty();
}

juce::String MTreeViewItem::getUniqueName() const
{
    return folder.getFullPathName();
}

void MTreeViewItem::itemOpennessChanged (bool isNowOpen)
{
    if (! isNowOpen)
        return;

    // The favourites folder's name: always "FAV" (the presets root's child).
    const juce::String favouritesName ("FAV");

    for (int i = getNumSubItems(); --i >= 0;)
    {
        auto* child = getSubNode (i);

        if (child->getUniqueName() != favouritesUniqueName && child->getFolderName() != favouritesName)
            removeSubItem (i, true);
    }

    juce::Array<juce::File> kept;

    for (int i = 0; i < getNumSubItems(); ++i)
        kept.add (getSubNode (i)->folder);

    // Opening is a refresh of this folder: its listing is read again. A kept node is not
    // listed a second time, so each folder appears once under its parent.
    renewSubFolders();

    for (const auto& sub : subFolders)
        if (! kept.contains (sub))
            addSubItem (new MTreeViewItem (sub, onFolderSelected));

    // The new nodes need the owner's sizes: one layout for however many folders open now.
    if (auto* view = getOwnerTree())
        view->requestParentLayout();

    if (getNumSubItems() > 1)
        sortChildrenByFolder();
}

void MTreeViewItem::sortChildrenByFolder()
{
    struct Key
    {
        bool isDirectory;
        juce::String name;
    };

    // Attributes are read once before sorting: a folder that vanished meanwhile cannot make
    // the order inconsistent halfway through.
    std::map<const juce::TreeViewItem*, Key> keys;

    for (int i = 0; i < getNumSubItems(); ++i)
        if (auto* child = getSubNode (i))
            keys[child] = { child->folder.isDirectory(), child->getFolderName() };

    struct Order
    {
        const std::map<const juce::TreeViewItem*, Key>& keys;

        int compareElements (const juce::TreeViewItem* a, const juce::TreeViewItem* b) const
        {
            const auto& ka = keys.at (a);
            const auto& kb = keys.at (b);

            if (ka.isDirectory != kb.isDirectory)
                return ka.isDirectory ? -1 : 1;

            return compareNatural (ka.name, kb.name);
        }
    } order { keys };

    sortSubItems (order);
}

void MTreeViewItem::relistChildren()
{
    setOpen (true);
    clearSubItems();
    itemOpennessChanged (true);
    treeHasChanged();
}

//==============================================================================
void MTreeViewItem::paintItem (juce::Graphics& g, int width, int height)
{
    auto* view = getOwnerView();
    const auto indent = view != nullptr ? view->getIndentSize() : 8;
    width = getRowWidth();
    g.setFont (juce::Font (juce::FontOptions ((float) height * 0.9f)));

    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x66));
    const auto lineX = (float) (int) ((float) indent * 0.5f);
    g.drawLine (lineX, 0.0f, lineX, (float) height);

    if (isSelected())
    {
        g.setColour (juce::Colour (0xffd3d3d3).withAlpha ((juce::uint8) 0x80));
        g.fillRect (0, 0, width, height);
    }

    g.setColour (juce::Colours::white);
    g.drawText (getFolderName(), indent + 5, 0, juce::jmax (0, width), height, juce::Justification::centredLeft, true);
}

void MTreeViewItem::itemClicked (const juce::MouseEvent&)
{
    if (auto* parent = getParentItem())
    {
        for (int i = 0; i < parent->getNumSubItems(); ++i)
            if (auto* sibling = parent->getSubItem (i); sibling->isSelected())
                sibling->setSelected (false, false);
    }
    else if (auto* view = getOwnerView())
    {
        view->clearSelectedItems();
    }
    else
    {
        setSelected (false, false);
    }

    setSelected (true, true);

    if (onFolderSelected)
        onFolderSelected (folder);
}

void MTreeViewItem::itemDoubleClicked (const juce::MouseEvent&)
{
    if (mightContainSubItems())
        setOpen (! isOpen());
}

void MTreeViewItem::itemSelectionChanged (bool isNowSelected)
{
    if (isNowSelected && onFolderSelected)
        onFolderSelected (folder);
}

juce::var MTreeViewItem::getDragSourceDescription()
{
    if (folder.isDirectory())
        return DragDescription::makeFolderDescription (folder);

    return {};
}

//==============================================================================
MTreeViewItem* MTreeViewItem::findAndOpenPath (MTreeViewItem& start, const juce::String& path)
{
    if (start.folder.getFullPathName() == path)
        return &start;

    if (! start.isOpen())
        start.setOpen (true);

    for (int i = 0; i < start.getNumSubItems(); ++i)
        if (auto* child = start.getSubNode (i))
            if (auto* found = findAndOpenPath (*child, path))
                return found;

    return nullptr;
}

namespace
{
/** Opens and selects the node of path below start. The selection runs the owner's callback,
    which may replace every node: the answer is empty when the node is gone. */
juce::WeakReference<MTreeViewItem> openAndSelect (MTreeViewItem& start, const juce::String& path)
{
    juce::WeakReference<MTreeViewItem> found (MTreeViewItem::findAndOpenPath (start, path));

    if (found != nullptr)
        found->setOpen (true);

    if (found != nullptr)
        found->setSelected (true, true);

    return found;
}

/** Lets the view's parent size the rows, then scrolls the node into view: the view measures
    rows before it scrolls, and new rows are neither sized nor laid out until then. */
void layOutAndShow (MTreeView& view, const juce::WeakReference<MTreeViewItem>& node)
{
    juce::Component::SafePointer<MTreeView> safeView (&view);

    if (auto* parent = view.getParentComponent())
        parent->resized();

    if (safeView != nullptr && node != nullptr && node->getOwnerView() == &view)
    {
        view.layOutNow();
        view.scrollToKeepItemVisible (node.get());
    }
}
}

void MTreeViewItem::refreshTreeAsync (MTreeViewItem& node, const juce::String& path)
{
    juce::Component::SafePointer<MTreeView> safeView (node.getOwnerTree());

    juce::MessageManager::callAsync ([safeView, path]
    {
        auto* view = safeView.getComponent();

        if (view == nullptr)
            return;

        juce::WeakReference<MTreeViewItem> root (asNode (view->getRootItem())), found;

        if (root != nullptr && root->getNumSubItems() >= 2)
        {
            auto* presetsNode = root->getSubNode (1);
            const auto saved = presetsNode->getOpennessState();

            presetsNode->relistChildren();
            found = openAndSelect (*presetsNode, path);

            if (safeView != nullptr && root != nullptr && saved != nullptr && view->getRootItem() == root.get()
                && root->getNumSubItems() >= 2)
                root->getSubNode (1)->restoreOpennessState (*saved);
        }

        if (safeView != nullptr)
            layOutAndShow (*view, found);
    });
}

void MTreeViewItem::rebuildAndSelect (const juce::String& path)
{
    auto* view = getOwnerTree();

    if (view == nullptr)
        return;

    juce::Component::SafePointer<MTreeView> safeView (view);
    const auto saved = getOpennessState();

    relistChildren();

    if (saved != nullptr)
        restoreOpennessState (*saved);

    const auto found = openAndSelect (*this, path);

    if (safeView != nullptr)
        layOutAndShow (*view, found);
}
