#include "PresetOperations.h"

#include "engine/Identifiers.h"
#include "engine/platform/ChildPath.h"
#include "engine/platform/Trash.h"
#include "engine/state/SafeFileWriter.h"
#include "engine/state/StateBlob.h"
#include "presets/PresetNames.h"
#include "presets/PresetPaths.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <limits>

#if JUCE_LINUX || JUCE_BSD
 #include <cerrno>
 #include <fcntl.h>
 #include <sys/stat.h>
#endif

juce::String sanitisePresetName (const juce::String& typedName)
{
    // A line break in a name would split the favourites list, one path a line.
    const auto typed = PresetNames::withoutControlCharacters (typedName);
    const auto clean = juce::File::createLegalFileName (typed.trim()).trimCharactersAtEnd (". ");
    return clean.startsWithChar ('.') ? juce::String() : clean;
}

bool isDefaultPreset (const juce::File& file)
{
    return file.existsAsFile() && file.getFileNameWithoutExtension().equalsIgnoreCase ("Default");
}

namespace
{
/** No path the system can open is longer: anything longer is refused before any work on it. */
bool isTooLong (const juce::String& path)
{
    return path.getNumBytesAsUTF8() >= (size_t) PATH_MAX;
}

/** True when path is folder or lies below it: one comparison of the two texts. */
bool isSameOrBelow (const juce::String& path, const juce::String& folder)
{
    if (folder.isEmpty() || ! path.startsWith (folder))
        return false;

    return path.length() == folder.length() || folder.endsWithChar ('/') || path[folder.length()] == '/';
}

/** The path with every link resolved: the deepest existing ancestor through realpath, the
    missing rest appended as it is. Empty when even that cannot be resolved. */
juce::File resolveLinks (const juce::File& item)
{
    const auto path = item.getFullPathName();

    if (path.isEmpty() || isTooLong (path))
        return {};

    // Up from the end, one separator at a time: only the text's length is ever copied again.
    int existingEnd = path.length();

    while (existingEnd > 0 && ! juce::File (path.substring (0, existingEnd)).exists())
        existingEnd = path.substring (0, existingEnd).lastIndexOfChar ('/');

    const auto existing = existingEnd > 0 ? path.substring (0, existingEnd) : juce::String ("/");
    char resolved[PATH_MAX];

    if (::realpath (existing.toRawUTF8(), resolved) == nullptr)
        return {};

    const auto base = juce::String (juce::CharPointer_UTF8 (resolved));
    const auto tail = existingEnd > 0 ? path.substring (existingEnd) : path;
    return juce::File (base == "/" && tail.startsWithChar ('/') ? tail : base + tail);
}

bool existsOrIsLink (const juce::File& f)
{
    return f.exists() || f.isSymbolicLink();
}

/** Renames within one folder without ever replacing another entry. */
bool renameWithoutReplacing (const juce::File& from, const juce::File& to)
{
   #if JUCE_LINUX || JUCE_BSD
    if (existsOrIsLink (to))
    {
        // On a file system that ignores letter case a case-only rename finds itself.
        if (to.getFileIdentifier() != from.getFileIdentifier() || from.getFileIdentifier() == 0)
            return false;

        return std::rename (from.getFullPathName().toRawUTF8(), to.getFullPathName().toRawUTF8()) == 0;
    }

    if (::renameat2 (AT_FDCWD, from.getFullPathName().toRawUTF8(), AT_FDCWD, to.getFullPathName().toRawUTF8(),
                     RENAME_NOREPLACE) == 0)
        return true;

    if (errno != EINVAL && errno != ENOSYS)
        return false;

    return ! existsOrIsLink (to) && std::rename (from.getFullPathName().toRawUTF8(), to.getFullPathName().toRawUTF8()) == 0;
   #else
    return ! existsOrIsLink (to) && from.moveFileTo (to);
   #endif
}
/** Deletes a folder the trash would not take without ever leaving it emptied in place: it is
    moved aside in its own parent first (when even that fails nothing is deleted), deleted
    there, and whatever could not be deleted goes back under the folder's name. */
bool deleteFolderWholeOrNotAtAll (const juce::File& folder)
{
    const auto parent = folder.getParentDirectory();
    juce::Random random;
    juce::File aside;

    for (int attempt = 0; attempt < 16 && aside == juce::File(); ++attempt)
    {
        const auto candidate = childPath (parent, "." + juce::String::toHexString (random.nextInt()).paddedLeft ('0', 8) + ".deleting");

        if (existsOrIsLink (candidate))
            continue;

        if (! renameWithoutReplacing (folder, candidate))
            return false;

        aside = candidate;
    }

    if (aside == juce::File())
        return false;

    aside.deleteRecursively (false);

    if (! existsOrIsLink (aside))
        return true;

    // Should the name have been taken meanwhile, what is left stays whole beside it.
    renameWithoutReplacing (aside, folder);
    return false;
}
} // namespace

PresetOperations::PresetOperations (juce::File presetsRootFolder)
    : presetsRoot (std::move (presetsRootFolder))
{
}

juce::File PresetOperations::resolvedRoot() const
{
    return resolveLinks (presetsRoot);
}

bool PresetOperations::isInsideRoot (const juce::File& item) const
{
    if (presetsRoot == juce::File() || item == juce::File() || isTooLong (item.getFullPathName()))
        return false;

    // The lexical check first: "..", once JUCE has removed it, may still name a place outside.
    if (! isSameOrBelow (item.getFullPathName(), presetsRoot.getFullPathName()))
        return false;

    const auto root = resolvedRoot(), resolved = resolveLinks (item);
    return root != juce::File() && resolved != juce::File()
        && isSameOrBelow (resolved.getFullPathName(), root.getFullPathName());
}

juce::File PresetOperations::resolveStoredName (const juce::String& storedName) const
{
    // The entry comes from host sessions and preset files: a name no file system could hold
    // is refused before any work on it.
    if (presetsRoot == juce::File() || storedName.isEmpty() || isTooLong (storedName))
        return {};

    const auto relative = storedName.replaceCharacter ('\\', '/');

    // Absolute paths, drive letters and network paths never name a preset below the root. A
    // leading "~" is part of a name here, not a home folder.
    if (relative.startsWithChar ('/') || (relative.length() >= 2 && relative[1] == ':'))
        return {};

    juce::StringArray parts;
    parts.addTokens (relative, "/", {});
    parts.removeEmptyStrings (false);
    parts.removeString (".");

    if (parts.isEmpty() || parts.contains (".."))
        return {};

    const auto file = juce::File (presetsRoot.getFullPathName() + "/" + parts.joinIntoString ("/") + PresetExtension);
    return isInsideRoot (file) && file != presetsRoot ? file : juce::File();
}

juce::String PresetOperations::storedNameFor (const juce::File& preset) const
{
    auto relative = preset.getRelativePathFrom (presetsRoot).replaceCharacter ('/', '\\');
    return relative.dropLastCharacters (PresetExtension.length());
}

juce::File PresetOperations::findNameClash (const juce::File& folder, const juce::String& fileName, const juce::File& except)
{
    if (! folder.isDirectory())
        return {};

    const auto key = PresetNames::comparisonKey (fileName);

    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*",
                                                            juce::File::findFilesAndDirectories,
                                                            juce::File::FollowSymlinks::no))
    {
        const auto& file = entry.getFile();

        if (file != except && PresetNames::comparisonKey (file.getFileName()) == key)
            return file;
    }

    // A file system that ignores letter case finds `except` itself under the new spelling.
    const auto exact = childPath (folder, fileName);
    const bool isExcept = except != juce::File() && exact.getFileIdentifier() != 0
                       && exact.getFileIdentifier() == except.getFileIdentifier();
    return exact != except && ! isExcept && existsOrIsLink (exact) ? exact : juce::File();
}

bool PresetOperations::isFolderNameFree (const juce::File& parent, const juce::String& name,
                                         const juce::File& presetsRootFolder, const juce::File& except)
{
    if (findNameClash (parent, name, except) != juce::File())
        return false;

    // The Favorites node is found by this name in the root: a folder there must not take it.
    const bool inRoot = parent.getFullPathName().equalsIgnoreCase (presetsRootFolder.getFullPathName())
                     || (presetsRootFolder != juce::File()
                         && PresetPaths::resolveLinks (parent) == PresetPaths::resolveLinks (presetsRootFolder));
    return ! (inRoot && PresetNames::isFavouritesName (name));
}

juce::File PresetOperations::saveAsTarget (const juce::File& folder, const juce::String& clean) const
{
    if (clean.isEmpty() || ! folder.isDirectory())
        return {};

    const auto target = withExtension (childPath (folder, clean), PresetExtension);

    if (findNameClash (folder, target.getFileName()) == juce::File())
        return target;

    // The search starts from the whole name: "a.b" beside an existing "a" becomes "a.b".
    if (const auto whole = childPath (folder, clean + PresetExtension);
        findNameClash (folder, whole.getFileName()) == juce::File())
        return whole;

    // The numbering of juce::File::getNonexistentChildFile, with clashes that ignore letter case.
    auto prefix = clean;
    int number = 1;

    if (prefix.endsWithChar (')'))
    {
        const auto open = prefix.lastIndexOfChar ('('), close = prefix.lastIndexOfChar (')');

        if (open > 0 && close > open && prefix.substring (open + 1, close).containsOnly ("0123456789"))
        {
            number = prefix.substring (open + 1, close).getIntValue();
            prefix = prefix.substring (0, open);
        }
    }

    for (int attempts = 0; attempts < 100000; ++attempts)
    {
        const auto candidate = childPath (folder, prefix + "(" + juce::String (++number) + ")" + PresetExtension);

        if (findNameClash (folder, candidate.getFileName()) == juce::File())
            return candidate;
    }

    return {};
}

juce::File PresetOperations::newFolderTarget (const juce::File& base)
{
    auto candidate = childPath (base, "New Folder");

    for (int n = 2; existsOrIsLink (candidate) || findNameClash (base, candidate.getFileName()) != juce::File(); ++n)
        candidate = childPath (base, "New Folder (" + juce::String (n) + ")");

    return candidate;
}

bool PresetOperations::writePreset (const juce::File& target, const juce::MemoryBlock& blob) const
{
    if (! isInsideRoot (target) || target == presetsRoot || target.isDirectory())
        return false;

    return replaceFileSafely (target, blob);
}

bool PresetOperations::readPreset (const juce::File& preset, juce::MemoryBlock& blob) const
{
    blob.reset();

    if (! isInsideRoot (preset) || ! preset.existsAsFile()
        || preset.getSize() > (juce::int64) std::numeric_limits<int>::max())
        return false;

    if (! preset.loadFileAsData (blob) || blob.isEmpty())
        return false;

    // The processor's own test: a blob it would ignore must not count as loaded.
    const auto xml = StateBlob::read (blob);

    if (xml == nullptr || ! StateBlob::hasStateRoot (*xml))
    {
        blob.reset();
        return false;
    }

    return true;
}

PresetOperations::RenameResult PresetOperations::renamePreset (const juce::File& preset, const juce::String& newName,
                                                               juce::File& renamed) const
{
    renamed = juce::File();

    if (! preset.existsAsFile() || isDefaultPreset (preset) || ! isInsideRoot (preset))
        return RenameResult::unchanged;

    const auto clean = sanitisePresetName (newName);

    if (clean.isEmpty())
        return RenameResult::unchanged;

    const auto folder = preset.getParentDirectory();
    const auto target = withExtension (childPath (folder, clean), PresetExtension);

    if (target.getFullPathName() == preset.getFullPathName())
        return RenameResult::unchanged;

    if (findNameClash (folder, target.getFileName(), preset) != juce::File())
        return RenameResult::nameTaken;

    if (! isInsideRoot (target) || ! renameWithoutReplacing (preset, target))
        return RenameResult::failed;

    renamed = target;
    return RenameResult::renamed;
}

PresetOperations::RenameResult PresetOperations::renameFolder (const juce::File& folder, const juce::String& newName,
                                                               juce::File& renamed) const
{
    renamed = juce::File();

    if (! folder.isDirectory() || folder.getFullPathName().equalsIgnoreCase (presetsRoot.getFullPathName())
        || ! isInsideRoot (folder) || resolveLinks (folder) == resolvedRoot())
        return RenameResult::unchanged;

    const auto clean = sanitisePresetName (newName);

    if (clean.isEmpty())
        return RenameResult::unchanged;

    const auto target = childPath (folder.getParentDirectory(), clean);

    if (target.getFullPathName() == folder.getFullPathName())
        return RenameResult::unchanged;

    if (! isFolderNameFree (folder.getParentDirectory(), target.getFileName(), presetsRoot, folder))
        return RenameResult::nameTaken;

    if (! isInsideRoot (target) || ! renameWithoutReplacing (folder, target))
        return RenameResult::failed;

    renamed = target;
    return RenameResult::renamed;
}

bool PresetOperations::removeItem (const juce::File& item) const
{
    if (! existsOrIsLink (item) || isDefaultPreset (item) || ! isInsideRoot (item)
        || item.getFullPathName().equalsIgnoreCase (presetsRoot.getFullPathName())
        || (item.isDirectory() && resolveLinks (item) == resolvedRoot()))
        return false;

    if (moveToTrash (item))
        return true;

    if (item.isDirectory() && ! item.isSymbolicLink())
        return deleteFolderWholeOrNotAtAll (item);

    item.deleteFile();
    return ! existsOrIsLink (item);
}

juce::String PresetOperations::getIdentity (const juce::File& item)
{
   #if JUCE_LINUX
    struct statx info {};

    if (::statx (AT_FDCWD, item.getFullPathName().toRawUTF8(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME | STATX_CTIME, &info) != 0)
        return {};

    const bool hasBirth = (info.stx_mask & STATX_BTIME) != 0;

    // Without a birth time a file's change time stands in (a folder's changes with its content).
    const auto& time = hasBirth ? info.stx_btime : info.stx_ctime;
    const bool useTime = hasBirth || ! S_ISDIR (info.stx_mode);

    return juce::String ((juce::int64) info.stx_dev_major) + ":" + juce::String ((juce::int64) info.stx_dev_minor) + ":"
         + juce::String ((juce::int64) info.stx_ino)
         + (useTime ? ":" + juce::String ((juce::int64) time.tv_sec) + "." + juce::String ((juce::int64) time.tv_nsec) : juce::String());
   #else
    if (! item.exists())
        return {};

    return juce::String ((juce::int64) item.getFileIdentifier()) + ":" + juce::String (item.getCreationTime().toMilliseconds());
   #endif
}

juce::File PresetOperations::createNewFolder (const juce::File& base) const
{
    if (! isInsideRoot (base))
        return {};

    if (! base.isDirectory() && ! base.createDirectory().wasOk())
        return {};

    const auto candidate = newFolderTarget (base);

    if (! candidate.createDirectory().wasOk() || ! candidate.isDirectory())
        return {};

    return candidate;
}
