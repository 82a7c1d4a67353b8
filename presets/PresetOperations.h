#pragma once

#include <juce_core/juce_core.h>

/** A typed preset or folder name made safe as a file name: trimmed, stripped of the characters
    that no file name may hold, shortened to 128 characters and freed of trailing dots and
    spaces. A name that would then start with "." comes back empty: such a file would be hidden
    from the list and removed as a leftover of an interrupted write. */
juce::String sanitisePresetName (const juce::String& typedName);

/** True for an existing file (not a folder) whose name without extension is "Default" in any
    letter case. */
bool isDefaultPreset (const juce::File& file);

/** The browser's file work on the presets tree, kept apart from the panel so that it can be
    checked on real files.

    Every operation first makes sure that what it touches lies inside the presets root, with
    symbolic links resolved: names read from host projects and preset files must never lead
    elsewhere. Names that differ only in letter case or in how their accents are encoded count
    as one name, so a folder never holds "bass" beside "Bass". Message thread only; all file work is synchronous. */
class PresetOperations
{
public:
    explicit PresetOperations (juce::File presetsRootFolder);

    const juce::File& getPresetsRoot() const noexcept { return presetsRoot; }

    /** True for the root itself or anything below it, once links are resolved. */
    bool isInsideRoot (const juce::File& item) const;

    /** The preset a stored "zk_r958_presetname" entry names ("Sub\\Name" or "Sub/Name", relative
        to the root, without extension), or an empty file when the entry is absolute, climbs out
        with "..", or leads out of the root through a link. */
    juce::File resolveStoredName (const juce::String& storedName) const;

    /** The entry that names a preset: its path below the root with backslashes, without the
        extension ("Sub\\Name", "Default"). */
    juce::String storedNameFor (const juce::File& preset) const;

    /** The entry of the folder whose name is fileName for the browser (canonically equal,
        letter case ignored: PresetNames::areSame), other than `except`; an empty file when
        there is none. */
    static juce::File findNameClash (const juce::File& folder, const juce::String& fileName,
                                     const juce::File& except = {});

    /** True when a folder may take this name in parent: no entry there has it (other than
        `except`), and in the presets root it is not the Favorites node's "FAV". */
    static bool isFolderNameFree (const juce::File& parent, const juce::String& name,
                                  const juce::File& presetsRootFolder, const juce::File& except = {});

    /** Where "Save as" writes clean (already sanitised) in folder: clean with the preset
        extension in place of whatever follows its last dot, or, when a preset of that name
        exists in any letter case, the first free "clean(2)", "clean(3)"... (a name ending in a
        bracketed number counts on from it). Never an existing file. */
    juce::File saveAsTarget (const juce::File& folder, const juce::String& clean) const;

    /** "New Folder", else the first free "New Folder (2)", "New Folder (3)"... in base. */
    static juce::File newFolderTarget (const juce::File& base);

    /** Writes a state blob to a preset file inside the root without ever leaving it half
        written; false (and the file as it was) on any failure or for an empty blob. */
    bool writePreset (const juce::File& target, const juce::MemoryBlock& blob) const;

    /** Reads a preset file inside the root; false unless it holds a state blob that the
        processor will accept. */
    bool readPreset (const juce::File& preset, juce::MemoryBlock& blob) const;

    enum class RenameResult
    {
        renamed,
        unchanged,   ///< empty name, same name, not a valid source: nothing was done
        nameTaken,   ///< another entry has the new name
        failed       ///< the file system refused
    };

    /** Renames a preset inside its folder to the sanitised newName; on success `renamed` is the
        new file. The Default preset is never renamed. */
    RenameResult renamePreset (const juce::File& preset, const juce::String& newName, juce::File& renamed) const;

    /** Renames a folder below the root (never the root) to the sanitised newName. */
    RenameResult renameFolder (const juce::File& folder, const juce::String& newName, juce::File& renamed) const;

    /** Moves a preset or a folder below the root to the desktop's trash, or deletes it when the
        trash cannot take it. The Default preset and the root are never removed. True only when
        the item is gone. */
    bool removeItem (const juce::File& item) const;

    /** Creates the first free new folder in base (inside the root); an empty file on failure. */
    juce::File createNewFolder (const juce::File& base) const;

    /** What tells this file or folder from one that later took its name: device, inode and
        creation time (the inode alone is often reused at once). Empty when it does not exist. */
    static juce::String getIdentity (const juce::File& item);

private:
    juce::File resolvedRoot() const;

    const juce::File presetsRoot;

    JUCE_DECLARE_NON_COPYABLE (PresetOperations)
};
