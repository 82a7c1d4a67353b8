/*
 * Checks EqBandSection by comparing measured impulse responses with bells computed from formulas,
 * and by reading the Q and gain targets of its mainFilter and counterFilter. The tests write the
 * band's public fields directly and then call recompute, which turns them into filter targets.
 * Processing also refreshes those targets by itself once a period has passed, and the last two
 * tests cover that path. Responses are measured after a run of silence, so that the filters have
 * reached their targets.
 */
#include <gtest/gtest.h>

#include "engine/dsp/EqBandSection.h"
#include "tests/unit/dsp/DspTestSupport.h"

using namespace dsptest;

namespace
{
    // Frequency is in Hz and gain in dB, before the shape scales it.
    struct BandSettings
    {
        int kind;
        int shape;
        float frequency, gain;
        double rate;
    };

    // Zero deviations make the bells follow the nominal gain exactly. The recompute comes last so
    // that the targets reflect all the fields set here; a test that changes a field afterwards
    // calls it again, unless it is checking the periodic refresh.
    void configure (EqBandSection& band, const BandSettings& s)
    {
        band.prepare (makeSpec (s.rate));
        band.frequency = s.frequency;
        band.gain = s.gain;
        band.setShape (s.shape);
        band.gainDeviation = { 0.0f, 0.0f };
        band.recompute();
    }

    // The silence is 200 blocks of 16 samples, 3200 in all or about 73 ms at 44.1 kHz, and gives
    // the settings time to glide without exciting the filter states. The impulse then goes into
    // both channels.
    juce::AudioBuffer<double> settledImpulseResponse (EqBandSection& band, double rate)
    {
        runSilence ([&] (auto& b) { band.process (b); }, 2, 200);
        return impulseResponse ([&] (auto& b) { band.process (b); }, 2, (int) (rate * 1.5));
    }

    struct ResponseCase
    {
        const char* name;
        BandSettings settings;
        double q;                    // the band's Q for these settings
        std::vector<double> checkAt; // Hz; 0 is DC, rate / 2 is Nyquist
        double toleranceDb;
    };

    // The response of the band described by a case, built from its bells: the main bell of the
    // shaped gain and, for the Punch shapes, the opposite counter bell a golden ratio below.
    // Kind 3 bells are the analogue bells that the matched sections reproduce (exact at DC, centre
    // and Nyquist) and run twice in series for the Punch shapes.
    double expectedDb (const ResponseCase& c, double f)
    {
        // Bells in series multiply, so their dB values add. For kind 2, punchx2 and +12 dB at 100
        // Hz, the main bell has 2.3 x 12 = 27.6 dB and the counter bell -1.2 x 27.6 / 1.618 =
        // -20.5 dB at 61.8 Hz. For kind 3, punchx1 and -12 dB, a main section has -9.6 dB, and two
        // of them make -19.2 dB at the centre.
        const auto& s = c.settings;
        const bool punch = s.shape != EqBandSection::peakOnly;
        const bool matched = s.kind == 3;

        // Stays at the plain gain for peakOnly, which has no scaling.
        double shapedDb = s.gain;

        if (s.shape == EqBandSection::punchx1)
            shapedDb = (matched ? 0.8 : 1.6) * s.gain;
        else if (s.shape == EqBandSection::punchx2)
            shapedDb = (matched ? 1.2 : 2.3) * s.gain;

        const auto mainGain = fromDb (shapedDb);
        const auto counterGain = fromDb (-1.2 * shapedDb / goldenRatio);
        const auto counterFrequency = s.frequency / goldenRatio;
        const auto sections = (matched && punch) ? 2.0 : 1.0;

        auto bellDb = [&] (double fc, double G)
        {
            if (matched)
                return sections * toDb (analogueBellMagnitude (f, fc, c.q, G, s.rate));

            return toDb (std::abs (bilinearBell (f, fc, c.q, G, s.rate)));
        };

        return bellDb (s.frequency, mainGain) + (punch ? bellDb (counterFrequency, counterGain) : 0.0);
    }

    class EqBandSectionResponse : public ::testing::TestWithParam<ResponseCase> {};
}

TEST_P (EqBandSectionResponse, MatchesItsBells)
{
    const auto& c = GetParam();
    EqBandSection band (c.settings.kind, "band");
    configure (band, c.settings);
    // Checks the Q separately because a response can't always reveal it: in the 0 dB case the bell
    // is flat whatever its Q.
    EXPECT_NEAR (band.mainFilter.getQTarget (0), c.q, 1.0e-3);

    const auto ir = settledImpulseResponse (band, c.settings.rate);

    for (auto f : c.checkAt)
        for (int ch = 0; ch < 2; ++ch)
            EXPECT_NEAR (measuredDb (ir, ch, f, c.settings.rate), expectedDb (c, f), c.toleranceDb)
                << c.name << ", channel " << ch + 1 << " at " << f << " Hz";
}

// The wider tolerances of 0.05 and 0.1 dB belong to kind 3 cases with points away from DC, centre
// and Nyquist, where the matched sections only approximate the analogue bell. The two HB Peak
// cases use just those exact points and keep 0.002. A kind 3 case can't have a gain of 0 dB, since
// analogueBellMagnitude would then divide 0 by 0.
INSTANTIATE_TEST_SUITE_P (
    Cases, EqBandSectionResponse,
    ::testing::Values (
        ResponseCase { "LB Peak +12", { 2, 2, 100.0f, 12.0f, 44100.0 }, 0.667, { 25.0, 50.0, 100.0, 200.0, 1000.0 }, 0.002 },
        ResponseCase { "LB Punchx2 +12", { 2, 1, 100.0f, 12.0f, 44100.0 }, 0.667, { 20.0, 100.0 / goldenRatio, 100.0, 400.0 }, 0.002 },
        ResponseCase { "LMB Punchx1 -6", { 2, 0, 500.0f, -6.0f, 48000.0 }, 0.6875, { 100.0, 309.0, 500.0, 2000.0 }, 0.002 },
        ResponseCase { "LB Peak 0", { 2, 2, 300.0f, 0.0f, 44100.0 }, 0.28, { 30.0, 300.0, 3000.0 }, 0.002 },
        ResponseCase { "LMB Peak -12", { 2, 2, 1000.0f, -12.0f, 96000.0 }, 1.095, { 250.0, 1000.0, 4000.0 }, 0.002 },
        ResponseCase { "MHB Peak +9", { 3, 2, 1000.0f, 9.0f, 48000.0 }, 1.0, { 0.0, 250.0, 500.0, 1000.0, 2000.0, 24000.0 }, 0.05 },
        ResponseCase { "MHB Punchx1 -12", { 3, 0, 800.0f, -12.0f, 44100.0 }, 1.0, { 0.0, 200.0, 494.0, 800.0, 1600.0 }, 0.1 },
        ResponseCase { "HB Punchx2 +6", { 3, 1, 2500.0f, 6.0f, 192000.0 }, 1.0, { 0.0, 1000.0, 1545.0, 2500.0, 5000.0 }, 0.05 },
        // High HB settings: the q rises towards half the rate at rates up to 48 kHz.
        ResponseCase { "HB Peak +12 at 44.1 kHz", { 3, 2, 18500.0f, 12.0f, 44100.0 }, 1.596, { 0.0, 18500.0, 22050.0 }, 0.002 },
        ResponseCase { "HB Peak +12 at 96 kHz", { 3, 2, 18500.0f, 12.0f, 96000.0 }, 1.0, { 0.0, 18500.0, 48000.0 }, 0.002 }),
    [] (const auto& info) { return std::to_string (info.index); });

namespace
{
    struct QCase
    {
        int kind;
        float frequency, gain;
        double rate;
        float q;
    };

    class EqBandSectionQ : public ::testing::TestWithParam<QCase> {};
}

// Reads channel 0 of the main filter and channel 1 of the counter filter, so the Q has to reach
// both filters and both channel positions.
TEST_P (EqBandSectionQ, BothFiltersGetTheBandQ)
{
    const auto& c = GetParam();
    EqBandSection band (c.kind, "band");
    configure (band, { c.kind, EqBandSection::punchx1, c.frequency, c.gain, c.rate });

    EXPECT_NEAR (band.getQFactor(), c.q, 5.0e-4);
    EXPECT_NEAR (band.mainFilter.getQTarget (0), c.q, 5.0e-4);
    EXPECT_NEAR (band.counterFilter.getQTarget (1), c.q, 5.0e-4);
}

// For kind 2 the Q runs linearly with the gain from 0.28 at 0 dB, with a different slope on each
// side: +6 dB lies halfway to 0.667, at 0.4735, and -6 dB halfway to 1.095, at 0.6875. For kind 3
// it depends on frequency and rate: 18.5 kHz gives 1.596 at 44.1 kHz but 1.0 at 96 kHz, while 15
// kHz stays at 1.0 even at 44.1 kHz.
INSTANTIATE_TEST_SUITE_P (Cases, EqBandSectionQ,
                          ::testing::Values (QCase { 2, 100.0f, 0.0f, 44100.0, 0.28f },
                                             QCase { 2, 100.0f, 12.0f, 44100.0, 0.667f },
                                             QCase { 2, 100.0f, -12.0f, 44100.0, 1.095f },
                                             QCase { 2, 100.0f, 6.0f, 44100.0, 0.4735f },
                                             QCase { 2, 100.0f, -6.0f, 44100.0, 0.6875f },
                                             QCase { 3, 18500.0f, 12.0f, 44100.0, 1.596f },
                                             QCase { 3, 18500.0f, -3.0f, 48000.0, 1.4667f },
                                             QCase { 3, 18500.0f, 12.0f, 96000.0, 1.0f },
                                             QCase { 3, 15000.0f, 12.0f, 44100.0, 1.0f },
                                             QCase { 3, 11500.0f, 12.0f, 44100.0, 1.0f }));

// setShape must switch the second section on and off by itself, as neither prepare nor recompute
// is called here. Returning to peakOnly has to clear the flags again, or the bell would be applied
// twice.
TEST (EqBandSection, PunchShapesRunTwoMatchedSectionsOnBothFilters)
{
    EqBandSection band (3, "MHB");

    band.setShape (EqBandSection::punchx2);
    EXPECT_TRUE (band.mainFilter.secondSection);
    EXPECT_TRUE (band.counterFilter.secondSection);

    band.setShape (EqBandSection::peakOnly);
    EXPECT_FALSE (band.mainFilter.secondSection);
    EXPECT_FALSE (band.counterFilter.secondSection);
}

TEST (EqBandSection, GainDeviationsWeighTheMainBellByShape)
{
    constexpr double rate = 48000.0;

    // Peak: full weight, channel 2 with its own deviation.
    {
        EqBandSection band (2, "LMB");
        configure (band, { 2, EqBandSection::peakOnly, 500.0f, 6.0f, rate });
        // Deviations are linear fractions, not dB: 0.08 multiplies the gain by 1.08, which adds
        // 0.67 dB. That channel 2 gets its own value relies on dualMono being on by default.
        band.gainDeviation = { 0.08f, 0.02f };
        band.recompute();

        const auto ir = settledImpulseResponse (band, rate);
        EXPECT_NEAR (measuredDb (ir, 0, 500.0, rate), 6.0 + toDb (1.08), 0.002);
        EXPECT_NEAR (measuredDb (ir, 1, 500.0, rate), 6.0 + toDb (1.02), 0.002);
    }

    // Punch: half weight on the main bell, full weight on the counter bell.
    {
        EqBandSection band (2, "LB");
        configure (band, { 2, EqBandSection::punchx1, 100.0f, 10.0f, rate });
        band.gainDeviation = { 0.1f, 0.1f };
        band.recompute();

        // 10 dB becomes 1.6 x 10 = 16 dB for punchx1, and half of the 0.1 deviation gives the
        // factor 1.05. The counter gain is derived from the nominal 16 dB, so the main bell's
        // deviation doesn't enter it; its own factor is the full 1.1.
        EXPECT_NEAR (band.mainFilter.getGainTarget (0), 1.05 * fromDb (16.0), 1.0e-4);
        EXPECT_NEAR (band.counterFilter.getGainTarget (0), 1.1 * fromDb (-1.2 * 16.0 / goldenRatio), 1.0e-5);
    }
}

TEST (EqBandSection, WithoutDualMonoChannelTwoFollowsChannelOne)
{
    constexpr double rate = 44100.0;
    EqBandSection band (3, "HB");
    configure (band, { 3, EqBandSection::punchx1, 5000.0f, 9.0f, rate });
    // The deviations differ widely on purpose: if channel 2 still used its 0.3, the samples would
    // differ. This has to be set before the recompute that reads it.
    band.dualMono = false;
    band.gainDeviation = { 0.05f, 0.3f };
    band.recompute();

    const auto ir = settledImpulseResponse (band, rate);

    for (int i = 0; i < ir.getNumSamples(); ++i)
        ASSERT_EQ (ir.getSample (0, i), ir.getSample (1, i)) << i;
}

// The 12 dB setting must vanish while the small deviations may remain. At most they give the main
// bell 1.00175, or 0.015 dB, and the counter bell 1.0035, or 0.030 dB. Two sections in kind 3
// double that to 0.091 dB in total, still under the limit of 0.1.
TEST (EqBandSection, SwitchedOffPunchBandIsNearlyFlat)
{
    constexpr double rate = 44100.0;

    for (int kind : { 2, 3 })
    {
        EqBandSection band (kind, "band");
        configure (band, { kind, EqBandSection::punchx2, 300.0f, 12.0f, rate });
        band.switchedOff = true;
        band.gainDeviation = { 0.0035f, 0.002f };
        band.recompute();

        const auto ir = settledImpulseResponse (band, rate);

        // 185 Hz is close to the counter bell's centre, 300 / 1.618, and 300 Hz is the main one's,
        // where any leftover gain would be largest.
        for (auto f : { 50.0, 185.0, 300.0, 1000.0 })
            for (int ch = 0; ch < 2; ++ch)
                EXPECT_NEAR (measuredDb (ir, ch, f, rate), 0.0, 0.1) << "kind " << kind << " at " << f;
    }
}

TEST (EqBandSection, SwitchAndToleranceChangesWaitForThePeriodicRefresh)
{
    EqBandSection band (2, "LB");
    configure (band, { 2, EqBandSection::peakOnly, 100.0f, 12.0f, 44100.0 });
    juce::AudioBuffer<double> buffer (2, 64);
    buffer.clear();

    band.refreshPeriod = 100.0f;
    band.refreshJitter = 0.5f; // refreshes 150 ms after the last refresh
    // The refresh is due after 100 x (1 + 0.5) = 150 ms, so 100 ms leaves a margin of 50 ms for
    // the process call to be reached before it falls due.
    band.lastRefreshTime = juce::Time::getMillisecondCounter() - 100;
    // Set without a recompute, so the target keeps the +12 dB until process refreshes it.
    band.switchedOff = true;
    band.process (buffer);
    EXPECT_NEAR (band.mainFilter.getGainTarget (0), fromDb (12.0), 1.0e-4);

    band.lastRefreshTime = juce::Time::getMillisecondCounter() - 200;
    band.process (buffer);
    // 200 ms is past the 150 ms, so this block refreshes. The switched-off band with zero
    // deviation then targets a gain of exactly 1.
    EXPECT_EQ (band.mainFilter.getGainTarget (0), 1.0f);
    // The refresh has to store the current time, or the following blocks would all refresh again.
    EXPECT_GE (band.lastRefreshTime, juce::Time::getMillisecondCounter() - 50);
}

// Avoids configure, whose recompute would set the targets already and hide whether process did it.
// With 0 dB the target is the deviation factor alone, and 1.2 instead of 1.1 means full weight, so
// a new band must start in the peak shape.
TEST (EqBandSection, FirstBlockRefreshesANewBand)
{
    EqBandSection band (3, "MHB");
    band.prepare (makeSpec (48000.0));
    band.gainDeviation = { 0.2f, 0.0f };
    band.gain = 0.0f;
    // The time 0 marks a band that has not refreshed yet, which the first block has to treat as
    // due.
    ASSERT_EQ (band.lastRefreshTime, 0u);

    juce::AudioBuffer<double> buffer (2, 64);
    buffer.clear();
    band.process (buffer);
    EXPECT_NEAR (band.mainFilter.getGainTarget (0), 1.2, 1.0e-6);
}
