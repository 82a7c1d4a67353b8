#pragma once

#include <juce_data_structures/juce_data_structures.h>

/** The browser's settings file: XML, saved 200 ms after the last change and when destroyed,
    under the user's settings folder as "Kestrine Tavrel/R958 Zerafine_Presets.settings".

    Several browsers in one process each own one; a value set through setSharedValue reaches
    every live one for the same file, so whichever saves last still writes every change. */
class PresetBrowserSettings : public juce::PropertiesFile
{
public:
    /** The settings file at its usual place. */
    PresetBrowserSettings();
    /** The settings file at another place (tests). */
    explicit PresetBrowserSettings (const juce::File& file);
    ~PresetBrowserSettings() override;

    /** The options: application name, suffix, folder, 200 ms delay, XML, no process lock. */
    static juce::PropertiesFile::Options getOptions();
    /** getUserSettingsFolder() + "Kestrine Tavrel/R958 Zerafine_Presets.settings"; empty when unknown. */
    static juce::File getDefaultSettingsFile();

    /** The stored value as it is now: read again from disk unless a browser of this process
        holds a change not yet written (that change is newer than the disk). */
    juce::String readFreshValue (const juce::StringRef key);

    /** Sets the value here (saved after the delay) and in every other live settings object of the same file. */
    void setSharedValue (const juce::StringRef key, const juce::String& value);

    /** Reads the file again, through the same check as at construction. */
    bool reload();

    /** Moves a settings file whose text JUCE's parser must not see (XmlTextCheck) aside, to
        its name + ".unreadable" (or ".unreadable2", ...), so that it reads as empty and is
        never written over. Returns the file, or an empty file when an unsafe one could not be
        moved (its folder is not writable, so nothing could be saved there anyway). */
    static juce::File setAsideUnsafeFile (const juce::File& file);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetBrowserSettings)
};
