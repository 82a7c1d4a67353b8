#pragma once

#include "FilterStage.h"

#include <juce_core/juce_core.h>

#include <array>

/** One equaliser band: a bell at the band frequency (mainFilter) and, for the two Punch shapes, an
    opposite bell of 0.742 of its dB size a golden ratio below it (counterFilter). Kind 2 bands use
    JUCE's peak filters, kind 3 bands MatchedPeakSections, which for the Punch shapes run two
    identical sections in series (secondSection of both filters, set by setShape).

    The public fields are the band's settings: the chain writes frequency, gain, shape (through
    setShape), switchedOff and dualMono, the tolerance refresh writes gainDeviation, refreshJitter and
    refreshPeriod. Frequency, gain and shape changes take effect when the writer calls recompute;
    the others at the band's next periodic recompute, which process runs every
    (1 + refreshJitter) x refreshPeriod ms.

    Threading: everything on the chain's processing thread; no allocation after prepare. */
class EqBandSection
{
public:
    enum Shape
    {
        punchx1 = 0,
        punchx2 = 1,
        peakOnly = 2
    };

    static constexpr double goldenRatio = 1.618033988749895;

    EqBandSection (int kind, const juce::String& name);

    /** Stores the spec (its rate sets the q of high kind-3 bands), prepares both filters, recomputes. */
    void prepare (const juce::dsp::ProcessSpec& spec);

    /** Hands the present settings to the filters as new targets; they glide there over ~11 blocks. */
    void recompute();

    /** Recomputes when the refresh period has passed, then runs mainFilter and, for the Punch
        shapes, counterFilter on channels 0 and 1. */
    void process (juce::AudioBuffer<double>& buffer) noexcept;
    void process (juce::dsp::AudioBlock<double> block) noexcept;

    /** process on a one-channel block in two halves around a cascade that runs this band's sections
        alongside other bands' (see FilterStage::beginMonoBlock). beginMonoBlock returns false and
        does nothing when the cascade has no room for the band. */
    bool beginMonoBlock (MonoSectionCascade& cascade) noexcept;
    void finishMonoBlock() noexcept;

    /** Sets shape and the second-section flag of both filters (on for the Punch shapes).
        The caller then recomputes. */
    void setShape (int newShape) noexcept;

    /** The Q that recompute gives both filters for the present frequency, gain and rate. */
    float getQFactor() const noexcept;

    const int kind;
    const juce::String name;

    int shape = peakOnly;
    float frequency = 10.0f;
    float gain = -2.0f; // dB
    bool switchedOff = false;
    bool dualMono = true;
    std::array<float, 2> gainDeviation { 0.0f, -1.0f };
    float refreshJitter = 0.0f;
    float refreshPeriod = 46.97f; // ms
    juce::uint32 lastRefreshTime = 0;

    /** Where the periodic recompute reads the time (ms); the chain hands on its own clock. */
    using MillisecondClock = juce::uint32 (*)();
    MillisecondClock clock = &juce::Time::getMillisecondCounter;

    FilterStage mainFilter;
    FilterStage counterFilter;

private:
    bool hasCounterFilter() const noexcept { return shape == punchx1 || shape == punchx2; }
    void refreshWhenDue();

    juce::dsp::ProcessSpec spec { 44100.0, 512, 1 };
};
