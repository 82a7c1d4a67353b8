#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>
#include <juce_events/juce_events.h>

#include "engine/EngineClock.h"

#include <array>
#include <atomic>
#include <vector>

/** A topology-preserving state-variable filter whose output is chosen by a response type and scaled
    by a gain m that glides (11025 steps) and that a drift timer of its own keeps nudging by a random
    fraction of a tolerance, like a drifting analogue part.

    Types: 0 low-pass m lp, 1 high-pass m hp, 2 low shelf x + m lp / Q, 3 high shelf x + m hp / Q,
    4 band-pass m bp, 5 (and any other) bell x + m bp / Q' with Q' = Q, or 3 Q for a cut (m < 0).

    Threading: prepare, the setters and processing run on the chain's processing thread (or while it
    is idle). The drift tick (timerCallback) runs on the message thread, from the process's engine
    clock rather than a timer of its own (one wake-up for every element due at the same instant),
    and only touches atomics: it
    publishes a new drift factor. The target is the factor times the nominal gain, formed by the
    processing thread when it picks the target up at its next block (or sample); so a tick that
    read an old nominal gain cannot leave a stale target behind after setGain. The cut-off
    used for the coefficients is kept below 0.476 x rate, so cut-offs at or above Nyquist cannot
    make the filter unstable. Nothing allocates or locks after prepare. */
template <typename SampleType>
class API5500 : public juce::MultiTimer
{
public:
    enum Type
    {
        lowPass = 0,
        highPass = 1,
        lowShelf = 2,
        highShelf = 3,
        bandPass = 4,
        bell = 5
    };

    static constexpr int driftTimerId = 1;

    /** Computes the coefficients for 1000 Hz and Q 1/sqrt 2 at 44.1 kHz, stores Q = 0.5 and starts
        the drift ticks (10000 ms). Needs JUCE's message manager, as every timer does. */
    explicit API5500 (const juce::String& name);
    ~API5500() override;

    /** Takes the rate, makes and clears one state pair per channel, recomputes the coefficients.
        The smoothed gain is left as it is. */
    void prepare (const juce::dsp::ProcessSpec& spec);

    void setType (int newType) noexcept;
    void setCutoff (double hz) noexcept;
    void setResonance (double newQ) noexcept;

    /** Nominal gain m0; draws a new drift target at once, even for an unchanged gain. */
    void setGain (double m0) noexcept;

    /** Percent; read by the drift tick. */
    void setDriftTolerance (double percent) noexcept { driftTolerance.store (percent, std::memory_order_relaxed); }
    double getDriftTolerance() const noexcept        { return driftTolerance.load (std::memory_order_relaxed); }

    /** Stored only; restartDriftTimer applies it. */
    void setDriftInterval (int milliseconds) noexcept { driftInterval = milliseconds; }
    int getDriftInterval() const noexcept             { return driftInterval; }
    /** (Re)starts the drift ticks with the drift interval. Any thread. */
    void restartDriftTimer() { driftTicks.start (driftInterval); }
    /** The interval the drift ticks run at, 0 when they are stopped. */
    int getDriftTimerInterval() const { return driftTicks.getInterval(); }

    /** The drift tick for driftTimerId: draws the factor 1 + randomSpread (tolerance); the target
        becomes factor x m0. Other ids are ignored. */
    void timerCallback (int timerId) override;

    /** One sample of one channel (the channel must have been prepared). */
    SampleType processSample (int channel, SampleType x) noexcept;

    /** Every sample of every prepared channel in place, channel by channel; then tiny states are
        flushed to 0. Channels beyond the prepared count are left as they are. */
    void processBlock (juce::AudioBuffer<SampleType>& buffer) noexcept;
    void processBlock (juce::dsp::AudioBlock<SampleType> block) noexcept;

    /** first.processBlock (block), then second.processBlock (block), with the same results; on a
        one-channel block both filters' recursions run in one loop, overlapping. */
    static void processInSeries (API5500& first, API5500& second, juce::dsp::AudioBlock<SampleType> block) noexcept;

    const juce::String& getName() const noexcept { return name; }
    int getType() const noexcept                  { return type; }
    double getCutoff() const noexcept             { return cutoff; }
    double getResonance() const noexcept          { return resonance; }
    double getNominalGain() const noexcept        { return nominalGain.load (std::memory_order_relaxed); }
    /** The drift target as processing takes it at its next block: the latest factor x m0. */
    double getGainTarget() const noexcept
    {
        return driftFactor.load (std::memory_order_relaxed) * nominalGain.load (std::memory_order_relaxed);
    }
    /** The gain m in use. Processing thread. */
    double getCurrentGain() const noexcept        { return smoothedGain.getCurrentValue(); }
    /** Smoother steps per processed sample at the prepared rate. */
    int getGainStepsPerSample() const noexcept    { return gainStepsPerSample; }

private:
    void updateCoefficients() noexcept;
    void pickUpGainTarget() noexcept;
    SampleType processOne (size_t channel, SampleType x) noexcept;
    void flushStates() noexcept;

    /** One step of the filter on state s at gain m. */
    SampleType tick (std::array<SampleType, 2>& s, SampleType x, double m) const noexcept
    {
        const auto hp = (x - (g + R) * s[0] - s[1]) * h;
        const auto bp = g * hp + s[0];
        s[0] = bp + g * hp;
        const auto lp = g * bp + s[1];
        s[1] = lp + g * bp;

        switch (type)
        {
            case lowPass:   return (SampleType) (m * lp);
            case highPass:  return (SampleType) (m * hp);
            case lowShelf:  return (SampleType) (x + m * lp / resonance);
            case highShelf: return (SampleType) (x + m * hp / resonance);
            case bandPass:  return (SampleType) (m * bp);
            default:        return (SampleType) (x + m * bp / (m >= 0.0 ? resonance : 3.0 * resonance));
        }
    }

    const juce::String name;
    double sampleRate = 44100.0;
    int type = bell;
    double cutoff = 1000.0;
    double resonance = 0.5;
    double g = 0.0, R = 0.0, h = 0.0;
    std::vector<std::array<SampleType, 2>> states;

    std::atomic<double> nominalGain { 1.0 };
    std::atomic<double> driftTolerance { 0.0 };
    std::atomic<double> driftFactor { 0.0 }; // 0 until the first tick: the target stays 0
    int driftInterval = 10000;

    juce::LinearSmoothedValue<double> smoothedGain { 0.0 };
    int gainStepsPerSample = 1;

    EngineClock::Job driftTicks { [this] { timerCallback (driftTimerId); } };

    JUCE_DECLARE_NON_COPYABLE (API5500)
};

extern template class API5500<double>;
