/*
 * Runs filters over whole blocks and demands the same bits from a plainer reference path fed the
 * same noise. Each test gives both sides equal settings, copies the input before anything is
 * processed, moves both forward block by block and compares the finished buffers. The reference is
 * a sample-by-sample call, a section with an extra channel, separate mono sections, JUCE's own
 * filters or two stages run one after the other. Filter states and glides carry over between
 * blocks, so both sides must see the same block boundaries and parameter changes at the same
 * sample.
 */
#include <gtest/gtest.h>

#include "engine/dsp/API5500.h"
#include "engine/dsp/FilterStage.h"
#include "engine/dsp/MatchedPeakSection.h"
#include "engine/dsp/RandomSpread.h"
#include "tests/unit/dsp/DspTestSupport.h"

#include <bit>
#include <cstdint>

using namespace dsptest;

// Stereo blocks run both channels in one loop; every sample must equal the channel-by-channel,
// sample-by-sample path (mono blocks take that path themselves).
namespace
{
    // A fixed seed repeats the same noise on every run. The factor ch + 1 gives channel 0 a range
    // of -0.5 to 0.5 and channel 1 a range of -1 to 1, so swapped or mixed channels cannot pass
    // unnoticed.
    void fillNoise (juce::AudioBuffer<double>& buffer, int seed)
    {
        juce::Random random (seed);

        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                buffer.setSample (ch, i, (ch + 1) * (random.nextDouble() - 0.5));
    }

    // Stricter than ==: +0 and -0 count as different, while two NaNs with the same bits count as
    // equal.
    bool sameBits (double a, double b) { return std::bit_cast<std::uint64_t> (a) == std::bit_cast<std::uint64_t> (b); }
}

TEST (StereoFilterBlock, TransformerFiltersMatchSampleBySample)
{
    // Made before the filters and held until the test ends. Blocked and reference filters are
    // separate objects, so random drift drawn for each would part their bits.
    const ScopedRandomSpreadSource noDrift { ScopedRandomSpreadSource::Kind::zero };

    struct Case
    {
        int type;
        // firstGain is set before the run and laterGain halfway through; rows where the two are
        // equal cover a repeated setGain with an unchanged value.
        double cutoff, resonance, firstGain, laterGain;
    };

    const Case cases[] {
        { API5500<double>::lowShelf,  100.0,   0.7,  0.3,  0.3 },
        { API5500<double>::highShelf, 10000.0, 0.7,  0.3,  -2.0 },
        { API5500<double>::bell,      18.0,    1.41, 1.377, 1.377 },
        { API5500<double>::bell,      2500.0,  2.0,  -0.5, 0.8 },
        { API5500<double>::highPass,  22.99,   0.575, 1.0, 1.0 },
        { API5500<double>::lowPass,   8000.0,  0.5,  1.0, 0.5 },
        { API5500<double>::bandPass,  700.0,   1.0,  2.0, 2.0 },
    };

    // Gain glides last a quarter second, so the run holds resting stretches after each of the two.
    constexpr int length = 24 * 1024, blockLength = 256;

    // One channel covers the mono path and two the joint stereo loop, against the same reference.
    for (const int channels : { 1, 2 })
    for (const auto& c : cases)
    {
        API5500<double> blocked ("test"), reference ("test");

        // Both filters get the same calls in the same order, so they enter the first block in the
        // same state.
        for (auto* f : { &blocked, &reference })
        {
            f->setType (c.type);
            f->prepare (makeSpec (44100.0, channels, blockLength));
            f->setCutoff (c.cutoff);
            f->setResonance (c.resonance);
            f->setGain (c.firstGain);
        }

        juce::AudioBuffer<double> actual (channels, length), expected (channels, length);
        fillNoise (actual, 3);
        // The copy has to be taken before the loop, since both paths overwrite their buffer in
        // place.
        expected.makeCopyOf (actual);

        for (int start = 0; start < length; start += blockLength)
        {
            // 12 * 1024 is 48 blocks of 256, so start meets it exactly; a value off the block grid
            // would never match. Each half lasts 12288 samples, about 279 ms at 44100 Hz: a
            // quarter-second glide takes 11025 of them and leaves about 1263 at rest.
            if (start == 12 * 1024) // a new gain glides over the following blocks
            {
                blocked.setGain (c.laterGain);
                reference.setGain (c.laterGain);
            }

            // The piece refers to the samples of actual rather than copying them, so processBlock
            // writes its result straight into the long buffer.
            juce::AudioBuffer<double> piece (actual.getArrayOfWritePointers(), channels, start, blockLength);
            blocked.processBlock (piece);

            // The reference finishes channel 0's whole block before it starts channel 1, so the
            // comparison also requires that the channels do not influence each other, even during
            // a glide.
            for (int ch = 0; ch < channels; ++ch)
                for (int i = start; i < start + blockLength; ++i)
                    expected.setSample (ch, i, reference.processSample (ch, expected.getSample (ch, i)));
        }

        for (int ch = 0; ch < channels; ++ch)
            for (int i = 0; i < length; ++i)
                ASSERT_TRUE (sameBits (expected.getSample (ch, i), actual.getSample (ch, i)))
                    << channels << " channel(s), type " << c.type << ", cut-off " << c.cutoff << ", channel " << ch << ", sample " << i;
    }
}

TEST (StereoFilterBlock, MatchedPeakMatchesChannelByChannel)
{
    const struct { double fc, t, g; } cases[] { { 2500.0, 0.7, 2.0 }, { 9000.0, 1.5, 0.5 }, { 18000.0, 0.3, 3.0 } };
    constexpr int length = 3000, blockLength = 300;

    for (const auto& c : cases)
    {
        // The reference has a third channel, so it takes the channel-by-channel path.
        MatchedPeakSection stereo, reference;
        stereo.prepare (makeSpec (48000.0, 2, blockLength));
        reference.prepare (makeSpec (48000.0, 3, blockLength));
        stereo.setParameters (c.fc, c.t, c.g);
        reference.setParameters (c.fc, c.t, c.g);

        juce::AudioBuffer<double> actual (2, length), expected (3, length);
        // The noise goes into the three-channel buffer and its first two channels are copied out.
        // The third only keeps the reference on its other path and is not compared.
        fillNoise (expected, 9);

        for (int ch = 0; ch < 2; ++ch)
            actual.copyFrom (ch, 0, expected, ch, 0, length);

        for (int start = 0; start < length; start += blockLength)
        {
            juce::AudioBuffer<double> stereoPiece (actual.getArrayOfWritePointers(), 2, start, blockLength);
            juce::AudioBuffer<double> referencePiece (expected.getArrayOfWritePointers(), 3, start, blockLength);
            // The sections take an AudioBlock, a view of the piece, so these calls also work in
            // place on the long buffers.
            stereo.processBlock (juce::dsp::AudioBlock<double> (stereoPiece));
            reference.processBlock (juce::dsp::AudioBlock<double> (referencePiece));
        }

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < length; ++i)
                ASSERT_TRUE (sameBits (expected.getSample (ch, i), actual.getSample (ch, i)))
                    << "fc " << c.fc << ", channel " << ch << ", sample " << i;
    }
}

TEST (StereoFilterBlock, MatchedPeakStageMatchesItsSectionsChannelByChannel)
{
    // The four combinations cover mono and stereo, each with one section and with two in series.
    for (const int channels : { 1, 2 })
    for (const bool second : { false, true })
    {
        FilterStage stage (FilterStage::matchedPeak);
        // Set before prepare, while the cut-off, Q and gain come after it and so reach the stage
        // as changes to glide to.
        stage.secondSection = second;
        stage.prepare (makeSpec (44100.0, channels, 128));
        stage.setCutoff (2500.0f, 3100.0f); // the channels differ, and glide after the first block
        stage.setQ (0.9f, 1.4f);
        stage.setGain (2.0f, 0.6f);

        constexpr int length = 40 * 128;
        juce::AudioBuffer<double> actual (channels, length), expected (channels, length);
        fillNoise (actual, 21);
        expected.makeCopyOf (actual);

        // The reference sections carry their own states and take the stage's design before each block.
        MatchedPeakSection reference[2][2];

        // All four sections are prepared for a single channel; with second false, those at index 1
        // stay idle.
        for (auto& channel : reference)
            for (auto& section : channel)
                section.prepare (makeSpec (44100.0, 1, 128));

        for (int start = 0; start < length; start += 128)
        {
            // Sample 2560, halfway through the run. Only the stage is told: the reference learns
            // of the new gain through the designs it copies.
            if (start == 20 * 128)
                stage.setGain (0.5f, 3.0f);

            for (int ch = 0; ch < channels; ++ch)
            {
                // With two sections the second filters the first one's output, since both work on
                // the same piece in turn.
                for (int index = 0; index < (second ? 2 : 1); ++index)
                {
                    auto& section = reference[ch][index];
                    // This has to happen before stage.process below: the design moves as the stage
                    // glides, and a copy taken afterwards would no longer be the one this block
                    // started with. Only the design is taken over; the section's state stays its
                    // own.
                    section.copyDesignFrom (stage.getSection (ch, index));
                    // Adding ch to the pointer array and asking for one channel gives a mono view
                    // of channel ch.
                    juce::AudioBuffer<double> piece (expected.getArrayOfWritePointers() + ch, 1, start, 128);
                    section.processBlock (juce::dsp::AudioBlock<double> (piece));
                }
            }

            juce::AudioBuffer<double> piece (actual.getArrayOfWritePointers(), channels, start, 128);
            stage.process (piece);
        }

        for (int ch = 0; ch < channels; ++ch)
            for (int i = 0; i < length; ++i)
                ASSERT_TRUE (sameBits (expected.getSample (ch, i), actual.getSample (ch, i)))
                    << channels << " channel(s), " << (second ? "two sections" : "one section") << ", channel " << ch << ", sample " << i;
    }
}

TEST (StereoFilterBlock, BiquadStagesMatchJuceFilters)
{
    // Each pair holds the values for the left and right channel. They differ in at least the
    // cut-off, so using one channel's coefficients for both would show.
    const struct { int type; float cutoff[2], q[2], gain[2]; } cases[] {
        { FilterStage::peak,     { 80.0f, 95.0f },     { 0.7f, 0.9f }, { 2.0f, 1.6f } },
        { FilterStage::peak,     { 9000.0f, 7000.0f }, { 2.0f, 1.2f }, { 0.4f, 0.7f } },
        { FilterStage::lowPass,  { 18000.0f, 15000.0f }, { 0.728f, 0.728f }, { 1.0f, 1.0f } },
        { FilterStage::highPass, { 4.92f, 5.0f },      { 0.707f, 0.707f }, { 1.0f, 1.0f } },
    };
    constexpr int blockLength = 128, length = 30 * blockLength;

    for (const int channels : { 1, 2 })
    {
        for (const auto& c : cases)
        {
            FilterStage stage (c.type);
            stage.prepare (makeSpec (44100.0, channels, blockLength));
            stage.setCutoff (c.cutoff[0], c.cutoff[1]); // the values glide over the first blocks
            stage.setQ (c.q[0], c.q[1]);
            stage.setGain (c.gain[0], c.gain[1]);

            // The reference: JUCE's filters on each channel with the stage's coefficients of each block.
            juce::dsp::IIR::Filter<double> reference[2];

            for (auto& filter : reference)
            {
                // A second-order pass-through, b = 1, 0, 0 and a = 1, 0, 0, gives the filter its
                // final order before prepare sizes the state. Each filter gets an object of its
                // own, because the loop below overwrites the coefficients in place, separately for
                // each channel.
                filter.coefficients = new juce::dsp::IIR::Coefficients<double> (1.0, 0.0, 0.0, 1.0, 0.0, 0.0);
                filter.prepare (makeSpec (44100.0, 1, blockLength));
            }

            juce::AudioBuffer<double> actual (channels, length), expected (channels, length);
            fillNoise (actual, 33);

            // Single samples of 40.0 land at 0, 1000, 2000 and 3000. As 1000 is not a multiple of
            // 128, they fall at different places in their blocks: offsets 0, 104, 80 and 56. They
            // are added before the copy so that both sides get them.
            for (int i = 0; i < length; i += 1000) // steps now and then, so that states grow and decay
                for (int ch = 0; ch < channels; ++ch)
                    actual.setSample (ch, i, 40.0);

            expected.makeCopyOf (actual);

            for (int start = 0; start < length; start += blockLength)
            {
                // The reference goes first in each round, because it needs the coefficients the
                // stage holds before its own process call moves the glide on.
                for (int ch = 0; ch < channels; ++ch)
                {
                    *reference[ch].coefficients = stage.getCoefficients (ch);
                    juce::AudioBuffer<double> piece (expected.getArrayOfWritePointers() + ch, 1, start, blockLength);
                    juce::dsp::AudioBlock<double> block (piece);
                    // Input and output are the same block here, so the result replaces the samples
                    // in expected.
                    reference[ch].process (juce::dsp::ProcessContextReplacing<double> (block));
                }

                juce::AudioBuffer<double> piece (actual.getArrayOfWritePointers(), channels, start, blockLength);
                stage.process (piece);
            }

            for (int ch = 0; ch < channels; ++ch)
                for (int i = 0; i < length; ++i)
                    ASSERT_TRUE (sameBits (expected.getSample (ch, i), actual.getSample (ch, i)))
                        << channels << " channel(s), type " << c.type << ", channel " << ch << ", sample " << i;
        }
    }
}

TEST (StereoFilterBlock, StagesTogetherMatchStagesInTurn)
{
    struct Case
    {
        int type;
        bool second;
    };

    const Case cases[] { { FilterStage::peak, false }, { FilterStage::matchedPeak, true }, { FilterStage::matchedPeak, false },
                         { FilterStage::lowPass, false } };
    constexpr int blockLength = 64, length = 200 * blockLength;

    for (const int channels : { 1, 2 })
    {
        for (const auto& c : cases)
        {
            // first and second are run together, referenceFirst and referenceSecond in turn; each
            // reference stage must match its counterpart in every setting.
            FilterStage first (c.type), second (c.type), referenceFirst (c.type), referenceSecond (c.type);
            int index = 0;

            for (auto* stage : { &first, &second, &referenceFirst, &referenceSecond })
            {
                // index runs 0, 1, 2, 3, so k is 0, 1, 0, 1: the first of each pair gets a left
                // cut-off of 3000 Hz and a gain of 1.8, the second 4500 Hz and 0.8. Stages swapped
                // between pairs would therefore show.
                const auto k = (float) (index++ % 2); // the two stages of a pair differ
                stage->secondSection = c.second;
                stage->prepare (makeSpec (48000.0, channels, blockLength));
                stage->setCutoff (3000.0f + 1500.0f * k, 2600.0f);
                stage->setQ (0.8f, 1.3f + k);
                stage->setGain (1.8f - k, 0.5f + k);
            }

            juce::AudioBuffer<double> actual (channels, length), expected (channels, length);
            fillNoise (actual, 41);
            expected.makeCopyOf (actual);

            for (int start = 0; start < length; start += blockLength)
            {
                // length / 2 is 100 blocks, so start reaches it exactly. The change goes to second
                // and its reference before either processes this block; first keeps its old
                // target, which covers a pair where just one stage receives a new gain.
                if (start == length / 2) // a second glide, on one stage only
                {
                    second.setGain (2.5f, 0.3f);
                    referenceSecond.setGain (2.5f, 0.3f);
                }

                juce::AudioBuffer<double> piece (actual.getArrayOfWritePointers(), channels, start, blockLength);
                // One call runs both stages over the piece, with the result of first feeding
                // second. The reference makes two full passes over the same block length, so its
                // glides advance in the same steps.
                first.processWith (second, juce::dsp::AudioBlock<double> (piece));

                juce::AudioBuffer<double> referencePiece (expected.getArrayOfWritePointers(), channels, start, blockLength);
                referenceFirst.process (referencePiece);
                referenceSecond.process (referencePiece);
            }

            for (int ch = 0; ch < channels; ++ch)
                for (int i = 0; i < length; ++i)
                    ASSERT_TRUE (sameBits (expected.getSample (ch, i), actual.getSample (ch, i)))
                        << channels << " channel(s), type " << c.type << ", channel " << ch << ", sample " << i;
        }
    }
}
