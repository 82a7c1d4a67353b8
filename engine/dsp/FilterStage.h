#pragma once

#include "MatchedPeakSection.h"
#include "MonoSectionCascade.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

#include <array>

/** A second-order filter on the first two channels of a buffer, whose cut-off, Q and gain glide to
    each new setting over about eleven blocks whatever the block size.

    Types: 0 low-pass, 1 high-pass, 2 JUCE's peak filter, 3 MatchedPeakSection (one per channel, or
    two identical ones in series when secondSection is set).

    Threading: prepare, the setters and process all run on the thread that processes the chain (the
    chain hands its parameter values over at block start); nothing here allocates, locks or blocks
    after prepare. */
class FilterStage
{
public:
    enum Type
    {
        lowPass = 0,
        highPass = 1,
        peak = 2,
        matchedPeak = 3
    };

    explicit FilterStage (int type);

    /** Stores the spec, clears the filter states, re-derives the ramp lengths at the new rate with
        the smoothers set to the values of the last recompute, and recomputes. */
    void prepare (const juce::dsp::ProcessSpec& spec);

    /** Targets for channel 1 and 2. A channel-2 value that is not above 0 (pass -1) takes the
        channel-1 value; a channel-1 cut-off that is not above 0 becomes 5 Hz. A target equal to the
        present one starts no new glide. */
    void setCutoff (float channel1, float channel2 = -1.0f);
    void setQ (float channel1, float channel2 = -1.0f);
    /** Linear gain factors, used by types 2 and 3. */
    void setGain (float channel1, float channel2 = -1.0f);

    /** Advances the glide by one block's steps, filters channels 0 and 1 (others untouched) and,
        while a glide runs, recomputes the coefficients for the next block. Any block length. */
    void process (juce::AudioBuffer<double>& buffer) noexcept;
    void process (juce::dsp::AudioBlock<double> block) noexcept;

    /** process (block) and then next.process (block); where both stages are second-order filters,
        or both run two matched peak sections, on two channels, their samples go through one loop. */
    void processWith (FilterStage& next, juce::dsp::AudioBlock<double> block) noexcept;

    /** process on a one-channel block, in two halves around a cascade that runs this stage's
        sections alongside other stages': beginMonoBlock advances the glide and adds the sections
        (the cascade must have room for getMonoSectionCount more); after the cascade has run,
        finishMonoBlock flushes the states and recomputes, as process does at its end. */
    size_t getMonoSectionCount() const noexcept;
    void beginMonoBlock (MonoSectionCascade& cascade) noexcept;
    void finishMonoBlock() noexcept;

    /** Type 3: runs a second identical section after the first on each channel. */
    bool secondSection = false;

    int getType() const noexcept { return type; }

    /** The values the coefficients were last computed from (channel 0 or 1), before the cut-off
        limit of 0.476 x rate. */
    float getCutoff (int channel) const noexcept { return cutoff[(size_t) channel]; }
    float getQ (int channel) const noexcept      { return q[(size_t) channel]; }
    float getGain (int channel) const noexcept   { return gain[(size_t) channel]; }

    float getCutoffTarget (int channel) const noexcept { return smoothers[cutoffIndex + (size_t) channel].getTargetValue(); }
    float getQTarget (int channel) const noexcept      { return smoothers[qIndex + (size_t) channel].getTargetValue(); }
    float getGainTarget (int channel) const noexcept   { return smoothers[gainIndex + (size_t) channel].getTargetValue(); }

    /** Smoother steps per block and steps of a whole glide at the prepared rate. */
    int getStepsPerBlock() const noexcept { return stepsPerBlock; }
    int getRampLength() const noexcept    { return rampLength; }

    /** Types 0 to 2: the coefficients of channel 0 or 1. */
    const juce::dsp::IIR::Coefficients<double>& getCoefficients (int channel) const noexcept { return *filters[(size_t) channel].coefficients; }

    /** Type 3 sections: channel 0 or 1, index 0 first or 1 second. */
    const MatchedPeakSection& getSection (int channel, int index) const noexcept
    {
        return sections[(size_t) (channel * 2 + index)];
    }

private:
    static constexpr size_t cutoffIndex = 0, qIndex = 2, gainIndex = 4;

    void setTargets (size_t index, float channel1, float channel2);
    void resetSmoothing();
    void recompute() noexcept;
    void design (size_t channel, float fc, float Q, float g) noexcept;
    bool valuesDifferFromTargets() const noexcept;

    const int type;
    juce::dsp::ProcessSpec spec { 44100.0, 512, 1 };

    std::array<float, 2> cutoff { 100.0f, 100.0f };
    std::array<float, 2> q { 0.707f, 0.707f };
    std::array<float, 2> gain { 1.0f, 1.0f };

    // cut-off 1, cut-off 2, Q 1, Q 2, gain 1, gain 2
    std::array<juce::LinearSmoothedValue<float>, 6> smoothers;
    int rampLength = 0;
    int stepsPerBlock = 1;

    // The inputs of the coefficients in use, so that an unchanged recompute costs nothing.
    std::array<float, 6> designedValues {};
    double designedRate = 0.0;
    bool designedOnce = false;

    std::array<juce::dsp::IIR::Filter<double>, 2> filters;
    std::array<MatchedPeakSection, 4> sections;

    // Types 0 to 2 run filters' coefficients (always second order) on these states, with the steps
    // of JUCE's second-order filter, so that two channels can run side by side.
    std::array<std::array<double, 2>, 2> biquadStates {};

    // The filters' coefficients as the last recompute left them, next to the states: processing
    // reads them here rather than through two pointers to the heap, which a session of many
    // instances finds cold.
    std::array<std::array<double, 5>, 2> biquadCoefficients {};

    void processBiquads (juce::dsp::AudioBlock<double> block, size_t numChannels) noexcept;
    bool allSectionsHaveStates() const noexcept;
};
