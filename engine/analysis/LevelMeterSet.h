#pragma once

#include "LevelRamp.h"
#include "PeakHoldRelease.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <atomic>
#include <cstdint>

enum class LevelMeterKind
{
    fast,
    heldPeak
};

// The twelve smoothed level readings in dB:
//   0-3  held RMS   (input ch 0, input ch 1, output ch 0, output ch 1), 2 s ramp
//   4-7  held peak  (same order), 4 s ramp
//   8-11 fast RMS   (same order), 0.4 s ramp
//
// Threads: the audio thread is the only writer of the readings (the update
// calls and putAllAtFloor; reset only while it is not processing). The decay
// timer (advance) only counts ticks; the writer applies the counted ticks
// before its next change, and a reader applies the ones not yet applied to
// its own copy, so the readings move on every tick even while no audio runs.
// Readers take a consistent copy of all readings (sequence counter), so a
// reading and its ramp are never seen half-updated.
class LevelMeterSet
{
public:
    static constexpr int numReadings = 12;
    static constexpr double silenceDb = -100.0;

    explicit LevelMeterSet (PeakHoldRelease& releaseFlags) noexcept;

    // Ramp lengths for this rate, every reading at the floor. Not while the
    // audio thread updates (construction, prepareToPlay).
    void reset (double sampleRate, double floorDb) noexcept;

    // Audio thread.
    void putAllAtFloor() noexcept;
    void updateInputLeft (const juce::AudioBuffer<double>& block, int busChannels, int inputChannels) noexcept;
    void updateInputRight (const juce::AudioBuffer<double>& block, int busChannels) noexcept;
    void updateOutput (const juce::AudioBuffer<double>& block, int busChannels) noexcept;

    // Message thread, one decay tick (every 50 ms): each reading skips
    // int (sample rate * 0.1) samples of its ramp.
    void advance() noexcept;

    // Any thread.
    double getCurrentValue (int reading) const noexcept;
    double getTargetValue (int reading) const noexcept;
    float read (LevelMeterKind kind, int side, int busChannels, int inputChannels) const noexcept;
    double getFloorDb() const noexcept { return floorLevelDb.load (std::memory_order_relaxed); }
    int getSamplesPerTick() const noexcept { return samplesPerTick.load (std::memory_order_relaxed); }

    // Level of one channel of a block in dB (-100 dB for silence, a clear
    // buffer or a missing channel).
    static double rmsDb (const juce::AudioBuffer<double>& block, int channel) noexcept;
    static double peakDb (const juce::AudioBuffer<double>& block, int channel) noexcept;

    static double rampSecondsFor (int reading) noexcept;

private:
    struct StoredRamp
    {
        std::atomic<double> current { 0.0 };
        std::atomic<double> target { 0.0 };
        std::atomic<double> step { 0.0 };
        std::atomic<int> countdown { 0 };
        std::atomic<int> stepsToTarget { 0 };
    };

    struct Snapshot
    {
        std::array<LevelRamp, numReadings> ramps;
        std::uint64_t ticksApplied = 0;
        int samplesPerTick = 0;
    };

    template <typename Change>
    void write (Change&& change) noexcept;

    LevelRamp load (int reading) const noexcept;
    void store (int reading, const LevelRamp& ramp) noexcept;
    void applyPendingTicks() noexcept;
    void updateHeld (int reading, double levelDb) noexcept;
    void updateFast (int reading, double levelDb) noexcept;

    Snapshot takeSnapshot() const noexcept;
    LevelRamp currentRamp (int reading) const noexcept;
    static void skipTicks (LevelRamp& ramp, std::uint64_t ticks, int samplesPerTick) noexcept;

    PeakHoldRelease& release;
    std::array<StoredRamp, numReadings> ramps;
    std::atomic<std::uint32_t> sequence { 0 };
    std::atomic<std::uint64_t> ticksRequested { 0 };
    std::atomic<std::uint64_t> ticksApplied { 0 };
    std::atomic<int> samplesPerTick { 0 };
    std::atomic<double> floorLevelDb { -60.0 };
};
