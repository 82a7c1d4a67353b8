// The browser's operations on preset files and folders: load, step, save, save as, rename,
// delete and new folder, with their questions and alerts.
#include "MPresetManager.h"

#include "engine/Identifiers.h"
#include "engine/PluginProcessor.h"

#include <limits>

namespace
{
// Questions work in two steps: a confirm or begin method records the file or folder in an
// AskedTarget and shows a panel, and the later confirmation works from that record, not from the
// selection of the moment. Loading goes through applyPresetFile() and saving through
// writePresetTo(), and both must succeed before the current preset changes. Once files have
// changed, the list is read again and a row to be selected is looked up by path, because row
// numbers do not survive a new listing. Moves are announced through PresetMoves, so that
// favourites and the current preset's path follow a renamed file or folder.
const juce::String extraType ("EXTRA");
}

//==============================================================================
bool MPresetManager::applyPresetFile (const juce::File& preset)
{
    juce::MemoryBlock blob;

    // A file the processor would ignore changes nothing, not even the current preset.
    if (! operations.readPreset (preset, blob))
        return false;

    processor.setExtraProperty (0, StateKeys::version, extraType);
    processor.setStateInformation (blob.getData(), (int) blob.getSize());
    // True means that the file was readable as a preset and its state was handed over;
    // setStateInformation() itself reports nothing back.
    return true;
}

void MPresetManager::loadPresetFile (const juce::File& preset)
{
    // After a failed read the name, the red dot and the view stay as they were.
    if (! applyPresetFile (preset))
        return;

    setCurrentPreset (preset, true);
    repaint();
}

void MPresetManager::stepPreset (int delta)
{
    // With no selection the row is -1, so a step of +1 loads row 0 while a step of -1 gives -2 and
    // is refused. In a list of 5 rows, +1 from row 4 gives 5, which is past the last index 4, and
    // nothing happens.
    const int index = fileList.getSelectedRow() + delta;

    if (index < 0 || index > listModel.getNumRows() - 1)
        return;

    const auto pathText = listModel.getPathForRow (index);

    if (pathText.isEmpty())
        return;

    const juce::File path (pathText);

    if (! applyPresetFile (path))
        return;

    // The folder is read again here, so index may no longer point at this preset; its row is found
    // by path instead.
    listModel.setFolder (currentFolder());
    fileList.updateContent();

    if (const int row = listModel.rowForPath (path.getFullPathName()); row >= 0)
        selectListRow (row, true);

    setCurrentPreset (path, true);
    repaint();
}

//==============================================================================
bool MPresetManager::writePresetTo (const juce::File& target)
{
    // These four are taken before clearModifiedMarker() touches the marker, because the failure
    // path below puts back what they say.
    const bool wasModified = processor.presetModified.load();
    const bool wasPending = processor.presetChangePending.load();
    const bool markerWasRunning = processor.isTimerRunning (0);
    const bool rearmWasRunning = isTimerRunning (markerRearmTimer);

    // Every stored preset holds "zk_r958_reddotstate" 0; the blob still names the preset that
    // was current before this save.
    clearModifiedMarker();

    juce::MemoryBlock blob;
    processor.getStateInformation (blob);

    if (operations.writePreset (target, blob))
    {
        // Reached only once the file is written, so a failed save leaves the previous preset as
        // the current one.
        setCurrentPreset (target, true);
        return true;
    }

    // Nothing was saved: the settings still differ from the last saved preset, and a change of
    // the last second is still to be marked, so the marker runs on as it did.
    if (wasModified)
    {
        // The dot is kept both in the state and in the processor's flag, so both are set again to
        // agree.
        processor.setExtraProperty (1, StateKeys::redDotState, extraType);
        processor.presetModified = true;
        repaint();
    }

    // If the re-arm timer was already running before this save, an earlier clearing is still in
    // its quiet second and both timers are left alone. Otherwise the re-arm is cancelled and the
    // processor's own timer starts again with a full 1000 ms.
    if (markerWasRunning && ! rearmWasRunning)
    {
        stopTimer (markerRearmTimer);
        processor.startTimer (0, 1000);
    }

    // The flag is only raised here, not written back as false, so a change that was marked in the
    // meantime is kept.
    if (wasPending)
        processor.presetChangePending = true;

    return false;
}

void MPresetManager::confirmOverwrite()
{
    const auto path = selectedPath();

    if (fileList.getSelectedRow() < 0)
    {
        // Without a selected row the panel only informs; clearing drops the target of an earlier
        // question, so that it cannot be taken for the answer to this one.
        overwriteTarget.clear();
        overwritePanel.setInfoOnly (true);
        overwritePanel.setVisible (true);
        overwritePanel.show ("Pick a preset to save!");
        return;
    }

    overwriteTarget.set (path, false);
    overwritePanel.setVisible (true);
    overwritePanel.setInfoOnly (false);
    overwritePanel.show ("Overwrite the preset '" + path.getFileNameWithoutExtension() + "'?");
}

void MPresetManager::overwriteSelectedPreset()
{
    if (fileList.getSelectedRow() < 0)
    {
        overwritePanel.setVisible (false);
        return;
    }

    const auto path = selectedPath();

    // A listed preset can have disappeared from the disk since the list was read.
    if (path == juce::File() || ! path.existsAsFile())
        return;

    writeOverPreset (path);
}

void MPresetManager::writeOverPreset (const juce::File& preset)
{
    // Overwriting does not create files: if the preset is gone by now, nothing is written and no
    // alert appears.
    if (! preset.existsAsFile())
        return;

    if (! writePresetTo (preset))
    {
        showAlert (TRANS ("Error whilst saving"), TRANS ("Couldn't overwrite the selected preset!"));
        return;
    }

    // Cleared only after a successful write; a failure returns above with the target and the
    // browser unchanged.
    overwriteTarget.clear();
    listModel.setFolder (currentFolder());
    fileList.updateContent();

    if (const int row = listModel.rowForPath (preset.getFullPathName()); row >= 0)
        selectListRow (row, true);

    setBrowserVisible (false);
}

void MPresetManager::saveAsPreset (const juce::String& typedName)
{
    const auto folder = currentFolder();

    if (! folder.isDirectory() || ! operations.isInsideRoot (folder))
    {
        showAlert ("Save Preset", "Destination folder is invalid.");
        return;
    }

    const auto clean = sanitisePresetName (typedName);

    // Tested after sanitising, since a name can consist entirely of characters that are stripped.
    if (clean.isEmpty())
    {
        showAlert ("Save Preset", "Please enter a name.");
        return;
    }

    const auto target = operations.saveAsTarget (folder, clean);

    // An empty target means that no usable file name was found; the test comes first, so
    // writePresetTo() is not called with it.
    if (target == juce::File() || ! writePresetTo (target))
    {
        showAlert ("Save Preset", "Couldn't write the preset file.");
        return;
    }

    listModel.setFolder (folder);
    fileList.updateContent();

    if (const int row = listModel.rowForPath (target.getFullPathName()); row >= 0)
        selectListRow (row, true);

    // The browser and the panel close only on success. Each failure returns earlier and leaves
    // them as they are.
    setBrowserVisible (false);
    saveAsPanel.setVisible (false);
    resized();
}

//==============================================================================
void MPresetManager::renameClicked()
{
    // With no preset selected the button applies to the current folder.
    if (fileList.getSelectedRow() < 0)
    {
        beginRename();
        return;
    }

    const auto path = selectedPath();

    if (path == juce::File() || ! path.existsAsFile())
        return;

    // The default preset is turned away here, because beginRename() does not test for it.
    if (isDefaultPreset (path))
    {
        renameTarget.clear();
        infoPanel.setInfoOnly (true);
        infoPanel.show ("Cannot rename the Default Preset!");
        return;
    }

    beginRename();
}

void MPresetManager::beginRename()
{
    if (fileList.getSelectedRow() < 0)
    {
        const auto folder = currentFolder();

        // The presets root itself cannot be renamed; the request ends silently.
        if (! isPresetsRoot (folder) && folder.isDirectory())
        {
            renameTarget.set (folder, true);
            // A folder's name is offered whole: "Bass.v2" would shrink to "Bass" if it were
            // treated like a preset with an extension.
            showRenamePanel (folder.getFileName());
        }

        return;
    }

    const auto path = selectedPath();

    if (path != juce::File() && path.existsAsFile())
    {
        renameTarget.set (path, false);
        showRenamePanel (path.getFileNameWithoutExtension());
    }
}

void MPresetManager::renameSelected (const juce::String& typedName)
{
    // The panel renames what it was opened for, and only while that is still there.
    if (! renameTarget.isStillTheSame())
        return;

    // Copied out first, because clear() resets the whole record, item included.
    const auto target = renameTarget.item;
    renameTarget.clear();

    if (target.isDirectory())
        renameFolderTo (target, typedName);
    else
        renamePresetTo (target, typedName);
}

void MPresetManager::renamePresetTo (const juce::File& preset, const juce::String& typedName)
{
    // Asked before the rename, since followMovedItem() can put the new path into the state, and a
    // comparison with the old one would then fail.
    const bool wasCurrent = presetNamedByState().getFullPathName() == preset.getFullPathName();

    juce::File renamed;
    const auto result = operations.renamePreset (preset, typedName, renamed);

    if (result == PresetOperations::RenameResult::nameTaken)
        showAlert ("Rename Preset", "A file with that name already exists.");
    else if (result == PresetOperations::RenameResult::failed)
        showAlert ("Rename Preset", "Could not rename preset.");

    // Any other result that is not a rename ends here too, without a message.
    if (result != PresetOperations::RenameResult::renamed)
        return;

    if (listModel.isFavourite (preset.getFullPathName()))
    {
        // Favourites are looked up by full path, so the old entry is replaced by one for the new
        // path.
        listModel.removeFavourite (preset.getFullPathName());
        listModel.addFavourite (renamed.getFullPathName());
    }

    // The other browsers of this process follow too (this one has nothing left to move).
    PresetMoves::announce (preset, renamed);

    if (listModel.favouritesMode)
    {
        listModel.showFavourites (true);

        if (const int row = listModel.rowForPath (renamed.getFullPathName()); row >= 0)
            selectListRow (row, false);
    }
    else
    {
        listModel.setFolder (currentFolder());
        fileList.updateContent();
    }

    repaint();

    // Renaming some other preset leaves the current one and the editor alone.
    if (wasCurrent)
        setCurrentPreset (renamed, true);

    if (const int row = listModel.rowForPath (renamed.getFullPathName()); row >= 0)
        selectListRow (row, true);
}

void MPresetManager::renameFolderTo (const juce::File& folder, const juce::String& typedName)
{
    juce::File renamed;
    const auto result = operations.renameFolder (folder, typedName, renamed);

    if (result == PresetOperations::RenameResult::nameTaken)
        showAlert ("Rename Folder", "A folder with that name already exists.");
    else if (result == PresetOperations::RenameResult::failed)
        showAlert ("Rename Folder", "Could not rename folder.");

    if (result != PresetOperations::RenameResult::renamed)
        return;

    // Presets inside the folder have new paths as well; this lets favourites and the current
    // preset follow before list and tree are rebuilt.
    PresetMoves::announce (folder, renamed);

    listModel.setFolder (renamed);
    fileList.updateContent();
    rebuildTree (renamed);
    resized();
}

//==============================================================================
void MPresetManager::confirmDelete()
{
    if (fileList.getSelectedRow() < 0)
    {
        const auto folder = currentFolder();

        if (isPresetsRoot (folder) || ! folder.isDirectory())
            return;

        // The search is recursive and counts folders too, so a folder holding just an empty
        // subfolder is reported as not empty. Linked folders are not entered.
        const bool empty = folder.findChildFiles (juce::File::findFilesAndDirectories, true, "*",
                                                  juce::File::FollowSymlinks::no).isEmpty();
        deleteTarget.set (folder, true);
        deletePanel.setInfoOnly (false);
        // Character 13 is a carriage return, which puts the warning on a line of its own.
        deletePanel.show ("Delete folder '" + folder.getFileName() + "'?"
                          + (empty ? juce::String() : " " + juce::String::charToString (13) + " It is not empty"));
        return;
    }

    const auto path = selectedPath();

    if (path == juce::File() || ! path.existsAsFile())
        return;

    if (isDefaultPreset (path))
    {
        deleteTarget.clear();
        deletePanel.setInfoOnly (true);
        deletePanel.show ("Cannot delete the Default Preset!");
        return;
    }

    deleteTarget.set (path, false);
    deletePanel.setInfoOnly (false);
    deletePanel.show ("Delete preset '" + path.getFileNameWithoutExtension() + "'?");
}

void MPresetManager::deleteSelected()
{
    // An info message never deletes; a question deletes only what it asked about.
    if (deletePanel.infoOnly || ! deleteTarget.isStillTheSame())
    {
        deleteTarget.clear();
        return;
    }

    const auto target = deleteTarget.item;
    const bool isFolder = deleteTarget.isFolder;
    deleteTarget.clear();

    if (isFolder)
    {
        if (isPresetsRoot (target))
            return;

        if (! operations.removeItem (target))
        {
            // Whatever is left is still there under its name: say so and show it as it is now.
            showAlert ("Delete Folder", "Could not delete folder.");
            // If the folder itself is gone despite the failure, its parent is shown.
            const auto shown = target.isDirectory() ? target : target.getParentDirectory();
            listModel.setFolder (shown);
            fileList.updateContent();
            rebuildTree (shown);
            resized();
            return;
        }

        const auto parent = target.getParentDirectory();
        listModel.setFolder (parent);
        fileList.updateContent();
        rebuildTree (parent);
        resized();
        return;
    }

    // The default preset is tested first and so does not reach removeItem(); a failed removal
    // leaves list and favourites untouched.
    if (isDefaultPreset (target) || ! operations.removeItem (target))
        return;

    // The favourite goes only once its file is really gone.
    if (listModel.isFavourite (target.getFullPathName()))
    {
        listModel.removeFavourite (target.getFullPathName());

        if (listModel.favouritesMode)
        {
            listModel.loadFavourites();
            listModel.setFolder (currentFolder());
            fileList.updateContent();
            fileList.deselectAllRows();
            repaint();
        }
    }

    listModel.setFolder (currentFolder());
    fileList.updateContent();
    // Without this the selection could pass to the preset that moved up: after row 2 is deleted,
    // the former row 3 is row 2.
    fileList.deselectAllRows();
}

//==============================================================================
void MPresetManager::createNewFolder()
{
    const auto created = operations.createNewFolder (currentFolder());

    // Nothing was made: no rename panel for some other folder.
    if (created == juce::File())
        return;

    listModel.setFolder (created);
    fileList.updateContent();
    rebuildTree (created);
    resized();
    // The new folder has to be the current one with no preset selected before beginRename() runs,
    // because that method picks its target from the selection and currentFolder().
    folderSelected (created);

    renamePanel.setVisible (false);
    beginRename();
}

//==============================================================================
void MPresetManager::followMovedItem (const juce::File& from, const juce::File& to)
{
    listModel.followMove (from, to);

    // Moving is not a save: the marker and the editor's controls stay as they are.
    if (const auto named = presetNamedByState(); named != juce::File())
        if (const auto moved = PresetMoves::pathAfterMove (named.getFullPathName(), from, to);
            moved != named.getFullPathName() && operations.isInsideRoot (juce::File (moved)))
            processor.setExtraProperty (operations.storedNameFor (juce::File (moved)), StateKeys::presetName, extraType);

    if (currentPreset != juce::File())
    {
        // Moving /P/A to /P/B turns a current /P/A/x into /P/B/x, while a path outside the moved
        // item stays the same. The member is set directly because setCurrentPreset() could ask the
        // editor to resync.
        currentPreset = juce::File (PresetMoves::pathAfterMove (currentPreset.getFullPathName(), from, to));
        nameButton.setButtonText (currentPreset.getFileNameWithoutExtension());
    }
}
