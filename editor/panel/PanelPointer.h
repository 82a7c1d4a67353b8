#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** Where the mouse pointer is, relative to a component (juce::Component::getMouseXYRelative).
    Tests put a fixed position in its place, since several test processes share one display. */
namespace PanelPointer
{
    using Function = std::function<juce::Point<int> (const juce::Component&)>;

    juce::Point<int> positionRelativeTo (const juce::Component& component);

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
