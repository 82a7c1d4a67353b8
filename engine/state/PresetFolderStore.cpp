/*
 * Keeps presets as files under one root folder and uses the Default file directly in that root as
 * the store for global preferences too. Reading or writing a preference finds that file on disk
 * anew, parses it whole, checks its root and searches the children for one whose tag matches the
 * type and whose first attribute is the key. A write changes the parsed XML and then replaces the
 * whole file. When there is no Default, loadDefaultPreset has ensureDefaultPreset make one from
 * the live state before the file's bytes go to the processor.
 */
#include "PresetFolderStore.h"

#include "../Identifiers.h"
#include "DocumentsFolder.h"
#include "SafeFileWriter.h"
#include "StateBlob.h"

#include <limits>
#include <utility>

namespace
{
// getGlobalPreference returns this text when a preference could not be read, so its callers have
// to tell it from a stored value.
const juce::String invalidTree ("InvalidTree");

juce::File resolvePresetsRoot()
{
    const auto documents = getCommonDocumentsFolder();

    // An empty result has to stay empty: with an empty root findPresetFiles finds nothing and
    // ensureDefaultPreset writes no file.
    if (documents == juce::File())
        return {};

    return documents.getChildFile (MakerFolderName + ProductFolderName + "/Presets");
}

juce::String defaultPresetFileName()
{
    return "Default" + PresetExtension;
}

std::unique_ptr<juce::XmlElement> readPresetXml (const juce::File& file)
{
    juce::MemoryBlock content;

    // A missing, unreadable or empty file gives null, and so does the empty juce::File that
    // findDefaultPreset returns when there is no Default.
    if (! file.loadFileAsData (content) || content.isEmpty())
        return {};

    return StateBlob::read (content);
}

bool hasChildOfType (const juce::XmlElement& root, const juce::String& type)
{
    for (auto* child : root.getChildIterator())
        if (child->getTagName().equalsIgnoreCase (type))
            return true;

    return false;
}

// Compares by position, not by name: the first attribute counts as the id whatever it is called.
bool firstAttributeIs (const juce::XmlElement& element, const juce::String& key)
{
    return element.getNumAttributes() > 0 && element.getAttributeValue (0) == key;
}

/** Gives "value" to every child of the type whose id is the key; true when one matched. */
bool setMatchingValues (juce::XmlElement& root, const juce::String& key, const juce::String& type,
                        const juce::String& value)
{
    bool matched = false;

    for (auto* child : root.getChildIterator())
    {
        if (child->getTagName().equalsIgnoreCase (type) && firstAttributeIs (*child, key))
        {
            child->setAttribute ("value", value);
            matched = true;
        }
    }

    return matched;
}

void appendEntry (juce::XmlElement& root, const juce::String& key, const juce::String& type,
                  const juce::String& value)
{
    // The id has to be set before the value, since firstAttributeIs looks at attribute 0 only; the
    // other way round the entry would not be found again.
    auto* entry = root.createNewChildElement (type);
    entry->setAttribute ("id", key);
    entry->setAttribute ("value", value);
}
} // namespace

PresetFolderStore::PresetFolderStore()
    : presetsRoot (resolvePresetsRoot())
{
}

bool PresetFolderStore::isPresetFileName (const juce::String& fileName)
{
    // Strictly longer, so a file named with nothing but the extension is not a preset.
    return fileName.length() > PresetExtension.length() && fileName.endsWithIgnoreCase (PresetExtension);
}

bool PresetFolderStore::isDefaultPresetName (const juce::String& fileName)
{
    return fileName.equalsIgnoreCase (defaultPresetFileName());
}

juce::File PresetFolderStore::pickDefaultPreset (const juce::Array<juce::File>& files)
{
    juce::File best;

    for (auto& file : files)
    {
        const auto name = file.getFileName();

        if (! isDefaultPresetName (name))
            continue;

        // The exact spelling wins at once, wherever it stands in the list. Without it the lowest
        // path is taken: in one folder "DEFAULT" comes before "default", because capitals sort
        // first.
        if (name == defaultPresetFileName())
            return file;

        // Spellings that differ only in letter case: the same choice whatever order the
        // file system lists them in.
        if (best == juce::File() || file.getFullPathName().compare (best.getFullPathName()) < 0)
            best = file;
    }

    return best;
}

juce::Array<juce::File> PresetFolderStore::findPresetFiles (bool recursive) const
{
    juce::Array<juce::File> found;

    if (presetsRoot == juce::File() || ! presetsRoot.isDirectory())
        return found;

    // Linked folders are not entered: they may lead out of the tree or back into it.
    for (const auto& entry : juce::RangedDirectoryIterator (presetsRoot, recursive, "*", juce::File::findFiles,
                                                            juce::File::FollowSymlinks::no))
        if (isPresetFileName (entry.getFile().getFileName()))
            found.add (entry.getFile());

    return found;
}

juce::Array<juce::File> PresetFolderStore::listPresetFiles() const
{
    // Listing has a side effect: preset files whose name begins with a dot are deleted at any
    // depth below the root. The second scan then returns what is left on disk.
    for (auto& file : findPresetFiles (true))
        if (file.getFileName().startsWithChar ('.'))
            file.deleteFile();

    return findPresetFiles (true);
}

juce::Array<juce::File> PresetFolderStore::listRootPresetFiles() const
{
    return findPresetFiles (false);
}

juce::File PresetFolderStore::findDefaultPreset() const
{
    return pickDefaultPreset (listRootPresetFiles());
}

juce::Array<juce::File> PresetFolderStore::ensureDefaultPreset (juce::Array<juce::File> rootPresetFiles)
{
    if (pickDefaultPreset (rootPresetFiles) != juce::File() || treeState == nullptr)
        return rootPresetFiles;

    // One that the caller's list missed is still the Default: never write a second spelling
    // or over a file that could not be read.
    if (const auto onDisk = findDefaultPreset(); onDisk != juce::File())
    {
        rootPresetFiles.add (onDisk);
        return rootPresetFiles;
    }

    juce::ValueTree state;

    withStateLock ([this, &state]
    {
        for (const auto& [key, value] : { std::pair<juce::String, juce::var> { StateKeys::presetName, "Default" },
                                          std::pair<juce::String, juce::var> { StateKeys::windowHeight, 689.0 } })
        {
            juce::ValueTree entry (StateKeys::extraType);
            entry.setProperty ("id", key, undoManager);
            entry.setProperty ("value", value, undoManager);
            treeState->state.appendChild (entry, undoManager);
        }

        // Copied in the same locked call that adds the two entries, so the copy holds both; the
        // XML and file work then run outside it.
        state = treeState->copyState();
    });

    if (presetsRoot == juce::File())
        return rootPresetFiles;

    // The folders are made here; the file only by a complete write, so a failure leaves
    // no empty "Default" behind.
    const auto target = presetsRoot.getChildFile (defaultPresetFileName());
    const auto xml = state.createXml();

    // The checks run left to right: the folder is made only once there is XML, and the target
    // joins the list only after a successful write.
    if (xml != nullptr && presetsRoot.createDirectory().wasOk() && ! target.exists()
        && replaceFileSafely (target, StateBlob::make (*xml)))
        rootPresetFiles.add (target);

    return rootPresetFiles;
}

void PresetFolderStore::loadDefaultPreset (juce::AudioProcessor& processor)
{
    const auto files = ensureDefaultPreset (listRootPresetFiles());
    const auto defaultPreset = pickDefaultPreset (files);

    if (defaultPreset == juce::File())
        return;

    juce::MemoryBlock content;

    // setStateInformation takes the size as an int, so a file above 2147483647 bytes, which the
    // cast could not represent, is not loaded.
    if (defaultPreset.loadFileAsData (content) && ! content.isEmpty()
        && content.getSize() <= (size_t) std::numeric_limits<int>::max())
        processor.setStateInformation (content.getData(), (int) content.getSize());
}

juce::var PresetFolderStore::getGlobalPreference (const juce::String& key, const juce::String& type) const
{
    const auto xml = readPresetXml (findDefaultPreset());

    if (xml == nullptr || ! StateBlob::hasStateRoot (*xml))
        return invalidTree;

    for (auto* child : xml->getChildIterator())
        if (child->getTagName().equalsIgnoreCase (type) && firstAttributeIs (*child, key))
            // The second attribute is the "value" in every file this program writes; in a file
            // edited elsewhere read the "value" that setGlobalPreference writes, so a write is never lost.
            return child->hasAttribute ("value") ? child->getStringAttribute ("value") : child->getAttributeValue (1);

    return invalidTree;
}

void PresetFolderStore::setGlobalPreference (const juce::var& value, const juce::String& key, const juce::String& type)
{
    const auto defaultPreset = findDefaultPreset();
    const auto xml = readPresetXml (defaultPreset);

    if (xml == nullptr || ! StateBlob::hasStateRoot (*xml))
        return;

    const auto text = value.toString();

    // Duplicate entries all get the new value, so getGlobalPreference, which stops at the first
    // match, reads it whichever entry comes first.
    if (! setMatchingValues (*xml, key, type, text))
        appendEntry (*xml, key, type, text);

    replaceFileSafely (defaultPreset, StateBlob::make (*xml));
}

void PresetFolderStore::setGlobalPreferenceValue (const juce::var& value, const juce::String& key, const juce::String& type)
{
    const auto text = value.toString();

    for (auto& file : listPresetFiles())
    {
        const auto xml = readPresetXml (file);

        // Presets without a single child of this type are passed over and stay as they are on
        // disk.
        if (xml == nullptr || ! StateBlob::hasStateRoot (*xml) || ! hasChildOfType (*xml, type))
            continue;

        bool anyHasKey = false;

        // A child with any tag counts here, not just one of the given type; text nodes are left
        // out because they are not entries.
        for (auto* child : xml->getChildIterator())
            anyHasKey = anyHasKey || (! child->isTextElement() && firstAttributeIs (*child, key));

        if (! anyHasKey)
            appendEntry (*xml, key, type, text);

        setMatchingValues (*xml, key, type, text);
        replaceFileSafely (file, StateBlob::make (*xml));
    }
}
