#include "EngineClock.h"

#include <algorithm>
#include <atomic>

#if JUCE_LINUX || JUCE_BSD
 #include <sys/timerfd.h>
 #include <unistd.h>
#endif

namespace
{
std::atomic<EngineClock::TimeSource> timeSource { &juce::Time::getMillisecondCounter };
std::atomic<int> totalWakeUps { 0 };

/** Signed distance from now to t, so that the counter's wrap does not matter. */
int until (juce::uint32 t, juce::uint32 now) noexcept
{
    return (int) (t - now);
}
} // namespace

//==============================================================================
EngineClock::Job::Job (std::function<void()> tickToRun)
    : tick (std::move (tickToRun))
{
    clock->add (*this);
}

EngineClock::Job::~Job()
{
    clock->remove (*this);
}

void EngineClock::Job::start (int intervalMs)
{
    const juce::ScopedLock sl (clock->lock);
    interval = juce::jmax (1, intervalMs);
    due = firstDue (EngineClock::now(), interval);
    running = true;
    clock->started (*this);
}

void EngineClock::Job::stop()
{
    const juce::ScopedLock sl (clock->lock);
    running = false;
}

bool EngineClock::Job::isRunning() const
{
    const juce::ScopedLock sl (clock->lock);
    return running;
}

int EngineClock::Job::getInterval() const
{
    const juce::ScopedLock sl (clock->lock);
    return running ? interval : 0;
}

juce::uint32 EngineClock::Job::getNextDue() const
{
    const juce::ScopedLock sl (clock->lock);
    return due;
}

//==============================================================================
class EngineClock::Ticker
{
public:
    virtual ~Ticker() = default;
    /** The next dispatch in delayMs (at least 1), replacing any earlier request; 0 cancels. */
    virtual void wakeAfter (int delayMs) = 0;
};

namespace
{
class TimerTicker final : public juce::Timer
{
public:
    explicit TimerTicker (std::function<void()> f) : dispatch (std::move (f)) {}
    ~TimerTicker() override { stopTimer(); }

    void wakeAfter (int delayMs)
    {
        if (delayMs > 0)
            startTimer (delayMs);
        else
            stopTimer();
    }

    void timerCallback() override { dispatch(); }

private:
    std::function<void()> dispatch;
};

#if JUCE_LINUX || JUCE_BSD
/** A one-shot timer descriptor that the message loop polls with its other descriptors: its
    expiry wakes the loop's own thread, with no timer thread and no posted message between. */
class DescriptorTicker
{
public:
    explicit DescriptorTicker (std::function<void()> f)
        : fd (timerfd_create (CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)),
          target (std::make_shared<Target> (Target { std::move (f) }))
    {
        if (fd < 0)
            return;

        // The loop may call back after this object is gone (a callback that ran before in the
        // same pass deleted it): the target is then empty and the descriptor not read.
        juce::LinuxEventLoop::registerFdCallback (fd, [t = target, descriptor = fd] (int)
        {
            if (! t->dispatch)
                return;

            juce::uint64 expirations = 0;
            [[maybe_unused]] const auto n = read (descriptor, &expirations, sizeof (expirations));
            t->dispatch();
        });
    }

    ~DescriptorTicker()
    {
        if (fd < 0)
            return;

        target->dispatch = nullptr;
        juce::LinuxEventLoop::unregisterFdCallback (fd);
        close (fd);
    }

    bool isValid() const noexcept { return fd >= 0; }

    void wakeAfter (int delayMs)
    {
        itimerspec when {};
        when.it_value.tv_sec = delayMs / 1000;
        when.it_value.tv_nsec = (long) (delayMs % 1000) * 1000000L;
        timerfd_settime (fd, 0, &when, nullptr);
    }

private:
    struct Target
    {
        std::function<void()> dispatch;
    };

    const int fd;
    std::shared_ptr<Target> target;
};
#endif

template <typename Wrapped>
struct TickerOf final : EngineClock::Ticker
{
    explicit TickerOf (std::unique_ptr<Wrapped> w) : wrapped (std::move (w)) {}
    void wakeAfter (int delayMs) override { wrapped->wakeAfter (delayMs); }
    std::unique_ptr<Wrapped> wrapped;
};
} // namespace

EngineClock::EngineClock()
{
    auto dispatchHere = [this] { woken(); };

   #if JUCE_LINUX || JUCE_BSD
    // The descriptor needs a running message loop to be polled.
    if (juce::MessageManager::getInstanceWithoutCreating() != nullptr)
    {
        auto descriptor = std::make_unique<DescriptorTicker> (dispatchHere);

        if (descriptor->isValid())
            ticker = std::make_unique<TickerOf<DescriptorTicker>> (std::move (descriptor));
    }
   #endif

    if (ticker == nullptr)
        ticker = std::make_unique<TickerOf<TimerTicker>> (std::make_unique<TimerTicker> (dispatchHere));
}

EngineClock::~EngineClock()
{
    ticker.reset();
}

juce::uint32 EngineClock::now()
{
    return timeSource.load()();
}

juce::uint32 EngineClock::firstDue (juce::uint32 now, int interval) noexcept
{
    const auto i = (juce::uint32) juce::jmax (1, interval);
    return (now + i + i / 2) / i * i;
}

juce::uint32 EngineClock::nextDue (juce::uint32 due, juce::uint32 now, int interval) noexcept
{
    const auto i = (juce::uint32) juce::jmax (1, interval);
    const auto next = due + i;

    if (until (next, now) > 0)
        return next;

    // Late by a whole interval or more: the missed ticks are not made up.
    return now / i * i + i;
}

void EngineClock::add (Job& job)
{
    const juce::ScopedLock sl (lock);
    jobs.push_back (&job);
    ++changes;
}

void EngineClock::remove (Job& job)
{
    const juce::ScopedLock sl (lock);
    jobs.erase (std::remove (jobs.begin(), jobs.end(), &job), jobs.end());
    ++changes;
}

void EngineClock::started (Job& job)
{
    // Only a job due before the next wake-up moves it.
    if (! wakeScheduled || until (job.due, nextWake) < 0)
        schedule (now());
}

void EngineClock::addFrameSource()
{
    const juce::ScopedLock sl (lock);
    ++frameSources;
}

void EngineClock::removeFrameSource()
{
    const juce::ScopedLock sl (lock);
    --frameSources;
    // Without frames the clock's own wake-up has to come on time again.
    schedule (now());
}

void EngineClock::frame()
{
    dispatch();
}

void EngineClock::woken()
{
    {
        const juce::ScopedLock sl (lock);
        wakeScheduled = false; // it has gone off
    }

    dispatch();
}

void EngineClock::dispatch()
{
    const juce::ScopedLock sl (lock);
    const auto t = now();
    totalWakeUps.fetch_add (1, std::memory_order_relaxed);

    // A tick may start, stop, add or remove jobs: after a change of the list, look again from
    // the start (the jobs that ran are no longer due).
    for (size_t i = 0; i < jobs.size(); ++i)
    {
        auto* job = jobs[i];

        if (! job->running || until (job->due, t) > 0)
            continue;

        job->due = nextDue (job->due, t, job->interval);
        const auto before = changes;
        job->tick();

        if (changes != before)
            i = (size_t) -1;
    }

    schedule (t);
}

void EngineClock::schedule (juce::uint32 t)
{
    int delay = 0;

    for (auto* job : jobs)
        if (job->running)
        {
            const auto d = juce::jmax (1, until (job->due, t));
            delay = delay == 0 ? d : juce::jmin (delay, d);
        }

    // Frames run the jobs; the clock's own wake-up only stands in when they stop coming.
    if (delay > 0 && frameSources > 0)
        delay += frameSlackMs;

    // Each frame reschedules; an unchanged wake-up time needs no new timer setting.
    const auto scheduled = delay > 0;
    const auto wake = t + (juce::uint32) delay;

    if (scheduled == wakeScheduled && (! scheduled || wake == nextWake))
        return;

    wakeScheduled = scheduled;
    nextWake = wake;
    ticker->wakeAfter (delay);
}

void EngineClock::runDueJobs()
{
    if (auto shared = juce::SharedResourcePointer<EngineClock>::getSharedObjectWithoutCreating())
        (*shared)->woken();
}

int EngineClock::getWakeUpCount()
{
    return totalWakeUps.load();
}

EngineClock::ScopedTimeSource::ScopedTimeSource (TimeSource source)
    : previous (timeSource.exchange (source))
{
}

EngineClock::ScopedTimeSource::~ScopedTimeSource()
{
    timeSource.store (previous);
}
