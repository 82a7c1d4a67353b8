#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** juce::Component::isShowing without its last step, the question whether the window is
    minimised: on X11 that is a round trip to the display server at every call, which a timer
    asking many times a second pays in full, and a plug-in's embedded window is never minimised
    itself. True when the component and every parent are visible and the outermost is on the
    desktop. Message thread. */
inline bool isOnScreen (const juce::Component& component) noexcept
{
    for (auto* c = &component;; c = c->getParentComponent())
    {
        if (! c->isVisible())
            return false;

        if (c->getParentComponent() == nullptr)
            return c->isOnDesktop();
    }
}
