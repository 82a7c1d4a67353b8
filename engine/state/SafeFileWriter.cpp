#include "SafeFileWriter.h"

#include "../platform/ChildPath.h"

#include <cerrno>
#include <cstdio>

juce::File getHiddenTemporaryFile (const juce::File& target, juce::uint32 randomPart)
{
    // Short whatever the target's name: a name that fits on disk must not fail for its
    // temporary. The leading dot hides it from the list, the extension lets the next listing
    // remove a leftover.
    return childPath (target.getParentDirectory(), "." + juce::String::toHexString ((int) randomPart).paddedLeft ('0', 8)
                                                   + target.getFileExtension());
}

namespace
{
juce::File pickUnusedTemporaryFile (const juce::File& target)
{
    juce::Random random;

    for (int attempt = 0; attempt < 32; ++attempt)
    {
        auto candidate = getHiddenTemporaryFile (target, (juce::uint32) random.nextInt());

        if (! candidate.exists() && ! candidate.isSymbolicLink())
            return candidate;
    }

    return {};
}

bool writeWholeFile (const juce::File& file, const void* data, size_t numBytes)
{
    juce::FileOutputStream out (file);

    if (! out.openedOk() || out.getPosition() != 0)
        return false;

    // The stream buffers: a short write may only show in the flush, and a partial one
    // (a full disk, a size limit) not even there, hence the size check after closing.
    const bool written = out.write (data, numBytes);
    out.flush();
    return written && out.getStatus().wasOk();
}
}

bool replaceFileSafely (const juce::File& target, const void* data, size_t numBytes)
{
    if (data == nullptr || numBytes == 0 || target == juce::File() || target.isDirectory())
        return false;

    const auto temporary = pickUnusedTemporaryFile (target);

    if (temporary == juce::File())
        return false;

    if (! writeWholeFile (temporary, data, numBytes) || temporary.getSize() != (juce::int64) numBytes)
    {
        temporary.deleteFile();
        return false;
    }

    // rename() replaces the target in one step. JUCE's own move would fall back to copying
    // into the target when the rename fails, which is the half-written file this avoids.
    const auto from = temporary.getFullPathName(), to = target.getFullPathName();

    for (int attempt = 0; attempt < 3; ++attempt)
    {
        if (std::rename (from.toRawUTF8(), to.toRawUTF8()) == 0)
            return true;

        // A name too long, a missing folder: no second attempt will do better.
        if (errno != EBUSY && errno != EINTR && errno != EAGAIN)
            break;

        juce::Thread::sleep (20);
    }

    temporary.deleteFile();
    return false;
}

bool replaceFileSafely (const juce::File& target, const juce::MemoryBlock& data)
{
    return replaceFileSafely (target, data.getData(), data.getSize());
}
