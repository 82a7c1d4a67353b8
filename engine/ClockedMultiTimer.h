#pragma once

#include "EngineClock.h"

#include <initializer_list>
#include <memory>
#include <vector>

/** A juce::MultiTimer whose steady periodic ids tick from the process's EngineClock instead:
    on whole multiples of their intervals, sharing the message thread's wake-ups with every
    other element and instance that ticks at the same instants. The other ids (one-shots, fades,
    holds restarted at every change) stay JUCE timers, whose ticks keep exact delays.

    Start, stop and the queries hide MultiTimer's own and answer for both kinds; call them
    through this class. */
class ClockedMultiTimer : public juce::MultiTimer
{
public:
    explicit ClockedMultiTimer (std::initializer_list<int> clockedTimerIds);
    ~ClockedMultiTimer() override;

    void startTimer (int timerId, int intervalMs);
    void stopTimer (int timerId);
    bool isTimerRunning (int timerId) const;
    int getTimerInterval (int timerId) const;

private:
    EngineClock::Job* jobFor (int timerId) const noexcept;

    struct ClockedTimer
    {
        int id;
        std::unique_ptr<EngineClock::Job> job;
    };

    std::vector<ClockedTimer> clocked;

    JUCE_DECLARE_NON_COPYABLE (ClockedMultiTimer)
};
