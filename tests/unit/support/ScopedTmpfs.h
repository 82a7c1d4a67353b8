#pragma once

#include <juce_core/juce_core.h>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace testsupport
{
/** A small tmpfs mounted on a folder for the object's lifetime: another file system, of a
    known size, for the faults only a full or foreign file system shows. Needs root (CI and
    this machine run the tests as root); ok() is false, with the reason, where mounting is not
    allowed, so that a test can skip. */
class ScopedTmpfs
{
public:
    ScopedTmpfs (const juce::File& mountPoint, const juce::String& options)
        : folder (mountPoint)
    {
        if (! folder.createDirectory().wasOk())
        {
            reason = "cannot create " + folder.getFullPathName();
            return;
        }

        if (::mount ("r958-test", folder.getFullPathName().toRawUTF8(), "tmpfs", 0, options.toRawUTF8()) != 0)
            reason = "cannot mount a tmpfs (" + juce::String (std::strerror (errno)) + ")";
        else
            mounted = true;
    }

    ~ScopedTmpfs()
    {
        if (mounted)
            ::umount2 (folder.getFullPathName().toRawUTF8(), MNT_DETACH);
    }

    bool ok() const noexcept { return mounted; }
    std::string whyNot() const { return reason.toStdString(); }
    const juce::File& getFolder() const noexcept { return folder; }

    /** Fills the file system with one file until at most freeBytes are left. */
    bool fillLeaving (juce::int64 freeBytes) const
    {
        const auto filler = folder.getChildFile ("filler");
        juce::FileOutputStream out (filler);

        if (! out.openedOk())
            return false;

        juce::HeapBlock<char> chunk (4096, true);

        for (;;)
        {
            if (folder.getBytesFreeOnVolume() <= freeBytes)
                return true;

            if (! out.write (chunk, 4096) || ! out.getStatus().wasOk())
                return folder.getBytesFreeOnVolume() <= freeBytes;

            out.flush();
        }
    }

private:
    juce::File folder;
    bool mounted = false;
    juce::String reason;

    JUCE_DECLARE_NON_COPYABLE (ScopedTmpfs)
};
}
