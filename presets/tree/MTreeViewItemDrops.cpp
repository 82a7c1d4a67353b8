/*
 * Decides which drags a folder node accepts and carries out the drop on disk. Folders and presets
 * dragged inside the program are moved, or copied while Shift is held; files from the system are
 * copied. Moves are announced with old and new path, then the tree is listed again and the
 * receiving folder selected. Internal drops queue that refresh on the message loop, whereas system
 * files rebuild this node at once.
 */
#include "presets/tree/MTreeViewItem.h"

#include "engine/Identifiers.h"
#include "engine/platform/ChildPath.h"
#include "presets/BrowserAlert.h"
#include "presets/PresetMoves.h"
#include "presets/PresetOperations.h"
#include "presets/PresetPaths.h"
#include "presets/tree/DragDescription.h"
#include "presets/tree/FolderCopy.h"

namespace
{
bool isShiftHeld()
{
    return juce::ModifierKeys::currentModifiers.isShiftDown();
}

bool isMovablePreset (const juce::String& path)
{
    if (path.isEmpty())
        return false;

    const juce::File file (path);
    return file.existsAsFile() && file.hasFileExtension (PresetExtension) && ! isDefaultPreset (file);
}

// One unsuitable path refuses the whole drag, and so does an empty list. The absolute-path test
// comes first because juce::File expects absolute paths.
bool areAllMovablePresets (const juce::StringArray& paths)
{
    if (paths.isEmpty())
        return false;

    for (auto& p : paths)
        if (! juce::File::isAbsolutePath (p) || ! isMovablePreset (p))
            return false;

    return true;
}

/** A folder may go to target unless target is the folder itself or lies inside it, also
    when a link makes the paths look unrelated. */
bool canReceiveFolder (const juce::File& target, const juce::File& source)
{
    if (! target.isDirectory() || ! source.isDirectory())
        return false;

    // Compares path text, ignoring case for equality: "/p/Bass" cannot go to "/p/bass" or
    // "/p/Bass/Sub", but can go to "/p/Bass2". Links need the check after it.
    if (source.getFullPathName().equalsIgnoreCase (target.getFullPathName()) || target.isAChildOf (source))
        return false;

    return ! PresetPaths::isSameOrInside (target, source);
}

/** An entry of folder already has the file's name, in any letter case or accent encoding. */
bool isTaken (const juce::File& folder, const juce::File& file)
{
    // An empty File is the answer for no clash.
    return PresetOperations::findNameClash (folder, file.getFileName()) != juce::File();
}
}

bool MTreeViewItem::isInterestedInDragSource (const juce::DragAndDropTarget::SourceDetails& details)
{
    if (auto path = DragDescription::parseFolderDescription (details.description))
        return juce::File::isAbsolutePath (*path) && canReceiveFolder (folder, juce::File (*path));

    if (auto paths = DragDescription::parseFilesDescription (details.description))
        return folder.isDirectory() && areAllMovablePresets (*paths);

    return false;
}

// The insert index is unused, since children are kept in natural order and a drop cannot choose a
// place among them.
void MTreeViewItem::itemDropped (const juce::DragAndDropTarget::SourceDetails& details, int)
{
    // Read once, so releasing Shift during a long drop cannot turn the remaining copies into
    // moves.
    const auto copy = isShiftHeld();

    if (auto path = DragDescription::parseFolderDescription (details.description))
    {
        if (juce::File::isAbsolutePath (*path))
            dropFolder (juce::File (*path), copy);
    }
    else if (auto paths = DragDescription::parseFilesDescription (details.description))
    {
        dropPresets (*paths, copy);
    }
}

// Returns false after an alert, with no announcement or refresh, when the name is taken or the
// transfer fails. Dropping a folder on the parent it already lies in ends at the name check.
bool MTreeViewItem::dropFolder (const juce::File& source, bool copy)
{
    const auto title = copy ? juce::String ("Copy Folder") : juce::String ("Move Folder");
    const auto target = childPath (folder, source.getFileName());

    // "bass" beside "Bass", or a look-alike spelling, is the same folder to the user.
    if (target.exists() || ! PresetOperations::isFolderNameFree (folder, source.getFileName(), PresetPaths::getPresetsRoot()))
    {
        BrowserAlert::show ("Move Folder", "A folder with the same name already exists here.");
        return false;
    }

    // Checked again here: the view asks before a drop, a caller may not have.
    const auto ok = canReceiveFolder (folder, source)
                 && (copy ? copyFolderWithoutLinks (source, target, PresetPaths::getPresetsRoot())
                          : source.moveFileTo (target));

    if (! ok)
    {
        BrowserAlert::show (title, (copy ? "Copy" : "Move") + juce::String (" failed. Check permissions or disk."));
        return false;
    }

    // A copy leaves the old path valid, so there is nothing to announce.
    if (! copy)
        PresetMoves::announce (source, target);

    // This only queues the work. Re-listing deletes nodes, possibly this one, and the callback
    // below still needs the node.
    refreshTreeAsync (*this, folder.getFullPathName());

    if (onFolderSelected)
        onFolderSelected (folder);

    return true;
}

void MTreeViewItem::dropPresets (const juce::StringArray& paths, bool copy)
{
    auto failed = false;

    // A failing file does not stop the rest. If the second of three names is taken, the first and
    // third still go through, and a single alert follows at the end.
    for (auto& p : paths)
    {
        const juce::File source (p);
        const auto target = childPath (folder, source.getFileName());

        // The tests run left to right, so a file whose name is taken is never copied or moved over
        // the existing entry.
        if (! juce::File::isAbsolutePath (p) || isTaken (folder, source)
            || ! (copy ? copyFileChecked (source, target) : source.moveFileTo (target)))
            failed = true;
        else if (! copy)
            PresetMoves::announce (source, target);
    }

    // The callback may rebuild the tree and delete this node: nothing of it is used after.
    const auto target = folder;
    refreshTreeAsync (*this, target.getFullPathName());

    if (onFolderSelected)
        onFolderSelected (target);

    if (failed)
        BrowserAlert::show (copy ? "Copy Preset" : "Move Preset",
                            juce::String ("Some files could not be ") + (copy ? "copied." : "moved."));
}

bool MTreeViewItem::isInterestedInFileDrag (const juce::StringArray& files)
{
    return folder.isDirectory() && areAllMovablePresets (files);
}

// Shift plays no part here: the sources stay where they are, so no move is announced. Folders,
// missing files and taken names are skipped and reported together.
void MTreeViewItem::filesDropped (const juce::StringArray& files, int)
{
    if (! folder.isDirectory())
        return;

    auto failed = false;

    for (auto& p : files)
    {
        if (p.isEmpty() || ! juce::File::isAbsolutePath (p))
        {
            failed = true;
            continue;
        }

        const juce::File source (p);
        const auto target = childPath (folder, source.getFileName());

        if (source.isDirectory() || ! source.exists() || isTaken (folder, source) || ! copyFileChecked (source, target))
            failed = true;
    }

    // Selecting the folder may run a callback that deletes this node, so the code after this call
    // uses just the local flag.
    rebuildAndSelect (folder.getFullPathName());

    if (failed)
        BrowserAlert::show ("Import Preset", "Some files could not be copied.");
}
