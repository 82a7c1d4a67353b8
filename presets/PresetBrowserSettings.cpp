/*
 * Keeps the preset browser's settings in one XML file that several objects in a process, and other
 * hosts, may share. The constructor and reload() send the file through setAsideUnsafeFile() before
 * JUCE parses it. A change made with setSharedValue() is copied to the siblings, but only the
 * object that received it becomes due for saving. The timer or the destructor then reaches save(),
 * which merges with the disk and hands the result back to the siblings. The list of live objects
 * has no lock, so all of this stays on the message thread.
 */
#include "presets/PresetBrowserSettings.h"

#include "engine/Identifiers.h"
#include "engine/platform/SettingsFolder.h"
#include "engine/state/XmlTextCheck.h"
#include "presets/Favourites.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

namespace
{
/** The live settings objects of this process; message thread only. */
juce::Array<PresetBrowserSettings*>& liveSettings()
{
    static juce::Array<PresetBrowserSettings*> all;
    return all;
}
}

juce::PropertiesFile::Options PresetBrowserSettings::getOptions()
{
    juce::PropertiesFile::Options options;
    options.applicationName = ProductFolderName + "_Presets";
    options.filenameSuffix = "settings";
    options.folderName = "Kestrine Tavrel";
    options.osxLibrarySubFolder = "Application Support";
    options.commonToAllUsers = false;
    options.ignoreCaseOfKeyNames = false;
    options.doNotSave = false;
    options.millisecondsBeforeSaving = 200;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    // With no lock between processes, a write from another host is taken in by the fresh read and
    // merge in save().
    options.processLock = nullptr;
    return options;
}

juce::File PresetBrowserSettings::getDefaultSettingsFile()
{
    // JUCE's Linux default is a visible folder in the home folder; settings belong under XDG.
    const auto folder = getUserSettingsFolder();

    // An unknown settings folder gives an empty file: the values then live in memory only, and
    // save() returns false.
    if (folder == juce::File())
        return {};

    const auto options = getOptions();
    return folder.getChildFile (options.folderName).getChildFile (options.applicationName + "." + options.filenameSuffix);
}

juce::File PresetBrowserSettings::getUnreadableCopy (const juce::File& settingsFile, int number)
{
    // Number 1 adds no digit: "x.settings" becomes "x.settings.unreadable", and number 2 gives
    // "x.settings.unreadable2".
    return settingsFile.getSiblingFile (settingsFile.getFileName() + ".unreadable"
                                        + (number > 1 ? juce::String (number) : juce::String()));
}

PresetBrowserSettings::PresetBrowserSettings() : PresetBrowserSettings (getDefaultSettingsFile()) {}

// The check sits in the base initialiser because JUCE's constructor already loads the file. If the
// check returns an empty file, this object starts without stored values and cannot write.
PresetBrowserSettings::PresetBrowserSettings (const juce::File& f)
    : juce::PropertiesFile (setAsideUnsafeFile (f), getOptions())
{
    baseFavourites = getValue (Favourites::settingsKey);
    liveSettings().add (this);
}

PresetBrowserSettings::~PresetBrowserSettings()
{
    // JUCE's own destructor would write whatever is left, without the merge or the copy.
    if (! saveIfNeeded())
        setNeedsToBeSaved (false);

    liveSettings().removeFirstMatchingValue (this);
}

bool PresetBrowserSettings::moveAside (const juce::File& file)
{
    for (int n = 1; n < 100; ++n)
    {
        const auto aside = getUnreadableCopy (file, n);

        // The kernel tests the name and renames in one step, so an earlier copy is not replaced
        // even if another process takes the name at the same moment.
        if (::renameat2 (AT_FDCWD, file.getFullPathName().toRawUTF8(), AT_FDCWD, aside.getFullPathName().toRawUTF8(),
                         RENAME_NOREPLACE) == 0)
            return true;

        // Only a taken name is worth the next number; an error such as a read-only folder would
        // stop the other names too.
        if (errno != EEXIST)
            break;
    }

    return false;
}

juce::File PresetBrowserSettings::setAsideUnsafeFile (const juce::File& file)
{
    // A binary settings file is never parsed as XML, but this browser writes none: refused too.
    if (file == juce::File() || ! file.existsAsFile() || XmlTextCheck::isSafeToParse (file))
        return file;

    return moveAside (file) ? file : juce::File();
}

bool PresetBrowserSettings::reload()
{
    // An empty result for a real path means the move failed, so the file must not reach the
    // parser. An object without a path also gets an empty result, hence the second test.
    if (setAsideUnsafeFile (getFile()) == juce::File() && getFile() != juce::File())
        return false;

    return juce::PropertiesFile::reload();
}

void PresetBrowserSettings::forEachSibling (const std::function<void (PresetBrowserSettings&)>& action)
{
    for (auto* other : liveSettings())
        if (other != this && other->getFile() == getFile())
            action (*other);
}
juce::String PresetBrowserSettings::readFreshValue (const juce::StringRef key)
{
    // A sibling's unsaved change counts as well as our own, since reading the disk now would bring
    // back the older value.
    auto pendingInProcess = needsToBeSaved();
    forEachSibling ([&] (PresetBrowserSettings& other) { pendingInProcess = pendingInProcess || other.needsToBeSaved(); });

    // Another host may have written since: the disk is the newest unless we hold a change.
    if (! pendingInProcess && getFile() != juce::File() && reload())
    {
        const auto stored = getValue (Favourites::settingsKey);
        baseFavourites = stored;
        forEachSibling ([&] (PresetBrowserSettings& other) { other.baseFavourites = stored; });
    }

    return getValue (key);
}

void PresetBrowserSettings::setSharedValue (const juce::StringRef key, const juce::String& value)
{
    // A new change allows another attempt after a failed move had stopped the timed saves.
    writesHeld = false;
    setValue (key, value);

    forEachSibling ([&] (PresetBrowserSettings& other)
    {
        // Writing to the property array directly skips JUCE's change handling, so the sibling
        // neither becomes due for saving nor starts its own timer.
        other.getAllProperties().set (key, value);

        if (other.onFavouritesChangedElsewhere)
            other.onFavouritesChangedElsewhere();
    });
}

void PresetBrowserSettings::timerCallback()
{
    // After a failed move the timer keeps running, and this test stops a new attempt every 200 ms.
    // The destructor calls saveIfNeeded() itself and so still tries once more.
    if (! writesHeld)
        saveIfNeeded();
}

bool PresetBrowserSettings::saveIfNeeded()
{
    return ! needsToBeSaved() || save();
}

bool PresetBrowserSettings::save()
{
    const auto settingsPath = getFile();

    // JUCE's save() stops the timer and returns false for both cases, so there is nothing to
    // merge.
    if (settingsPath == juce::File() || settingsPath.isDirectory())
        return juce::PropertiesFile::save();

    const auto key = juce::String (Favourites::settingsKey);
    const auto ours = getValue (key);
    // Stays equal to ours when there is no file yet, or when the file had no readable content to
    // merge.
    auto merged = ours;

    // The file as it is now, read by a reader that never writes.
    if (settingsPath.existsAsFile())
    {
        auto readOptions = getOptions();
        readOptions.doNotSave = true;
        // A negative delay turns automatic saving off, while 0 would mean saving at once on each
        // change.
        readOptions.millisecondsBeforeSaving = -1;
        // A refused file gets no reader at all and takes the same path below as one that JUCE
        // could not load.
        const bool safe = XmlTextCheck::isSafeToParse (settingsPath);
        const std::unique_ptr<juce::PropertiesFile> stored (safe ? new juce::PropertiesFile (settingsPath, readOptions) : nullptr);

        if (stored != nullptr && stored->isValidFile())
        {
            const auto& storedValues = stored->getAllProperties();

            // Only keys missing here are taken from the disk; a key present in both keeps the
            // value held here.
            for (int i = 0; i < storedValues.size(); ++i)
                if (! getAllProperties().containsKey (storedValues.getAllKeys()[i]))
                    getAllProperties().set (storedValues.getAllKeys()[i], storedValues.getAllValues()[i]);

            // The merge needs three lists: the one our changes started from, ours, and the one on
            // disk now.
            merged = Favourites::merge (Favourites::fromStoredText (baseFavourites), Favourites::fromStoredText (ours),
                                        Favourites::fromStoredText (stored->getValue (key)))
                         .toStoredText();
        }
        else if (settingsPath.getSize() > 0 && ! moveAside (settingsPath))
        {
            // Without a copy of what it held, the file is not written over.
            writesHeld = true;
            return false;
        }
    }

    // Set directly, because setValue() would count the merged text as a new change and start the
    // timer again.
    getAllProperties().set (key, merged);

    // On failure baseFavourites keeps its old value and the change stays pending, so a later
    // attempt merges from the same starting point.
    if (! juce::PropertiesFile::save())
        return false;

    writesHeld = false;
    baseFavourites = merged;

    if (merged != ours && onFavouritesChangedElsewhere)
        onFavouritesChangedElsewhere();

    // The siblings' changes are in this write; they now hold what the file holds.
    forEachSibling ([&] (PresetBrowserSettings& other)
    {
        // Taken before the overwrite, so that only a sibling whose favourites really differ is
        // told.
        const auto before = other.getValue (key);
        other.getAllProperties().set (key, merged);
        other.baseFavourites = merged;
        other.setNeedsToBeSaved (false);

        if (before != merged && other.onFavouritesChangedElsewhere)
            other.onFavouritesChangedElsewhere();
    });

    return true;
}
