/*
 * Copies a folder tree, or one file, and clears away what it wrote when a step fails.
 * copyContents() walks one folder and calls itself for the folders inside, with copyFileChecked()
 * doing the files. A failure travels up as false through all levels, and the outermost function
 * then removes the whole target.
 */
#include "presets/tree/FolderCopy.h"

#include "engine/platform/ChildPath.h"
#include "presets/PresetPaths.h"

bool copyFileChecked (const juce::File& source, const juce::File& target)
{
    // Taken before the copy, as the figure the target has to match.
    const auto expected = source.getSize();

    if (source.copyFileTo (target) && target.getSize() == expected)
        return true;

    target.deleteFile();
    return false;
}

namespace
{
bool copyContents (const juce::File& source, const juce::File& target, const juce::File& allowedRoot)
{
    if (! target.createDirectory())
        return false;

    for (const auto& entry : juce::RangedDirectoryIterator (source, false, "*",
                                                            juce::File::findFilesAndDirectories,
                                                            juce::File::FollowSymlinks::no))
    {
        const auto file = entry.getFile();
        const auto destination = childPath (target, file.getFileName());

        // Links are sorted out before the folder test below, because a link to a folder could pass
        // that test and be walked into.
        if (file.isSymbolicLink())
        {
            const auto resolved = PresetPaths::resolveLinks (file);

            // A linked folder, a dead link or a link to a file outside allowedRoot is skipped
            // without failing the copy.
            if (resolved.isDirectory() || ! resolved.existsAsFile() || ! PresetPaths::isSameOrInside (resolved, allowedRoot))
                continue;

            // The copy holds the linked file's content under the link's own name.
            if (! copyFileChecked (resolved, destination))
                return false;

            continue;
        }

        if (entry.isDirectory())
        {
            if (! copyContents (file, destination, allowedRoot))
                return false;

            continue;
        }

        if (! copyFileChecked (file, destination))
            return false;
    }

    return true;
}
}

bool copyFolderWithoutLinks (const juce::File& source, const juce::File& target, const juce::File& allowedRoot)
{
    // A target that already exists is refused before anything is written, so the clean-up below
    // cannot touch older files.
    if (! source.isDirectory() || target.exists())
        return false;

    if (copyContents (source, target, allowedRoot))
        return true;

    // Everything under target was made by this copy: it did not exist before.
    target.deleteRecursively (false);
    return false;
}
