/*
 * Runs a fade as a chain of three timers sharing one level: start() begins the rise, then in
 * timerCallback each stage stops its own timer, the first two starting the next. The action runs
 * from the middle stage. Painting only turns the level into an alpha, so a repaint follows each
 * step.
 */
#include "TransitionComponent.h"

TransitionComponent::TransitionComponent()
{
    setOpaque (false);
    setInterceptsMouseClicks (false, false);
}

TransitionComponent::~TransitionComponent()
{
    cancel();
}

void TransitionComponent::start (std::function<void()> actionAtBlack)
{
    action = std::move (actionAtBlack);
    // Restarting at full black replaces the waiting action: the next tick takes the level from 1.0
    // to 1.1, clamps it and enters black again.
    stopTimer (fadeOutTimer);
    stopTimer (blackTimer);
    startTimer (fadeInTimer, 10);
}

void TransitionComponent::cancel()
{
    stopTimer (fadeInTimer);
    stopTimer (blackTimer);
    stopTimer (fadeOutTimer);
    level = 0.0f;
    repaint();
}

bool TransitionComponent::isFading() const
{
    return isTimerRunning (fadeInTimer) || isTimerRunning (blackTimer) || isTimerRunning (fadeOutTimer);
}

void TransitionComponent::timerCallback (int timerId)
{
    switch (timerId)
    {
        case fadeInTimer:
            level += 0.1f;

            if (level >= 1.0f)
            {
                stopTimer (fadeInTimer);
                startTimer (blackTimer, 10);
                level = 1.0f;
            }
            break;

        case blackTimer:
            stopTimer (blackTimer);
            // Started before the action, so isFading() holds inside it and a cancel() made there
            // also stops the fade-out.
            startTimer (fadeOutTimer, 20);

            if (action != nullptr)
                action();
            else
                jassertfalse; // a fade was started without an action
            break;

        case fadeOutTimer:
            level -= 0.1f;

            if (level <= 0.0f)
            {
                stopTimer (fadeOutTimer);
                level = 0.0f;
            }
            break;

        default:
            break;
    }

    repaint();
}

void TransitionComponent::paintOverChildren (juce::Graphics& g)
{
    if (level <= 0.0f)
        return;

    const auto alpha = level >= 1.0f ? 255 : juce::roundToInt (level * 255.0f);
    g.fillAll (juce::Colours::black.withAlpha ((juce::uint8) alpha));
}
