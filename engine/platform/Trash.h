#pragma once

#include <juce_core/juce_core.h>

/** Moves a file or folder into the user's trash so that the desktop can restore it.

    On Linux this is the freedesktop.org trash: the item goes to Trash/files and a
    Trash/info/<name>.trashinfo entry records its original path and the deletion date, under
    $XDG_DATA_HOME (an absolute path) or else ~/.local/share; missing folders are created, and a
    name already in the trash gets a number ("Bass.2.R958Preset"). Elsewhere JUCE's own trash is
    used. Returns false, leaving the item where it was, when it could not be trashed. */
bool moveToTrash (const juce::File& item);

/** The home trash folder moveToTrash uses ($XDG_DATA_HOME/Trash or ~/.local/share/Trash), or
    an empty file when no absolute home folder is known. */
juce::File getHomeTrashFolder();
