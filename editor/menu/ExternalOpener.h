#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <utility>

/** Where the settings menu and the About overlay send a guide file or a web address. By default
    that is the desktop (openWithSystem); tests put a recorder in its place so that no viewer
    ever starts. Message thread. */
namespace ExternalOpener
{
    using Function = std::function<bool (const juce::String& fileOrUrl)>;

    /** Hands the file path or address to the current opener; false when it could not start. */
    bool open (const juce::String& fileOrUrl);

    /** Replaces the opener while it lives; replacements nest. */
    class ScopedReplacement
    {
    public:
        explicit ScopedReplacement (Function replacement);
        ~ScopedReplacement();

    private:
        Function previous;

        JUCE_DECLARE_NON_COPYABLE (ScopedReplacement)
    };
}
