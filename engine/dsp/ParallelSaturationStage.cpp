/*
 * Adds a quiet saturated copy of the signal back onto the signal, in place. Each short piece is
 * scaled into the scratch copy, driven through the shaper pair and then the difference stage,
 * scaled again and summed. A call to prepare comes first, since the size of the scratch copy sets
 * both the piece length and the number of channels worked.
 */
#include "ParallelSaturationStage.h"

namespace
{
    const double padDown = std::pow (10.0, -1.15);
    const double padUp = std::pow (10.0, 1.15);
    const double parallelLevel = std::pow (10.0, -3.25);
}

ParallelSaturationStage::ParallelSaturationStage (SampleRateRegistry* registry)
    : drivePair (registry, DriveShaperPair::parallelTable),
      differenceStage (registry)
{
}

void ParallelSaturationStage::prepare (const juce::dsp::ProcessSpec& spec, float minimumDrive)
{
    drivePair.setMode (DriveShaperPair::parallelTable);
    drivePair.prepare (spec, minimumDrive);
    differenceStage.prepare (spec);
    drivePair.setCutoff (dcBlockerCutoff);
    differenceStage.setCutoff (dcBlockerCutoff);

    // Worked in short pieces whatever the block size: the copy stays in the nearest cache.
    copy.setSize ((int) juce::jmax (1u, spec.numChannels), juce::jlimit (1, maximumPieceLength, (int) spec.maximumBlockSize), false, true, false);
}

void ParallelSaturationStage::process (juce::AudioBuffer<double>& buffer) noexcept
{
    process (juce::dsp::AudioBlock<double> (buffer));
}

void ParallelSaturationStage::process (juce::dsp::AudioBlock<double> block) noexcept
{
    const auto numChannels = juce::jmin (block.getNumChannels(), (size_t) copy.getNumChannels());
    // Clamped to at least 1 in prepare, which the loop needs to advance. With 64, a block of 150
    // samples goes as 64, 64 and 22.
    const auto pieceLength = (size_t) copy.getNumSamples();
    auto signal = block.getSubsetChannelBlock (0, numChannels);

    for (size_t start = 0; start < signal.getNumSamples(); start += pieceLength)
    {
        const auto length = juce::jmin (pieceLength, signal.getNumSamples() - start);
        auto piece = signal.getSubBlock (start, length);
        auto parallel = juce::dsp::AudioBlock<double> (copy).getSubsetChannelBlock (0, numChannels).getSubBlock (0, length);

        // Overwrites what the previous piece left in the copy, so nothing has to be cleared.
        parallel.replaceWithProductOf (piece, padDown);
        drivePair.process (parallel);
        differenceStage.process (parallel);
        parallel.multiplyBy (padUp).multiplyBy (parallelLevel);
        piece.add (parallel);
    }
}
