#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** A full-window black cover that fades in, runs an action while the window is black, and fades
    out again. It never takes the mouse, so it can stay in place, invisible, once a fade is over.

    Timer 0 raises the cover by 0.1 every 10 ms, timer 1 waits 10 ms at full black and runs the
    action, timer 2 lowers the cover by 0.1 every 20 ms.
*/
class TransitionComponent : public juce::Component,
                            public juce::MultiTimer
{
public:
    TransitionComponent();
    ~TransitionComponent() override;

    void paintOverChildren (juce::Graphics&) override;
    void timerCallback (int timerId) override;

    /** Starts a fade that runs the action at full black. A fade already running keeps its level. */
    void start (std::function<void()> actionAtBlack);

    /** Stops every timer; the cover goes away and no pending action runs. */
    void cancel();

    bool isFading() const;

    /** Run when the cover is fully black. */
    std::function<void()> action;

    /** Opacity of the black cover, 0..1. */
    float level = 0.0f;

    static constexpr int fadeInTimer = 0, blackTimer = 1, fadeOutTimer = 2;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TransitionComponent)
};
