#pragma once

#include "DriveDifferenceStage.h"
#include "ShaperPairs.h"

#include <juce_audio_basics/juce_audio_basics.h>

/** A quiet parallel saturation after the bands: a copy of the signal, 23 dB down, through the drive
    pair (parallel table, drive 0) and the difference stage, back up 23 dB and then 65 dB down
    overall, added to the signal.

    Every stage in it runs sample by sample, so the signal is worked in pieces of at most 64 samples
    (the copy's size, set in prepare) with the same result as in one: any length is fine without
    allocating. Channels beyond the prepared count are left as they are. Processing thread only. */
class ParallelSaturationStage
{
public:
    static constexpr float dcBlockerCutoff = 25.0f;

    explicit ParallelSaturationStage (SampleRateRegistry* registry);

    /** Prepares the drive pair (with the drive minimum) and the difference stage, both with DC
        blockers at 25 Hz, and sizes the copy. The levels follow with drivePair.setDrive (0) and
        differenceStage.setLevels. */
    void prepare (const juce::dsp::ProcessSpec& spec, float minimumDrive);

    void process (juce::AudioBuffer<double>& buffer) noexcept;
    void process (juce::dsp::AudioBlock<double> block) noexcept;

    DriveShaperPair drivePair;
    DriveDifferenceStage differenceStage;

private:
    static constexpr int maximumPieceLength = 64;

    juce::AudioBuffer<double> copy;
};
