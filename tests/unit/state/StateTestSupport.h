#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <csignal>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/resource.h>

// Shared helpers of the state tests: a fresh home folder per test, preset files written from
// XML text, and ways to make file writes fail for real (tests run as root, so permissions
// cannot do it).
namespace statetest
{
/** Points $HOME at a new empty folder for the lifetime of the object. */
class ScopedHome
{
public:
    ScopedHome()
        : previous (std::getenv ("HOME") != nullptr ? juce::String (std::getenv ("HOME")) : juce::String()),
          hadPrevious (std::getenv ("HOME") != nullptr),
          folder (makeUniqueFolder())
    {
        setHome (folder.getFullPathName());
    }

    ~ScopedHome()
    {
        if (hadPrevious)
            setenv ("HOME", previous.toRawUTF8(), 1);
        else
            unsetenv ("HOME");

        folder.deleteRecursively();
    }

    static void setHome (const juce::String& value) { setenv ("HOME", value.toRawUTF8(), 1); }

    /** mkdtemp, not a name that looks free: test processes run side by side in one TMPDIR. */
    static juce::File makeUniqueFolder()
    {
        std::string pattern = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                  .getChildFile ("r958-home-XXXXXX").getFullPathName().toStdString();

        if (mkdtemp (pattern.data()) == nullptr)
            std::abort();

        return juce::File (pattern);
    }

    juce::File home() const { return folder; }
    juce::File documents() const { return folder.getChildFile ("Documents"); }
    juce::File presetsRoot() const { return documents().getChildFile ("Kestrine Tavrel/R958 Zerafine/Presets"); }

private:
    const juce::String previous;
    const bool hadPrevious;
    const juce::File folder;

    JUCE_DECLARE_NON_COPYABLE (ScopedHome)
};

/** Processors built while this lives get the given wrapper type. */
class ScopedWrapperType
{
public:
    explicit ScopedWrapperType (juce::AudioProcessor::WrapperType type) { juce::AudioProcessor::setTypeOfNextNewPlugin (type); }
    ~ScopedWrapperType() { juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined); }
};

/** Files of this process cannot grow past the limit while it lives; writes beyond it fail
    (EFBIG, or a short write) instead of raising SIGXFSZ. */
class ScopedFileSizeLimit
{
public:
    explicit ScopedFileSizeLimit (rlim_t bytes)
    {
        getrlimit (RLIMIT_FSIZE, &saved);
        previousHandler = std::signal (SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        setrlimit (RLIMIT_FSIZE, &limit);
    }

    ~ScopedFileSizeLimit()
    {
        setrlimit (RLIMIT_FSIZE, &saved);
        std::signal (SIGXFSZ, previousHandler);
    }

private:
    rlimit saved {};
    void (*previousHandler) (int) = SIG_DFL;
};

/** A state blob around the text as it is (JUCE's writer cannot write every fixture). */
inline juce::MemoryBlock blobFromXmlText (const juce::String& xmlText)
{
    juce::MemoryBlock blob;
    juce::MemoryOutputStream out (blob, false);
    const auto* text = xmlText.toRawUTF8();
    const auto length = std::strlen (text);
    out.write ("VC2!", 4);
    out.writeInt ((int) length);
    out.write (text, length);
    out.writeByte (0);
    out.flush();
    return blob;
}

/** Writes the blob of the XML text to the file, creating its folders. */
inline void writeStateFile (const juce::File& file, const juce::String& xmlText)
{
    file.getParentDirectory().createDirectory();
    const auto blob = blobFromXmlText (xmlText);
    jassert (! blob.isEmpty());
    file.replaceWithData (blob.getData(), blob.getSize());
}

inline void writeRawFile (const juce::File& file, const juce::String& bytes)
{
    file.getParentDirectory().createDirectory();
    file.replaceWithText (bytes);
}

/** Bytes as a string, so that empty blocks compare safely and failures print readably. */
inline std::string asBytes (const juce::MemoryBlock& block)
{
    return block.isEmpty() ? std::string() : std::string (static_cast<const char*> (block.getData()), block.getSize());
}

inline std::string fileBytes (const juce::File& file)
{
    juce::MemoryBlock data;
    file.loadFileAsData (data);
    return asBytes (data);
}

inline std::unique_ptr<juce::XmlElement> readStateFile (const juce::File& file)
{
    const auto data = fileBytes (file);
    return juce::AudioProcessor::getXmlFromBinary (data.data(), (int) data.size());
}

/** The "value" attribute of the first child with the tag and the "id", or "<missing>". */
inline juce::String entryValue (const juce::XmlElement& root, const juce::String& tag, const juce::String& id)
{
    for (auto* child : root.getChildIterator())
        if (child->getTagName() == tag && child->getStringAttribute ("id") == id)
            return child->getStringAttribute ("value", "<missing>");

    return "<missing>";
}

inline int countEntries (const juce::XmlElement& root, const juce::String& tag, const juce::String& id)
{
    int n = 0;

    for (auto* child : root.getChildIterator())
        if (child->getTagName() == tag && child->getStringAttribute ("id") == id)
            ++n;

    return n;
}

inline juce::StringArray sorted (juce::StringArray names)
{
    names.sort (false);
    return names;
}

/** Names of the files below a folder, relative to it, sorted; links are not followed. */
inline juce::StringArray relativeFileNames (const juce::File& folder)
{
    juce::StringArray names;

    for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*", juce::File::findFiles,
                                                            juce::File::FollowSymlinks::no))
        names.add (entry.getFile().getRelativePathFrom (folder));

    names.sort (false);
    return names;
}
} // namespace statetest
