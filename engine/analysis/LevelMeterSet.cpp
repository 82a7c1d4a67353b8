/*
 * Turns the levels of audio blocks into decaying dB readings that other threads can read without a
 * lock. Changes to the ramps run inside write, which keeps the sequence counter odd while they
 * last. Each update first applies the ticks counted by advance, then feeds its block's levels to
 * the held and fast readings. A reader copies all ramps with takeSnapshot, which retries until no
 * write overlapped the copy, and then applies the outstanding ticks to that copy. Until reset has
 * set samplesPerTick, ticks move nothing.
 */
#include "LevelMeterSet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

namespace
{
// Reading numbers by measure; side 0 input, 1 output; channel 0 or 1.
constexpr int heldRms (int side, int channel) noexcept { return side * 2 + channel; }
constexpr int heldPeak (int side, int channel) noexcept { return 4 + side * 2 + channel; }
constexpr int fastRms (int side, int channel) noexcept { return 8 + side * 2 + channel; }

// The offsets 4 and 8 and side * 2 are all even, so the remainder is the channel: reading 7 gives
// 1. Input and output readings of a channel, RMS and peak, therefore share one release flag.
constexpr int channelOf (int reading) noexcept { return reading % 2; }

bool isValidReading (int reading) noexcept
{
    return reading >= 0 && reading < LevelMeterSet::numReadings;
}

// Gains of 0.00001 or less, zero included, come out as -100 dB instead of minus infinity.
double toDb (double gain) noexcept
{
    return juce::Decibels::gainToDecibels (gain, LevelMeterSet::silenceDb);
}

// Ramp samples skipped per tick, for instance 4800 at 48000 Hz.
int skipSamplesForRate (double sampleRate) noexcept
{
    const auto samples = static_cast<float> (sampleRate) * 0.1f;

    // The negated comparison also catches a NaN rate, which must not reach the cast to int.
    if (! (samples > 0.0f))
        return 0;

    // In float this bound rounds to 2^30, which an int can hold; the full int maximum would round
    // up to 2^31 and overflow the cast.
    return static_cast<int> (std::min (samples, static_cast<float> (std::numeric_limits<int>::max() / 2)));
}

// At 48000 Hz a 2 s ramp has 96000 steps, so with 4800 samples per tick it ends after 20 ticks. A
// result of 0 makes setTarget jump.
int rampStepsFor (double rampSeconds, double sampleRate) noexcept
{
    const auto steps = std::floor (rampSeconds * sampleRate);

    if (! (steps > 0.0))
        return 0;

    return static_cast<int> (std::min (steps, static_cast<double> (std::numeric_limits<int>::max())));
}
} // namespace

LevelMeterSet::LevelMeterSet (PeakHoldRelease& releaseFlags) noexcept
    : release (releaseFlags)
{
    static_assert (std::atomic<double>::is_always_lock_free);
}

double LevelMeterSet::rampSecondsFor (int reading) noexcept
{
    if (reading < 4)
        return 2.0;

    if (reading < 8)
        return 4.0;

    // The float 0.4 widened to double lies slightly above 0.4, so rounding down in rampStepsFor
    // still gives 19200 steps at 48000 Hz.
    return static_cast<double> (0.4f);
}

//==============================================================================
template <typename Change>
void LevelMeterSet::write (Change&& change) noexcept
{
    // A relaxed read is enough because only one thread writes at a time.
    const auto seq = sequence.load (std::memory_order_relaxed);
    sequence.store (seq + 1, std::memory_order_relaxed);
    // Keeps the ramp stores that follow from becoming visible before the odd count that marks them
    // as unfinished.
    std::atomic_thread_fence (std::memory_order_release);

    change();

    // The count is even again, and the release order makes the whole change visible to a reader
    // that sees it.
    sequence.store (seq + 2, std::memory_order_release);
}

// The fields are read one by one, so the copy is consistent only on the writing thread or under
// takeSnapshot's sequence check.
LevelRamp LevelMeterSet::load (int reading) const noexcept
{
    const auto& stored = ramps[(size_t) reading];
    LevelRamp ramp;
    ramp.current = stored.current.load (std::memory_order_relaxed);
    ramp.target = stored.target.load (std::memory_order_relaxed);
    ramp.step = stored.step.load (std::memory_order_relaxed);
    ramp.countdown = stored.countdown.load (std::memory_order_relaxed);
    ramp.stepsToTarget = stored.stepsToTarget.load (std::memory_order_relaxed);
    return ramp;
}

void LevelMeterSet::store (int reading, const LevelRamp& ramp) noexcept
{
    auto& stored = ramps[(size_t) reading];
    stored.current.store (ramp.current, std::memory_order_relaxed);
    stored.target.store (ramp.target, std::memory_order_relaxed);
    stored.step.store (ramp.step, std::memory_order_relaxed);
    stored.countdown.store (ramp.countdown, std::memory_order_relaxed);
    stored.stepsToTarget.store (ramp.stepsToTarget, std::memory_order_relaxed);
}

void LevelMeterSet::skipTicks (LevelRamp& ramp, std::uint64_t ticks, int skipPerTick) noexcept
{
    // A skip of 0 would leave the ramp smoothing while the loop ran through every tick for
    // nothing.
    if (skipPerTick <= 0)
        return;

    // One skip per tick, as the ticks came; a finished ramp stays put.
    for (; ticks > 0 && ramp.isSmoothing(); --ticks)
        ramp.skip (skipPerTick);
}

// Changes the stored ramps, so it may only be called inside write.
void LevelMeterSet::applyPendingTicks() noexcept
{
    const auto requested = ticksRequested.load (std::memory_order_acquire);
    const auto applied = ticksApplied.load (std::memory_order_relaxed);

    if (requested == applied)
        return;

    const auto skipPerTick = samplesPerTick.load (std::memory_order_relaxed);

    for (int reading = 0; reading < numReadings; ++reading)
    {
        auto ramp = load (reading);

        if (! ramp.isSmoothing())
            continue;

        skipTicks (ramp, requested - applied, skipPerTick);
        store (reading, ramp);
    }

    // Stores the count read at the start: a tick that arrives during the loop stays pending for
    // the next call.
    ticksApplied.store (requested, std::memory_order_relaxed);
}

//==============================================================================
void LevelMeterSet::reset (double sampleRate, double floorDb) noexcept
{
    write ([&]
    {
        floorLevelDb.store (floorDb, std::memory_order_relaxed);
        samplesPerTick.store (skipSamplesForRate (sampleRate), std::memory_order_relaxed);

        for (int reading = 0; reading < numReadings; ++reading)
        {
            auto ramp = load (reading);
            // Sets the new ramp length but leaves the reading at its old target, hence the move to
            // the floor after it.
            ramp.reset (rampStepsFor (rampSecondsFor (reading), sampleRate));
            ramp.setCurrentAndTarget (floorDb);
            store (reading, ramp);
        }

        // Ticks counted before the reset do not carry over.
        ticksApplied.store (ticksRequested.load (std::memory_order_acquire), std::memory_order_relaxed);
    });
}

// The readings drop at once, without a ramp. Ramp lengths and release flags stay as they are.
void LevelMeterSet::putAllAtFloor() noexcept
{
    write ([&]
    {
        applyPendingTicks();
        const auto floorDb = getFloorDb();

        for (int reading = 0; reading < numReadings; ++reading)
        {
            auto ramp = load (reading);
            ramp.setCurrentAndTarget (floorDb);
            store (reading, ramp);
        }
    });
}

// A louder level is taken at once and restarts the channel's hold. Otherwise the reading stays, or
// continues a fall already begun, until the channel is released. From -20 dB to a floor of -60 dB
// at 48000 Hz, a held RMS reading then falls 2 dB per tick.
void LevelMeterSet::updateHeld (int reading, double levelDb) noexcept
{
    auto ramp = load (reading);
    const auto channel = channelOf (reading);

    if (levelDb > ramp.current)
    {
        ramp.setCurrentAndTarget (levelDb);
        release.noteNewMaximum (channel);
    }
    else if (release.isReleased (channel))
    {
        // Runs again for each block while released; setTarget ignores an unchanged target, so the
        // fall is not restarted.
        ramp.setTarget (getFloorDb());
    }

    store (reading, ramp);
}

// Rises at once and falls over the ramp: from -10 to -30 dB at 48000 Hz it takes 4 ticks of 5 dB.
// Each different lower level starts a full-length ramp from the value reached so far.
void LevelMeterSet::updateFast (int reading, double levelDb) noexcept
{
    auto ramp = load (reading);

    if (ramp.current > levelDb)
        ramp.setTarget (levelDb);
    else
        ramp.setCurrentAndTarget (levelDb);

    store (reading, ramp);
}

void LevelMeterSet::updateInputLeft (const juce::AudioBuffer<double>& block, int busChannels, int inputChannels) noexcept
{
    write ([&]
    {
        applyPendingTicks();
        const auto floorDb = getFloorDb();
        const auto rms = rmsDb (block, 0);

        // RMS goes before peak: a new RMS maximum clears the channel's release flag, so the peak
        // reading does not start to fall in the same block.
        updateHeld (heldRms (0, 0), busChannels == 0 ? floorDb : rms);
        updateHeld (heldPeak (0, 0), busChannels == 0 ? floorDb : peakDb (block, 0));
        // Without input channels the fast reading heads for -100 dB, not for the floor the held
        // ones use.
        updateFast (fastRms (0, 0), inputChannels == 0 ? silenceDb : rms);
    });
}

void LevelMeterSet::updateInputRight (const juce::AudioBuffer<double>& block, int busChannels) noexcept
{
    if (busChannels <= 1)
        return;

    write ([&]
    {
        applyPendingTicks();
        const auto rms = rmsDb (block, 1);

        updateHeld (heldRms (0, 1), rms);
        updateHeld (heldPeak (0, 1), peakDb (block, 1));

        // With more than two channels the fast right reading gets no new level; only its running
        // ramp moves on.
        if (busChannels == 2)
            updateFast (fastRms (0, 1), rms);
    });
}

void LevelMeterSet::updateOutput (const juce::AudioBuffer<double>& block, int busChannels) noexcept
{
    write ([&]
    {
        applyPendingTicks();
        const auto floorDb = getFloorDb();
        const auto rmsLeft = rmsDb (block, 0);
        const auto rmsRight = busChannels > 1 ? rmsDb (block, 1) : silenceDb;

        updateFast (fastRms (1, 0), rmsLeft);

        if (busChannels == 2)
            updateFast (fastRms (1, 1), rmsRight);

        updateHeld (heldRms (1, 0), busChannels == 0 ? floorDb : rmsLeft);

        if (busChannels > 1)
            updateHeld (heldRms (1, 1), rmsRight);

        updateHeld (heldPeak (1, 0), busChannels == 0 ? floorDb : peakDb (block, 0));

        if (busChannels > 1)
            updateHeld (heldPeak (1, 1), peakDb (block, 1));
    });
}

// Touches no ramp, so the timer never becomes a second writer beside the audio thread.
void LevelMeterSet::advance() noexcept
{
    ticksRequested.fetch_add (1, std::memory_order_acq_rel);
}

//==============================================================================
LevelMeterSet::Snapshot LevelMeterSet::takeSnapshot() const noexcept
{
    Snapshot snapshot;

    for (int attempt = 0;; ++attempt)
    {
        const auto before = sequence.load (std::memory_order_acquire);

        if ((before & 1u) == 0)
        {
            for (int reading = 0; reading < numReadings; ++reading)
                snapshot.ramps[(size_t) reading] = load (reading);

            // Copied under the same sequence check as the ramps; a count from another moment would
            // apply ticks twice or lose them.
            snapshot.ticksApplied = ticksApplied.load (std::memory_order_relaxed);
            snapshot.samplesPerTick = samplesPerTick.load (std::memory_order_relaxed);

            // Keeps the relaxed loads above from moving past the second read of the counter.
            std::atomic_thread_fence (std::memory_order_acquire);

            if (sequence.load (std::memory_order_relaxed) == before)
                return snapshot;
        }

        // The writer is in the middle of a change (a few hundred ns); only a
        // preempted writer makes this wait longer.
        if (attempt > 64)
            std::this_thread::yield();
    }
}

LevelRamp LevelMeterSet::currentRamp (int reading) const noexcept
{
    const auto snapshot = takeSnapshot();
    auto ramp = snapshot.ramps[(size_t) reading];
    // Read after the snapshot, so it is never behind the applied count and the unsigned difference
    // cannot wrap.
    const auto requested = ticksRequested.load (std::memory_order_acquire);
    skipTicks (ramp, requested - snapshot.ticksApplied, snapshot.samplesPerTick);
    return ramp;
}

double LevelMeterSet::getCurrentValue (int reading) const noexcept
{
    jassert (isValidReading (reading));
    return isValidReading (reading) ? currentRamp (reading).current : getFloorDb();
}

double LevelMeterSet::getTargetValue (int reading) const noexcept
{
    jassert (isValidReading (reading));
    return isValidReading (reading) ? currentRamp (reading).target : getFloorDb();
}

float LevelMeterSet::read (LevelMeterKind kind, int side, int busChannels, int inputChannels) const noexcept
{
    if (side != 0 && side != 1)
        return static_cast<float> (kind == LevelMeterKind::fast ? silenceDb : getFloorDb());

    const auto snapshot = takeSnapshot();
    // One snapshot and one tick count serve both channels, so their mean belongs to a single
    // moment.
    const auto requested = ticksRequested.load (std::memory_order_acquire);

    auto valueOf = [&] (int reading)
    {
        auto ramp = snapshot.ramps[(size_t) reading];
        skipTicks (ramp, requested - snapshot.ticksApplied, snapshot.samplesPerTick);
        return ramp.current;
    };

    const bool fast = kind == LevelMeterKind::fast;
    const auto left = fast ? fastRms (side, 0) : heldPeak (side, 0);
    // The fast kind goes by inputChannels even for the output side.
    const bool stereo = (fast ? inputChannels : busChannels) > 1;

    // The mean is taken of the dB values, not of the gains: -10 and -30 give -20.
    const auto value = stereo ? (valueOf (left) + valueOf (left + 1)) * 0.5 : valueOf (left);
    return static_cast<float> (value);
}

//==============================================================================
double LevelMeterSet::rmsDb (const juce::AudioBuffer<double>& block, int channel) noexcept
{
    // Checked first because JUCE's level functions expect an existing channel.
    if (channel < 0 || channel >= block.getNumChannels() || block.getNumSamples() <= 0)
        return silenceDb;

    return toDb (block.getRMSLevel (channel, 0, block.getNumSamples()));
}

double LevelMeterSet::peakDb (const juce::AudioBuffer<double>& block, int channel) noexcept
{
    if (channel < 0 || channel >= block.getNumChannels() || block.getNumSamples() <= 0)
        return silenceDb;

    return toDb (block.getMagnitude (channel, 0, block.getNumSamples()));
}
