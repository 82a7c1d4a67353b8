#include "Trash.h"

#include "ChildPath.h"

#if JUCE_LINUX || JUCE_BSD
 #include <cerrno>
 #include <cstdio>
 #include <cstdlib>
 #include <fcntl.h>
 #include <sys/stat.h>
 #include <unistd.h>
#endif

juce::File getHomeTrashFolder()
{
    if (const char* dataHome = std::getenv ("XDG_DATA_HOME"))
    {
        // The base-directory rules say a relative value is to be ignored.
        const auto path = juce::String::fromUTF8 (dataHome);

        if (path.startsWithChar ('/'))
            return juce::File (path).getChildFile ("Trash");
    }

    if (const char* home = std::getenv ("HOME"))
        if (! juce::String (juce::CharPointer_UTF8 (home)).startsWithChar ('/'))
            return {};

    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);

    if (! home.getFullPathName().startsWithChar ('/'))
        return {};

    return home.getChildFile (".local/share/Trash");
}

#if JUCE_LINUX || JUCE_BSD
namespace
{
/** The path as the trash info's "Path" key wants it: every byte of its UTF-8 form outside
    the unreserved characters and "/" percent-encoded. */
juce::String escapeTrashInfoPath (const juce::String& path)
{
    juce::String escaped;

    for (auto* p = path.toRawUTF8(); *p != 0; ++p)
    {
        const auto c = (unsigned char) *p;

        if (juce::CharacterFunctions::isLetterOrDigit ((char) c) && c < 0x80)
            escaped << (char) c;
        else if (c == '/' || c == '-' || c == '_' || c == '.' || c == '~')
            escaped << (char) c;
        else
            escaped << '%' << juce::String::toHexString ((int) c).paddedLeft ('0', 2).toUpperCase();
    }

    return escaped;
}

bool makeFolder (const juce::File& folder)
{
    if (folder.isDirectory())
        return true;

    if (! folder.getParentDirectory().createDirectory().wasOk())
        return false;

    // The trash holds other people's deleted files: private to the user.
    return ::mkdir (folder.getFullPathName().toRawUTF8(), 0700) == 0 || folder.isDirectory();
}

enum class InfoResult { created, nameTaken, failed };

/** Claims a name in the trash by creating its info file, which must not exist yet. */
InfoResult createInfoFile (const juce::File& infoFile, const juce::String& content)
{
    const int fd = ::open (infoFile.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);

    if (fd < 0)
        return errno == EEXIST ? InfoResult::nameTaken : InfoResult::failed;

    const auto* bytes = content.toRawUTF8();
    const auto total = content.getNumBytesAsUTF8();
    size_t written = 0;

    while (written < total)
    {
        const auto n = ::write (fd, bytes + written, total - written);

        if (n < 0 && errno == EINTR)
            continue;

        if (n <= 0)
            break;

        written += (size_t) n;
    }

    const bool closed = ::close (fd) == 0;

    if (written != total || ! closed)
    {
        infoFile.deleteFile();
        return InfoResult::failed;
    }

    return InfoResult::created;
}

bool existsOrIsLink (const juce::File& f)
{
    return f.exists() || f.isSymbolicLink();
}

/** The item's name in the trash for the n-th attempt: "name", then "stem.2.ext", ... */
juce::String trashNameFor (const juce::File& item, int attempt)
{
    if (attempt == 1)
        return item.getFileName();

    const auto stem = item.isDirectory() ? item.getFileName() : item.getFileNameWithoutExtension();
    const auto extension = item.isDirectory() ? juce::String() : item.getFileExtension();
    return stem + "." + juce::String (attempt) + extension;
}

/** Across file systems rename cannot move: copy, then remove the original. */
bool moveByCopy (const juce::File& item, const juce::File& target)
{
    if (item.isSymbolicLink())
        return false;

    const bool isFolder = item.isDirectory();
    const bool copied = isFolder ? item.copyDirectoryTo (target) : item.copyFileTo (target);

    if (! copied)
    {
        if (isFolder) target.deleteRecursively (false); else target.deleteFile();
        return false;
    }

    if (isFolder ? item.deleteRecursively (false) : item.deleteFile())
        return true;

    // A file that could not be removed is still whole where it was: undo the copy. A folder
    // may be half removed by now: its complete copy stays restorable in the trash.
    if (! isFolder)
        target.deleteFile();

    return false;
}
} // namespace

bool moveToTrash (const juce::File& item)
{
    if (item == juce::File() || ! existsOrIsLink (item))
        return false;

    const auto trash = getHomeTrashFolder();

    if (trash == juce::File())
        return false;

    const auto filesFolder = trash.getChildFile ("files"), infoFolder = trash.getChildFile ("info");

    if (! makeFolder (trash) || ! makeFolder (filesFolder) || ! makeFolder (infoFolder))
        return false;

    // Never move the trash into itself.
    if (trash == item || trash.isAChildOf (item))
        return false;

    const auto info = "[Trash Info]\nPath=" + escapeTrashInfoPath (item.getFullPathName())
                    + "\nDeletionDate=" + juce::Time::getCurrentTime().formatted ("%Y-%m-%dT%H:%M:%S") + "\n";

    for (int attempt = 1; attempt < 10000; ++attempt)
    {
        const auto name = trashNameFor (item, attempt);
        // The item's own name: one that begins with "~" must not become a home folder.
        const auto target = childPath (filesFolder, name);
        const auto infoFile = childPath (infoFolder, name + ".trashinfo");

        if (existsOrIsLink (target))
            continue;

        const auto claimed = createInfoFile (infoFile, info);

        if (claimed == InfoResult::nameTaken)
            continue;

        if (claimed == InfoResult::failed)
            return false;

        if (::rename (item.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) == 0)
            return true;

        const bool otherDevice = errno == EXDEV;

        if (otherDevice && moveByCopy (item, target))
            return true;

        if (! existsOrIsLink (target))
            infoFile.deleteFile();

        return false;
    }

    return false;
}
#else
bool moveToTrash (const juce::File& item)
{
    return item.exists() && item.moveToTrash();
}
#endif
