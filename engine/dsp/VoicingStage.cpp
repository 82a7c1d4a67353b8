/*
 * Lowers the signal, runs it through the drive pair and then the level pair, and raises it again,
 * in place.
 */
#include "VoicingStage.h"

namespace
{
    // As gains, 10^(-18/20) is about 0.126 and 10^(18/20) about 7.94; their product is 1, so the
    // two pads alone leave the level unchanged.
    const double padDown = std::pow (10.0, -18.0 / 20.0);
    const double padUp = std::pow (10.0, 18.0 / 20.0);
}

VoicingStage::VoicingStage (SampleRateRegistry* registry)
    : drivePair (registry, DriveShaperPair::voicingTable),
      levelPair (registry)
{
}

void VoicingStage::prepare (const juce::dsp::ProcessSpec& spec, float minimumDrive) noexcept
{
    drivePair.setMode (DriveShaperPair::voicingTable);
    drivePair.prepare (spec, minimumDrive);
    levelPair.prepare (spec);
    levelPair.setLevel (restingLevel);
    drivePair.setCutoff (dcBlockerCutoff);
    levelPair.setCutoff (dcBlockerCutoff);
}

void VoicingStage::process (juce::AudioBuffer<double>& buffer) noexcept
{
    process (juce::dsp::AudioBlock<double> (buffer));
}

void VoicingStage::process (juce::dsp::AudioBlock<double> block) noexcept
{
    block.multiplyBy (padDown);
    drivePair.process (block);
    levelPair.process (block);
    block.multiplyBy (padUp);
}
