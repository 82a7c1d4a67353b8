#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <optional>

/** Where the mouse pointer is, relative to a component. Inside a window with a Tracker the
    answer comes from the mouse events the window received, so a timer that asks costs no
    request to the display server; elsewhere juce::Component::getMouseXYRelative answers.
    Tests put a fixed position in its place, since several test processes share one display. */
namespace PanelPointer
{
    using Function = std::function<juce::Point<int> (const juce::Component&)>;

    juce::Point<int> positionRelativeTo (const juce::Component& component);

    /** A point no component contains: the answer while the pointer is outside a tracked window. */
    juce::Point<int> outside() noexcept;

    /** Follows the pointer over one window (the component and everything in it) from the mouse
        events JUCE delivers there. The window must outlive it. Message thread. */
    class Tracker : private juce::MouseListener
    {
    public:
        explicit Tracker (juce::Component& window);
        ~Tracker() override;

        juce::Component& getWindow() const noexcept { return window; }

        /** The pointer's screen position while it is over the window (or dragging from it). */
        std::optional<juce::Point<float>> getScreenPosition() const noexcept;

    private:
        void mouseEnter (const juce::MouseEvent&) override;
        void mouseMove (const juce::MouseEvent&) override;
        void mouseDrag (const juce::MouseEvent&) override;
        void mouseDown (const juce::MouseEvent&) override;
        void mouseUp (const juce::MouseEvent&) override;
        void mouseExit (const juce::MouseEvent&) override;
        void follow (const juce::MouseEvent&, bool over);

        juce::Component& window;
        juce::Point<float> lastPosition;
        bool overWindow = false;

        JUCE_DECLARE_NON_COPYABLE (Tracker)
    };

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
