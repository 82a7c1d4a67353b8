#pragma once

#include "R_317.h"

#include <atomic>

/** A cubic element followed by a sine element whose levels and output gain follow a drive value
    through one of two tables: mode 1 (voicing) or mode 0 (parallel saturation).
    setDrive may run on any one thread at a time; the drive is kept in an atomic. Processing and
    prepare on the chain's processing thread. */
class DriveShaperPair
{
public:
    enum Mode
    {
        parallelTable = 0,
        voicingTable = 1
    };

    explicit DriveShaperPair (SampleRateRegistry* registry, int mode = parallelTable);

    /** Prepares both elements (sine shaper for the sine element, cubic for the other), sets their
        DC blockers to the pair's cut-off and their levels to 0, stores the drive minimum. */
    void prepare (const juce::dsp::ProcessSpec& spec, float minimumDrive) noexcept;

    void setMode (int newMode) noexcept { mode = newMode; }
    int getMode() const noexcept        { return mode; }

    /** Above 0: the table's levels and gain; from the minimum to 0 the levels and the gain move
        linearly from their minimum-drive values to the table's. */
    void setDrive (float v) noexcept;
    float getDrive() const noexcept { return drive.load (std::memory_order_relaxed); }

    void setCutoff (float hz) noexcept;

    /** The cubic element on every sample, then the sine element, then every channel times the
        output gain. */
    void process (juce::AudioBuffer<double>& buffer) noexcept;
    void process (juce::dsp::AudioBlock<double> block) noexcept;

    float getSineLevel() const noexcept     { return sineElement.getLevel(); }
    float getCubicLevel() const noexcept    { return cubicElement.getLevel(); }
    float getOutputGainDb() const noexcept  { return outputGainDb; }

    R_317 sineElement;
    R_317 cubicElement;

private:
    float outputGainDb = 0.0f;
    float outputGain = 1.0f;
    float cutoff = 15.0f;
    std::atomic<float> drive { 0.0f };
    float driveMinimum = -100.0f;
    int mode = parallelTable;
};

/** Two cubic elements in series that share one level: the first takes up to 1, the second what
    lies above 1. Processing thread only. */
class LevelShaperPair
{
public:
    explicit LevelShaperPair (SampleRateRegistry* registry);

    /** Prepares both elements (cubic), DC blockers at the pair's cut-off, levels 0. */
    void prepare (const juce::dsp::ProcessSpec& spec) noexcept;

    void setLevel (float L) noexcept;
    float getLevel() const noexcept { return level; }

    void setCutoff (float hz) noexcept;

    /** Per sample: first element, then second. */
    void process (juce::AudioBuffer<double>& buffer) noexcept;
    void process (juce::dsp::AudioBlock<double> block) noexcept;

    R_317 first;
    R_317 second;

private:
    float level = 0.0f;
    float cutoff = 15.0f;
};
