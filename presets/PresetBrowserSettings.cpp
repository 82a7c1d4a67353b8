#include "presets/PresetBrowserSettings.h"

#include "engine/Identifiers.h"
#include "engine/platform/SettingsFolder.h"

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
    : juce::PropertiesFile (f, getOptions())
{
    liveSettings().add (this);
}

PresetBrowserSettings::~PresetBrowserSettings()
{
    liveSettings().removeFirstMatchingValue (this);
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
