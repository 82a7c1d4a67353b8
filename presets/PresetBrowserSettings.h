#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <functional>

/** The browser's settings file: XML, saved 200 ms after the last change and when destroyed,
    under the user's settings folder as "Kestrine Tavrel/R958 Zerafine_Presets.settings".

    Several browsers in one process each own one; a value set through setSharedValue reaches
    every live one for the same file, so whichever saves last still writes every change. A
    write first reads the file again and merges the favourites with what another host stored
    meanwhile, and a file that cannot be read is kept beside the new one (getUnreadableCopy)
    before it is replaced. Message thread only. */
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
    /** Where an unreadable settings file is kept: its name + ".unreadable" (then "2", "3"...). */
    static juce::File getUnreadableCopy (const juce::File& settingsFile, int number = 1);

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

    /** Writes when there are changes, merged as described above. These hide PropertiesFile's
        own, which would write over the file blind. */
    bool saveIfNeeded();
    bool save();

    /** Called when the stored favourites changed through another settings object of this
        process, or came in from the file at a write. */
    std::function<void()> onFavouritesChangedElsewhere;

private:
    void timerCallback() override;
    /** Renames the file to the first free getUnreadableCopy name; false when that failed. */
    static bool moveAside (const juce::File& file);
    void forEachSibling (const std::function<void (PresetBrowserSettings&)>&);

    /** The stored favourites that the changes held here and in the siblings start from. */
    juce::String baseFavourites;
    /** Keeping an unreadable file failed: no more tries until the next change. */
    bool writesHeld = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetBrowserSettings)
};
