#include "presets/tree/MTreeViewItem.h"

#include "presets/tree/DragDescription.h"
#include "presets/tree/NaturalCompare.h"

#include <algorithm>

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

bool MTreeViewItem::mightContainSubItems()
{
    auto found = false;
    forEachVisibleSubFolder (folder, [&found] (const juce::File&) { found = true; return false; });
    return found;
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
        auto* child = getSubItem (i);

        if (child->getUniqueName() != favouritesUniqueName && child->getFolderName() != favouritesName)
            removeSubItem (i, true);
    }

    juce::Array<juce::File> kept;

    for (int i = 0; i < getNumSubItems(); ++i)
        kept.add (getSubItem (i)->folder);

    // A kept node is not listed a second time: each folder appears once under its parent.
    forEachVisibleSubFolder (folder, [this, &kept] (const juce::File& sub)
    {
        if (! kept.contains (sub))
            addSubItem (new MTreeViewItem (sub, onFolderSelected));

        return true;
    });

    if (auto* view = getOwnerView())
    {
        if (auto* parent = view->getParentComponent())
        {
            juce::Component::SafePointer<juce::Component> safeParent (parent);
            juce::MessageManager::callAsync ([safeParent]
            {
                if (auto* p = safeParent.getComponent())
                    p->resized();
            });
        }
    }

    if (getNumSubItems() > 1)
        sortChildrenByFolder();
}

void MTreeViewItem::sortChildrenByFolder()
{
    struct Entry
    {
        MTreeViewItem* item;
        bool isDirectory;
        juce::String name;
    };

    // Attributes are read once, so the order cannot change while sorting.
    std::vector<Entry> entries;

    for (auto* child : subItems)
        entries.push_back ({ child, child->folder.isDirectory(), child->getFolderName() });

    std::stable_sort (entries.begin(), entries.end(), [] (const Entry& a, const Entry& b)
    {
        if (a.isDirectory != b.isDirectory)
            return a.isDirectory;

        return compareNatural (a.name, b.name) < 0;
    });

    for (int i = 0; i < (int) entries.size(); ++i)
        subItems.move (subItems.indexOf (entries[(size_t) i].item), i);

    treeHasChanged();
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
    const auto indent = ownerView != nullptr ? ownerView->getIndentSize() : 8;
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
    if (parentItem != nullptr)
    {
        for (auto* sibling : parentItem->subItems)
            if (sibling->isSelected())
                sibling->setSelected (false, false);
    }
    else
    {
        getTopLevelItem()->deselectAllRecursively (nullptr);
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
        if (auto* found = findAndOpenPath (*start.getSubItem (i), path))
            return found;

    return nullptr;
}

void MTreeViewItem::refreshTreeAsync (MTreeViewItem& node, const juce::String& path)
{
    juce::Component::SafePointer<MTreeView> safeView (node.getOwnerView());

    juce::MessageManager::callAsync ([safeView, path]
    {
        auto* view = safeView.getComponent();

        if (view == nullptr)
            return;

        juce::Component::SafePointer<juce::Component> parent (view->getParentComponent());
        auto* root = view->getRootItem();

        if (root != nullptr && root->getNumSubItems() >= 2)
        {
            juce::Component::SafePointer<MTreeViewItem> safeRoot (root);
            auto* presetsNode = root->getSubItem (1);
            const auto saved = presetsNode->getOpennessState();

            presetsNode->relistChildren();

            // The selection runs the owner's callback, which may replace the nodes.
            if (juce::Component::SafePointer<MTreeViewItem> found = findAndOpenPath (*presetsNode, path))
            {
                found->setOpen (true);
                found->setSelected (true, true);

                if (safeView != nullptr && found != nullptr)
                    view->scrollToKeepItemVisible (found);
            }

            if (safeView != nullptr && safeRoot != nullptr && saved != nullptr && view->getRootItem() == root
                && root->getNumSubItems() >= 2)
                root->getSubItem (1)->restoreOpennessState (*saved);
        }

        if (auto* p = parent.getComponent())
            p->resized();
    });
}

void MTreeViewItem::rebuildAndSelect (const juce::String& path)
{
    auto* view = getOwnerView();

    if (view == nullptr)
        return;

    juce::Component::SafePointer<MTreeView> safeView (view);
    const auto saved = getOpennessState();

    relistChildren();

    if (saved != nullptr)
        restoreOpennessState (*saved);

    if (juce::Component::SafePointer<MTreeViewItem> found = findAndOpenPath (*this, path))
    {
        found->setOpen (true);
        found->setSelected (true, true);

        if (safeView != nullptr && found != nullptr)
            view->scrollToKeepItemVisible (found);
    }

    if (safeView != nullptr)
        if (auto* parent = view->getParentComponent())
            parent->resized();
}
