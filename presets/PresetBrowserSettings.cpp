#include "presets/PresetBrowserSettings.h"

#include "engine/Identifiers.h"
#include "engine/platform/SettingsFolder.h"
#include "engine/state/XmlTextCheck.h"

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
    options.processLock = nullptr;
    return options;
}

juce::File PresetBrowserSettings::getDefaultSettingsFile()
{
    // JUCE's Linux default is a visible folder in the home folder; settings belong under XDG.
    const auto folder = getUserSettingsFolder();

    if (folder == juce::File())
        return {};

    const auto options = getOptions();
    return folder.getChildFile (options.folderName).getChildFile (options.applicationName + "." + options.filenameSuffix);
}

PresetBrowserSettings::PresetBrowserSettings() : PresetBrowserSettings (getDefaultSettingsFile()) {}

PresetBrowserSettings::PresetBrowserSettings (const juce::File& f)
    : juce::PropertiesFile (setAsideUnsafeFile (f), getOptions())
{
    liveSettings().add (this);
}

PresetBrowserSettings::~PresetBrowserSettings()
{
    liveSettings().removeFirstMatchingValue (this);
}

juce::File PresetBrowserSettings::setAsideUnsafeFile (const juce::File& file)
{
    // A binary settings file is never parsed as XML, but this browser writes none: refused too.
    if (file == juce::File() || ! file.existsAsFile() || XmlTextCheck::isSafeToParse (file))
        return file;

    for (int n = 1; n < 100; ++n)
    {
        const auto aside = file.getSiblingFile (file.getFileName() + ".unreadable" + (n > 1 ? juce::String (n) : juce::String()));

        if (::renameat2 (AT_FDCWD, file.getFullPathName().toRawUTF8(), AT_FDCWD, aside.getFullPathName().toRawUTF8(),
                         RENAME_NOREPLACE) == 0)
            return file;

        if (errno != EEXIST)
            break;
    }

    return {};
}

bool PresetBrowserSettings::reload()
{
    if (setAsideUnsafeFile (getFile()) == juce::File() && getFile() != juce::File())
        return false;

    return juce::PropertiesFile::reload();
}

juce::String PresetBrowserSettings::readFreshValue (const juce::StringRef key)
{
    auto pendingInProcess = false;

    for (auto* other : liveSettings())
        if (other->getFile() == getFile() && other->needsToBeSaved())
            pendingInProcess = true;

    // Another host may have written since: the disk is the newest unless we hold a change.
    if (! pendingInProcess && getFile() != juce::File())
        reload();

    return getValue (key);
}

void PresetBrowserSettings::setSharedValue (const juce::StringRef key, const juce::String& value)
{
    setValue (key, value);

    for (auto* other : liveSettings())
        if (other != this && other->getFile() == getFile())
            other->getAllProperties().set (key, value);
}
