#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** The presets folder tree under the documents folder, its "Default" preset and the global
    preferences stored in that preset.

    Everything runs on the message thread and does blocking file work. Nothing is cached: every
    call lists and reads the files again. When the documents folder cannot be named, presetsRoot
    is empty and the store touches no file. */
class PresetFolderStore
{
public:
    PresetFolderStore();

    /** Documents folder + maker folder + product folder + "Presets"; empty when unknown. */
    const juce::File presetsRoot;

    /** Set by the owner before the first loadDefaultPreset; the global preferences need none. */
    juce::AudioProcessorValueTreeState* treeState = nullptr;
    juce::UndoManager* undoManager = nullptr;
    /** Held while the live state is changed, so a host copying it elsewhere sees it whole. */
    juce::CriticalSection* stateLock = nullptr;

    /** Every preset file anywhere under the root, after deleting hidden leftovers of
        interrupted writes. Symbolic links to folders are not followed. */
    juce::Array<juce::File> listPresetFiles() const;

    /** The preset files directly in the root (not in sub-folders). */
    juce::Array<juce::File> listRootPresetFiles() const;

    /** Given the root's preset files, creates the "Default" preset from the live state when
        none of them is one, and returns the list with it added when it was written. */
    juce::Array<juce::File> ensureDefaultPreset (juce::Array<juce::File> rootPresetFiles);

    /** Makes sure the "Default" preset exists and restores it into the processor. */
    void loadDefaultPreset (juce::AudioProcessor& processor);

    /** The root's "Default" preset file, or an empty file when there is none. */
    juce::File findDefaultPreset() const;

    /** An entry of the "Default" preset as a string, or "InvalidTree". */
    juce::var getGlobalPreference (const juce::String& key, const juce::String& type) const;

    /** Sets (or appends) the entry in the "Default" preset; nothing when it is missing or unreadable. */
    void setGlobalPreference (const juce::var& value, const juce::String& key, const juce::String& type);

    /** Sets the entry in every preset file that already holds entries of that type. */
    void setGlobalPreferenceValue (const juce::var& value, const juce::String& key, const juce::String& type);

    /** True for a preset file's name (the extension in any letter case). */
    static bool isPresetFileName (const juce::String& fileName);

    /** True for the "Default" preset's name in any letter case. */
    static bool isDefaultPresetName (const juce::String& fileName);

    /** The "Default" preset among files: the exact spelling first, else the first by path. */
    static juce::File pickDefaultPreset (const juce::Array<juce::File>& files);

private:
    juce::Array<juce::File> findPresetFiles (bool recursive) const;

    template <typename Fn>
    void withStateLock (Fn&& fn)
    {
        if (stateLock != nullptr)
        {
            const juce::ScopedLock sl (*stateLock);
            fn();
        }
        else
        {
            fn();
        }
    }

    JUCE_DECLARE_NON_COPYABLE (PresetFolderStore)
};
