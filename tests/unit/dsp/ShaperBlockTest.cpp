/*
 * Compares the fast ways of processing with simpler ones that define the right result, down to the
 * last bit. Per-sample processing is the reference for single-channel blocks, and those blocks are
 * in turn the reference for stereo blocks, so a fault in the first comparison also puts the stereo
 * one in doubt. The difference stage is compared with four separate elements, and the sine shaper
 * with its plain formula. In each comparison both sides get the same settings, at the same sample
 * positions, before any audio.
 */
#include <gtest/gtest.h>

#include "engine/dsp/DriveDifferenceStage.h"
#include "engine/dsp/R_317.h"
#include "tests/unit/dsp/DspTestSupport.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

using namespace dsptest;

// The block paths must give exactly the samples of the per-sample paths, bit for bit.
namespace
{
    std::vector<double> testSignal (double amplitude, int length, bool withSpecialValues)
    {
        // The fixed seed makes each call give the same sequence, scaled by the amplitude, so a
        // failure can be repeated.
        juce::Random random (17);
        std::vector<double> x ((size_t) length);

        for (auto& v : x)
            v = amplitude * (2.0 * random.nextDouble() - 1.0);

        if (withSpecialValues)
        {
            // Covers signed zeros, numbers too small for a normal double, the soft clip's edges at
            // 1 and -1, values far beyond them, and non-finite input.
            const double specials[] { 0.0, -0.0, 1.0e-310, -1.0e-310, 1.0e6, -3.0e4, 2.0, -2.0, 1.0, -1.0,
                                      std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN() };

            // The values land at samples 5, 42 and so on up to 412, so a signal that carries them
            // needs at least 413 samples. The random samples between them separate their effects.
            for (size_t k = 0; k < std::size (specials); ++k)
                x[37 * k + 5] = specials[k];
        }

        return x;
    }

    ::testing::AssertionResult sameBits (const std::vector<double>& expected, const std::vector<double>& actual)
    {
        // Compares bit patterns because == would call 0.0 and -0.0 equal and would reject two
        // identical NaNs. The actual vector must be at least as long as the expected one.
        for (size_t i = 0; i < expected.size(); ++i)
            if (std::bit_cast<std::uint64_t> (expected[i]) != std::bit_cast<std::uint64_t> (actual[i]))
                return ::testing::AssertionFailure() << "sample " << i << ": " << expected[i] << " vs " << actual[i];

        return ::testing::AssertionSuccess();
    }

    struct ElementCase
    {
        const char* name;
        int mode;
        float firstLevel, secondLevel; // negative: no setLevelTarget call
        double amplitude;
        bool specialValues;
    };

    // The cases cover moving levels, levels at rest at 0 and above, and an element that never gets
    // a level and so passes its input through.
    const ElementCase elementCases[] {
        { "cubic gliding up",            R_317::cubicSoftClip, 0.3f,  0.9f,  0.5, false },
        { "cubic clipping",              R_317::cubicSoftClip, 1.0f,  0.6f,  3.0, true },
        { "cubic gliding to rest at 0",  R_317::cubicSoftClip, 0.4f,  0.0f,  0.8, true },
        { "cubic never set",             R_317::cubicSoftClip, -1.0f, -1.0f, 0.8, false },
        { "sine gliding up",             R_317::nestedSine,    0.05f, 0.7f,  0.5, false },
        { "sine with large and odd input", R_317::nestedSine,  1.0f,  0.3f,  4.0, true },
        { "sine at level 0",             R_317::nestedSine,    0.0f,  0.0f,  0.5, true },
        { "sine quiet",                  R_317::nestedSine,    0.02f, 0.015f, 1.0e-4, false },
    };
}

TEST (ShaperBlock, ElementBlocksMatchSampleBySample)
{
    constexpr double rate = 44100.0;
    constexpr int length = 9000; // longer than the 50 ms glides, so both paths are crossed
    // Several of these do not divide 9000, so the last block is often short: blocks of 64 leave 40
    // samples over.
    const int blockLengths[] { 1, 2, 7, 64, 333, 4096 };

    for (const auto& c : elementCases)
    {
        for (const int blockLength : blockLengths)
        {
            SampleRateRegistry registry;
            registry.setSampleRate (rate);
            R_317 reference (&registry), blocked (&registry);

            for (auto* e : { &reference, &blocked })
            {
                e->prepare (makeSpec (rate));
                e->setMode (c.mode);
                e->setCutoff (25.0f);

                if (c.firstLevel >= 0.0f)
                    e->setLevelTarget (c.firstLevel);
            }

            std::vector<double> expected[2], actual[2];

            // The second channel is twice as loud, so using the wrong channel's samples or state
            // would show up in the output.
            for (int ch = 0; ch < 2; ++ch)
                expected[ch] = actual[ch] = testSignal (c.amplitude * (ch + 1), length, c.specialValues);

            // Sample 3011, after the first 2205-sample glide. The new level is set at the start of
            // the block that holds it: sample 3008 for blocks of 64, but sample 0 for blocks of
            // 4096, where it replaces the first target before any audio.
            const int change = length / 3 + 11;

            for (int start = 0; start < length; start += blockLength)
            {
                const int n = std::min (blockLength, length - start);

                // The level changes part-way, at a block boundary for both paths.
                if (start <= change && change < start + n && c.secondLevel >= 0.0f)
                {
                    reference.setLevelTarget (c.secondLevel);
                    blocked.setLevelTarget (c.secondLevel);
                }

                // The channels can be run one after the other because each keeps its own ramp and
                // blocker.
                for (int ch = 0; ch < 2; ++ch)
                {
                    for (int i = start; i < start + n; ++i)
                        reference.processSample (expected[ch][(size_t) i], ch);

                    blocked.processBlock (actual[ch].data() + start, n, ch);
                }
            }

            for (int ch = 0; ch < 2; ++ch)
                EXPECT_TRUE (sameBits (expected[ch], actual[ch])) << c.name << ", blocks of " << blockLength << ", channel " << ch;

            // Equal output does not prove equal state after the last sample, so the blocker's
            // memory is compared too; the next block would start from it.
            EXPECT_EQ (std::bit_cast<std::uint64_t> (reference.getDcBlocker (0).getState()),
                       std::bit_cast<std::uint64_t> (blocked.getDcBlocker (0).getState())) << c.name;
        }
    }
}

TEST (ShaperBlock, ChannelsBeyondTwoAreLeftAlone)
{
    SampleRateRegistry registry;
    R_317 element (&registry);
    element.prepare (makeSpec (44100.0, 3));
    // A level is set so that the untouched output comes from the channel index, not from an
    // element still waiting for its first level.
    element.setLevelTarget (0.8f);

    auto x = testSignal (0.5, 100, false);
    const auto original = x;
    element.processBlock (x.data(), (int) x.size(), 2);
    EXPECT_TRUE (sameBits (original, x));
}

TEST (ShaperBlock, DifferenceStageMatchesElementsTakenInTurn)
{
    constexpr double rate = 48000.0;
    constexpr int length = 5000;

    // One channel takes the stage's single-channel path; with three, the third is left alone.
    for (const int channels : { 1, 3 })
    {
        SampleRateRegistry registry;
        registry.setSampleRate (rate);
        DriveDifferenceStage stage (&registry);
        R_317 hotCubic (&registry), hotSine (&registry), coolCubic (&registry), coolSine (&registry);

        stage.prepare (makeSpec (rate, channels));
        stage.setLevels (0.7f, 0.57f, 0.045f);

        for (auto* e : { &hotCubic, &hotSine, &coolCubic, &coolSine })
        {
            e->prepare (makeSpec (rate, channels));
            e->setMode (e == &hotCubic || e == &coolCubic ? R_317::cubicSoftClip : R_317::nestedSine);
            // The stage keeps the cutoff that its prepare gave it, so the separate elements must
            // use the same 20 Hz to match.
            e->setCutoff (20.0f);
        }

        coolCubic.setLevelTarget (0.57f);
        coolSine.setLevelTarget (0.045f);
        // About 0.724 for the cubic and 0.199 for the sine. The sums are written in single
        // precision because another rounding of the level would already break the bit match.
        hotCubic.setLevelTarget (0.57f + 0.22f * 0.7f);
        hotSine.setLevelTarget (0.045f + 0.22f * 0.7f);

        juce::AudioBuffer<double> actual (channels, length);
        std::vector<double> expected[3];

        for (int ch = 0; ch < channels; ++ch)
        {
            expected[ch] = testSignal (1.5, length, true);
            std::copy (expected[ch].begin(), expected[ch].end(), actual.getWritePointer (ch));
        }

        // Keeps the output of the four elements in step sample by sample, with the cool pair
        // working from the untouched input rather than from the hot pair's result.
        for (int i = 0; i < length; ++i)
        {
            for (int ch = 0; ch < channels; ++ch)
            {
                auto& x = expected[ch][(size_t) i];
                auto hot = x, cool = x;
                hotCubic.processSample (hot, ch);
                hotSine.processSample (hot, ch);
                coolCubic.processSample (cool, ch);
                coolSine.processSample (cool, ch);
                // The order of the operations matters for the last bit: difference first, then the
                // input, then the gain. On a third channel hot and cool both equal x, so finite
                // samples are changed by the gain alone.
                x = (hot - cool + x) * stage.getOutputGain();
            }
        }

        // 5000 samples make seven pieces of 700 and a last one of 100, so ramps and blockers must
        // carry over between calls.
        for (int start = 0; start < length; start += 700)
        {
            juce::AudioBuffer<double> piece (actual.getArrayOfWritePointers(), channels, start, std::min (700, length - start));
            stage.process (piece);
        }

        for (int ch = 0; ch < channels; ++ch)
            EXPECT_TRUE (sameBits (expected[ch], std::vector<double> (actual.getReadPointer (ch), actual.getReadPointer (ch) + length)))
                << channels << " channels, channel " << ch;
    }
}

TEST (ShaperBlock, NestedSineCoreMatchesItsFormulaForTinyAndOrdinaryInputs)
{
    // The formula as written, products always taken.
    const auto formula = [] (float u)
    {
        // u is a float, so the sines and products here stay in single precision, as the bit
        // comparison requires.
        const auto b = std::sin (u);
        const auto b2 = b * b, b4 = b2 * b2;
        // For |b| up to 2^-12 the eighth power is at most 2^-96, too small to change b when added
        // in single precision. That is why leaving it out for tiny inputs can still give identical
        // bits.
        const auto c = std::sin (std::abs (b4 * b4) + b - 0.1f);
        const auto c2 = c * c;
        const auto d = std::sin (std::abs (c2 * c2) + c - 0.1f);
        return std::abs (d * d) + d - 0.1f;
    };

    // Every 257th bit pattern up to |u| = 2^-12, both signs: zeros, subnormals, and the range
    // where the eighth power is skipped and just above it.
    for (std::uint32_t bits = 0; bits <= std::bit_cast<std::uint32_t> (0x1p-12f); bits += 257u)
    {
        // Setting the top bit turns u into -u, so both signs are tested with the same magnitude.
        for (const auto sign : { 0u, 0x80000000u })
        {
            const auto u = std::bit_cast<float> (bits | sign);
            ASSERT_EQ (std::bit_cast<std::uint32_t> (formula (u)), std::bit_cast<std::uint32_t> (R_317::nestedSineCore (u))) << u;
        }
    }

    juce::Random random (5);

    for (int i = 0; i < 200000; ++i)
    {
        // Spreads the inputs over -4 to 4, past the first sine's turning points at pi / 2 on
        // either side.
        const auto u = (float) (8.0 * random.nextDouble() - 4.0);
        ASSERT_EQ (std::bit_cast<std::uint32_t> (formula (u)), std::bit_cast<std::uint32_t> (R_317::nestedSineCore (u))) << u;
    }

    // Apart from zero, the stride of 257 steps over these: 2^-15, its neighbour just below, and
    // 1.0e-45f, which rounds to the smallest subnormal.
    for (const auto u : { 0.0f, -0.0f, 0x1p-15f, -0x1p-15f, std::nextafter (0x1p-15f, 0.0f), 1.0e-45f, -1.0e-45f })
        EXPECT_EQ (std::bit_cast<std::uint32_t> (formula (u)), std::bit_cast<std::uint32_t> (R_317::nestedSineCore (u))) << u;
}

TEST (ShaperBlock, StereoBlocksMatchEachChannelOnItsOwn)
{
    constexpr double rate = 48000.0;
    constexpr int length = 7000;

    for (const auto& c : elementCases)
    {
        for (const int blockLength : { 1, 5, 32, 100, 4096 })
        {
            SampleRateRegistry registry;
            registry.setSampleRate (rate);
            R_317 separate (&registry), together (&registry);

            for (auto* e : { &separate, &together })
            {
                e->prepare (makeSpec (rate));
                e->setMode (c.mode);
                e->setCutoff (20.0f);

                if (c.firstLevel >= 0.0f)
                    e->setLevelTarget (c.firstLevel);
            }

            std::vector<double> expected[2], actual[2];

            for (int ch = 0; ch < 2; ++ch)
                expected[ch] = actual[ch] = testSignal (c.amplitude * (ch + 1), length, c.specialValues);

            for (int start = 0; start < length; start += blockLength)
            {
                const int n = std::min (blockLength, length - start);

                // The change falls at the start of the block holding sample 3500, for example 3488
                // with blocks of 32. Both elements get it before either processes that block.
                if (start <= length / 2 && length / 2 < start + n && c.secondLevel >= 0.0f)
                {
                    separate.setLevelTarget (c.secondLevel);
                    together.setLevelTarget (c.secondLevel);
                }

                for (int ch = 0; ch < 2; ++ch)
                    separate.processBlock (expected[ch].data() + start, n, ch);

                // One call handles both channels, yet each must keep its own ramp and blocker
                // state to match the separate calls.
                together.processStereo (actual[0].data() + start, actual[1].data() + start, n);
            }

            for (int ch = 0; ch < 2; ++ch)
            {
                EXPECT_TRUE (sameBits (expected[ch], actual[ch])) << c.name << ", blocks of " << blockLength << ", channel " << ch;
                // Both channels' blocker memories are compared, since a stereo path could swap or
                // merge them after the last output sample.
                EXPECT_EQ (std::bit_cast<std::uint64_t> (separate.getDcBlocker (ch).getState()),
                           std::bit_cast<std::uint64_t> (together.getDcBlocker (ch).getState())) << c.name;
            }
        }
    }
}
