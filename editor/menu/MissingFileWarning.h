#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The dialog that reports a missing user guide: a window titled "WARNING" showing
    "File does not exist!", closed with its title-bar button or Escape.

    The dialog closes itself when its owner is deleted, so a closed editor leaves no window of
    the plug-in behind. */
namespace MissingFileWarning
{
    /** Opens the dialog without waiting for it; JUCE deletes it when it is closed. */
    juce::DialogWindow* show (juce::Component& owner);

    constexpr auto title = "WARNING";
    constexpr auto message = "File does not exist!";
}
