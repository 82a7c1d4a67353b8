#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "engine/EngineClock.h"

/** Runs the engine clock's due jobs at every frame the component's window draws (JUCE wakes the
    message loop for each anyway), so that while the window is open neither the editor's
    periodic ticks nor the engine's cost a wake-up of their own. See EngineClock::addFrameSource. */
class FrameTicks
{
public:
    explicit FrameTicks (juce::Component& window)
        : attachment (&window, [this] { clock->frame(); })
    {
        clock->addFrameSource();
    }

    ~FrameTicks() { clock->removeFrameSource(); }

private:
    juce::SharedResourcePointer<EngineClock> clock;
    juce::VBlankAttachment attachment;

    JUCE_DECLARE_NON_COPYABLE (FrameTicks)
};
