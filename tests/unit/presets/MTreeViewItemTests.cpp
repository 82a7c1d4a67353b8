/*
 * Runs a tree of preset folders against real folders, files and links on disk, and checks what the
 * nodes list, which drops they accept and what happens to the files. BrowserTree builds the nodes,
 * keeps the folders they report in selected, and turns a folder into a drop at its row, so the
 * view's own hit testing decides who gets it. AlertRecorder collects alert texts, so tests can
 * compare whole lists and catch extra alerts. Tree refreshes are posted, so pumpMessages() must
 * run between a drop and a look at the refreshed nodes. Shift, read from JUCE's global modifier
 * state, turns a move into a copy.
 */
#include "presets/PresetPaths.h"
#include "presets/tree/DragDescription.h"
#include "presets/tree/FavoritesTreeItem.h"
#include "presets/tree/SuperRootItem.h"
#include "tests/unit/presets/PresetTestSupport.h"

#include <gtest/gtest.h>

using presettest::AlertRecorder;
using presettest::PresetsFolder;
using presettest::pumpMessages;

namespace
{
// Lists the direct children in row order, so comparing the result checks sorting as well as
// content. A closed node still gives its children.
juce::StringArray childNames (const MTreeViewItem& node)
{
    juce::StringArray names;

    for (int i = 0; i < node.getNumSubItems(); ++i)
        names.add (node.getSubNode (i)->getFolderName());

    return names;
}

/** Holds Shift (or not) for the lifetime of the object, as the drop code reads it. */
struct ScopedShift
{
    explicit ScopedShift (bool down)
        : saved (juce::ModifierKeys::currentModifiers)
    {
        // The other modifiers are kept, and Shift is actively cleared when down is false, so a key
        // held on the machine during the run cannot turn a move into a copy.
        juce::ModifierKeys::currentModifiers = down ? saved.withFlags (juce::ModifierKeys::shiftModifier)
                                                    : saved.withoutFlags (juce::ModifierKeys::shiftModifier);
    }

    // Puts back the whole former state, also when a failed ASSERT leaves the test early. Nested
    // scopes unwind correctly because they end in reverse order.
    ~ScopedShift() { juce::ModifierKeys::currentModifiers = saved; }

    juce::ModifierKeys saved;
};

/** The browser's tree top: hidden super root, Favorites, the presets root; in a parent. */
struct BrowserTree
{
    explicit BrowserTree (const juce::File& root) : rootFolder (root)
    {
        build();
        parent.addAndMakeVisible (tree);
        // The size matters to the tests: a drop at y 190 must still lie inside the view but below
        // the last row.
        parent.setBounds (0, 0, 148, 196);
        tree.setBounds (parent.getLocalBounds());
        pumpMessages();
        // Folders reported during construction are dropped here, so a test's expected list starts
        // with its own first action.
        selected.clear();
    }

    /** Replaces every node, as the browser's rebuild does. */
    void rebuild()
    {
        // The nodes are owned through the raw superRoot pointer, which is handed over here. Node
        // pointers taken earlier must not be used afterwards; look the folder up again with
        // find().
        tree.deleteRootAndNodes (std::unique_ptr<MTreeViewItem> (superRoot));
        build();
    }

    void build()
    {
        superRoot = new SuperRootItem();
        favourites = new FavoritesTreeItem (record);
        presetsRoot = new MTreeViewItem (rootFolder, record);
        // JUCE makes the parent the owner of its sub-items, so superRoot is the one pointer to
        // delete. Favorites at index 0 also means that findIn() reaches it before the presets
        // root.
        superRoot->addSubItem (favourites, 0);
        superRoot->addSubItem (presetsRoot, 1);

        tree.setRootItemVisible (true);
        tree.setDefaultOpenness (true);
        tree.setRootItem (superRoot);
        // Hiding the root after it is set makes JUCE close and reopen it, so its children show
        // although no row offers a button to open it.
        tree.setRootItemVisible (false);
        superRoot->setSelected (true, true);
        // By the view's default openness this node already counts as open, so setOpen (true) would
        // be no change and would not call the handler. Calling it directly gets the folder listed.
        presetsRoot->itemOpennessChanged (true);
    }

    ~BrowserTree()
    {
        // A JUCE tree view does not own its root. The nodes are deleted here, while the view and
        // the record callback they use still exist, because members are destroyed after this body.
        tree.deleteRootAndNodes (std::unique_ptr<MTreeViewItem> (superRoot));
    }

    /** The node of a folder, searched without opening anything. */
    static MTreeViewItem* findIn (MTreeViewItem& node, const juce::File& folder)
    {
        // Depth-first, parent before children, and the first match wins. If two nodes stand for
        // the same folder, as Favorites and a listed FAV folder would, the Favorites node is
        // returned.
        if (node.folder == folder)
            return &node;

        for (int i = 0; i < node.getNumSubItems(); ++i)
            if (auto* found = findIn (*node.getSubNode (i), folder))
                return found;

        return nullptr;
    }

    MTreeViewItem* find (const juce::File& folder) const { return findIn (*superRoot, folder); }

    /** A drop through the view at the middle of a folder's row, after pending refreshes. */
    void dropOn (const juce::File& folder, const juce::var& description)
    {
        // A pending refresh could replace the nodes or move the rows, so it has to run before the
        // node and its position are looked up.
        pumpMessages();
        // The folder must have a node in the tree, since the result of find() is used unchecked.
        auto& node = *find (folder);
        const auto pos = node.getItemPosition (true);
        // JUCE gives a drop to the row itself if it falls in the row's middle half and the row is
        // closed or has no children. Nearer the edges, or on an open row with children, it counts
        // as an insertion into a parent. Aiming at half the height therefore reaches the folder if
        // it is closed or empty.
        tree.itemDropped ({ description, &tree, { pos.getX() + 10, pos.getY() + node.itemHeight / 2 } });
    }

    // The counterpart of dropOn() for files dragged in from outside the application, which arrive
    // as plain paths without a drag description. The same rule about closed or empty rows holds.
    void importOn (const juce::File& folder, const juce::StringArray& files)
    {
        pumpMessages();
        auto& node = *find (folder);
        const auto pos = node.getItemPosition (true);
        tree.filesDropped (files, pos.getX() + 10, pos.getY() + node.itemHeight / 2);
    }

    struct Parent : public juce::Component, public juce::DragAndDropContainer
    {
        // Counts how often the owner was asked to lay out again. Tests compare differences,
        // because setting up the tree already adds to the count.
        void resized() override { ++layouts; }
        int layouts = 0;
    };

    juce::File rootFolder;
    // Kept in order and with duplicates, so a folder reported twice shows up twice.
    juce::Array<juce::File> selected;
    std::function<void (const juce::File&)> onSelected;
    // Captures this, so a BrowserTree must stay where it was built and must outlive its nodes.
    std::function<void (const juce::File&)> record = [this] (const juce::File& f)
    {
        // Recorded before onSelected runs, because that callback may rebuild the tree and delete
        // the node that is reporting, and f may refer to that node's data.
        selected.add (f);

        if (onSelected)
            onSelected (f);
    };
    // Declared before tree, so the view is destroyed first and can still detach itself from a
    // living parent.
    Parent parent;
    MTreeView tree;
    // These three point into the current set of nodes and are replaced by build().
    SuperRootItem* superRoot;
    FavoritesTreeItem* favourites;
    MTreeViewItem* presetsRoot;
};
}

TEST (MTreeViewItem, ListsVisibleSubFoldersFoldersInNaturalOrderOnly)
{
    PresetsFolder presets;

    for (auto* name : { "Take 10", "take 2", "Take 9", ".dotted", "abc", "abcd" })
        presets.folder (name);

    presets.file ("a file");
    presets.folder ("only hidden/.inner");
    // The receiver is the target and the argument is the link to create, so loop points back at
    // the root. It is missing from the expected list below.
    ASSERT_TRUE (presets.root().createSymbolicLink (presets.root().getChildFile ("loop"), true));

    MTreeViewItem node (presets.root(), {});
    node.itemOpennessChanged (true);
    // Numbers compare by value and letter case is ignored: take 2, Take 9, Take 10. Plain text
    // order would put Take 10 before Take 9.
    EXPECT_EQ (childNames (node), juce::StringArray ({ "abc", "abcd", "only hidden", "take 2", "Take 9", "Take 10" }));
    EXPECT_TRUE (node.mightContainSubItems());

    MTreeViewItem onlyHidden (presets.root().getChildFile ("only hidden"), {});
    // The folder does contain .inner, but a hidden folder does not count as a sub-item.
    EXPECT_FALSE (onlyHidden.mightContainSubItems());
    EXPECT_FALSE (MTreeViewItem (presets.root().getChildFile ("missing"), {}).mightContainSubItems());
    EXPECT_EQ (node.getUniqueName(), presets.root().getFullPathName());
}

TEST (MTreeViewItem, OpeningRelistsTheFolderKeepsTheFavouritesNodeAndNeverFollowsALinkCycle)
{
    PresetsFolder presets;
    const auto sub = presets.folder ("a/b");
    ASSERT_TRUE (presets.root().createSymbolicLink (sub.getChildFile ("up"), true));   // a cycle

    // Folders open by default, so the listing goes down level by level. Following the link would
    // lead from a/b/up to the root and on to a/b/up again without end.
    BrowserTree t (presets.root());
    EXPECT_EQ (childNames (*t.presetsRoot), juce::StringArray ({ "a" }));
    ASSERT_NE (t.find (sub), nullptr);
    EXPECT_EQ (t.find (sub)->getNumSubItems(), 0);

    presets.folder ("c");
    // No FAV folder exists on disk, so a plain relisting would lose this node. It goes in at index
    // 0 and comes back after a and c.
    t.presetsRoot->addSubItem (new FavoritesTreeItem ({}), 0);
    // Opening triggers a listing only when the state changes, so the open node has to be closed
    // first.
    t.presetsRoot->setOpen (false);
    t.presetsRoot->setOpen (true);
    EXPECT_EQ (childNames (*t.presetsRoot), juce::StringArray ({ "a", "c", "FAV" }));

    EXPECT_EQ (t.superRoot->getUniqueName(), "superRoot");
    EXPECT_EQ (t.favourites->getUniqueName(), "virtual:FAVORITES");
    EXPECT_EQ (t.favourites->folder, presets.root().getChildFile ("FAV"));
    EXPECT_FALSE (t.favourites->folder.exists());
}

TEST (MTreeViewItem, AClickSelectsTheNodeAndReportsItsFolder)
{
    PresetsFolder presets;
    const auto a = presets.folder ("a");
    BrowserTree t (presets.root());
    auto* node = t.find (a);
    ASSERT_NE (node, nullptr);
    pumpMessages();

    auto* content = t.tree.getViewport()->getViewedComponent();
    // Relative to the scrolled content, not the view, because the event is sent to the content
    // component.
    const auto pos = node->getItemPosition (false);
    const auto now = juce::Time::getCurrentTime();
    // JUCE takes a press left of the row's own x as one on the open/close button, so the point
    // lies 20 pixels inside the row.
    const juce::Point<float> p ((float) pos.getX() + 20.0f, (float) pos.getY() + 5.0f);
    const juce::MouseEvent e (juce::Desktop::getInstance().getMainMouseSource(), p, juce::ModifierKeys::leftButtonModifier,
                              1.0f, 0.0f, 0.0f, 0.0f, 0.0f, content, content, now, p, now, 1, false);

    // Not selected: selection on mouse-down, re-selection, the click itself.
    content->mouseDown (e);
    EXPECT_EQ (t.selected, juce::Array<juce::File> ({ a, a, a }));
    EXPECT_TRUE (node->isSelected());
    EXPECT_EQ (t.tree.getNumSelectedItems(), 1);

    t.selected.clear();
    // The node is already selected, so the report from the selection change is missing and two of
    // the three remain.
    content->mouseDown (e);
    EXPECT_EQ (t.selected, juce::Array<juce::File> ({ a, a }));
}

TEST (MTreeViewItem, DragDescriptionsNameExistingFoldersOnly)
{
    PresetsFolder presets;
    const auto a = presets.folder ("a");
    MTreeViewItem node (a, {});
    const auto description = node.getDragSourceDescription();
    EXPECT_EQ (DragDescription::parseFolderDescription (description).value_or (""), a.getFullPathName());
    // Checks position, not just presence: kind has to be the first property of the description.
    EXPECT_EQ (description.getDynamicObject()->getProperties().getName (0).toString(), "kind");

    // JUCE starts no drag for a void description, so neither the super root nor a missing folder
    // can be dragged.
    EXPECT_TRUE (SuperRootItem().getDragSourceDescription().isVoid());
    EXPECT_TRUE (MTreeViewItem (presets.root().getChildFile ("gone"), {}).getDragSourceDescription().isVoid());
}

//==============================================================================
namespace
{
struct AcceptCase
{
    const char* label;
    const char* target;    // folder below the root; "" = the root, "-" = the super root
    const char* source;    // "dir:<folder>" or "files:<p1>|<p2>"
    bool accepted;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// AcceptCase. Without it a failure would print the raw bytes of the struct.
void PrintTo (const AcceptCase& c, std::ostream* os) { *os << c.label; }

class DropAcceptance : public ::testing::TestWithParam<AcceptCase> {};
}

TEST_P (DropAcceptance, FollowsTheTargetAndTheDescription)
{
    const auto& c = GetParam();
    PresetsFolder presets;
    presets.folder ("src/inner");
    presets.folder ("dst");
    presets.preset ("src/one");
    presets.preset ("src/two");
    presets.preset ("Default");
    presets.file ("src/notes.txt");
    // Makes dst/via-link another path to src, so dst/via-link/inner is really src/inner. Comparing
    // path text alone would not reveal that.
    ASSERT_TRUE (presets.root().getChildFile ("src").createSymbolicLink (presets.root().getChildFile ("dst/via-link"), true));

    std::unique_ptr<MTreeViewItem> target;

    if (juce::String (c.target) == "-")
        target = std::make_unique<SuperRootItem>();
    else
        target = std::make_unique<MTreeViewItem> (juce::String (c.target).isEmpty() ? presets.root()
                                                                                    : presets.root().getChildFile (c.target), nullptr);

    const juce::String source (c.source);
    juce::var description;

    if (source.startsWith ("dir:"))
    {
        // The text after the first colon is the folder, so "dir:src" gives src below the root. The
        // folder need not exist, as the missing folder case shows.
        description = DragDescription::makeFolderDescription (presets.root().getChildFile (source.fromFirstOccurrenceOf (":", false, false)));
    }
    else
    {
        juce::StringArray paths;

        for (auto& p : juce::StringArray::fromTokens (source.fromFirstOccurrenceOf (":", false, false), "|", ""))
            paths.add (presets.root().getChildFile (p).getFullPathName());

        description = DragDescription::makeFilesDescription (paths);
    }

    // Whether a target accepts a drop must not depend on Shift; the key chooses between copy and
    // move once the drop happens.
    for (auto shift : { false, true })
    {
        ScopedShift held (shift);
        EXPECT_EQ (target->isInterestedInDragSource ({ description, nullptr, {} }), c.accepted) << (shift ? "with Shift" : "");
    }

    // The same paths arriving as an external file drag must get the same answer as the internal
    // description.
    if (source.startsWith ("files:"))
        EXPECT_EQ (target->isInterestedInFileDrag (*DragDescription::parseFilesDescription (description)), c.accepted);
}

// One unsuitable file refuses the whole set: a good preset together with Default or a text file is
// rejected. SRC is refused whether or not the disk minds letter case, since it is either src
// itself or a folder that does not exist. Tests are named by index because the labels contain
// spaces, which test names may not.
INSTANTIATE_TEST_SUITE_P (
    Cases, DropAcceptance,
    ::testing::Values (
        AcceptCase { "folder onto another folder", "dst", "dir:src", true },
        AcceptCase { "folder onto itself", "src", "dir:src", false },
        AcceptCase { "folder onto itself in other letter case", "SRC", "dir:src", false },
        AcceptCase { "folder onto its own sub-folder", "src/inner", "dir:src", false },
        AcceptCase { "folder into itself through a link", "dst/via-link/inner", "dir:src", false },
        AcceptCase { "folder onto the super root", "-", "dir:src", false },
        AcceptCase { "missing folder", "dst", "dir:gone", false },
        AcceptCase { "folder onto a missing folder", "gone", "dir:src", false },
        AcceptCase { "presets onto a folder", "dst", "files:src/one.R958Preset|src/two.R958Preset", true },
        AcceptCase { "presets with the Default preset", "dst", "files:src/one.R958Preset|Default.R958Preset", false },
        AcceptCase { "presets with a text file", "dst", "files:src/one.R958Preset|src/notes.txt", false },
        AcceptCase { "a missing preset", "dst", "files:src/gone.R958Preset", false },
        AcceptCase { "a folder named like a preset", "dst", "files:src", false },
        AcceptCase { "presets onto the super root", "-", "files:src/one.R958Preset", false }),
    [] (const auto& info) { return std::to_string (info.index); });

TEST (MTreeViewItem, UnrecognisedDescriptionsAreRefused)
{
    PresetsFolder presets;
    MTreeViewItem node (presets.root(), {});
    auto wrongKind = std::make_unique<juce::DynamicObject>();
    wrongKind->setProperty ("kind", "folder");
    // The path names an existing folder, so the kind is the one thing that can cause the refusal.
    wrongKind->setProperty ("path", presets.folder ("x").getFullPathName());

    // release() hands the object to the var, which then manages its lifetime by reference
    // counting. An empty file list is refused too, although its description is well formed.
    for (const auto& d : { juce::var(), juce::var ("text"), juce::var (wrongKind.release()),
                           DragDescription::makeFilesDescription ({}) })
        EXPECT_FALSE (node.isInterestedInDragSource ({ d, nullptr, {} }));
}

//==============================================================================
TEST (MTreeViewItemDrops, MovingAFolderRefreshesOnceSelectsTheTargetAndKeepsClosedFoldersClosed)
{
    PresetsFolder presets;
    const auto src = presets.folder ("src");
    presets.preset ("src/one");
    const auto dst = presets.folder ("dst/deep");
    const auto closed = presets.folder ("closed/inner");
    AlertRecorder alerts;
    BrowserTree t (presets.root());
    // Closed before the drop to show that the refresh restores the openness of folders the drop
    // does not touch.
    t.find (closed.getParentDirectory())->setOpen (false);
    t.find (dst.getParentDirectory())->setOpen (false);   // an open folder with rows below takes no drop
    pumpMessages();
    // Read after pumping, so layouts asked for by closing the folders are not counted as the
    // drop's.
    const auto layoutsBefore = t.parent.layouts;

    ScopedShift move (false);
    t.dropOn (dst.getParentDirectory(), DragDescription::makeFolderDescription (src));

    EXPECT_FALSE (src.exists());
    EXPECT_TRUE (presets.root().getChildFile ("dst/src/one" + PresetExtension).existsAsFile());
    // A single entry: the refresh that follows a move must not report the target a second time.
    EXPECT_EQ (t.selected, juce::Array<juce::File> ({ dst.getParentDirectory() }));
    EXPECT_TRUE (alerts.alerts.isEmpty());

    pumpMessages();
    // The refresh may have replaced the nodes, so the target is looked up again after pumping.
    auto* target = t.find (dst.getParentDirectory());
    ASSERT_NE (target, nullptr);
    EXPECT_TRUE (target->isSelected());
    EXPECT_EQ (childNames (*target), juce::StringArray ({ "deep", "src" }));
    EXPECT_EQ (childNames (*t.presetsRoot), juce::StringArray ({ "closed", "dst" }));
    // Sub-item 0 is closed, as the list checked above shows.
    EXPECT_FALSE (t.presetsRoot->getSubItem (0)->isOpen());
    EXPECT_FALSE (target->isOpen());
    EXPECT_GT (t.parent.layouts, layoutsBefore);
}

TEST (MTreeViewItemDrops, ShiftCopiesAFolderAndANameClashStopsWithItsAlert)
{
    PresetsFolder presets;
    const auto src = presets.folder ("src/inner");
    presets.preset ("src/inner/deep");
    const auto dst = presets.folder ("dst");
    AlertRecorder alerts;
    BrowserTree t (presets.root());

    {
        ScopedShift copy (true);
        t.dropOn (dst, DragDescription::makeFolderDescription (src.getParentDirectory()));
    }

    EXPECT_TRUE (presets.root().getChildFile ("src/inner/deep" + PresetExtension).existsAsFile());
    EXPECT_TRUE (presets.root().getChildFile ("dst/src/inner/deep" + PresetExtension).existsAsFile());
    EXPECT_TRUE (alerts.alerts.isEmpty());
    pumpMessages();

    // Again, and onto the folder that already holds it: the same name exists there.
    for (auto shift : { true, false })
    {
        ScopedShift held (shift);
        // dst now holds src, and an open row with children would pass the drop to its parent.
        t.find (dst)->setOpen (false);
        t.dropOn (dst, DragDescription::makeFolderDescription (src.getParentDirectory()));
        pumpMessages();
    }

    // Called on the node itself, because the presets root is open with rows below it. Shift is no
    // longer held here, and dst already lies in the root, so moving it there meets its own name.
    t.presetsRoot->itemDropped ({ DragDescription::makeFolderDescription (dst), nullptr, {} }, 0);
    // One alert for each of the three attempts. The attempt with Shift is also reported under the
    // title Move Folder.
    EXPECT_EQ (alerts.alerts, juce::StringArray ({ "Move Folder / A folder with the same name already exists here.",
                                                   "Move Folder / A folder with the same name already exists here.",
                                                   "Move Folder / A folder with the same name already exists here." }));
    EXPECT_TRUE (dst.isDirectory());
}

TEST (MTreeViewItemDrops, AFolderDroppedBelowTheRowsOrBetweenTopRowsGoesNowhere)
{
    PresetsFolder presets;
    const auto src = presets.folder ("src");
    AlertRecorder alerts;
    BrowserTree t (presets.root());
    pumpMessages();

    const auto description = DragDescription::makeFolderDescription (src);
    const auto presetsRow = t.presetsRoot->getItemPosition (true);
    // Below the last row JUCE offers the drop to the root item, here the super root, which refuses
    // folders. No highlight may appear either.
    t.tree.itemDragMove ({ description, &t.tree, { 40, 190 } });
    EXPECT_EQ (presettest::dropHighlightPixels (t.tree), 0);
    t.tree.itemDropped ({ description, &t.tree, { 40, 190 } });
    // One pixel below the row's top edge counts as an insertion between rows, so the super root is
    // asked again and not the presets root.
    t.tree.itemDropped ({ description, &t.tree, { 40, presetsRow.getY() + 1 } });

    EXPECT_TRUE (src.isDirectory());
    EXPECT_TRUE (alerts.alerts.isEmpty());
    EXPECT_TRUE (t.selected.isEmpty());
}

TEST (MTreeViewItemDrops, AFailedCopyLeavesNoHalfFolderBehind)
{
    PresetsFolder presets;
    const auto src = presets.folder ("src");
    presets.preset ("src/a small one");
    // 200000 characters exceed the 100000 limit set below while the small preset fits, so the copy
    // can fail after part of the folder has been written.
    presets.preset ("src/b big one", juce::String::repeatedString ("x", 200000));
    presets.preset ("src/sub/c");
    const auto dst = presets.folder ("dst");
    AlertRecorder alerts;
    BrowserTree t (presets.root());

    {
        // The limit ends with this block, before the checks run.
        statetest::ScopedFileSizeLimit limit (100000);
        ScopedShift copy (true);
        t.dropOn (dst, DragDescription::makeFolderDescription (src));
    }

    EXPECT_FALSE (dst.getChildFile ("src").exists());
    EXPECT_EQ (alerts.alerts, juce::StringArray ({ "Copy Folder / Copy failed. Check permissions or disk." }));
    // A failed copy reports no folder, so the owner's selection stays as it was.
    EXPECT_TRUE (t.selected.isEmpty());
    EXPECT_TRUE (src.getChildFile ("b big one" + PresetExtension).existsAsFile());
}

TEST (MTreeViewItemDrops, ACopyDoesNotFollowLinksOutOfThePresets)
{
    PresetsFolder presets;
    const auto src = presets.folder ("src");
    presets.preset ("src/own");
    const auto elsewhere = presets.home.home().getChildFile ("elsewhere");
    // create() also makes the missing parent folder, so elsewhere exists before it is linked.
    elsewhere.getChildFile ("secret.txt").create();
    ASSERT_TRUE (elsewhere.createSymbolicLink (src.getChildFile ("out"), true));
    ASSERT_TRUE (presets.root().createSymbolicLink (src.getChildFile ("cycle"), true));
    // A link to a preset inside the presets folder, in contrast to the two folder links above: it
    // is copied, but as a real file with the contents.
    const auto inside = presets.preset ("shared");
    ASSERT_TRUE (inside.createSymbolicLink (src.getChildFile ("shared" + PresetExtension), true));
    const auto dst = presets.folder ("dst");
    BrowserTree t (presets.root());

    ScopedShift copy (true);
    t.dropOn (dst, DragDescription::makeFolderDescription (src));

    const auto copied = dst.getChildFile ("src");
    EXPECT_TRUE (copied.getChildFile ("own" + PresetExtension).existsAsFile());
    EXPECT_TRUE (copied.getChildFile ("shared" + PresetExtension).existsAsFile());
    EXPECT_FALSE (copied.getChildFile ("shared" + PresetExtension).isSymbolicLink());
    EXPECT_FALSE (copied.getChildFile ("out").exists());
    EXPECT_FALSE (copied.getChildFile ("cycle").exists());
}

TEST (MTreeViewItemDrops, PresetsMoveOrCopyAndClashesAreReportedOnce)
{
    PresetsFolder presets;
    const auto one = presets.preset ("src/one");
    const auto two = presets.preset ("src/two");
    const auto dst = presets.folder ("dst");
    // Different contents, so an overwritten file would be noticed below.
    presets.preset ("dst/two", "already here");
    AlertRecorder alerts;
    BrowserTree t (presets.root());

    {
        ScopedShift move (false);
        t.dropOn (dst, DragDescription::makeFilesDescription ({ one.getFullPathName(), two.getFullPathName() }));
    }

    EXPECT_FALSE (one.exists());
    EXPECT_TRUE (dst.getChildFile ("one" + PresetExtension).existsAsFile());
    EXPECT_TRUE (two.existsAsFile());
    EXPECT_EQ (dst.getChildFile ("two" + PresetExtension).loadFileAsString(), "already here");
    // Files are handled one by one: one is moved, two clashes and stays, and the whole drop gives
    // a single alert.
    EXPECT_EQ (alerts.alerts, juce::StringArray ({ "Move Preset / Some files could not be moved." }));
    EXPECT_EQ (t.selected, juce::Array<juce::File> ({ dst }));
    pumpMessages();

    // Onto the folder it already lies in; then copied with Shift.
    t.dropOn (one.getParentDirectory(), DragDescription::makeFilesDescription ({ two.getFullPathName() }));
    {
        ScopedShift copy (true);
        t.dropOn (one.getParentDirectory(), DragDescription::makeFilesDescription ({ two.getFullPathName() }));
        t.presetsRoot->itemDropped ({ DragDescription::makeFilesDescription ({ two.getFullPathName() }), nullptr, {} }, 0);
    }

    // The first entry is from the mixed drop. Moving two into the folder it lies in adds the
    // second, copying it there adds the third, and the copy into the root succeeds without an
    // alert.
    EXPECT_EQ (alerts.alerts, juce::StringArray ({ "Move Preset / Some files could not be moved.",
                                                   "Move Preset / Some files could not be moved.",
                                                   "Copy Preset / Some files could not be copied." }));
    EXPECT_TRUE (two.existsAsFile());
    EXPECT_TRUE (presets.root().getChildFile ("two" + PresetExtension).existsAsFile());
}

TEST (MTreeViewItemDrops, PresetsDroppedOnFavoritesGoIntoTheFavouritesFolder)
{
    PresetsFolder presets;
    const auto one = presets.preset ("one");
    // The folder must exist, since a node whose folder is missing refuses drops.
    presets.folder ("FAV");
    BrowserTree t (presets.root());

    // findIn() meets the Favorites node first, so the drop lands on its row.
    t.dropOn (t.favourites->folder, DragDescription::makeFilesDescription ({ one.getFullPathName() }));
    EXPECT_TRUE (presets.root().getChildFile ("FAV/one" + PresetExtension).existsAsFile());
    EXPECT_FALSE (one.exists());
}

TEST (MTreeViewItemDrops, ImportingCopiesWhatIsFreeSelectsTheFolderAndAlertsOnce)
{
    PresetsFolder presets;
    const auto dst = presets.folder ("dst");
    presets.folder ("other");
    presets.preset ("dst/b", "kept");
    const auto outside = presets.home.home().getChildFile ("download");
    juce::StringArray files;

    for (auto* name : { "a", "b", "c" })
    {
        auto f = outside.getChildFile (name + PresetExtension);
        f.getParentDirectory().createDirectory();
        f.replaceWithText (juce::String ("new ") + name);
        files.add (f.getFullPathName());
    }

    AlertRecorder alerts;
    BrowserTree t (presets.root());
    t.importOn (dst, files);

    EXPECT_EQ (dst.getChildFile ("a" + PresetExtension).loadFileAsString(), "new a");
    EXPECT_EQ (dst.getChildFile ("b" + PresetExtension).loadFileAsString(), "kept");
    EXPECT_EQ (dst.getChildFile ("c" + PresetExtension).loadFileAsString(), "new c");
    // An import copies, so the downloaded file is still there.
    EXPECT_TRUE (juce::File (files[0]).existsAsFile());
    EXPECT_EQ (alerts.alerts, juce::StringArray ({ "Import Preset / Some files could not be copied." }));
    EXPECT_EQ (t.selected, juce::Array<juce::File> ({ dst }));
    // Checked without pumping: the folder is selected by the time the drop returns.
    EXPECT_TRUE (t.find (dst)->isSelected());

    // A text file among them: the whole drag is refused.
    t.importOn (dst, { files[0], presets.file ("x.txt").getFullPathName() });
    // Still the one alert from the first import, because a refused drag shows none.
    EXPECT_EQ (alerts.alerts.size(), 1);
}

TEST (MTreeViewItem, DoubleClickTogglesAFolderWithSubFoldersOnly)
{
    PresetsFolder presets;
    const auto a = presets.folder ("a/b");
    const auto leaf = presets.folder ("c");
    BrowserTree t (presets.root());
    auto* node = t.find (a.getParentDirectory());
    ASSERT_TRUE (node->isOpen());

    node->itemDoubleClicked ({ juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                               &t.tree, &t.tree, juce::Time(), {}, juce::Time(), 2, false });
    EXPECT_FALSE (node->isOpen());

    auto* leafNode = t.find (leaf);
    // A leaf may count as open by the view's default, so the check compares with the state before
    // and does not assume closed.
    const auto wasOpen = leafNode->isOpen();
    leafNode->itemDoubleClicked ({ juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                   &t.tree, &t.tree, juce::Time(), {}, juce::Time(), 2, false });
    EXPECT_EQ (leafNode->isOpen(), wasOpen);
}

TEST (MTreeViewItem, ARefreshWhoseViewIsGoneDoesNothing)
{
    PresetsFolder presets;
    const auto a = presets.folder ("a");
    auto t = std::make_unique<BrowserTree> (presets.root());
    // The refresh is only posted here. The view and its nodes are deleted before pumpMessages()
    // delivers it.
    MTreeViewItem::refreshTreeAsync (*t->find (a), a.getFullPathName());
    t.reset();
    pumpMessages();   // must not touch the deleted view or nodes
    SUCCEED();
}

TEST (MTreeViewItem, ACallbackThatRebuildsTheTreeDuringARefreshOrImportIsSafe)
{
    PresetsFolder presets;
    const auto dst = presets.folder ("dst");
    const auto src = presets.folder ("src");
    const auto outside = presets.presetOutside ("in");
    BrowserTree t (presets.root());

    // The owner replaces every node whenever a folder is selected.
    t.onSelected = [&t] (const juce::File&) { t.rebuild(); };
    // The drop reports dst, and rebuild() then deletes the node whose drop code is still running.
    // That code must not use its own members after the callback.
    t.dropOn (dst, DragDescription::makeFolderDescription (src));
    pumpMessages();
    t.find (dst)->filesDropped ({ outside.getFullPathName() }, 0);   // dst now has rows below: drop on the node itself
    pumpMessages();

    EXPECT_TRUE (dst.getChildFile ("src").isDirectory());
    EXPECT_TRUE (dst.getChildFile (outside.getFileName()).existsAsFile());
    EXPECT_EQ (t.selected.getLast(), dst);
}

TEST (MTreeViewItem, FavoritesRowIsYellowTextAndTheSuperRootDrawsNothing)
{
    PresetsFolder presets;
    BrowserTree t (presets.root());

    auto countYellow = [] (MTreeViewItem& node)
    {
        juce::Image image (juce::Image::ARGB, 148, 20, true);
        {
            // The Graphics object ends with this block, so the drawing is finished before pixels
            // are read.
            juce::Graphics g (image);
            node.paintItem (g, 148, 20);
        }

        int yellow = 0;

        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 148; ++x)
                if (auto c = image.getPixelAt (x, y); c.getAlpha() > 200 && c.getRed() > 200 && c.getGreen() > 200 && c.getBlue() < 60)
                    ++yellow;

        return yellow;
    };

    // More than 20 of the 2960 pixels must be strongly yellow. Soft glyph edges fail the
    // thresholds and are not counted.
    EXPECT_GT (countYellow (*t.favourites), 20);
    EXPECT_EQ (countYellow (*t.presetsRoot), 0);
    EXPECT_EQ (countYellow (*t.superRoot), 0);
}

TEST (MTreeViewItem, AFolderAnswersFromItsListingUntilTheNextRefresh)
{
    PresetsFolder presets;
    const auto inner = presets.folder ("a/b");
    presets.folder ("c");
    BrowserTree t (presets.root());
    // Both pointers are good until rebuild() below, after which the folders are looked up again.
    auto* a = t.find (inner.getParentDirectory());
    auto* c = t.find (presets.root().getChildFile ("c"));
    ASSERT_TRUE (a->mightContainSubItems());
    ASSERT_FALSE (c->mightContainSubItems());

    // Rows ask on every paint and mouse move: the disk is not read again for them.
    ASSERT_TRUE (inner.deleteRecursively());
    presets.folder ("c/new");
    // The disk now says the opposite for both folders, yet the nodes answer from their last
    // listing.
    EXPECT_TRUE (a->mightContainSubItems());
    EXPECT_FALSE (c->mightContainSubItems());

    t.rebuild();
    EXPECT_FALSE (t.find (inner.getParentDirectory())->mightContainSubItems());
    EXPECT_TRUE (t.find (presets.root().getChildFile ("c"))->mightContainSubItems());
}

TEST (MTreeViewItem, ListingAWholeTreeAsksTheOwnerForOneLayout)
{
    PresetsFolder presets;

    for (int i = 0; i < 20; ++i)
        for (auto* sub : { "/x", "/y" })
            presets.folder ("f" + juce::String (i) + sub);

    BrowserTree t (presets.root());
    // Taken after the constructor has pumped, so the layout from the first build is not counted.
    const auto before = t.parent.layouts;
    t.rebuild();
    pumpMessages();
    // Twenty folders with two sub-folders make 60 nodes below the root, and their requests must
    // merge into one layout.
    EXPECT_EQ (t.parent.layouts - before, 1);

    // A folder the user opens again asks once more.
    t.find (presets.root().getChildFile ("f3"))->setOpen (false);
    t.find (presets.root().getChildFile ("f3"))->setOpen (true);
    pumpMessages();
    // One for the rebuild and one more for closing and reopening f3, two changes that merge
    // because no messages run between them.
    EXPECT_EQ (t.parent.layouts - before, 2);
}
