/*
 * Checks which presets the browser's list shows, in which order, and what a click, drag or key on
 * it does. MListBoxModel fills shownPaths from a folder or from the favourites, and row numbers
 * index that list for clicks, drags and lookups. Tests that use only the model create files in a
 * temporary presets folder and compare display names. Those that need the mouse use ListFixture,
 * which joins a real MListBox to the model and sends hand-made events to a row component. The list
 * has to be given its rows with updateContent before such a click.
 */
#include "presets/PresetBrowserSettings.h"
#include "presets/list/MListBox.h"
#include "presets/list/MListBoxModel.h"
#include "presets/tree/DragDescription.h"
#include "tests/unit/presets/PresetTestSupport.h"

#include <gtest/gtest.h>

using presettest::PresetsFolder;

namespace
{
// Names in row order, so comparing the result checks the filter and the sorting at once.
juce::StringArray displayNames (const MListBoxModel& model)
{
    juce::StringArray names;

    for (auto& p : model.shownPaths)
        names.add (MListBoxModel::getDisplayName (p));

    return names;
}

/** A list box with the model, laid out at the browser's size. */
struct ListFixture
{
    ListFixture()
    {
        // The link is made in both directions: the list asks the model for its rows, and the model
        // needs listBox to handle a click.
        list.setModel (&model);
        model.listBox = &list;
        list.setRowHeight (20);
        list.setBounds (0, 0, 223, 196);
        list.setVisible (true);
    }

    ~ListFixture() { list.setModel (nullptr); }

    /** A left click at (x, y) in the list box, delivered as JUCE delivers it to a row. */
    void clickAt (int x, int y)
    {
        // ASSERT_NE leaves just this helper when there is no component at the point; the calling
        // test goes on.
        auto* rowComponent = list.getComponentAt (x, y);
        ASSERT_NE (rowComponent, nullptr);
        // The model measures the star box from the row's own corner, so the point is converted:
        // (10, 30) in the list is (10, 10) in row 1 at a row height of 20.
        const auto local = rowComponent->getLocalPoint (&list, juce::Point<float> ((float) x, (float) y));
        const auto now = juce::Time::getCurrentTime();
        const juce::MouseEvent e (juce::Desktop::getInstance().getMainMouseSource(), local,
                                  juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier), 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                  rowComponent, rowComponent, now, local, now, 1, false);
        // Press and release are both sent, because a JUCE list row handles the click on one or the
        // other, depending on whether it is already selected.
        rowComponent->mouseDown (e);
        rowComponent->mouseUp (e.withNewPosition (local));
    }

    // Declared before list, so the list that points to it is destroyed first.
    MListBoxModel model;
    MListBox list;
};
}

TEST (MListBoxModel, FolderListsPresetsDefaultFirstThenByNameIgnoringCase)
{
    PresetsFolder presets;
    const auto folder = presets.folder ("bank");

    for (auto* name : { "b", "A", "c", "Default" })
        presets.preset (juce::String ("bank/") + name);

    // Three entries that must not be listed: a hidden file, a file with another extension, and a
    // folder whose name ends like a preset.
    presets.file ("bank/.hidden" + PresetExtension);
    presets.file ("bank/notes.txt");
    presets.folder ("bank/sub" + PresetExtension);

    MListBoxModel model;
    model.setFolder (folder);
    EXPECT_EQ (displayNames (model), juce::StringArray ({ "Default", "A", "b", "c" }));
    EXPECT_EQ (model.currentFolder, folder);
    EXPECT_EQ (model.rowForPath (folder.getChildFile ("c" + PresetExtension).getFullPathName()), 3);
    // Looking up a row compares the exact letter case, unlike removing a favourite.
    EXPECT_EQ (model.rowForPath (folder.getChildFile ("C" + PresetExtension).getFullPathName()), -1);
    // Row 4 is one past the last; it gives an empty string instead of failing.
    EXPECT_EQ (model.getPathForRow (4), juce::String());

    // Lower-case default counts too; a missing folder lists nothing but is remembered.
    folder.getChildFile ("Default" + PresetExtension).moveFileTo (folder.getChildFile ("default" + PresetExtension));
    // Setting the same folder again has to read the disk again, or the renamed file would still
    // appear under its old name.
    model.setFolder (folder);
    EXPECT_EQ (displayNames (model), juce::StringArray ({ "default", "A", "b", "c" }));

    const auto missing = presets.root().getChildFile ("gone");
    model.setFolder (missing);
    EXPECT_EQ (model.getNumRows(), 0);
    EXPECT_EQ (model.currentFolder, missing);
}

// Three paths take two passes. From x/b, y/B, z/a the first pass gives y/B, z/a, x/b, because the
// equal pair is swapped and then b passes a. The second moves a to the front and swaps the equal
// pair back, which ends in z/a, x/b, y/B.
TEST (MListBoxModel, SortSwapsEqualNamesAsTheBubbleSortDoes)
{
    // Equal display names are swapped on every comparison: an even number of passes keeps them.
    EXPECT_EQ (MListBoxModel::sortByName ({ "/x/b.p", "/y/B.p", "/z/a.p" }), juce::StringArray ({ "/z/a.p", "/x/b.p", "/y/B.p" }));
    // Two paths take one pass, so the equal pair is swapped once and ends reversed.
    EXPECT_EQ (MListBoxModel::sortByName ({ "/x/b.p", "/y/B.p" }), juce::StringArray ({ "/y/B.p", "/x/b.p" }));
    EXPECT_EQ (MListBoxModel::getDisplayName ("/p/Default.R958Preset"), "Default");
    // Nothing stands before the dot, so the whole file name is shown instead of an empty one.
    EXPECT_EQ (MListBoxModel::getDisplayName ("/p/.R958Preset"), ".R958Preset");
}

TEST (MListBoxModel, SortEndsAsTheFullBubbleSortForAnyMixOfEqualNames)
{
    // The passes as written down: names compared afresh at every step.
    const auto bubble = [] (juce::StringArray p)
    {
        // One pass fewer than there are paths. An empty list gives -1 passes, so the loop does not
        // run.
        for (int pass = 0; pass < p.size() - 1; ++pass)
            for (int j = 1; j < p.size(); ++j)
                if (MListBoxModel::getDisplayName (p[j - 1]).compareIgnoreCase (MListBoxModel::getDisplayName (p[j])) >= 0)
                    p.getReference (j - 1).swapWith (p.getReference (j));

        return p;
    };

    // The fixed seed repeats the same lists in each run, so a failing round can be reproduced.
    juce::Random random (958);
    // Two pairs differ only in case and count as equal, and "ab" starts with another of the names.
    const char* names[] = { "a", "A", "b", "B", "ab", "c" };

    for (int round = 0; round < 200; ++round)
    {
        juce::StringArray paths;

        // Gives 0 to 11 paths, so empty and single-entry lists occur too. The index in the folder
        // name keeps the paths distinct, which shows the order of equal names.
        for (int i = random.nextInt (12); --i >= 0;)
            paths.add ("/f" + juce::String (i) + "/" + names[random.nextInt (6)] + ".R958Preset");

        EXPECT_EQ (MListBoxModel::sortByName (paths), bubble (paths)) << paths.joinIntoString (" ");
    }
}

TEST (MListBoxModel, LinkedPresetsAreListedOnlyWhenTheyStayInsideThePresets)
{
    PresetsFolder presets;
    const auto folder = presets.folder ("bank");
    const auto inside = presets.preset ("other/inside");
    const auto outside = presets.presetOutside ("outside");

    // The file that createSymbolicLink is called on is the target, and its argument is the link to
    // create. Both links lie in the listed folder, so their targets make the difference.
    ASSERT_TRUE (inside.createSymbolicLink (folder.getChildFile ("linked-in" + PresetExtension), true));
    ASSERT_TRUE (outside.createSymbolicLink (folder.getChildFile ("linked-out" + PresetExtension), true));

    MListBoxModel model;
    model.setFolder (folder);
    // The row carries the name of the link and not that of the file it leads to.
    EXPECT_EQ (displayNames (model), juce::StringArray ({ "linked-in" }));
}

TEST (MListBoxModel, FavouritesShowOnlyExistingPresetsInsideThePresetsSortedWithoutDefaultFirst)
{
    PresetsFolder presets;
    const auto defaultPreset = presets.preset ("Default");
    const auto one = presets.preset ("x/Same");
    const auto two = presets.preset ("y/same");
    const auto alpha = presets.preset ("alpha");
    const auto outside = presets.presetOutside ("elsewhere");
    const auto linkOut = presets.root().getChildFile ("link-out" + PresetExtension);
    ASSERT_TRUE (outside.createSymbolicLink (linkOut, true));

    MListBoxModel model;

    for (auto& f : { defaultPreset, one, two, alpha, outside, linkOut })
        model.addFavourite (f.getFullPathName());

    model.addFavourite (presets.root().getChildFile ("missing" + PresetExtension).getFullPathName());
    // This and the next entry name alpha in a form that must not be shown: through "..", and as a
    // relative path. If either were accepted, "alpha" would appear twice.
    model.addFavourite (presets.root().getFullPathName() + "/x/../alpha" + PresetExtension);
    model.addFavourite ("relative/alpha" + PresetExtension);
    model.addFavourite (presets.file ("notes.txt").getFullPathName());

    model.showFavourites (true);
    EXPECT_TRUE (model.favouritesMode);
    // Default takes its place by name here. The four shown paths take three passes, and x/Same and
    // y/same, added in that order, are swapped once in each, so y/same ends up first.
    EXPECT_EQ (displayNames (model), juce::StringArray ({ "alpha", "Default", "same", "Same" }));

    // Off again: the folder last listed comes back.
    model.setFolder (presets.root().getChildFile ("x"));
    model.showFavourites (true);
    // Leaving the favourites has to list currentFolder again, and "Same" is the one preset in x.
    model.showFavourites (false);
    EXPECT_FALSE (model.favouritesMode);
    EXPECT_EQ (displayNames (model), juce::StringArray ({ "Same" }));
}

//==============================================================================
namespace
{
struct StarCase
{
    int rowHeight;
    juce::Rectangle<int> box;
    int nameX;
};

void PrintTo (const StarCase& c, std::ostream* os) { *os << "row height " << c.rowHeight; }

class StarBoxCases : public ::testing::TestWithParam<StarCase> {};
}

TEST_P (StarBoxCases, MarginSideAndNameFollowTheRowHeight)
{
    const auto& c = GetParam();
    EXPECT_EQ (MListBoxModel::getStarBox (c.rowHeight), c.box);
    EXPECT_EQ (MListBoxModel::getNameX (c.rowHeight), c.nameX);
}

// The box side is the row height less both margins, but not below 14. Height 60 gives 60 - 2 * 7 =
// 46, while height 17 would give 17 - 2 * 2 = 13 and gets 14. At height 8 the box is taller than
// its row.
INSTANTIATE_TEST_SUITE_P (
    Cases, StarBoxCases,
    ::testing::Values (StarCase { 20, { 2, 2, 16, 16 }, 24 },
                       StarCase { 60, { 7, 7, 46, 46 }, 63 },
                       StarCase { 8, { 2, 2, 14, 14 }, 22 },
                       StarCase { 17, { 2, 2, 14, 14 }, 22 }),
    [] (const auto& info) { return std::to_string (info.index); });

TEST (MListBoxModel, StarClickTogglesTheFavouriteOnlyAndARowClickSelectsAndReports)
{
    PresetsFolder presets;
    const auto a = presets.preset ("a");
    const auto b = presets.preset ("b");

    ListFixture f;
    juce::Array<juce::File> clicked, changed;
    f.model.onRowClicked = [&] (const juce::File& file) { clicked.add (file); };
    f.model.onFavouriteChanged = [&] (const juce::File& file) { changed.add (file); };
    f.model.setFolder (presets.root());
    // The row components are made when the list asks the model for its row count, and clickAt
    // needs them to be there.
    f.list.updateContent();

    // Row 1's star box is (2, 22, 16, 16) in the list.
    f.clickAt (10, 30);
    EXPECT_TRUE (f.model.isFavourite (b.getFullPathName()));
    EXPECT_EQ (changed, juce::Array<juce::File> ({ b }));
    // A click on the star must not count as a click on the row as well, or marking a favourite
    // would also report the preset as clicked.
    EXPECT_TRUE (clicked.isEmpty());

    f.clickAt (10, 30);
    EXPECT_FALSE (f.model.isFavourite (b.getFullPathName()));
    // Taking the star away is reported through the same callback as setting it, so the receiver
    // has to ask isFavourite for the new state.
    EXPECT_EQ (changed.size(), 2);

    f.clickAt (100, 10);
    EXPECT_EQ (clicked, juce::Array<juce::File> ({ a }));
    EXPECT_EQ (f.list.getSelectedRow(), 0);
    EXPECT_EQ (changed.size(), 2);

    // Just right of the star box is the name: a row click.
    f.clickAt (18, 30);
    // The box covers x 2 to 17, so 18 is the first column that belongs to the row, although the
    // name itself starts at 24.
    EXPECT_EQ (clicked.getLast(), b);
    EXPECT_EQ (f.list.getSelectedRow(), 1);
}

TEST (MListBoxModel, ClicksOutOfRangeOrWithoutAListBoxOrParentDoNothing)
{
    PresetsFolder presets;
    const auto a = presets.preset ("a");
    MListBoxModel model;
    int calls = 0;
    model.onRowClicked = [&] (const juce::File&) { ++calls; };
    model.onRowDoubleClicked = [&] (const juce::File&) { ++calls; };
    model.setFolder (presets.root());

    // Has no parent, so searching upwards from the clicked component cannot find a list box.
    juce::Component orphan;
    const auto now = juce::Time::getCurrentTime();
    const juce::MouseEvent e (juce::Desktop::getInstance().getMainMouseSource(), { 100.0f, 5.0f }, {}, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                              &orphan, &orphan, now, { 100.0f, 5.0f }, now, 1, false);

    model.listBoxItemClicked (0, e);   // no list box set
    EXPECT_EQ (calls, 0);

    // The folder holds one preset, so 0 is the one valid row; 5, -1 and 3 have to be ignored.
    MListBox list;
    model.listBox = &list;
    model.listBoxItemClicked (0, e);   // the clicked component is in no list box
    model.listBoxItemClicked (5, e);
    model.listBoxItemClicked (-1, e);
    model.listBoxItemDoubleClicked (3, e);
    EXPECT_EQ (calls, 0);

    // The same event with a valid row does report a double click, so that path goes by the row
    // number and needs no list box around the component.
    model.listBoxItemDoubleClicked (0, e);
    EXPECT_EQ (calls, 1);
}

TEST (MListBoxModel, DragOfSelectedRowsDescribesTheirPathsInRowOrder)
{
    MListBoxModel model;
    // None of these files exist: the description is built from the path text, without a look at
    // the disk.
    model.shownPaths = { "/p/a" + PresetExtension, "/p/b" + PresetExtension, "/p/c" + PresetExtension, "/p/d.txt" };

    juce::SparseSet<int> rows;
    // Ranges exclude their end, so this selects rows 0, 1 and 2. The next one selects row 7, which
    // is beyond the four rows and is left out.
    rows.addRange ({ 0, 3 });
    rows.addRange ({ 7, 8 });
    const auto description = model.getDragSourceDescription (rows);
    ASSERT_EQ (description["kind"].toString(), "files");
    EXPECT_EQ (*DragDescription::parseFilesDescription (description),
               juce::StringArray ("/p/a" + PresetExtension, "/p/b" + PresetExtension, "/p/c" + PresetExtension));
    EXPECT_EQ (description.getDynamicObject()->getProperties().getName (0).toString(), "kind");

    juce::SparseSet<int> withText;
    // Rows 2 and 3. Row 3 is not a preset, and one such row cancels the whole drag instead of
    // being left out.
    withText.addRange ({ 2, 4 });
    EXPECT_TRUE (model.getDragSourceDescription (withText).isVoid());
    EXPECT_TRUE (model.getDragSourceDescription ({}).isVoid());
}

//==============================================================================
TEST (MListBox, HandsEveryKeyToItsHandlerAndPaintsTheDarkBackgroundWithAnOpenRightFrame)
{
    MListBox list;
    list.setBounds (0, 0, 223, 196);

    // Used only when the handler used it: the others go on to the browser and the host.
    EXPECT_FALSE (list.keyPressed (juce::KeyPress (juce::KeyPress::downKey)));

    juce::Array<int> keys;
    // The handler's result becomes the result of keyPressed, so Return counts as used and the
    // space key is passed on although the handler saw it.
    list.onKey = [&] (const juce::KeyPress& k) { keys.add (k.getKeyCode()); return k.getKeyCode() == juce::KeyPress::returnKey; };
    EXPECT_TRUE (list.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_FALSE (list.keyPressed (juce::KeyPress (juce::KeyPress::spaceKey)));
    EXPECT_EQ (keys, juce::Array<int> ({ juce::KeyPress::returnKey, juce::KeyPress::spaceKey }));

    // The browser's translucent colour: the list's own fill shows through.
    list.setColour (juce::ListBox::backgroundColourId, juce::Colour (0xe6000000));
    const auto image = list.createComponentSnapshot (list.getLocalBounds(), false, 1.0f);
    const auto inside = image.getPixelAt (100, 100);
    EXPECT_NEAR (inside.getRed(), 0x55 * 0x4c / 255, 2);
    // Stays opaque although the background colour set above is translucent.
    EXPECT_EQ (inside.getAlpha(), 255);
    EXPECT_GT (image.getPixelAt (0, 100).getRed(), inside.getRed() + 20);    // left edge
    EXPECT_GT (image.getPixelAt (100, 0).getRed(), inside.getRed() + 20);    // top edge
    // Column 222 is the last one of the list and has the colour of the fill.
    EXPECT_NEAR (image.getPixelAt (222, 100).getRed(), inside.getRed(), 2);  // no right edge
}

TEST (MListBoxModel, APresetWhosePathHoldsALineBreakIsListedButTakesNoStar)
{
    PresetsFolder presets;
    const auto a = presets.preset ("a");
    const auto odd = presets.preset ("odd\nname");
    // Declared before the fixture, so it outlives the model that keeps a pointer to it.
    PresetBrowserSettings settings (presets.home.home().getChildFile ("cfg/settings.xml"));

    ListFixture f;
    f.model.settings = &settings;
    f.model.addFavourite (a.getFullPathName());
    f.model.setFolder (presets.root());
    f.list.updateContent();
    // Checked with ASSERT because the click below aims at row 1; in another order it would hit the
    // star of a.
    ASSERT_EQ (f.model.rowForPath (odd.getFullPathName()), 1);

    // Row 1's star box: the click changes nothing, stored or shown.
    f.clickAt (10, 30);
    EXPECT_FALSE (f.model.isFavourite (odd.getFullPathName()));
    // Read from the settings object without a save: the model passes its list on at once, and only
    // the write to the file waits.
    EXPECT_EQ (Favourites::fromStoredText (settings.getValue (Favourites::settingsKey)).getPaths(),
               juce::StringArray (a.getFullPathName()));
}
