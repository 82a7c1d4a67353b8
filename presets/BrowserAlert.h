#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/** The preset browser's failure messages: an asynchronous alert window with the warning
    icon, a title, a message and one "OK" button, tied to no component. */
namespace BrowserAlert
{
    void show (const juce::String& title, const juce::String& message);

    /** Replaces the alert window, so tests can read what would be shown; an empty function
        brings the window back. */
    void setHandler (std::function<void (const juce::String& title, const juce::String& message)> handler);
}
