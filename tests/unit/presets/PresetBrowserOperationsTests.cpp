/*
 * Drives the preset browser as a user would, by showing folders, selecting rows and confirming
 * panels, then checks the files on disk, the alerts, the current preset and the stored state. Save
 * As takes its name from saveAsPanel, while the Save and Delete buttons ask in a panel and act
 * once it is confirmed. A successful save closes the browser, so tests open it and show the folder
 * again before going on. Failures are provoked on the real file system with a size limit, an
 * over-long name, a plain file in place of a folder, or a mount.
 */
#include "engine/platform/Trash.h"
#include "tests/unit/presets/BrowserTestSupport.h"
#include "tests/unit/support/ScopedTmpfs.h"

using namespace browsertest;

namespace
{
using BrowserOperations = BrowserFixture;

/** Every "PARAM" and "EXTRA" entry of a state, as "type id=value" lines. */
juce::StringArray entriesOf (PluginProcessor& p)
{
    juce::StringArray lines;

    for (const auto& child : p.parameters.copyState())
        lines.add (child.getType().toString() + " " + child.getProperty ("id").toString() + "=" + child.getProperty ("value").toString());

    // Sorted so that two states compare equal whatever order their entries are in.
    lines.sort (false);
    return lines;
}
} // namespace

TEST_F (BrowserOperations, SaveAsCleansTheNameAndNumbersTakenOnes)
{
    // The rows depend on each other, as each save leaves a file that later rows can collide with.
    // Bass exists from the start, so the first try gets (2) and the second (3); bass then gets
    // (4), because names are compared without regard to case.
    const struct { const char* typed; const char* savedAs; } cases[] = {
        { "  My:Preset.  ", "MyPreset" },
        { "a.b", "a" },
        { "Bass", "Bass(2)" },
        { "Bass", "Bass(3)" },
        { "X(3)", "X(3)" },
        { "X(3)", "X(4)" },
        { "bass", "bass(4)" },
    };

    for (const auto& c : cases)
    {
        open();
        showFolder (root());
        click (browser->saveAsButton);
        // The editor starts from the same text at each opening and does not keep the name typed
        // last.
        EXPECT_EQ (browser->saveAsPanel.getNameEditor().getText(), "New Preset");
        typeAndConfirm (browser->saveAsPanel, c.typed);

        const auto saved = presetFile (c.savedAs);
        EXPECT_TRUE (saved.existsAsFile()) << c.typed << " -> " << c.savedAs;
        EXPECT_EQ (browser->currentPreset, saved);
        EXPECT_EQ (browser->nameButton.getButtonText(), c.savedAs);
        EXPECT_FALSE (browser->fileList.isVisible()) << "a successful save closes the browser";
    }

    EXPECT_TRUE (alertRecorder.alerts.isEmpty()) << alertRecorder.alerts.joinIntoString ("; ").toStdString();
    EXPECT_EQ (statetest::fileBytes (presetFile ("Bass")).size() > 0, true);
}

TEST_F (BrowserOperations, SaveAsRefusesNamesThatCannotBeFiles)
{
    open();
    showFolder (file ("Pads"));

    // None of these leaves anything to use as a name: blanks are trimmed, and just as a.b keeps
    // only the part before its dot, a leading dot leaves nothing.
    for (auto* typed : { "", "   ", ".hidden", " ..x", "..." })
    {
        click (browser->saveAsButton);
        typeAndConfirm (browser->saveAsPanel, typed);
        // A refusal leaves the panel open for another try, so it has to be cancelled before the
        // next name.
        EXPECT_TRUE (browser->saveAsPanel.isVisible()) << typed;
        click (browser->saveAsPanel.cancelButton);
        EXPECT_FALSE (browser->saveAsPanel.isVisible());
    }

    EXPECT_EQ (alertRecorder.alerts, juce::StringArray ({ "Save Preset / Please enter a name.", "Save Preset / Please enter a name.",
                                                           "Save Preset / Please enter a name.", "Save Preset / Please enter a name.",
                                                           "Save Preset / Please enter a name." }));
    EXPECT_EQ (statetest::relativeFileNames (file ("Pads")), statetest::sorted ({ "Soft.R958Preset", "Warm.R958Preset" }));
}

TEST_F (BrowserOperations, AFailedSaveKeepsTheCurrentPresetAndTheDot)
{
    browser->loadPresetFile (presetFile ("Bass"));
    // The stored dot state and the flag are both set by hand, so the checks below can tell if a
    // failed save cleared either of them.
    processor->setExtraProperty (1, "zk_r958_reddotstate", "EXTRA");
    processor->presetModified = true;
    const auto leadBytes = statetest::fileBytes (presetFile ("Lead"));

    {
        // Writes past 16 bytes fail while this object lives; the braces end the limit before the
        // results are checked.
        const statetest::ScopedFileSizeLimit limit (16);

        open();
        showFolder (root());
        click (browser->saveAsButton);
        typeAndConfirm (browser->saveAsPanel, "Big");

        // The second attempt takes the overwrite path, which has its own alert title and text.
        selectRowOf (presetFile ("Lead"));
        click (browser->saveButton);
        click (browser->overwritePanel.confirmButton);
    }

    EXPECT_EQ (alertRecorder.alerts, juce::StringArray ({ "Save Preset / Couldn't write the preset file.",
                                                           "Error whilst saving / Couldn't overwrite the selected preset!" }));
    EXPECT_FALSE (presetFile ("Big").exists());
    // The old contents survive in full: a failed overwrite must not shorten or empty the file.
    EXPECT_EQ (statetest::fileBytes (presetFile ("Lead")), leadBytes);
    EXPECT_EQ (browser->currentPreset, presetFile ("Bass"));
    EXPECT_EQ (extra ("zk_r958_presetname"), "Bass");
    EXPECT_TRUE (processor->presetModified.load());
    EXPECT_EQ (extra ("zk_r958_reddotstate"), "1");
    EXPECT_TRUE (browser->fileList.isVisible()) << "the browser stays open";
}

TEST_F (BrowserOperations, AFailedSaveKeepsAChangeOfTheLastSecondPending)
{
    browser->loadPresetFile (presetFile ("Bass"));
    // Fired by hand instead of waiting; afterwards the processor's timer 0 has to be running,
    // since that timer picks up later changes.
    browser->timerCallback (MPresetManager::markerRearmTimer);
    ASSERT_TRUE (processor->isTimerRunning (0));

    // At this point the change is merely pending; it becomes presetModified when timer 0 next
    // fires.
    setMix (55.0f);
    ASSERT_TRUE (processor->presetChangePending.load());

    {
        const statetest::ScopedFileSizeLimit limit (16);
        open();
        showFolder (root());
        click (browser->saveAsButton);
        typeAndConfirm (browser->saveAsPanel, "Big");
    }

    ASSERT_EQ (alertRecorder.alerts, juce::StringArray ({ "Save Preset / Couldn't write the preset file." }));
    EXPECT_TRUE (processor->presetChangePending.load());
    EXPECT_TRUE (processor->isTimerRunning (0)) << "changes after the failed save are still noticed";

    // Runs the tick that turns the pending change into presetModified and a stored 1. Had the
    // failed save dropped the pending flag, the change would go unnoticed.
    processor->timerCallback (0);
    EXPECT_TRUE (processor->presetModified.load());
    EXPECT_EQ (extra ("zk_r958_reddotstate"), "1");
}

TEST_F (BrowserOperations, ASavedPresetLoadsBackIntoAFreshInstance)
{
    browser->loadPresetFile (presetFile ("Bass"));
    // One parameter and one EXTRA entry are set after loading Bass, so both kinds have to survive
    // the trip through the file.
    setMix (63.0f);
    processor->setExtraProperty (2, "zk_r958_glbl_btn", "EXTRA");

    open();
    showFolder (root());
    click (browser->saveAsButton);
    typeAndConfirm (browser->saveAsPanel, "Round Trip");
    ASSERT_TRUE (presetFile ("Round Trip").existsAsFile());

    // Taken after the save, when the processor already carries the name of the new preset.
    const auto savedEntries = entriesOf (*processor);

    // The stored name is the one current before the save, as every stored preset says.
    const auto stored = statetest::readStateFile (presetFile ("Round Trip"));
    ASSERT_NE (stored, nullptr);
    EXPECT_EQ (statetest::entryValue (*stored, "EXTRA", "zk_r958_presetname"), "Bass");
    // The file is stored as unmodified although the mix was changed just before saving.
    EXPECT_EQ (statetest::entryValue (*stored, "EXTRA", "zk_r958_reddotstate"), "0");

    PluginProcessor fresh;
    MPresetManager freshBrowser (fresh);
    freshBrowser.loadPresetFile (presetFile ("Round Trip"));

    EXPECT_EQ (fresh.parameters.getRawParameterValue ("zk_r958_mix_sldr")->load(), 63.0f);
    // The file says Bass, yet the entries must agree with those of the saving instance, so the
    // loaded name has to come from where the file lies and not from its contents.
    EXPECT_EQ (entriesOf (fresh), savedEntries);
}

TEST_F (BrowserOperations, SaveOverwritesTheSelectedPresetAfterAsking)
{
    open();
    showFolder (root());

    // Without a selected row Save has no target, so the same panel shows a message instead of a
    // question.
    browser->fileList.deselectAllRows();
    click (browser->saveButton);
    EXPECT_TRUE (browser->overwritePanel.isVisible());
    EXPECT_TRUE (browser->overwritePanel.infoOnly);
    EXPECT_EQ (browser->overwritePanel.message, "Pick a preset to save!");

    // Confirming the info message saves nothing, even once a row is selected.
    const auto leadBytes = statetest::fileBytes (presetFile ("Lead"));
    selectRowOf (presetFile ("Lead"));
    click (browser->overwritePanel.confirmButton);
    EXPECT_FALSE (browser->overwritePanel.isVisible());
    EXPECT_EQ (statetest::fileBytes (presetFile ("Lead")), leadBytes);

    // A new mix value makes the written bytes differ from leadBytes.
    setMix (77.0f);
    click (browser->saveButton);
    EXPECT_FALSE (browser->overwritePanel.infoOnly);
    EXPECT_EQ (browser->overwritePanel.message, "Overwrite the preset 'Lead'?");
    click (browser->overwritePanel.confirmButton);

    EXPECT_NE (statetest::fileBytes (presetFile ("Lead")), leadBytes);
    EXPECT_EQ (statetest::entryValue (*statetest::readStateFile (presetFile ("Lead")), "PARAM", "zk_r958_mix_sldr"), "77.0");
    EXPECT_EQ (browser->currentPreset, presetFile ("Lead"));
    EXPECT_FALSE (browser->fileList.isVisible());
}

TEST_F (BrowserOperations, CtrlSOverwritesWithoutAskingOrOnlyClosesTheQuestion)
{
    open();
    showFolder (root());
    const auto ctrlS = juce::KeyPress ('s', juce::ModifierKeys::ctrlModifier, 0);

    browser->fileList.deselectAllRows();
    click (browser->saveButton);
    // The key counts as used although it does no more than close the open panel.
    EXPECT_TRUE (browser->keyPressed (ctrlS));
    EXPECT_FALSE (browser->overwritePanel.isVisible());

    setMix (12.0f);
    selectRowOf (presetFile ("Bass"));
    // No panel is open now, so the save happens at once. Shift and the capital letter make no
    // difference, but s without Ctrl is not used.
    EXPECT_TRUE (browser->keyPressed (juce::KeyPress ('S', juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_EQ (statetest::entryValue (*statetest::readStateFile (presetFile ("Bass")), "PARAM", "zk_r958_mix_sldr"), "12.0");
    EXPECT_FALSE (browser->keyPressed (juce::KeyPress ('s')));
}

TEST_F (BrowserOperations, AQuestionActsOnlyOnWhatItAskedAbout)
{
    open();
    showFolder (root());

    // Asked about Bass, then Bass was replaced by another file of the same name.
    selectRowOf (presetFile ("Bass"));
    click (browser->deleteButton);
    EXPECT_EQ (browser->deletePanel.message, "Delete preset 'Bass'?");
    presetFile ("Bass").deleteFile();
    // The path is the same but the file is another one, so comparing paths is not enough to decide
    // whether the question still holds.
    writePreset ("Bass", 21);
    click (browser->deletePanel.confirmButton);
    EXPECT_TRUE (presetFile ("Bass").existsAsFile());

    // Asked about Lead; the selection moved to Bass meanwhile: Lead goes, Bass stays.
    selectRowOf (presetFile ("Lead"));
    click (browser->deleteButton);
    selectRowOf (presetFile ("Bass"));
    click (browser->deletePanel.confirmButton);
    EXPECT_FALSE (presetFile ("Lead").exists());
    EXPECT_TRUE (presetFile ("Bass").existsAsFile());

    // A rename panel opened for Bass renames Bass, not what is selected when it is confirmed.
    selectRowOf (presetFile ("Bass"));
    click (browser->renameButton);
    ASSERT_TRUE (browser->renamePanel.isVisible());
    EXPECT_EQ (browser->renamePanel.getNameEditor().getText(), "Bass");
    browser->fileList.selectRow (0);
    typeAndConfirm (browser->renamePanel, "Sub Bass");
    EXPECT_TRUE (presetFile ("Sub Bass").existsAsFile());
    EXPECT_TRUE (presetFile ("Default").existsAsFile());
}

TEST_F (BrowserOperations, TheDefaultPresetCanBeSavedButNeitherRenamedNorDeleted)
{
    open();
    showFolder (root());
    const auto defaultPreset = presetFile ("Default");

    // The two refusals use different panels: delete turns deletePanel into a plain message and
    // rename shows infoPanel, so both are open at once afterwards.
    for (auto* button : { &browser->deleteButton, &browser->renameButton })
    {
        selectRowOf (defaultPreset);
        click (*button);
    }

    EXPECT_TRUE (browser->deletePanel.infoOnly);
    EXPECT_EQ (browser->deletePanel.message, "Cannot delete the Default Preset!");
    EXPECT_TRUE (browser->infoPanel.isVisible());
    EXPECT_EQ (browser->infoPanel.message, "Cannot rename the Default Preset!");
    EXPECT_FALSE (browser->renamePanel.isVisible());

    // Confirming a plain message closes it and leaves the file alone.
    click (browser->deletePanel.confirmButton);
    click (browser->infoPanel.confirmButton);
    EXPECT_FALSE (browser->deletePanel.isVisible());
    EXPECT_FALSE (browser->infoPanel.isVisible());
    EXPECT_TRUE (defaultPreset.existsAsFile());

    // "Save" over it works, and stores the name of the preset that was current.
    browser->loadPresetFile (presetFile ("Bass"));
    open();
    showFolder (root());
    selectRowOf (defaultPreset);
    click (browser->saveButton);
    EXPECT_EQ (browser->overwritePanel.message, "Overwrite the preset 'Default'?");
    click (browser->overwritePanel.confirmButton);
    EXPECT_EQ (statetest::entryValue (*statetest::readStateFile (defaultPreset), "EXTRA", "zk_r958_presetname"), "Bass");
}

TEST_F (BrowserOperations, DeletesPresetsAndFoldersIntoTheDesktopTrash)
{
    open();
    showFolder (root());
    selectRowOf (presetFile ("Bass"));
    click (browser->deleteButton);
    click (browser->deletePanel.confirmButton);

    // A trashed item has two parts: the item itself under files and a matching .trashinfo record
    // under info.
    const auto trash = getHomeTrashFolder();
    EXPECT_FALSE (presetFile ("Bass").exists());
    EXPECT_TRUE (trash.getChildFile ("files/Bass.R958Preset").existsAsFile());
    EXPECT_TRUE (trash.getChildFile ("info/Bass.R958Preset.trashinfo").existsAsFile());
    EXPECT_FALSE (listedNames().contains ("Bass"));

    // Keys is empty, Pads holds presets, and Hidden holds just a dot file. That counts as content
    // too, so its question carries the same warning as the one for Pads.
    const struct { const char* folder; const char* hidden; const char* question; } folders[] = {
        { "Keys", nullptr, "Delete folder 'Keys'?" },
        { "Pads", nullptr, "Delete folder 'Pads'? \r It is not empty" },
        { "Hidden", ".only", "Delete folder 'Hidden'? \r It is not empty" },
    };

    for (const auto& f : folders)
    {
        if (f.hidden != nullptr)
            presets.file (juce::String (f.folder) + "/" + f.hidden);

        showFolder (file (f.folder));
        // With no row selected, the button acts on the folder being shown instead of on a preset.
        browser->fileList.deselectAllRows();
        click (browser->deleteButton);
        EXPECT_EQ (browser->deletePanel.message, f.question);
        click (browser->deletePanel.confirmButton);
        EXPECT_FALSE (file (f.folder).exists()) << f.folder;
        EXPECT_TRUE (trash.getChildFile ("files").getChildFile (f.folder).isDirectory());
        // The deleted folder can no longer be shown, so the browser falls back to the folder above
        // it.
        EXPECT_EQ (browser->listModel.currentFolder, root());
    }

    // The root itself is never offered.
    showFolder (root());
    browser->fileList.deselectAllRows();
    // Hidden first, so that a visible panel could only come from the click that follows.
    browser->deletePanel.setVisible (false);
    click (browser->deleteButton);
    EXPECT_FALSE (browser->deletePanel.isVisible());
}

TEST_F (BrowserOperations, FavouritesFollowDeletesAndRenamesInTheFavouritesView)
{
    // One favourite lies in the root and one in a subfolder, so the view has to gather them across
    // folders.
    for (auto* name : { "Bass", "Pads/Warm" })
        browser->listModel.addFavourite (presetFile (name).getFullPathName());

    open();
    // Shown before the favourites are, because the test ends by checking that a delete leads back
    // to this folder.
    showFolder (file ("Pads"));
    browser->favouritesItem->setSelected (true, true);
    ASSERT_TRUE (browser->listModel.favouritesMode);
    EXPECT_EQ (listedNames(), juce::StringArray ({ "Bass", "Warm" }));
    // The favourites view is no folder to create another one in, and delete stays off until a
    // favourite is clicked.
    EXPECT_FALSE (browser->newFolderButton.isEnabled());
    EXPECT_FALSE (browser->deleteButton.isEnabled());

    // Renamed in the favourites view: still a favourite, selected under its new name.
    selectRowOf (presetFile ("Pads/Warm"));
    click (browser->renameButton);
    typeAndConfirm (browser->renamePanel, "Warmer");
    // Favourites are looked up by full path, so a rename has to replace the old path and not just
    // add the new one.
    EXPECT_TRUE (browser->listModel.isFavourite (presetFile ("Pads/Warmer").getFullPathName()));
    EXPECT_FALSE (browser->listModel.isFavourite (presetFile ("Pads/Warm").getFullPathName()));
    EXPECT_EQ (listedNames(), juce::StringArray ({ "Bass", "Warmer" }));
    EXPECT_EQ (browser->fileList.getSelectedRow(), 1);

    // Deleted there: gone from the favourites, and the list shows the folder listed before.
    selectRowOf (presetFile ("Bass"));
    // Reports the row as clicked by calling the handler directly, after which the delete button
    // has to be enabled.
    browser->listModel.onRowClicked (presetFile ("Bass"));
    EXPECT_TRUE (browser->deleteButton.isEnabled()) << "a clicked favourite may be deleted";
    click (browser->deleteButton);
    click (browser->deletePanel.confirmButton);
    EXPECT_FALSE (presetFile ("Bass").exists());
    EXPECT_FALSE (browser->listModel.isFavourite (presetFile ("Bass").getFullPathName()));
    EXPECT_EQ (browser->listModel.currentFolder, file ("Pads"));
    EXPECT_EQ (browser->fileList.getSelectedRow(), -1);
}

TEST_F (BrowserOperations, RenamesPresetsAndFoldersWithTheirMessages)
{
    open();
    showFolder (root());
    browser->loadPresetFile (presetFile ("Bass"));
    open();
    showFolder (root());

    // A taken name raises an alert, even when it differs only in case, while a name with nothing
    // usable in it is dropped without a word. The file stays Bass through the first four rows, so
    // the last row can still rename it.
    const struct { const char* preset; const char* typed; const char* alert; const char* result; } cases[] = {
        { "Bass", "Lead", "Rename Preset / A file with that name already exists.", "Bass" },
        { "Bass", "LEAD", "Rename Preset / A file with that name already exists.", "Bass" },
        { "Bass", "", nullptr, "Bass" },
        { "Bass", ".x", nullptr, "Bass" },
        { "Bass", "Deep Bass", nullptr, "Deep Bass" },
    };

    for (const auto& c : cases)
    {
        // Cleared for each row so that the comparison sees this row's alert alone.
        alertRecorder.alerts.clear();
        selectRowOf (presetFile (c.preset));
        click (browser->renameButton);
        typeAndConfirm (browser->renamePanel, c.typed);

        EXPECT_FALSE (browser->renamePanel.isVisible()) << "closes after every confirmation";
        EXPECT_EQ (alertRecorder.alerts, c.alert == nullptr ? juce::StringArray() : juce::StringArray (c.alert)) << c.typed;
        EXPECT_TRUE (presetFile (c.result).existsAsFile()) << c.typed;
    }

    // The current preset follows its new name.
    EXPECT_EQ (browser->currentPreset, presetFile ("Deep Bass"));
    EXPECT_EQ (extra ("zk_r958_presetname"), "Deep Bass");
    // The row is looked up by the new path, since a new name can move the preset within the list.
    EXPECT_EQ (browser->fileList.getSelectedRow(), browser->listModel.rowForPath (presetFile ("Deep Bass").getFullPathName()));

    // A folder: no row selected, the current folder.
    alertRecorder.alerts.clear();
    showFolder (file ("Pads"));
    browser->fileList.deselectAllRows();
    click (browser->renameButton);
    EXPECT_EQ (browser->renamePanel.getNameEditor().getText(), "Pads");
    // Keys already exists, so Pads keeps its name and can be renamed in the next step.
    typeAndConfirm (browser->renamePanel, "Keys");
    EXPECT_EQ (alertRecorder.alerts, juce::StringArray ("Rename Folder / A folder with that name already exists."));

    showFolder (file ("Pads"));
    browser->fileList.deselectAllRows();
    click (browser->renameButton);
    typeAndConfirm (browser->renamePanel, "Soft Pads");
    // The presets inside move along with the folder, and the browser goes on showing it at its new
    // path.
    EXPECT_TRUE (file ("Soft Pads/Warm.R958Preset").existsAsFile());
    EXPECT_EQ (browser->listModel.currentFolder, file ("Soft Pads"));

    // The root is never renamed.
    showFolder (root());
    browser->fileList.deselectAllRows();
    click (browser->renameButton);
    EXPECT_FALSE (browser->renamePanel.isVisible());
}

TEST_F (BrowserOperations, NewFoldersAreNumberedAndOpenTheirRenamePanel)
{
    open();
    showFolder (root());

    for (auto* expected : { "New Folder", "New Folder (2)" })
    {
        // Each new folder becomes the shown one, so without going back the second would be made
        // inside the first and would need no number.
        showFolder (root());
        click (browser->newFolderButton);
        EXPECT_TRUE (file (expected).isDirectory());
        EXPECT_EQ (browser->listModel.currentFolder, file (expected));
        EXPECT_TRUE (browser->renamePanel.isVisible());
        EXPECT_EQ (browser->renamePanel.getNameEditor().getText(), expected);
        // Cancelling skips the rename but keeps the folder, which is why the next one becomes New
        // Folder (2).
        click (browser->renamePanel.cancelButton);
    }

    // A folder that cannot be made opens no rename panel for another folder.
    showFolder (file ("Keys"));
    // Keys is still the shown folder, but its path now leads to a plain file, so nothing can be
    // created inside it.
    file ("Keys").deleteRecursively();
    presets.file ("Keys", "now a file");
    click (browser->newFolderButton);
    EXPECT_FALSE (browser->renamePanel.isVisible());
    EXPECT_TRUE (file ("Keys").existsAsFile());
}

TEST_F (BrowserOperations, NamesBeginningWithATildeStayNamesInTheirFolder)
{
    // "~" starts a home folder only in a path a user types at a shell, never in a name.
    const auto pads = file ("Pads");
    // Joins the path as text, because juce::File::getChildFile takes a name that starts with a
    // tilde for an absolute path.
    const auto in = [] (const juce::File& folder, const juce::String& name) { return juce::File (folder.getFullPathName() + "/" + name); };

    // The last name has its tilde in the middle, to compare with the two that start with one.
    for (const juce::String name : { "~Pad", "~", "a~b" })
    {
        SCOPED_TRACE (name);
        alertRecorder.alerts.clear();

        open();
        showFolder (pads);
        click (browser->saveAsButton);
        typeAndConfirm (browser->saveAsPanel, name);
        const auto saved = in (pads, name + PresetExtension);
        EXPECT_TRUE (saved.existsAsFile());
        EXPECT_EQ (browser->currentPreset, saved);
        // A backslash separates the folder from the name in the stored text, whatever the file
        // system uses.
        EXPECT_EQ (extra ("zk_r958_presetname"), "Pads\\" + name);

        // The stored name leads back to the same file.
        browser->currentPreset = juce::File();
        browser->refreshPresetName();
        EXPECT_EQ (browser->currentPreset, saved);

        open();
        showFolder (pads);
        selectRowOf (saved);
        click (browser->renameButton);
        typeAndConfirm (browser->renamePanel, name + "2");
        const auto renamed = in (pads, name + "2" + PresetExtension);
        EXPECT_TRUE (renamed.existsAsFile());
        EXPECT_FALSE (saved.existsAsFile());
        EXPECT_EQ (browser->currentPreset, renamed);

        selectRowOf (renamed);
        click (browser->deleteButton);
        click (browser->deletePanel.confirmButton);
        EXPECT_FALSE (renamed.existsAsFile());
        EXPECT_TRUE (in (getHomeTrashFolder().getChildFile ("files"), renamed.getFileName()).existsAsFile());

        // Now the same for a folder: Keys takes the tilde name and is renamed back at the end, so
        // that the next pass finds it again.
        showFolder (file ("Keys"));
        browser->fileList.deselectAllRows();
        click (browser->renameButton);
        typeAndConfirm (browser->renamePanel, name);
        EXPECT_TRUE (in (root(), name).isDirectory());
        EXPECT_EQ (browser->listModel.currentFolder, in (root(), name));

        showFolder (in (root(), name));
        browser->fileList.deselectAllRows();
        click (browser->renameButton);
        typeAndConfirm (browser->renamePanel, "Keys");
        EXPECT_TRUE (file ("Keys").isDirectory());

        EXPECT_TRUE (alertRecorder.alerts.isEmpty()) << alertRecorder.alerts.joinIntoString ("; ").toStdString();
    }
}

TEST_F (BrowserOperations, EveryNameThatFitsOnDiskCanBeSavedAndNoLongerOne)
{
    // Three bytes a character: 80 of them and the extension make 251 bytes, which fit in a
    // name of the file system (255); 82 make 257, which do not.
    const auto han = juce::String::fromUTF8 ("\xe4\xb8\xad");
    const auto fits = juce::String::repeatedString (han, 80), tooLong = juce::String::repeatedString (han, 82);
    const auto folder = file ("Pads");
    // Listed beforehand, so that a temporary file left by the failed save would show up too.
    const auto before = statetest::relativeFileNames (folder);

    open();
    showFolder (folder);
    click (browser->saveAsButton);
    typeAndConfirm (browser->saveAsPanel, tooLong);
    EXPECT_EQ (alertRecorder.alerts, juce::StringArray ("Save Preset / Couldn't write the preset file."));
    EXPECT_EQ (statetest::relativeFileNames (folder), before) << "nothing is left behind";

    alertRecorder.alerts.clear();
    click (browser->saveAsPanel.cancelButton);
    open();
    showFolder (folder);
    click (browser->saveAsButton);
    typeAndConfirm (browser->saveAsPanel, fits);
    EXPECT_TRUE (alertRecorder.alerts.isEmpty()) << alertRecorder.alerts.joinIntoString ("; ").toStdString();
    const auto saved = juce::File (folder.getFullPathName() + "/" + fits + PresetExtension);
    EXPECT_TRUE (saved.existsAsFile());
    // Exactly one file more, so the successful save leaves no temporary file behind either.
    EXPECT_EQ (statetest::relativeFileNames (folder).size(), before.size() + 1);

    // Overwriting it goes through the same writer.
    open();
    showFolder (folder);
    selectRowOf (saved);
    // Called directly, without the question. The file name is already 251 bytes long, so a
    // temporary name five bytes longer would no longer fit in 255.
    browser->overwriteSelectedPreset();
    EXPECT_TRUE (alertRecorder.alerts.isEmpty()) << alertRecorder.alerts.joinIntoString ("; ").toStdString();
}

TEST_F (BrowserOperations, AFolderThatCannotBeDeletedSaysSoAndStaysListed)
{
    // No trash, and a folder that is a mount point: it cannot be moved aside, so nothing in it
    // may be deleted, and the user is told.
    statetest::writeRawFile (getHomeTrashFolder(), "a file where the trash should be");
    // Has to be mounted before the preset is written; otherwise the mount would cover the file.
    testsupport::ScopedTmpfs mounted (file ("Keys"), "size=64k");

    // Mounting may be refused where the tests run; the test is then skipped and does not fail.
    if (! mounted.ok())
        GTEST_SKIP() << mounted.whyNot();

    writePreset ("Keys/Organ", 60);

    open();
    showFolder (file ("Keys"));
    browser->fileList.deselectAllRows();
    click (browser->deleteButton);
    click (browser->deletePanel.confirmButton);

    EXPECT_EQ (alertRecorder.alerts, juce::StringArray ("Delete Folder / Could not delete folder."));
    // Emptying the folder before finding out that it cannot be removed would lose this preset.
    EXPECT_TRUE (presetFile ("Keys/Organ").existsAsFile());
    EXPECT_EQ (browser->listModel.currentFolder, file ("Keys"));
    EXPECT_EQ (listedNames(), juce::StringArray ("Organ"));
    EXPECT_TRUE (browser->tree.getSelectedItem (0) != nullptr);
}
