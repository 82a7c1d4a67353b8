/*
 * Checks the double-precision API5500 filter in two ways: its frequency response against
 * closed-form curves, and its gain glide, drift and series processing by comparing gains, targets
 * and samples. A response test runs setUp, then settleGain, then an impulse, because a new filter
 * starts at gain 0 and glides to its target while it processes. The drift tests with exact
 * expectations install a scoped random source, so that the drawn targets are known numbers. Two
 * tests tick the drift timer from a second thread, one joined before processing and one running
 * beside it.
 */
#include <gtest/gtest.h>

#include "engine/dsp/API5500.h"
#include "engine/dsp/RandomSpread.h"
#include "tests/unit/dsp/DspTestSupport.h"

#include <atomic>
#include <cstring>
#include <thread>

using namespace dsptest;

namespace
{
    using Filter = API5500<double>;

    // Steps of a full gain glide, whatever its distance. At one step per sample it takes this many
    // samples, which is 0.25 s at 44.1 kHz.
    constexpr int gainRampSteps = 11025;

    // Sets no drift tolerance, since most callers compare with the exact gain passed in. After
    // this call the gain is just a target: the current gain moves towards it as blocks are
    // processed.
    void setUp (Filter& filter, double rate, int type, double cutoff, double q, double gain, int channels = 1)
    {
        filter.prepare (makeSpec (rate, channels));
        filter.setType (type);
        filter.setCutoff (cutoff);
        filter.setResonance (q);
        filter.setGain (gain);
    }

    // Lets the smoothed gain reach its target on silence, which leaves the states at 0.
    void settleGain (Filter& filter, int channels = 1)
    {
        // One sample per step is enough at any rate, because the filter takes at least one step
        // per sample.
        juce::AudioBuffer<double> silence (channels, gainRampSteps);
        silence.clear();
        filter.processBlock (silence);
    }

    struct ResponseCase
    {
        const char* name;
        int type;
        double rate, cutoff, q, gain;
        // For 18 kHz at a rate of 32 kHz the limit gives 0.476 x 32000 = 15232 Hz, and the
        // expected curve must be built on that value, not on cutoff.
        double designedCutoff; // the cut-off, or its limit 0.476 x rate
        std::vector<double> checkAt;
    };

    // The state-variable filter is the bilinear image of 1 / (s^2 + s/Q + 1) and its band-pass and
    // high-pass relatives; each type mixes one of them with the input.
    double expectedDb (const ResponseCase& c, double f)
    {
        const auto fc = c.designedCutoff;
        const auto m = c.gain;
        Complex h;

        // At the cut-off the band-pass equals Q, so dividing by Q makes a bell boost there 1 + m:
        // a gain of 1.377 gives 2.377, or +7.52 dB. The plain band-pass type keeps the factor, so
        // Q 2 with gain 1 peaks at 2, or +6.02 dB. A shelf has the magnitude sqrt (1 + m^2) at its
        // cut-off, +3.01 dB for a gain of 1.
        switch (c.type)
        {
            case Filter::lowPass:   h = m * lowPass (f, fc, c.q, c.rate); break;
            case Filter::highPass:  h = m * highPass (f, fc, c.q, c.rate); break;
            case Filter::lowShelf:  h = 1.0 + m / c.q * lowPass (f, fc, c.q, c.rate); break;
            case Filter::highShelf: h = 1.0 + m / c.q * highPass (f, fc, c.q, c.rate); break;
            case Filter::bandPass:  h = m * bandPass (f, fc, c.q, c.rate); break;
            default:                h = 1.0 + m / (m >= 0.0 ? c.q : 3.0 * c.q) * bandPass (f, fc, c.q, c.rate); break;
        }

        return toDb (std::abs (h));
    }

    class API5500Response : public ::testing::TestWithParam<ResponseCase> {};
}

TEST_P (API5500Response, MatchesTheStateVariableResponse)
{
    const auto& c = GetParam();
    Filter filter ("test");
    setUp (filter, c.rate, c.type, c.cutoff, c.q, c.gain);
    settleGain (filter);
    // An impulse sent during the glide would be shaped by a changing gain and match no fixed
    // curve, so the test stops here unless the gain has arrived.
    ASSERT_DOUBLE_EQ (filter.getCurrentGain(), c.gain);

    // 1.5 s holds even the slowest tail in the table: the 18 Hz bell with Q 1.41 decays with a
    // time constant of Q / (pi f) = 0.025 s, so what is cut off is negligible.
    const auto ir = impulseResponse ([&] (auto& b) { filter.processBlock (b); }, 1, (int) (c.rate * 1.5));

    for (auto f : c.checkAt)
        EXPECT_NEAR (measuredDb (ir, 0, f, c.rate), expectedDb (c, f), 0.002) << c.name << " at " << f << " Hz";
}

// Tests are named by index, because googletest names can't hold the spaces and signs of the case
// names. The point at 24000 Hz is the Nyquist frequency of its 48 kHz case, where the high shelf
// reaches its full 1 + 1 / 0.5 = 3.
INSTANTIATE_TEST_SUITE_P (
    Cases, API5500Response,
    ::testing::Values (
        // With Q 0.5 a shelf gain of 1 triples the low end (+9.54 dB).
        ResponseCase { "low shelf +1", Filter::lowShelf, 44100.0, 100.0, 0.5, 1.0, 100.0, { 0.0, 10.0, 100.0, 1000.0, 10000.0 } },
        ResponseCase { "low shelf -0.5", Filter::lowShelf, 48000.0, 300.0, 0.5, -0.5, 300.0, { 30.0, 300.0, 3000.0 } },
        ResponseCase { "high shelf +1", Filter::highShelf, 48000.0, 10000.0, 0.5, 1.0, 10000.0, { 1000.0, 10000.0, 20000.0, 24000.0 } },
        ResponseCase { "high shelf 18 kHz", Filter::highShelf, 44100.0, 18000.0, 0.5, 0.5, 18000.0, { 1000.0, 18000.0, 21000.0 } },
        ResponseCase { "high shelf above Nyquist", Filter::highShelf, 32000.0, 18000.0, 0.5, 1.0, 15232.0, { 1000.0, 10000.0, 15000.0 } },
        ResponseCase { "transformer bell", Filter::bell, 48000.0, 18.0, 1.41, 1.377, 18.0, { 5.0, 18.0, 60.0 } },
        // A cut divides the band-pass by 3 Q: -0.5 gives 1 - 0.5 / 3 at the centre, not 1 - 0.5.
        ResponseCase { "bell cut", Filter::bell, 44100.0, 1000.0, 1.0, -0.5, 1000.0, { 250.0, 1000.0, 4000.0 } },
        ResponseCase { "transformer high-pass", Filter::highPass, 44100.0, 22.99, 0.575, 1.0, 22.99, { 5.0, 22.99, 100.0 } },
        ResponseCase { "low-pass", Filter::lowPass, 96000.0, 1000.0, 0.707, 2.0, 1000.0, { 100.0, 1000.0, 10000.0 } },
        ResponseCase { "band-pass", Filter::bandPass, 44100.0, 500.0, 2.0, 1.0, 500.0, { 100.0, 500.0, 2500.0 } }),
    [] (const auto& info) { return std::to_string (info.index); });

// Current gain and target are both 0 from the start, so nothing has to settle. Exact equality
// requires that the dry signal passes without scaling or rounding. 18 kHz is above Nyquist at 32
// kHz and below it at 44.1 kHz, which covers both the limited and the plain cut-off.
TEST (API5500, ShelfAtGainZeroIsExactlyTheInput)
{
    for (int type : { Filter::lowShelf, Filter::highShelf })
    {
        for (double rate : { 32000.0, 44100.0 })
        {
            Filter filter ("shelf");
            setUp (filter, rate, type, 18000.0, 0.5, 0.0, 2);

            auto buffer = noise (2, 4096, 1.0);
            const auto original = buffer;
            filter.processBlock (buffer);

            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < 4096; ++i)
                    ASSERT_EQ (buffer.getSample (ch, i), original.getSample (ch, i)) << type << " at " << rate;
        }
    }
}

// The tolerance is a percentage and the target is gain x (1 + draw x tolerance / 100). The maximal
// source draws 0.9999, so 1.6 and 1.377 give 1.377 x 1.0159984 = 1.39903. The braces limit how
// long a source stays in force.
TEST (API5500, DriftTargetsDrawFromTheTolerance)
{
    Filter filter ("TXTR");
    filter.prepare (makeSpec (44100.0, 1));
    filter.setDriftTolerance (1.6);

    {
        ScopedRandomSpreadSource source (ScopedRandomSpreadSource::Kind::maximal);
        filter.setGain (1.377);
        EXPECT_DOUBLE_EQ (filter.getGainTarget(), (1.0 + 0.9999 * 0.016) * 1.377);

        filter.timerCallback (Filter::driftTimerId + 1); // not its timer
        EXPECT_DOUBLE_EQ (filter.getGainTarget(), (1.0 + 0.9999 * 0.016) * 1.377);
    }

    {
        ScopedRandomSpreadSource source (ScopedRandomSpreadSource::Kind::zero);
        filter.setGain (1.377); // the same gain still draws
        EXPECT_DOUBLE_EQ (filter.getGainTarget(), 1.377);
    }

    {
        // With a tolerance of 0 even the largest draw adds nothing, so the tick leaves the nominal
        // gain.
        ScopedRandomSpreadSource source (ScopedRandomSpreadSource::Kind::maximal);
        filter.setDriftTolerance (0.0);
        filter.timerCallback (Filter::driftTimerId);
        EXPECT_DOUBLE_EQ (filter.getGainTarget(), 1.377);
    }
}

TEST (API5500, GainGlidesFromZeroOver11025Steps)
{
    Filter filter ("TXHP");
    setUp (filter, 44100.0, Filter::highPass, 22.99, 0.575, 1.0);
    EXPECT_EQ (filter.getCurrentGain(), 0.0);

    // 11025 / 3 is exactly 3675 samples, one step each at 44.1 kHz, so a linear glide to 1 stands
    // at 1/3.
    juce::AudioBuffer<double> buffer (1, gainRampSteps / 3);
    buffer.clear();
    filter.processBlock (buffer);
    EXPECT_NEAR (filter.getCurrentGain(), 1.0 / 3.0, 1.0e-12);

    // A prepare leaves the glide where it is.
    filter.prepare (makeSpec (48000.0, 1));
    // A restarted glide would read 0 here, and a jump to the target 1.
    EXPECT_NEAR (filter.getCurrentGain(), 1.0 / 3.0, 1.0e-12);
}

TEST (API5500, GainStepsPerSampleGrowAbove200kHz)
{
    for (auto [rate, steps] : { std::pair { 44100.0, 1 }, { 199999.0, 1 }, { 200000.0, 2 }, { 384000.0, 3 } })
    {
        Filter filter ("lowShelf");
        setUp (filter, rate, Filter::lowShelf, 100.0, 0.5, 1.0);
        EXPECT_EQ (filter.getGainStepsPerSample(), steps) << rate;

        // Rounds up so that the glide completes even if the steps don't divide it. Two per sample
        // need 5513 samples, which offer 11026 steps, and the surplus step must leave the gain at
        // 1. Three per sample need 3675.
        juce::AudioBuffer<double> buffer (1, (gainRampSteps + steps - 1) / steps);
        buffer.clear();
        filter.processBlock (buffer);
        EXPECT_NEAR (filter.getCurrentGain(), 1.0, 1.0e-9) << rate;
    }
}

TEST (API5500, DriftTickFromAnotherThreadReachesProcessing)
{
    Filter filter ("TXTR");
    setUp (filter, 44100.0, Filter::bell, 18.0, 1.41, 1.0);
    settleGain (filter);
    ASSERT_DOUBLE_EQ (filter.getCurrentGain(), 1.0);

    // The gain isn't set again, so the new tolerance reaches the target through the tick: 1 +
    // 0.9999 x 0.5 = 1.49995.
    filter.setDriftTolerance (50.0);
    {
        ScopedRandomSpreadSource source (ScopedRandomSpreadSource::Kind::maximal);
        std::thread timerThread ([&] { filter.timerCallback (Filter::driftTimerId); });
        // Joining inside the braces keeps the source in place while the thread draws, and orders
        // the tick before the processing below.
        timerThread.join();
    }

    settleGain (filter);
    EXPECT_DOUBLE_EQ (filter.getCurrentGain(), 1.0 + 0.9999 * 0.5);
}

// The 18 Hz tail shrinks by about e^-40 per second, so after six seconds it would still be near
// 1e-104, far above the smallest double. An output of exactly 0 therefore needs the states to be
// flushed, not just to decay.
TEST (API5500, DecayedStatesAreFlushedToZero)
{
    Filter filter ("TXTR");
    setUp (filter, 44100.0, Filter::bandPass, 18.0, 1.41, 1.0);
    settleGain (filter);

    juce::AudioBuffer<double> buffer (1, 44100);
    buffer.clear();
    buffer.setSample (0, 0, 1.0);
    filter.processBlock (buffer);

    for (int i = 0; i < 5; ++i)
    {
        // Processing is in place, so without this the previous tail would be fed back in as input.
        buffer.clear();
        filter.processBlock (buffer);
    }

    buffer.clear();
    filter.processBlock (buffer);
    EXPECT_EQ (buffer.getMagnitude (0, 44100), 0.0);
}

TEST (API5500Stress, DriftTicksOnTheMessageThreadWhileTheAudioThreadProcesses)
{
    Filter filter ("TXTR");
    setUp (filter, 44100.0, Filter::bell, 18.0, 1.41, 1.377, 2);
    filter.setDriftTolerance (1.6);

    std::atomic<bool> done { false };
    std::thread ticks ([&]
    {
        while (! done.load())
            filter.timerCallback (Filter::driftTimerId);
    });

    // Gathered in a flag, since a fatal assertion inside the loop would return while ticks is
    // still joinable, and destroying a joinable std::thread terminates the program.
    bool finite = true;

    for (int block = 0; block < 400; ++block)
    {
        auto buffer = noise (2, 256, 0.5, block);
        filter.processBlock (buffer);
        finite = finite && allFinite (buffer);
    }

    done = true;
    ticks.join();

    EXPECT_TRUE (finite);
    // The expected draws run from 0 to just below 1, so the target drifts upwards only, within
    // 1.377 to 1.399.
    EXPECT_GE (filter.getGainTarget(), 1.377);
    EXPECT_LT (filter.getGainTarget(), 1.377 * 1.016);
}

// Two filters in series through one loop give the samples of one filter's block after the other's,
// while either gain glides or rests.
TEST (API5500, InSeriesMatchesOneFilterAfterTheOther)
{
    struct SeriesCase
    {
        int firstType, secondType;
        double rate;
        int blockSize;
    };

    const SeriesCase cases[] {
        { Filter::lowShelf, Filter::highShelf, 44100.0, 2048 },
        { Filter::bell, Filter::highPass, 44100.0, 100 },
        { Filter::lowPass, Filter::bandPass, 384000.0, 1 },
        { Filter::highShelf, Filter::lowShelf, 96000.0, 513 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.firstType << " then " << c.secondType << " at " << c.rate << ", blocks of " << c.blockSize);

        // Twins with equal settings: a1 and b1 run one after the other, a2 and b2 through the
        // shared loop. Any setting must go to both twins, or the comparison fails.
        Filter a1 ("a"), b1 ("b"), a2 ("a"), b2 ("b");

        for (auto* f : { &a1, &a2 })
            setUp (*f, c.rate, c.firstType, 150.0, 0.7, 1.4);

        for (auto* f : { &b1, &b2 })
            setUp (*f, c.rate, c.secondType, 4000.0, 1.2, 0.6);

        juce::Random random (11);
        // Allows about three glides, and at least 60 blocks: 330 blocks of 100 samples, 60 of
        // 2048. With blocks of 100 the first gain changes at sample 16500, after the opening glide
        // has ended at 11025, and the second at 22000, while the first still glides, so both
        // gliding at once is covered too.
        const int blocks = juce::jmax (60, 3 * gainRampSteps / c.blockSize);

        for (int block = 0; block < blocks; ++block)
        {
            // New gains at different moments: the first glides while the second rests and back.
            if (block == blocks / 2)
                for (auto* f : { &a1, &a2 })
                    f->setGain (0.3);

            if (block == 2 * blocks / 3)
                for (auto* f : { &b1, &b2 })
                    f->setGain (2.0);

            juce::AudioBuffer<double> one (1, c.blockSize);

            for (int i = 0; i < c.blockSize; ++i)
                one.setSample (0, i, random.nextDouble() - 0.5);

            juce::AudioBuffer<double> series (one);

            a1.processBlock (one);
            b1.processBlock (one);
            Filter::processInSeries (a2, b2, juce::dsp::AudioBlock<double> (series));

            // Compares bits, so even a differently rounded last digit or the sign of a zero
            // counts.
            ASSERT_EQ (0, std::memcmp (one.getReadPointer (0), series.getReadPointer (0), sizeof (double) * (size_t) c.blockSize)) << "block " << block;
            // Equal samples could hide gains that ended the block one step apart, which would show
            // up in a later block.
            ASSERT_EQ (a1.getCurrentGain(), a2.getCurrentGain());
            ASSERT_EQ (b1.getCurrentGain(), b2.getCurrentGain());
        }
    }
}
