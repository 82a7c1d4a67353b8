/*
 * Sends a title and message to the installed handler or, when there is none, to an asynchronous
 * alert window.
 */
#include "presets/BrowserAlert.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace BrowserAlert
{
namespace
{
// A function-local static is built on first use, so setting a handler during static initialisation
// also works.
std::function<void (const juce::String&, const juce::String&)>& handlerSlot()
{
    static std::function<void (const juce::String&, const juce::String&)> handler;
    return handler;
}
}

void show (const juce::String& title, const juce::String& message)
{
    if (auto& handler = handlerSlot())
    {
        handler (title, message);
        return;
    }

    juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, title, message);
}

void setHandler (std::function<void (const juce::String&, const juce::String&)> handler)
{
    handlerSlot() = std::move (handler);
}
}
