#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/** News of presets and folders that the browser moved (a folder rename, a drag and drop), for
    every browser of this process: the favourites and each instance's current preset must
    follow their files. Message thread only. */
namespace PresetMoves
{
    /** Calls every live subscription with the old and the new place. */
    void announce (const juce::File& from, const juce::File& to);

    /** The path once from has moved to to: to plus the rest when path is from or lies inside
        it, the path itself otherwise. */
    juce::String pathAfterMove (const juce::String& path, const juce::File& from, const juce::File& to);

    /** Receives the announcements while it lives. */
    class Subscription
    {
    public:
        using Callback = std::function<void (const juce::File& from, const juce::File& to)>;

        explicit Subscription (Callback);
        ~Subscription();

    private:
        friend void announce (const juce::File&, const juce::File&);
        Callback callback;

        JUCE_DECLARE_NON_COPYABLE (Subscription)
    };
}
