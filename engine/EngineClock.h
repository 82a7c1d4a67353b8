#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <memory>
#include <vector>

/** The engine's periodic message-thread work (drift ticks, the latency and response tick, the
    meter decay) for every instance in the process, run from one timer.

    Every wake-up of the message thread costs the host's loop far more than the work itself, and
    a juce::Timer's tick costs more again (a message posted from JUCE's timer thread). So the
    clock wakes the loop directly where it can (a timer descriptor in its poll, on Linux), and
    each job's ticks fall on whole
    multiples of its interval on the millisecond counter: jobs of the same interval, in one
    instance or in many, tick at the same instants and share one wake-up, and jobs of different
    intervals share their common multiples.

    Jobs keep their own intervals. The first tick after a start comes at the multiple of the
    interval nearest to one interval from then (half an interval to one and a half); later
    ticks follow one interval apart. A tick that comes late by a whole interval or more is run
    once and the job rejoins its multiples, as a timer that cannot keep up ticks once.

    Ticks run on the message thread with the clock's lock held; a tick may start or stop jobs
    but must not wait for a lock that a thread starting a job may hold. */
class EngineClock
{
public:
    using TimeSource = juce::uint32 (*)();

    class Job
    {
    public:
        /** A stopped job that will run `tick` on the message thread while it runs. */
        explicit Job (std::function<void()> tick);
        ~Job();

        /** (Re)starts the job with this interval (at least 1 ms). Any thread. */
        void start (int intervalMs);
        void stop();

        bool isRunning() const;
        int getInterval() const;
        /** The millisecond count at which the next tick is due (while running). */
        juce::uint32 getNextDue() const;

    private:
        friend class EngineClock;

        std::function<void()> tick;
        int interval = 0;
        juce::uint32 due = 0;
        bool running = false;
        juce::SharedResourcePointer<EngineClock> clock;

        JUCE_DECLARE_NON_COPYABLE (Job)
    };

    EngineClock();
    ~EngineClock();

    /** Runs every job that is due now and schedules the next wake-up: what the timer does.
        Tests call it with a time source of their own. */
    static void runDueJobs();

    /** Replaces juce::Time::getMillisecondCounter while it lives (tests). */
    class ScopedTimeSource
    {
    public:
        explicit ScopedTimeSource (TimeSource source);
        ~ScopedTimeSource();

    private:
        TimeSource previous;
        JUCE_DECLARE_NON_COPYABLE (ScopedTimeSource)
    };

    /** The first due time of a job started at `now`: the multiple of the interval nearest to
        now + interval. */
    static juce::uint32 firstDue (juce::uint32 now, int interval) noexcept;
    /** The due time after a tick that was due at `due` and ran at `now`. */
    static juce::uint32 nextDue (juce::uint32 due, juce::uint32 now, int interval) noexcept;

    /** While a frame source is registered (an open editor, see editor/FrameTicks.h), the clock
        also runs at every frame the window draws, which wakes the loop anyway; its own wake-up
        then comes only for a job overdue by more than frameSlackMs (no frames arriving). So
        with an editor open, no tick costs a wake-up of its own; each runs at the first frame
        after it is due. Message thread. */
    void addFrameSource();
    void removeFrameSource();
    /** One frame: runs what is due. */
    void frame();

    static constexpr int frameSlackMs = 50;

    /** How many times the clock has run its due jobs, in the whole process (tests). */
    static int getWakeUpCount();

    /** Wakes the message thread for dispatch after a delay: a timer descriptor in the message
        loop's own poll where there is one (Linux), else a juce::Timer, whose every tick is a
        message posted by JUCE's timer thread. */
    class Ticker;

private:
    void add (Job&);
    void remove (Job&);
    void started (Job&);
    void dispatch();
    /** The clock's own wake-up went off. */
    void woken();
    void schedule (juce::uint32 now);

    static juce::uint32 now();

    juce::CriticalSection lock;
    std::vector<Job*> jobs;
    juce::uint32 changes = 0;
    juce::uint32 nextWake = 0;
    bool wakeScheduled = false;
    int frameSources = 0;
    std::unique_ptr<Ticker> ticker;

    JUCE_DECLARE_NON_COPYABLE (EngineClock)
};
