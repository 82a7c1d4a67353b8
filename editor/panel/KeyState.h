#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The modifier keys held at this moment, asked of the system rather than taken from the last
    event the window saw, so that a key released while the pointer is elsewhere counts at once.
    Tests put a fixed state in its place. Message thread. */
namespace KeyState
{
    using Function = std::function<juce::ModifierKeys()>;

    juce::ModifierKeys heldNow();

    /** Replaces the source while it lives; replacements nest. */
    class ScopedOverride
    {
    public:
        explicit ScopedOverride (Function replacement);
        ~ScopedOverride();

    private:
        Function previous;

        JUCE_DECLARE_NON_COPYABLE (ScopedOverride)
    };
}
