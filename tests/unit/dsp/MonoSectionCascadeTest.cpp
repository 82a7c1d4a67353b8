/*
 * Checks that a cascade running several second-order sections over one channel gives exactly the
 * bits of running those sections one after another. A plain scalar reference, runOneAfterAnother,
 * and the cascade start from equal coefficients, states and data, and the results are compared as
 * memory, not with a tolerance. For each block the cascade is cleared, filled with add and then
 * processed, and the states handed to add are expected to hold the new values afterwards. The last
 * test makes the same comparison one level up, with bands that add their sections to a shared
 * cascade against bands that process a buffer themselves.
 */
#include <gtest/gtest.h>

#include "engine/dsp/EqBandSection.h"
#include "engine/dsp/MonoSectionCascade.h"
#include "tests/unit/dsp/DspTestSupport.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using namespace dsptest;

namespace
{
    using Form = MonoSectionCascade::Form;

    // One second-order section: k[0] to k[2] weigh the input, k[3] and k[4] weigh the fed-back
    // output, with the output's own coefficient taken as 1. z holds the two state values that
    // carry over between blocks.
    struct Section
    {
        Form form;
        std::array<double, 5> k;
        std::array<double, 2> z;
    };

    // The sections one after another over the whole block, each in its own order of operations.
    void runOneAfterAnother (std::vector<Section>& sections, std::vector<double>& data)
    {
        for (auto& s : sections)
        {
            // The states live in locals during the block and go back into s.z after the last
            // sample, so the next call continues from there.
            auto [z1, z2] = s.z;

            for (auto& x : data)
            {
                const auto y = s.k[0] * x + z1;
                // Both branches are the same sum on paper but round differently. With products of
                // 1.0 and 1.0 and z2 = 1e-20, matchedPeak gives (1 + 1e-20) - 1 = 0, while the
                // other form gives (1 - 1) + 1e-20 = 1e-20. Reordering the terms of either branch
                // would therefore break the comparison of bits.
                z1 = s.form == Form::matchedPeak ? s.k[1] * x + z2 - s.k[3] * y
                                                 : x * s.k[1] - y * s.k[3] + z2;
                z2 = s.k[2] * x - s.k[4] * y;
                // The output overwrites the sample, which makes it the next section's input.
                x = y;
            }

            s.z = { z1, z2 };
        }
    }

    bool sameBits (const std::vector<double>& a, const std::vector<double>& b)
    {
        // memcmp tells 0.0 from -0.0, which == would take as equal. The size test comes first so
        // that memcmp cannot read past the shorter vector.
        return a.size() == b.size() && std::memcmp (a.data(), b.data(), a.size() * sizeof (double)) == 0;
    }

    // Bit for bit, except that any NaN matches any NaN: which of two NaN operands an operation
    // hands on depends on the operand order the compiler picked, and differs between compilers.
    bool sameBitsOrBothNaN (const std::vector<double>& a, const std::vector<double>& b)
    {
        if (a.size() != b.size())
            return false;

        // The exemption needs a NaN on both sides: a NaN against a number still fails, and so does
        // 0.0 against -0.0.
        for (size_t i = 0; i < a.size(); ++i)
            if (! (std::isnan (a[i]) && std::isnan (b[i])) && std::memcmp (&a[i], &b[i], sizeof (double)) != 0)
                return false;

        return true;
    }
}

TEST (MonoSectionCascade, GivesTheBitsOfTheSectionsRunOneAfterAnother)
{
    std::mt19937 rng (7);
    std::uniform_real_distribution<double> unit (-1.0, 1.0);

    for (const bool vectorised : { false, true })
    {
        for (size_t count = 1; count <= MonoSectionCascade::maxSections; ++count)
        {
            // Length 1 is shorter than the cascade is deep as soon as it has two sections, so
            // samples cannot yet occupy all sections at once; the long blocks spend most of their
            // time with every section busy.
            for (const size_t length : { 1u, 2u, 3u, 5u, 17u, 512u, 2048u })
            {
                SCOPED_TRACE (testing::Message() << "vectorised " << vectorised << ", " << count << " sections, " << length << " samples");

                std::vector<Section> reference;

                for (size_t j = 0; j < count; ++j)
                {
                    // Resonant but stable sections of both forms, with live states.
                    const auto r = 0.95 + 0.04 * unit (rng), w = 0.1 + 0.05 * (double) j;
                    // k[3] and k[4] put the poles at radius r, which lies between 0.91 and 0.99:
                    // below 1, so the section decays, but close enough to it to ring for many
                    // samples.
                    reference.push_back ({ (rng() & 1) != 0 ? Form::matchedPeak : Form::juceBiquad,
                                           { 1.0 + 0.3 * unit (rng), -1.9 * std::cos (w), 0.9, -2.0 * r * std::cos (w), r * r },
                                           { 0.1 * unit (rng), 0.1 * unit (rng) } });
                }

                // A full copy, so the reference and the cascade each advance states of their own.
                auto cascaded = reference;
                MonoSectionCascade cascade;
                cascade.setVectorised (vectorised);

                std::vector<double> expected (length);

                for (auto& x : expected)
                    x = unit (rng);

                auto actual = expected;

                // Several blocks in a row carry the states over.
                for (int block = 0; block < 3; ++block)
                {
                    // The data is not refilled between blocks: each block filters the output of
                    // the one before, on both sides alike.
                    runOneAfterAnother (reference, expected);

                    cascade.clear();

                    for (auto& s : cascaded)
                        ASSERT_TRUE (cascade.add (s.form, s.k, s.z));

                    cascade.process (actual.data(), actual.size());

                    ASSERT_TRUE (sameBits (expected, actual)) << "block " << block;

                    // States are compared as well as output, since a wrong state left by the last
                    // samples would show in the output only one block later.
                    for (size_t j = 0; j < count; ++j)
                        ASSERT_EQ (0, std::memcmp (reference[j].z.data(), cascaded[j].z.data(), sizeof (reference[j].z))) << "section " << j;
                }
            }
        }
    }
}

TEST (MonoSectionCascade, PassesOddValuesAsTheSectionsWould)
{
    // Tiny, subnormal, infinite and NaN input: the vector lanes must round and propagate alike.
    // The sections' states go NaN too, so later samples meet two NaN operands.
    const double tiny = std::numeric_limits<double>::denorm_min();
    // Infinity turns the first section's state into NaN: y = 0.9 * inf = inf, then z1 = -1.7 * inf
    // + 1.71 * inf, which has no value. The finite 0.5 after it thus already comes out as NaN,
    // while the samples before infinity are still compared bit for bit.
    const std::vector<double> input { 1.0e-300, tiny, -tiny, 0.0, -0.0, 1.0e300, 3.0, std::numeric_limits<double>::infinity(),
                                      0.5, std::numeric_limits<double>::quiet_NaN(), 0.25, -1.0 };

    for (const bool vectorised : { false, true })
    {
        // The third section has only k[0] set, yet its zero coefficients still count: 0 * infinity
        // is NaN, so its state is spoiled as well.
        std::vector<Section> reference { { Form::juceBiquad, { 0.9, -1.7, 0.8, -1.71, 0.81 }, {} },
                                         { Form::matchedPeak, { 1.1, -1.6, 0.7, -1.6, 0.7 }, {} },
                                         { Form::juceBiquad, { 1.0, 0.0, 0.0, 0.0, 0.0 }, {} } };
        auto cascaded = reference;
        auto expected = input, actual = input;

        MonoSectionCascade cascade;
        cascade.setVectorised (vectorised);

        for (auto& s : cascaded)
            cascade.add (s.form, s.k, s.z);

        runOneAfterAnother (reference, expected);
        cascade.process (actual.data(), actual.size());

        EXPECT_TRUE (sameBitsOrBothNaN (expected, actual)) << "vectorised " << vectorised;
    }
}

TEST (MonoSectionCascade, RefusesASectionBeyondItsSize)
{
    MonoSectionCascade cascade;
    // One state array can serve every entry because nothing is processed here; only add and size
    // are exercised.
    std::array<double, 2> state {};

    for (size_t j = 0; j < MonoSectionCascade::maxSections; ++j)
        EXPECT_TRUE (cascade.add (Form::juceBiquad, { 1.0, 0.0, 0.0, 0.0, 0.0 }, state));

    EXPECT_FALSE (cascade.add (Form::juceBiquad, { 1.0, 0.0, 0.0, 0.0, 0.0 }, state));
    // A refused add must leave the number of sections as it was.
    EXPECT_EQ (MonoSectionCascade::maxSections, cascade.size());
}

// The bands' one-channel path (through a shared cascade) against each band's own process, block
// by block while the settings glide.
TEST (MonoSectionCascade, BandsThroughOneCascadeMatchEachBandOnItsOwn)
{
    struct BandCase
    {
        int shapes[4];
        int blockSize;
        double rate;
    };

    const BandCase cases[] {
        { { EqBandSection::punchx2, EqBandSection::punchx2, EqBandSection::punchx2, EqBandSection::punchx2 }, 2048, 44100.0 },
        { { EqBandSection::punchx1, EqBandSection::peakOnly, EqBandSection::punchx1, EqBandSection::peakOnly }, 512, 48000.0 },
        { { EqBandSection::peakOnly, EqBandSection::punchx2, EqBandSection::peakOnly, EqBandSection::punchx2 }, 7, 96000.0 },
        { { EqBandSection::punchx2, EqBandSection::punchx1, EqBandSection::punchx2, EqBandSection::punchx1 }, 1, 44100.0 },
    };

    const int kinds[4] { FilterStage::peak, FilterStage::peak, FilterStage::matchedPeak, FilterStage::matchedPeak };
    const float frequencies[4] { 80.0f, 700.0f, 3000.0f, 12000.0f };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "block " << c.blockSize << " at " << c.rate);

        std::vector<std::unique_ptr<EqBandSection>> own, shared;

        // Both sets get identical settings, including a fixed gainDeviation, so a difference in
        // the output can only come from the path taken.
        for (auto* set : { &own, &shared })
        {
            for (int b = 0; b < 4; ++b)
            {
                auto band = std::make_unique<EqBandSection> (kinds[b], "band");
                band->prepare (makeSpec (c.rate, 1, juce::jmax (512, c.blockSize)));
                band->frequency = frequencies[b];
                band->gain = 4.0f - 2.5f * (float) b;
                band->setShape (c.shapes[b]);
                band->gainDeviation = { 0.01f * (float) b, -1.0f };
                band->refreshPeriod = 1.0e9f; // no periodic refresh in the middle of the comparison
                band->recompute();
                set->push_back (std::move (band));
            }
        }

        MonoSectionCascade cascade;
        std::mt19937 rng (3);
        std::uniform_real_distribution<double> unit (-0.5, 0.5);
        // Short blocks get enough rounds to cover about 8192 samples: 7 gives 1170 blocks. For
        // 2048 the division gives only 4, so the minimum of 40 applies and leaves room for the
        // change of settings and the glide after it.
        const int blocks = juce::jmax (40, 8192 / c.blockSize);

        for (int block = 0; block < blocks; ++block)
        {
            if (block == blocks / 3)
            {
                // New settings mid-way: every filter glides over the following blocks.
                for (auto* set : { &own, &shared })
                {
                    for (int b = 0; b < 4; ++b)
                    {
                        auto& band = *(*set)[(size_t) b];
                        // Gains change sign or size, for example 4 to -7 in the first band and
                        // -3.5 to 0.5 in the last. The highest frequency goes from 12000 to 20400,
                        // still below half of the 44100 rate.
                        band.gain = -band.gain - 3.0f;
                        band.frequency *= 1.7f;
                        band.recompute();
                    }
                }
            }

            juce::AudioBuffer<double> a (1, c.blockSize);

            for (int i = 0; i < c.blockSize; ++i)
                a.setSample (0, i, block == 0 && i == 0 ? 1.0 : unit (rng));

            // The copy must be taken before the bands run, as they process a in place.
            juce::AudioBuffer<double> b (a);

            for (auto& band : own)
                band->process (a);

            cascade.clear();

            // Every band joins the cascade before the single process call, and in the same order
            // as the bands of own run, since the sections act in series.
            for (auto& band : shared)
                ASSERT_TRUE (band->beginMonoBlock (cascade));

            cascade.process (b.getWritePointer (0), (size_t) c.blockSize);

            // Each begun block is finished before the next one starts, and only after the cascade
            // has run.
            for (auto& band : shared)
                band->finishMonoBlock();

            ASSERT_EQ (0, std::memcmp (a.getReadPointer (0), b.getReadPointer (0), sizeof (double) * (size_t) c.blockSize)) << "block " << block;
        }
    }
}
