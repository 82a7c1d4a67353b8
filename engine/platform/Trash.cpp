#include "Trash.h"

#include "ChildPath.h"

#if JUCE_LINUX || JUCE_BSD
 #include <cerrno>
 #include <climits>
 #include <cstdio>
 #include <cstdlib>
 #include <cstring>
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

/** Writes all of data to fd, each write's result checked; false on any short or failed write. */
bool writeAll (int fd, const char* data, size_t size)
{
    while (size > 0)
    {
        const auto n = ::write (fd, data, size);

        if (n < 0 && errno == EINTR)
            continue;

        if (n <= 0)
            return false;

        data += n;
        size -= (size_t) n;
    }

    return true;
}

/** Reads up to size bytes; the count read, -1 on an error. */
ssize_t readSome (int fd, char* data, size_t size)
{
    for (;;)
    {
        const auto n = ::read (fd, data, size);

        if (n >= 0 || errno != EINTR)
            return n;
    }
}

/** True when the two open files hold the same bytes from their current positions on. */
bool sameContent (int a, int b)
{
    constexpr size_t chunk = 64 * 1024;
    juce::HeapBlock<char> bufferA (chunk), bufferB (chunk);

    for (;;)
    {
        const auto n = readSome (a, bufferA, chunk);

        if (n < 0)
            return false;

        size_t got = 0;

        while (got < (size_t) n)
        {
            const auto m = readSome (b, bufferB + got, (size_t) n - got);

            if (m <= 0)
                return false;

            got += (size_t) m;
        }

        if (std::memcmp (bufferA, bufferB, (size_t) n) != 0)
            return false;

        if (n == 0)
            return readSome (b, bufferB, 1) == 0;
    }
}

/** Copies one regular file to a new file, every write checked, flushed and synced, then
    compares size and bytes. On any failure the copy is removed. */
bool copyFileVerified (const juce::File& source, const juce::File& target)
{
    const int in = ::open (source.getFullPathName().toRawUTF8(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);

    if (in < 0)
        return false;

    struct stat info {};
    bool ok = ::fstat (in, &info) == 0 && S_ISREG (info.st_mode);
    const int out = ok ? ::open (target.getFullPathName().toRawUTF8(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC,
                                 info.st_mode & 07777)
                       : -1;
    ok = ok && out >= 0;

    if (ok)
    {
        constexpr size_t chunk = 64 * 1024;
        juce::HeapBlock<char> buffer (chunk);

        for (;;)
        {
            const auto n = readSome (in, buffer, chunk);

            if (n <= 0)
            {
                ok = n == 0;
                break;
            }

            if (! writeAll (out, buffer, (size_t) n))
            {
                ok = false;
                break;
            }
        }

        // Space a file system only finds short of at the flush shows in fsync.
        struct stat copied {};
        ok = ok && ::fsync (out) == 0 && ::fstat (out, &copied) == 0 && copied.st_size == info.st_size
               && ::lseek (in, 0, SEEK_SET) == 0 && ::lseek (out, 0, SEEK_SET) == 0 && sameContent (in, out);
    }

    ::close (in);

    if (out >= 0 && ::close (out) != 0)
        ok = false;

    if (! ok && out >= 0)
        ::unlink (target.getFullPathName().toRawUTF8());

    return ok;
}

bool syncFolder (const juce::File& folder)
{
    const int fd = ::open (folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);

    if (fd < 0)
        return false;

    const bool synced = ::fsync (fd) == 0;
    return ::close (fd) == 0 && synced;
}

/** Copies a folder tree to a new folder, each file verified; links are copied as links, and
    anything else (devices, sockets) fails the copy. Nothing is removed here. */
bool copyTreeVerified (const juce::File& source, const juce::File& target)
{
    struct stat info {};

    if (::lstat (source.getFullPathName().toRawUTF8(), &info) != 0 || ! S_ISDIR (info.st_mode)
        || ::mkdir (target.getFullPathName().toRawUTF8(), (info.st_mode & 07777) | S_IRWXU) != 0)
        return false;

    for (const auto& entry : juce::RangedDirectoryIterator (source, false, "*", juce::File::findFilesAndDirectories,
                                                            juce::File::FollowSymlinks::no))
    {
        const auto& item = entry.getFile();
        const auto copy = childPath (target, item.getFileName());
        struct stat itemInfo {};

        if (::lstat (item.getFullPathName().toRawUTF8(), &itemInfo) != 0)
            return false;

        if (S_ISLNK (itemInfo.st_mode))
        {
            char link[PATH_MAX];
            const auto length = ::readlink (item.getFullPathName().toRawUTF8(), link, sizeof (link) - 1);

            if (length < 0)
                return false;

            link[length] = 0;

            if (::symlink (link, copy.getFullPathName().toRawUTF8()) != 0)
                return false;
        }
        else if (S_ISDIR (itemInfo.st_mode))
        {
            if (! copyTreeVerified (item, copy))
                return false;
        }
        else if (! S_ISREG (itemInfo.st_mode) || ! copyFileVerified (item, copy))
        {
            return false;
        }
    }

    ::chmod (target.getFullPathName().toRawUTF8(), info.st_mode & 07777);
    return syncFolder (target);
}

/** The relative paths of everything in a tree, links not followed. */
juce::StringArray treeListing (const juce::File& folder)
{
    juce::StringArray names;

    for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*", juce::File::findFilesAndDirectories,
                                                            juce::File::FollowSymlinks::no))
        names.add (entry.getFile().getRelativePathFrom (folder));

    names.sort (false);
    return names;
}

/** Across file systems rename cannot move: copy, verify, then remove the original. Until the
    whole copy is verified the original is untouched; a failed copy is removed again. */
bool moveByCopy (const juce::File& item, const juce::File& target)
{
    if (item.isSymbolicLink())
        return false;

    const bool isFolder = item.isDirectory();

    if (! isFolder)
    {
        if (! copyFileVerified (item, target) || ! syncFolder (target.getParentDirectory()))
        {
            target.deleteFile();
            return false;
        }

        if (item.deleteFile())
            return true;

        // Still whole where it was: undo the copy.
        target.deleteFile();
        return false;
    }

    // A folder that changed while it was copied would lose what the copy missed.
    const auto before = treeListing (item);

    if (! copyTreeVerified (item, target) || ! syncFolder (target.getParentDirectory())
        || treeListing (item) != before || treeListing (target) != before)
    {
        target.deleteRecursively (false);
        return false;
    }

    // A folder may be half removed if this fails: its complete copy stays restorable in the trash.
    return item.deleteRecursively (false) && ! existsOrIsLink (item);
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
