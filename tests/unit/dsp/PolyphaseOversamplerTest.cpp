/*
 * Holds PolyphaseOversampler to the exact bits of JUCE's Oversampling, so a sample that is off in
 * its last bit fails. The same test signal goes up through both, is changed by atHighRate in the
 * returned high-rate block, and comes down again from that block, with each kernel that is
 * available on the machine. Sizes are set with initProcessing first, and an up call is followed by
 * its own down call because the high-rate samples wait in a buffer between the two. Further tests
 * cover blocks cut into pieces, a buffer shared by several oversamplers, the latency, use before
 * sizing and the default kernel.
 */
#include <gtest/gtest.h>

#include "engine/dsp/PolyphaseOversampler.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace
{
using Kernel = PolyphaseOversampler::Kernel;
using JuceOversampling = juce::dsp::Oversampling<double>;

// The name ends up in the failure trace, so a mismatch can be tied to one kernel.
const char* nameOf (Kernel k)
{
    switch (k)
    {
        case Kernel::scalar: return "scalar";
        case Kernel::sse2:   return "sse2";
        case Kernel::avx:    return "avx";
    }

    return "?";
}

// Keeps only the kernels that isAvailable accepts, so the tests loop over a shorter list on a
// machine that lacks one.
std::vector<Kernel> availableKernels()
{
    std::vector<Kernel> kernels;

    for (auto k : { Kernel::scalar, Kernel::sse2, Kernel::avx })
        if (PolyphaseOversampler::isAvailable (k))
            kernels.push_back (k);

    return kernels;
}

/** Noise, a loud burst, values around the state guard's 1e-8, subnormals and silence, in turn. */
double testSignal (juce::Random& random, int64_t t, int channel)
{
    // This is the float 1.0e-8 widened to double, whose bits differ from those of the double
    // literal 1.0e-8. The values at the threshold below depend on that difference.
    constexpr double guard = (double) 1.0e-8f;
    // The pattern repeats after 1500 samples and each channel runs 97 ahead of the previous one.
    // At t = 450 channel 0 still has noise (450) while channel 1 is in the burst (547), so
    // channels processed together get different kinds of values.
    const auto phase = (t + 97 * channel) % 1500;
    const auto sign = random.nextBool() ? 1.0 : -1.0;

    // The limits build on each other: each line is reached only when the phase is past the limits
    // above it.
    if (phase < 500)  return 0.3 * (2.0 * random.nextDouble() - 1.0);
    if (phase < 560)  return sign * (3.0 + 5.0 * random.nextDouble());
    // Between 0.5 and 1.5 times the guard, so values fall on both sides of it.
    if (phase < 800)  return sign * guard * (0.5 + random.nextDouble());
    // About one draw in three is exactly the guard in size, the others are the very next double
    // above it. A comparison with < instead of <= would treat the two differently, and this is
    // where that shows.
    if (phase < 900)  return random.nextInt (3) == 0 ? sign * guard : -sign * std::nextafter (guard, 1.0);
    // Below 1.0e-310 in size, while the smallest normal double is about 2.2e-308, so these are
    // subnormal or zero.
    if (phase < 1100) return sign * 1.0e-310 * random.nextDouble();
    // The last 400 samples of the period are silent, which lets the filter states decay by
    // themselves.
    return 0.0;
}

bool sameBits (double a, double b)
{
    // Comparing the integers tells 0.0 from -0.0 and lets a NaN equal itself, neither of which ==
    // does.
    return std::bit_cast<std::uint64_t> (a) == std::bit_cast<std::uint64_t> (b);
}

/** The first n samples of the first channels of two buffers, bit for bit. */
::testing::AssertionResult sameSamples (const juce::AudioBuffer<double>& actual, const juce::AudioBuffer<double>& expected, int channels, int n)
{
    // Stops at the first difference. Samples from n on are not looked at, because they may still
    // hold an earlier, longer block.
    for (int ch = 0; ch < channels; ++ch)
        for (int i = 0; i < n; ++i)
            if (! sameBits (actual.getSample (ch, i), expected.getSample (ch, i)))
                return ::testing::AssertionFailure() << "channel " << ch << ", sample " << i << ": "
                                                     << actual.getSample (ch, i) << " vs " << expected.getSample (ch, i);

    return ::testing::AssertionSuccess();
}

/** A change made at the high rate in both, so that downsampling sees something new. */
double atHighRate (double x)
{
    // The cubic term makes the result more than a scaled copy: 2.0 becomes 1.5 - 0.4 = 1.1, while
    // 1.0 becomes 0.7. Both sides go through this one function.
    return x * 0.75 - 0.05 * x * x * x;
}

// One configuration to compare. The factor is two to the power of exponent, so 0 means no
// oversampling and 3 means eight times.
struct Case
{
    int exponent;
    int channels;
    int maximumBlock;
    bool denormalsOff;
};
} // namespace

// Upsampled blocks, downsampled blocks and states give JUCE's bits for every factor, channel
// count, block length and kernel, across many blocks and a reset, with subnormals on and off.
TEST (PolyphaseOversampler, GivesJuceOversamplingBitsForEveryFactorChannelCountAndKernel)
{
    // The loops give 4 exponents times 3 channel counts, 12 cases; the three added by hand bring
    // in a small odd maximum block, four channels and flushed subnormals.
    std::vector<Case> cases;

    for (int exponent = 0; exponent <= 3; ++exponent)
        for (int channels = 1; channels <= 3; ++channels)
            cases.push_back ({ exponent, channels, 512, false });

    cases.push_back ({ 2, 2, 512, true });
    cases.push_back ({ 3, 3, 37, true });
    cases.push_back ({ 1, 4, 37, false });

    // One round of these 14 lengths is 2338 samples when none is capped, more than the 1500 of the
    // test signal's period, so the 60 blocks take the filters through every part of the signal
    // several times.
    const int lengths[] { 1, 7, 512, 3, 64, 511, 2, 37, 128, 5, 300, 1, 255, 512 };

    for (const auto& c : cases)
    {
        for (const auto kernel : availableKernels())
        {
            SCOPED_TRACE (testing::Message() << "2^" << c.exponent << " x, " << c.channels << " channels, max " << c.maximumBlock
                                             << ", " << nameOf (kernel) << (c.denormalsOff ? ", no subnormals" : ""));
            // The optional holds the flush mode for this pass only: its destructor restores the
            // previous mode, so the next case starts from the normal one. It is set before either
            // oversampler is built, so both work under the same mode.
            std::optional<juce::ScopedNoDenormals> noDenormals;

            if (c.denormalsOff)
                noDenormals.emplace();

            // The second argument is the exponent, not the factor. The two flags ask for JUCE's
            // maximum quality and for no rounding of the latency to whole samples.
            JuceOversampling reference ((size_t) c.channels, (size_t) c.exponent, JuceOversampling::filterHalfBandPolyphaseIIR, true, false);
            PolyphaseOversampler own ((size_t) c.channels, (size_t) c.exponent);
            own.setKernel (kernel);
            // Makes sure the pass really tests the kernel named in the trace.
            ASSERT_EQ (own.getKernel(), kernel);
            ASSERT_EQ (own.getOversamplingFactor(), reference.getOversamplingFactor());

            reference.initProcessing ((size_t) c.maximumBlock);
            own.initProcessing ((size_t) c.maximumBlock);

            // The seed depends on exponent and channel count but not on the kernel, so each kernel
            // gets the same signal for a given case.
            juce::Random random (1000 + c.exponent * 10 + c.channels);
            juce::AudioBuffer<double> input (c.channels, c.maximumBlock), referenceOut (c.channels, c.maximumBlock), ownOut (c.channels, c.maximumBlock);
            int64_t t = 0;

            for (int blockIndex = 0; blockIndex < 60; ++blockIndex)
            {
                if (blockIndex == 30)
                {
                    // Both are reset at the same block with states left from the 30 blocks before,
                    // while the signal runs on. A state that reset misses on one side would show
                    // in the blocks after it.
                    reference.reset();
                    own.reset();
                }

                // Lengths above the prepared maximum are capped: with a maximum of 37, the entry
                // 512 becomes 37.
                const int n = juce::jmin (c.maximumBlock, lengths[blockIndex % (int) std::size (lengths)]);

                for (int i = 0; i < n; ++i, ++t)
                    for (int ch = 0; ch < c.channels; ++ch)
                        input.setSample (ch, i, testSignal (random, t, ch));

                const auto in = juce::dsp::AudioBlock<const double> (input).getSubBlock (0, (size_t) n);
                auto referenceUp = reference.processSamplesUp (in);
                auto ownUp = own.processSamplesUp (in);
                ASSERT_EQ (ownUp.getNumSamples(), referenceUp.getNumSamples());
                ASSERT_EQ (ownUp.getNumChannels(), referenceUp.getNumChannels());

                for (int ch = 0; ch < c.channels; ++ch)
                {
                    auto* r = referenceUp.getChannelPointer ((size_t) ch);
                    auto* o = ownUp.getChannelPointer ((size_t) ch);

                    for (size_t i = 0; i < ownUp.getNumSamples(); ++i)
                    {
                        // The comparison comes before the change, so a failure here points to the
                        // upsampling alone. The changed values are written into the returned
                        // blocks, from which the downsampling then takes its input.
                        ASSERT_TRUE (sameBits (o[i], r[i])) << "up: block " << blockIndex << ", channel " << ch << ", sample " << i << ": " << o[i] << " vs " << r[i];
                        r[i] = atHighRate (r[i]);
                        o[i] = atHighRate (o[i]);
                    }
                }

                auto referenceBlock = juce::dsp::AudioBlock<double> (referenceOut).getSubBlock (0, (size_t) n);
                auto ownBlock = juce::dsp::AudioBlock<double> (ownOut).getSubBlock (0, (size_t) n);
                reference.processSamplesDown (referenceBlock);
                own.processSamplesDown (ownBlock);

                ASSERT_TRUE (sameSamples (ownOut, referenceOut, c.channels, n)) << "down: block " << blockIndex;
            }
        }
    }
}

// A block taken in pieces with the snap of the states left to one call after the last piece (as the
// chain runs its round trips, to keep the oversampled signal small) gives JUCE's bits for the whole
// block, up and down; the test signal takes the states through the snap's threshold.
TEST (PolyphaseOversampler, ABlockInPiecesSnappedOnceGivesTheWholeBlocksBits)
{
    // The tested oversampler is sized for 40 samples at a time while the reference takes up to 256
    // at once, so here whole blocks would not fit it.
    constexpr int maximumBlock = 256, maximumPiece = 40;
    const int lengths[] { 256, 1, 77, 200, 3, 256, 150 };

    for (int exponent = 0; exponent <= 3; ++exponent)
    {
        for (const int channels : { 1, 2, 3 })
        {
            for (const auto kernel : availableKernels())
            {
                SCOPED_TRACE (testing::Message() << "2^" << exponent << " x, " << channels << " channels, " << nameOf (kernel));
                JuceOversampling reference ((size_t) channels, (size_t) exponent, JuceOversampling::filterHalfBandPolyphaseIIR, true, false);
                PolyphaseOversampler own ((size_t) channels, (size_t) exponent);
                own.setKernel (kernel);
                reference.initProcessing ((size_t) maximumBlock);
                own.initProcessing ((size_t) maximumPiece);

                // The cuts come from a generator of their own, so drawing them does not shift the
                // test signal.
                juce::Random random (77 + exponent * 10 + channels), pieces (5);
                juce::AudioBuffer<double> input (channels, maximumBlock), referenceOut (channels, maximumBlock), ownOut (channels, maximumBlock);
                int64_t t = 0;

                for (int blockIndex = 0; blockIndex < 40; ++blockIndex)
                {
                    const int n = lengths[blockIndex % (int) std::size (lengths)];

                    for (int i = 0; i < n; ++i, ++t)
                        for (int ch = 0; ch < channels; ++ch)
                            input.setSample (ch, i, testSignal (random, t, ch));

                    const auto in = juce::dsp::AudioBlock<const double> (input).getSubBlock (0, (size_t) n);
                    auto referenceUp = reference.processSamplesUp (in);

                    for (int ch = 0; ch < channels; ++ch)
                        for (size_t i = 0; i < referenceUp.getNumSamples(); ++i)
                            referenceUp.setSample (ch, (int) i, atHighRate (referenceUp.getSample (ch, (int) i)));

                    auto referenceBlock = juce::dsp::AudioBlock<double> (referenceOut).getSubBlock (0, (size_t) n);
                    reference.processSamplesDown (referenceBlock);

                    for (int start = 0; start < n;)
                    {
                        // Pieces are 1 to 40 samples long, and the last one is cut to what is
                        // left, so start lands exactly on n.
                        const int length = juce::jmin (n - start, 1 + pieces.nextInt (maximumPiece));
                        // The false leaves the states unsnapped after this piece. A snap here
                        // could zero a small state in the middle of the block, where the reference
                        // still carries it, and the following samples would differ.
                        auto up = own.processSamplesUp (in.getSubBlock ((size_t) start, (size_t) length), false);

                        for (int ch = 0; ch < channels; ++ch)
                            for (size_t i = 0; i < up.getNumSamples(); ++i)
                                up.setSample (ch, (int) i, atHighRate (up.getSample (ch, (int) i)));

                        // The output goes to the same place the input piece came from, so ownOut
                        // holds the whole block after the loop.
                        auto piece = juce::dsp::AudioBlock<double> (ownOut).getSubBlock ((size_t) start, (size_t) length);
                        own.processSamplesDown (piece, false);
                        start += length;
                    }

                    // Needed once per block even though the output is already written: it decides
                    // the states with which the next block starts.
                    own.snapStatesToZero();

                    ASSERT_TRUE (sameSamples (ownOut, referenceOut, channels, n)) << "block " << blockIndex;
                }
            }
        }
    }
}

// Oversamplers that take turns in one buffer, as the chain's do, give the bits each gives with
// a buffer of its own; the buffer grows for the largest of them whatever the order.
TEST (PolyphaseOversampler, OversamplersTakingTurnsInOneBufferGiveTheirOwnBits)
{
    constexpr int channels = 2, maximumBlock = 96;
    juce::AudioBuffer<double> shared;
    std::vector<std::unique_ptr<PolyphaseOversampler>> sharing, alone;

    // The order makes the buffer grow after the first oversampler is set up, then offers a smaller
    // and an equal size. The first one must keep working after the growth and the later ones must
    // not shrink the buffer.
    for (const size_t exponent : { 1u, 2u, 0u, 2u })
    {
        sharing.push_back (std::make_unique<PolyphaseOversampler> ((size_t) channels, exponent));
        alone.push_back (std::make_unique<PolyphaseOversampler> ((size_t) channels, exponent));
        sharing.back()->initProcessing (maximumBlock, shared);
        alone.back()->initProcessing (maximumBlock);
    }

    // The largest exponent is 2, so a block of 96 becomes 4 * 96 = 384 samples at the high rate.
    EXPECT_GE (shared.getNumSamples(), 4 * maximumBlock);
    EXPECT_GE (shared.getNumChannels(), channels);

    juce::Random random (5);
    juce::AudioBuffer<double> input (channels, maximumBlock), sharingOut (channels, maximumBlock), aloneOut (channels, maximumBlock);
    int64_t t = 0;

    for (int blockIndex = 0; blockIndex < 20; ++blockIndex)
    {
        // Gives 1, 38, 75, 16 and so on, always from 1 to 96.
        const int n = 1 + (blockIndex * 37) % maximumBlock;

        // Each oversampler finishes both directions before the next begins. The shared buffer
        // holds its high-rate samples only in between, and another up call would overwrite them;
        // the filter states must survive the turns of the others.
        for (size_t o = 0; o < sharing.size(); ++o)
        {
            for (int i = 0; i < n; ++i, ++t)
                for (int ch = 0; ch < channels; ++ch)
                    input.setSample (ch, i, testSignal (random, t, ch));

            const auto in = juce::dsp::AudioBlock<const double> (input).getSubBlock (0, (size_t) n);
            auto sharingUp = sharing[o]->processSamplesUp (in);
            auto aloneUp = alone[o]->processSamplesUp (in);
            ASSERT_EQ (sharingUp.getNumChannels(), (size_t) channels);
            ASSERT_EQ (sharingUp.getNumSamples(), aloneUp.getNumSamples());

            for (int ch = 0; ch < channels; ++ch)
            {
                for (size_t i = 0; i < aloneUp.getNumSamples(); ++i)
                {
                    ASSERT_TRUE (sameBits (sharingUp.getSample (ch, (int) i), aloneUp.getSample (ch, (int) i))) << "oversampler " << o << ", block " << blockIndex;
                    sharingUp.setSample (ch, (int) i, atHighRate (sharingUp.getSample (ch, (int) i)));
                    aloneUp.setSample (ch, (int) i, atHighRate (aloneUp.getSample (ch, (int) i)));
                }
            }

            auto sharingBlock = juce::dsp::AudioBlock<double> (sharingOut).getSubBlock (0, (size_t) n);
            auto aloneBlock = juce::dsp::AudioBlock<double> (aloneOut).getSubBlock (0, (size_t) n);
            sharing[o]->processSamplesDown (sharingBlock);
            alone[o]->processSamplesDown (aloneBlock);

            ASSERT_TRUE (sameSamples (sharingOut, aloneOut, channels, n)) << "oversampler " << o << ", block " << blockIndex;
        }
    }
}

// The latency is JUCE's to the last bit (the chain truncates it, so a rounding difference could
// move a reported latency by a sample), for every factor and channel count.
TEST (PolyphaseOversampler, ReportsJuceLatencyBitForBit)
{
    for (int exponent = 0; exponent <= 3; ++exponent)
    {
        for (int channels = 1; channels <= 3; ++channels)
        {
            // Neither object is sized first: the latency has to be right from construction alone.
            const JuceOversampling reference ((size_t) channels, (size_t) exponent, JuceOversampling::filterHalfBandPolyphaseIIR, true, false);
            const PolyphaseOversampler own ((size_t) channels, (size_t) exponent);
            EXPECT_TRUE (sameBits (own.getLatencyInSamples(), reference.getLatencyInSamples()))
                << "2^" << exponent << ": " << own.getLatencyInSamples() << " vs " << reference.getLatencyInSamples();
        }
    }
}

// Before initProcessing nothing is processed: an empty block comes back and the output stays.
TEST (PolyphaseOversampler, UnsizedReturnsAnEmptyBlockAndLeavesTheOutput)
{
    PolyphaseOversampler own (2, 2);
    // Calling reset before any sizes are set must work too.
    own.reset();
    juce::AudioBuffer<double> buffer (2, 16);
    buffer.clear();
    // A non-zero mark in a cleared buffer: output that is overwritten, or cleared, would change
    // it.
    buffer.setSample (1, 3, 0.25);

    juce::dsp::AudioBlock<double> block (buffer);
    const auto up = own.processSamplesUp (block);
    EXPECT_EQ (up.getNumChannels(), 0u);
    EXPECT_EQ (up.getNumSamples(), 0u);

    own.processSamplesDown (block);
    EXPECT_EQ (buffer.getSample (1, 3), 0.25);
    EXPECT_EQ (buffer.getSample (0, 0), 0.0);
}

TEST (PolyphaseOversampler, TheFastestAvailableKernelIsTheDefault)
{
    // No setKernel call here, so the kernel read back is the constructor's own choice.
    const PolyphaseOversampler own (2, 1);
    EXPECT_TRUE (PolyphaseOversampler::isAvailable (PolyphaseOversampler::fastest()));
    EXPECT_EQ (own.getKernel(), PolyphaseOversampler::fastest());
}
