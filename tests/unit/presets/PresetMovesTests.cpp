/*
 * Checks that moving, copying, renaming and importing presets keeps the files on disk, the
 * favourites, the current preset and the stored preset name in step. Drops are made by calling the
 * handlers of the tree nodes directly, with the descriptions a drag would carry, and messages are
 * pumped before anything is checked. Whether a drop moves or copies depends on the global modifier
 * state, which a small scope object sets and restores. Refused actions are judged by the recorded
 * alerts and by an unchanged list of files.
 */
#include "engine/platform/ChildPath.h"
#include "presets/tree/DragDescription.h"
#include "tests/unit/presets/BrowserTestSupport.h"

using namespace browsertest;

namespace
{
// JUCE expects plain ASCII from a bare char pointer, so text with other bytes has to be marked as
// UTF-8.
juce::String utf8 (const char* text) { return juce::String (juce::CharPointer_UTF8 (text)); }

/** Holds Shift (or not) for the lifetime of the object, as the drop code reads it. */
struct ScopedShift
{
    // Only the Shift flag is changed. The other modifiers stay as they were, and the whole saved
    // state comes back at the end of the scope.
    explicit ScopedShift (bool down) : saved (juce::ModifierKeys::currentModifiers)
    {
        juce::ModifierKeys::currentModifiers = down ? saved.withFlags (juce::ModifierKeys::shiftModifier)
                                                    : saved.withoutFlags (juce::ModifierKeys::shiftModifier);
    }

    ~ScopedShift() { juce::ModifierKeys::currentModifiers = saved; }

    juce::ModifierKeys saved;
};

/** The browser of the fixture, plus the tree drops and favourites as a user makes them. */
class MovedPresets : public BrowserFixture
{
protected:
    // The settings file lives as long as the test process: start from no favourites.
    MovedPresets()
    {
        browser->listModel.favourites.clear();
        browser->listModel.saveFavourites();
        // Writes the empty list to disk as well, since a test below reads the file itself.
        browser->settingsFile->saveIfNeeded();
    }

    // Opens the tree down to the folder's node and hands it the drop without a source component. A
    // failed ASSERT leaves only this helper, so the calling test carries on after it.
    void dropOn (const juce::File& folder, const juce::var& description)
    {
        auto* node = MTreeViewItem::findAndOpenPath (*browser->superRootItem, folder.getFullPathName());
        ASSERT_NE (node, nullptr) << folder.getFullPathName();
        node->itemDropped ({ description, nullptr, {} }, 0);
        presettest::pumpMessages();
    }

    // Does the same for files that come from outside the browser, which arrive as plain paths and
    // not as a drag description.
    void importOn (const juce::File& folder, const juce::StringArray& files)
    {
        auto* node = MTreeViewItem::findAndOpenPath (*browser->superRootItem, folder.getFullPathName());
        ASSERT_NE (node, nullptr) << folder.getFullPathName();
        node->filesDropped (files, 0);
        presettest::pumpMessages();
    }

    void star (const juce::File& preset) const { browser->listModel.addFavourite (preset.getFullPathName()); }

    juce::StringArray favourites() const { return browser->listModel.favourites.getPaths(); }

    // Keeps the given order, so comparisons with the favourites check their order as well as their
    // paths.
    static juce::StringArray pathsOf (std::initializer_list<juce::File> files)
    {
        juce::StringArray result;

        for (auto& f : files)
            result.add (f.getFullPathName());

        return result;
    }
};
} // namespace

TEST_F (MovedPresets, FavouritesAndTheCurrentPresetFollowAFolderRename)
{
    star (presetFile ("Pads/Soft"));
    star (presetFile ("Lead"));
    browser->loadPresetFile (presetFile ("Pads/Warm"));

    open();
    showFolder (file ("Pads"));
    // With no row selected the rename button acts on the folder and not on a preset.
    browser->fileList.deselectAllRows();
    click (browser->renameButton);
    typeAndConfirm (browser->renamePanel, "Sounds");
    ASSERT_TRUE (file ("Sounds").isDirectory());

    // The renamed entry keeps its place: Pads/Soft becomes Sounds/Soft and is still first, and
    // Lead is untouched.
    EXPECT_EQ (favourites(), pathsOf ({ presetFile ("Sounds/Soft"), presetFile ("Lead") }));
    EXPECT_EQ (extra ("zk_r958_presetname"), "Sounds\\Warm");
    EXPECT_EQ (browser->currentPreset, presetFile ("Sounds/Warm"));
    EXPECT_TRUE (alertRecorder.alerts.isEmpty()) << alertRecorder.alerts.joinIntoString ("; ").toStdString();

    // The arrows still step through the renamed folder, and the favourites list shows both.
    click (browser->previousButton);
    EXPECT_EQ (browser->currentPreset, presetFile ("Sounds/Soft"));
    EXPECT_FLOAT_EQ (mix(), 40.0f);

    browser->favouritesItem->setSelected (true, true);
    // The list shows the names sorted, although Soft comes first in the stored order.
    EXPECT_EQ (listedNames(), juce::StringArray ({ "Lead", "Soft" }));

    browser->settingsFile->saveIfNeeded();
    // Opens the file a second time, so that the check reads what reached the disk and not the
    // values held in memory.
    const juce::PropertiesFile stored (browser->settingsFile->getFile(), PresetBrowserSettings::getOptions());
    EXPECT_EQ (stored.getValue (Favourites::settingsKey), favourites().joinIntoString ("\n"));
}

TEST_F (MovedPresets, FavouritesAndCurrentPresetsOfEveryBrowserFollowDragAndDrop)
{
    // A second instance in the same process, on a preset inside the folder that moves.
    PluginProcessor otherProcessor;
    MPresetManager other (otherProcessor);
    other.loadPresetFile (presetFile ("Pads/Warm"));

    star (presetFile ("Pads/Soft"));
    star (presetFile ("Bass"));
    star (presetFile ("Lead"));
    browser->loadPresetFile (presetFile ("Bass"));

    dropOn (file ("Keys"), DragDescription::makeFolderDescription (file ("Pads")));
    dropOn (file ("Keys"), DragDescription::makeFilesDescription ({ presetFile ("Bass").getFullPathName() }));
    {
        // Shift turns the drop into a copy, and the braces limit it to this one drop. The two
        // drops before it are moves.
        ScopedShift copy (true);
        dropOn (file ("Keys"), DragDescription::makeFilesDescription ({ presetFile ("Lead").getFullPathName() }));
    }

    ASSERT_TRUE (presetFile ("Keys/Pads/Soft").existsAsFile());
    ASSERT_TRUE (presetFile ("Keys/Bass").existsAsFile());
    EXPECT_TRUE (alertRecorder.alerts.isEmpty()) << alertRecorder.alerts.joinIntoString ("; ").toStdString();

    const auto expected = pathsOf ({ presetFile ("Keys/Pads/Soft"), presetFile ("Keys/Bass"), presetFile ("Lead") });
    EXPECT_EQ (favourites(), expected) << "a copy leaves the favourite where it was: " << favourites().joinIntoString (" | ");
    EXPECT_EQ (other.listModel.favourites.getPaths(), expected) << "the other browser shows the same stars";

    EXPECT_EQ (extra ("zk_r958_presetname"), "Keys\\Bass");
    EXPECT_EQ (browser->currentPreset, presetFile ("Keys/Bass"));
    EXPECT_EQ (browser->nameButton.getButtonText(), "Bass");
    // This instance took part in no drop, yet its stored name must follow the folder that was
    // moved through the other browser.
    EXPECT_EQ (otherProcessor.getExtraProperty ("zk_r958_presetname", "EXTRA").toString(), "Keys\\Pads\\Warm");
    EXPECT_EQ (other.currentPreset, presetFile ("Keys/Pads/Warm"));
}

TEST_F (MovedPresets, LookAlikeNamesAndTheFavouritesNameAreExistingTargets)
{
    // Both names show the same accented letter, once as a single code point and once as "e" with a
    // combining accent. The bytes differ, so a plain comparison would take them for two names.
    const auto nfc = utf8 ("Caf\xc3\xa9"), nfd = utf8 ("Cafe\xcc\x81");
    presets.folder ("Keys/pads");
    presets.folder ("Keys/" + nfd);
    presets.folder (nfc);
    presets.folder ("Keys/fav");
    writePreset ("Keys/bass", 60);
    // The tree needs nodes for the folders just made before anything can be dropped on them.
    browser->rebuildTree ({});

    const auto before = statetest::relativeFileNames (root());

    dropOn (file ("Keys"), DragDescription::makeFolderDescription (file ("Pads")));
    dropOn (file ("Keys"), DragDescription::makeFolderDescription (file (nfc)));
    // No folder of this name lies in the root, but the name belongs to the favourites there in any
    // case, so both the move and the copy are refused.
    dropOn (root(), DragDescription::makeFolderDescription (file ("Keys/fav")));
    {
        ScopedShift copy (true);
        dropOn (root(), DragDescription::makeFolderDescription (file ("Keys/fav")));
    }
    dropOn (root(), DragDescription::makeFilesDescription ({ presetFile ("Keys/bass").getFullPathName() }));

    const auto download = presets.home.home().getChildFile ("download/LEAD" + PresetExtension);
    download.getParentDirectory().createDirectory();
    download.replaceWithText ("new");
    importOn (root(), { download.getFullPathName() });

    // One alert for each of the six attempts, in the order they were made: four folders, one
    // preset and one import.
    EXPECT_EQ (alertRecorder.alerts, juce::StringArray ({ "Move Folder / A folder with the same name already exists here.",
                                                          "Move Folder / A folder with the same name already exists here.",
                                                          "Move Folder / A folder with the same name already exists here.",
                                                          "Move Folder / A folder with the same name already exists here.",
                                                          "Move Preset / Some files could not be moved.",
                                                          "Import Preset / Some files could not be copied." }));
    EXPECT_EQ (statetest::relativeFileNames (root()), before);

    for (auto* folder : { "Pads", "Keys/pads", "Keys/fav" })
        EXPECT_TRUE (file (folder).isDirectory()) << folder;

    EXPECT_TRUE (file (nfc).isDirectory());
    EXPECT_FALSE (file ("fav").exists());
    EXPECT_FALSE (file ("FAV").exists());
}

TEST_F (MovedPresets, NoRootFolderIsRenamedToTheFavouritesName)
{
    open();

    for (auto* typed : { "FAV", "fav", "Fav" })
    {
        // Selects the folder again for each try, so that every rename starts from Keys.
        showFolder (file ("Keys"));
        click (browser->renameButton);
        // No such folder exists on disk. The name is refused because it stands for the favourites,
        // in whatever case it is typed.
        typeAndConfirm (browser->renamePanel, typed);
        EXPECT_TRUE (file ("Keys").isDirectory()) << typed;
    }

    EXPECT_EQ (alertRecorder.alerts, juce::StringArray ({ "Rename Folder / A folder with that name already exists.",
                                                          "Rename Folder / A folder with that name already exists.",
                                                          "Rename Folder / A folder with that name already exists." }));

    // The Favorites node still lists the favourites, not a folder.
    star (presetFile ("Lead"));
    browser->favouritesItem->setSelected (true, true);
    EXPECT_EQ (listedNames(), juce::StringArray ({ "Lead" }));
}

TEST_F (MovedPresets, NamesBeginningWithATildeLandInTheTargetFolder)
{
    // juce::File::getChildFile reads a leading "~" as a home folder: these paths are joined.
    const auto pad = childPath (root(), "~Pad");
    const auto lead = childPath (root(), "~Lead" + PresetExtension);
    pad.createDirectory();
    // The file inside the folder starts with a tilde too, so the copy of the folder's contents is
    // tested as well as the folder itself.
    statetest::writeStateFile (childPath (pad, "~Inner" + PresetExtension), stateWithMix (70));
    statetest::writeStateFile (lead, stateWithMix (60));
    // Here the tilde does not lead the relative path, so getChildFile takes it as an ordinary
    // character.
    const auto download = presets.home.home().getChildFile ("download/~Bell" + PresetExtension);
    download.getParentDirectory().createDirectory();
    // This text is no preset, and the import is still expected to copy the file.
    download.replaceWithText ("new");
    browser->rebuildTree ({});

    dropOn (file ("Keys"), DragDescription::makeFolderDescription (pad));
    dropOn (file ("Keys"), DragDescription::makeFilesDescription ({ lead.getFullPathName() }));
    importOn (file ("Keys"), { download.getFullPathName() });
    {
        ScopedShift copy (true);
        // Copies the folder back from where the first drop put it, so it must end up in both
        // places.
        dropOn (root(), DragDescription::makeFolderDescription (file ("Keys/~Pad")));
    }

    EXPECT_TRUE (alertRecorder.alerts.isEmpty()) << alertRecorder.alerts.joinIntoString ("; ").toStdString();
    // Comparing the full list also shows that nothing was lost or landed elsewhere. "~Lead" is
    // missing from the root because it was moved, while "~Pad" is there again through the copy.
    EXPECT_EQ (statetest::relativeFileNames (root()),
               statetest::sorted ({ "Bass.R958Preset", "Default.R958Preset", "Keys/~Bell.R958Preset", "Keys/~Lead.R958Preset",
                                    "Keys/~Pad/~Inner.R958Preset", "Lead.R958Preset", "Pads/Soft.R958Preset",
                                    "Pads/Warm.R958Preset", "~Pad/~Inner.R958Preset" }));
}
