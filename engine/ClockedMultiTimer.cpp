/*
 * Sends each timer id one of two ways: ids named in the constructor tick as EngineClock jobs, all
 * others as ordinary juce::MultiTimer timers. Both kinds end in the same timerCallback.
 */
#include "ClockedMultiTimer.h"

ClockedMultiTimer::ClockedMultiTimer (std::initializer_list<int> clockedTimerIds)
{
    // The clock keeps raw pointers to jobs, so each sits behind a unique_ptr and keeps its address
    // while the vector grows.
    for (auto id : clockedTimerIds)
        clocked.push_back ({ id, std::make_unique<EngineClock::Job> ([this, id] { timerCallback (id); }) });
}

ClockedMultiTimer::~ClockedMultiTimer()
{
    for (auto& c : clocked)
        c.job->stop();
}

EngineClock::Job* ClockedMultiTimer::jobFor (int timerId) const noexcept
{
    for (auto& c : clocked)
        if (c.id == timerId)
            return c.job.get();

    // Null means the id was not listed, and callers fall back to MultiTimer.
    return nullptr;
}

void ClockedMultiTimer::startTimer (int timerId, int intervalMs)
{
    if (auto* job = jobFor (timerId))
        job->start (intervalMs);
    else
        juce::MultiTimer::startTimer (timerId, intervalMs);
}

void ClockedMultiTimer::stopTimer (int timerId)
{
    if (auto* job = jobFor (timerId))
        job->stop();
    else
        juce::MultiTimer::stopTimer (timerId);
}

bool ClockedMultiTimer::isTimerRunning (int timerId) const
{
    if (auto* job = jobFor (timerId))
        return job->isRunning();

    return juce::MultiTimer::isTimerRunning (timerId);
}

int ClockedMultiTimer::getTimerInterval (int timerId) const
{
    // A stopped job reports 0.
    if (auto* job = jobFor (timerId))
        return job->getInterval();

    return juce::MultiTimer::getTimerInterval (timerId);
}
