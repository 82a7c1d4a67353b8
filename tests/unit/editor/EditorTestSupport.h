#pragma once

#include "editor/TransitionComponent.h"
#include "editor/panel/KeyState.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

// JUCE's own step of the Linux message loop; it has external linkage, so tests can deliver the
// messages already posted (async slider notifications, triggerClick, callAsync) without waiting.
namespace juce::detail
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace editortest
{
/** Runs every message that is already waiting, then returns. */
inline void dispatchPendingMessages()
{
    for (int i = 0; i < 10000 && juce::detail::dispatchNextMessageOnSystemQueue (true); ++i)
    {
    }
}

/** Holds the modifier keys (Shift, Alt, Ctrl, mouse buttons) while it lives: JUCE's current
    modifiers, as events report them, and the keys the system says are down. */
struct ScopedModifiers
{
    explicit ScopedModifiers (int flags)
        : held ([flags] { return juce::ModifierKeys (flags); })
    {
        juce::ModifierKeys::currentModifiers = juce::ModifierKeys (flags);
    }

    ~ScopedModifiers() { juce::ModifierKeys::currentModifiers = juce::ModifierKeys(); }

    KeyState::ScopedOverride held;
};

/** The component painted into an image of its own size. */
inline juce::Image render (juce::Component& c)
{
    juce::Image image (juce::Image::ARGB, juce::jmax (1, c.getWidth()), juce::jmax (1, c.getHeight()), true);
    juce::Graphics g (image);
    c.paintEntireComponent (g, false);
    return image;
}

/** The component painted over a filled background, into an image of its own size. */
inline juce::Image renderOver (juce::Component& c, juce::Colour background)
{
    juce::Image image (juce::Image::ARGB, juce::jmax (1, c.getWidth()), juce::jmax (1, c.getHeight()), true);
    juce::Graphics g (image);
    g.fillAll (background);
    c.paintEntireComponent (g, false);
    return image;
}

/** Runs a fade to its end as its timers would: each tick fires the first running one of them,
    for at most maxTicks ticks; afterTick runs after each. */
template <typename AfterTick>
void runFadeTicks (TransitionComponent& t, int maxTicks, AfterTick&& afterTick)
{
    for (int tick = 0; t.isFading() && tick < maxTicks; ++tick)
        for (auto id : { TransitionComponent::fadeInTimer, TransitionComponent::blackTimer, TransitionComponent::fadeOutTimer })
            if (t.isTimerRunning (id))
            {
                t.timerCallback (id);
                afterTick();
                break;
            }
}

inline void runFadeTicks (TransitionComponent& t, int maxTicks)
{
    runFadeTicks (t, maxTicks, [] {});
}

/** The open "WARNING" dialog (the missing-file warning), or nullptr. */
inline juce::DialogWindow* findWarningWindow()
{
    for (int i = 0; i < juce::TopLevelWindow::getNumTopLevelWindows(); ++i)
        if (auto* w = dynamic_cast<juce::DialogWindow*> (juce::TopLevelWindow::getTopLevelWindow (i)))
            if (w->getName() == "WARNING")
                return w;

    return nullptr;
}

/** Writes the picture into $R958_SNAPSHOT_DIR when that is set, for a person to look at. */
inline void keepSnapshot (const juce::Image& image, const juce::String& name)
{
    if (const char* dir = std::getenv ("R958_SNAPSHOT_DIR"))
    {
        juce::FileOutputStream out (juce::File (dir).getChildFile (name));
        out.setPosition (0);
        out.truncate();
        juce::PNGImageFormat().writeImageToStream (image, out);
    }
}

/** A mouse event on the component at its local point, as its mouse listeners see it. */
inline juce::MouseEvent mouseEventOn (juce::Component& c, juce::Point<float> at, int clicks = 1)
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(), at, juce::ModifierKeys::currentModifiers,
             1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &c, &c, now, at, now, clicks, false };
}
}
