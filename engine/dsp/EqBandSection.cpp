/*
 * Turns a band's settings into targets for two bell filters and runs them in series. recompute
 * derives gains, Q and cut-offs from the public fields and hands them to both filters, whose own
 * glides then move the coefficients block by block. process and beginMonoBlock first check the
 * clock, so a refresh that is due sets its targets before the block is filtered.
 */
#include "EqBandSection.h"

#include <cmath>

namespace
{
    float gainFactor (float decibels) noexcept
    {
        return decibels > -100.0f ? std::pow (10.0f, decibels / 20.0f) : 0.0f;
    }
}

EqBandSection::EqBandSection (int bandKind, const juce::String& bandName)
    : kind (bandKind),
      name (bandName),
      mainFilter (bandKind),
      counterFilter (bandKind)
{
}

void EqBandSection::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    // The spec is stored before recompute because getQFactor reads its rate. The filters are
    // prepared first, as preparing them drops their old targets, which recompute then sets anew.
    spec = newSpec;
    mainFilter.prepare (spec);
    counterFilter.prepare (spec);
    recompute();
}

void EqBandSection::setShape (int newShape) noexcept
{
    shape = newShape;
    mainFilter.secondSection = counterFilter.secondSection = (newShape != peakOnly);
}

float EqBandSection::getQFactor() const noexcept
{
    // Above 15 kHz, at rates up to 48 kHz, the Q rises linearly towards 2.2 at half the rate:
    // 19500 Hz at 48 kHz gives 1 + 1.2 x 4500 / 9000 = 1.6.
    if (kind == FilterStage::matchedPeak)
    {
        const auto rate = (float) spec.sampleRate;

        if (frequency > 15000.0f && spec.sampleRate <= 48000.0)
            return 1.0f + 1.2f * (frequency - 15000.0f) / (0.5f * rate - 15000.0f);

        return 1.0f;
    }

    // The two lines meet at 0.28 for 0 dB, so the Q does not jump when the gain changes sign; +12
    // dB gives 0.667 and -12 dB gives 1.095.
    if (gain > 0.0f)
        return 0.28f + 0.387f * gain / 12.0f;

    return 1.095f - 0.81500006f * (gain + 12.0f) / 12.0f;
}

void EqBandSection::recompute()
{
    const auto isMatched = (kind == FilterStage::matchedPeak);
    const auto qFactor = getQFactor();

    auto shaped = gain;

    if (shape == punchx1)
        shaped = (isMatched ? 0.8f : 1.6f) * gain;
    else if (shape == punchx2)
        shaped = (isMatched ? 1.2f : 2.3f) * gain;

    // A band that is switched off keeps filtering at a factor of 1, apart from the deviation, so
    // switching glides instead of cutting over.
    const auto F = switchedOff ? 1.0f : gainFactor (shaped);
    const auto w = (shape == peakOnly) ? 1.0f : 0.5f;

    const auto mainGain1 = (1.0f + w * gainDeviation[0]) * F;
    // The -1 makes FilterStage::setTargets use the channel 1 value for channel 2.
    const auto mainGain2 = dualMono ? (1.0f + w * gainDeviation[1]) * F : -1.0f;

    float counterGain1, counterGain2;

    if (switchedOff)
    {
        counterGain1 = 1.0f + w * gainDeviation[0];
        counterGain2 = dualMono ? 1.0f + w * gainDeviation[1] : -1.0f;
    }
    else
    {
        // A gain of 6 dB with punchx1 on a matched band is shaped to 4.8 dB; the counter bell gets
        // -1.2 x 4.8 / 1.618 = -3.56 dB, a factor of about 0.664.
        const auto A = gainFactor ((float) (-1.2f * shaped / goldenRatio));
        counterGain1 = (1.0f + gainDeviation[0]) * A;
        counterGain2 = dualMono ? (1.0f + gainDeviation[1]) * A : -1.0f;
    }

    const auto counterFrequency = (float) ((double) frequency / goldenRatio);

    mainFilter.setCutoff (frequency, frequency);
    counterFilter.setCutoff (counterFrequency, counterFrequency);
    mainFilter.setQ (qFactor, qFactor);
    counterFilter.setQ (qFactor, qFactor);
    mainFilter.setGain (mainGain1, mainGain2);
    counterFilter.setGain (counterGain1, counterGain2);
}

void EqBandSection::process (juce::AudioBuffer<double>& buffer) noexcept
{
    process (juce::dsp::AudioBlock<double> (buffer));
}

void EqBandSection::process (juce::dsp::AudioBlock<double> block) noexcept
{
    refreshWhenDue();

    if (hasCounterFilter())
        mainFilter.processWith (counterFilter, block);
    else
        mainFilter.process (block);
}

bool EqBandSection::beginMonoBlock (MonoSectionCascade& cascade) noexcept
{
    const auto needed = mainFilter.getMonoSectionCount() + (hasCounterFilter() ? counterFilter.getMonoSectionCount() : 0);

    // Room is checked before the refresh, so a refused band is unchanged and can still go through
    // process for the same block.
    if (cascade.size() + needed > MonoSectionCascade::maxSections)
        return false;

    refreshWhenDue();
    mainFilter.beginMonoBlock (cascade);

    if (hasCounterFilter())
        counterFilter.beginMonoBlock (cascade);

    return true;
}

void EqBandSection::finishMonoBlock() noexcept
{
    mainFilter.finishMonoBlock();

    // The shape must be the same here as in beginMonoBlock, or the counter filter would be begun
    // without being finished, or the reverse.
    if (hasCounterFilter())
        counterFilter.finishMonoBlock();
}

void EqBandSection::refreshWhenDue()
{
    const auto now = clock();

    // The unsigned difference stays right when the millisecond counter wraps: from 0xFFFFFFF0 to
    // 0x10 is 32 ms. With no jitter and a period of 46.97, the refresh falls due at 47 ms.
    if ((float) (juce::uint32) (now - lastRefreshTime) >= (1.0f + refreshJitter) * refreshPeriod)
    {
        recompute();
        lastRefreshTime = clock();
    }
}
