/*
 * Runs one processing chain: equaliser bands, shelves, pass filters, saturation, the Hammer and,
 * in the main chain, a dry/wet mix. Settings arrive in two steps: parameterChanged stores a value
 * in an atomic and, where something must be recalculated, sets a bit in pending; the next process
 * call collects the bits and updates the stages they name. prepare must come before processing, as
 * it sizes the buffers, reads the oversamplers' latencies and marks everything pending. The chain
 * named main oversamples and mixes in a delayed dry copy, while any other chain stays at the base
 * rate. Stage flags are kept apart from the parameters and take stages out inside processChain.
 */
#include "SubProcessor.h"
#include "SwitchValue.h"

#include "dsp/CutoffLimit.h"
#include "dsp/RandomSpread.h"

#include <cmath>

namespace
{
// Band ids and their tables, indexed 0..3.
constexpr float bandRefreshPeriods[ParameterIds::numBands] { 39.0f, 22.0f, 16.0f, 7.0f };

// 20 dB is a factor of ten, so -6 dB gives 10^-0.3, about 0.5. At -100 dB and below the result is
// exactly 0, which makes the bottom of the range true silence.
float decibelsToGain (float db) noexcept
{
    return db > -100.0f ? std::pow (10.0f, 0.05f * db) : 0.0f;
}

// Returns a view, not a copy, so a filter that runs on it changes the buffer itself. The limit
// keeps a filter from meeting more channels than it was prepared for: two channels with a limit of
// 1 give a one-channel block.
juce::dsp::AudioBlock<double> firstChannels (juce::AudioBuffer<double>& buffer, int maxChannels) noexcept
{
    return juce::dsp::AudioBlock<double> (buffer).getSubsetChannelBlock (0, (size_t) juce::jmin (buffer.getNumChannels(), maxChannels));
}

void processSvf (juce::dsp::StateVariableTPTFilter<double>& filter, juce::AudioBuffer<double>& buffer, int preparedChannels) noexcept
{
    auto block = firstChannels (buffer, preparedChannels);
    juce::dsp::ProcessContextReplacing<double> context (block);
    filter.process (context);
}
} // namespace

SubProcessor::SubProcessor (const juce::String& chainName, SampleRateRegistry* registry)
    : name (chainName),
      isMainChain (chainName == ChainNames::main),
      voicingStage (registry),
      parallelSaturation (registry),
      highPassFilter (std::make_unique<juce::dsp::StateVariableTPTFilter<double>>()),
      lowPassFilter (std::make_unique<juce::dsp::StateVariableTPTFilter<double>>()),
      driveUpRamp (std::make_unique<GainRamp>()),
      driveDownRamp (std::make_unique<GainRamp>()),
      hammerStage (registry),
      hammerDifference (registry),
      hammerDrive (createR317 (registry)),
      dryWet (std::make_unique<DryWetStage>()),
      sampleRateRegistry (registry)
{
    // Every stage starts switched in, so a chain that never receives a setStageFlag call is
    // governed by its parameters alone.
    for (auto& f : stageFlags)
        f.store (1);

    for (auto& lp : imitationLowPasses)
        lp = std::make_unique<juce::dsp::StateVariableTPTFilter<double>>();

    // The oversamplers exist from construction on, because prepare and setKernels dereference them
    // without a null check. Until the first prepare they have the channel count that spec is
    // initialised with.
    createOversamplers ((int) spec.numChannels);
}

SubProcessor::~SubProcessor()
{
    // Stopped before the members are destroyed, so that no later tick reaches a chain whose
    // members are gone.
    juce::MultiTimer::stopTimer (0);
}

void SubProcessor::setKernels (const Kernels& newKernels) noexcept
{
    // A kernel that is not available here is replaced by the fastest one, so getKernels may report
    // a different oversampler kernel from the one asked for.
    oversamplerKernel = PolyphaseOversampler::isAvailable (newKernels.oversampler) ? newKernels.oversampler
                                                                                   : PolyphaseOversampler::fastest();

    for (auto* set : { &hammerOversamplers, &voicingOversamplers })
        for (auto& os : *set)
            os->setKernel (oversamplerKernel);

    bandCascade.setVectorised (newKernels.vectorCascade);
    // The last two choices are not stored in this chain but set through functions called without
    // an object, so setting them through one chain also sets them for the other.
    sinekernels::setActive (newKernels.sines);
    R_317::setActiveSoftClip (newKernels.softClip);
}

SubProcessor::Kernels SubProcessor::getKernels() const noexcept
{
    return { oversamplerKernel, bandCascade.isVectorised(), sinekernels::active(), R_317::activeSoftClip() };
}

// Builds both sets for one channel count; the index is the power of two, so index 2 oversamples by
// 4. New objects know nothing of the ones they replace, hence the kernel is set again and the
// latencies are read again. It allocates, so it belongs in the constructor and prepare, not in the
// processing path.
void SubProcessor::createOversamplers (int numChannels)
{
    for (size_t i = 0; i < 4; ++i)
    {
        hammerOversamplers[i] = std::make_unique<PolyphaseOversampler> ((size_t) numChannels, i);
        voicingOversamplers[i] = std::make_unique<PolyphaseOversampler> ((size_t) numChannels, i);
        hammerOversamplers[i]->setKernel (oversamplerKernel);
        voicingOversamplers[i]->setKernel (oversamplerKernel);
        hammerOversamplers[i]->reset();
        voicingOversamplers[i]->reset();
        hammerLatency[i] = (int) hammerOversamplers[i]->getLatencyInSamples();
        voicingLatency[i] = (int) voicingOversamplers[i]->getLatencyInSamples();
    }
}

//==============================================================================
void SubProcessor::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;
    // Zero channels or a zero block size are raised to 1. A piece length of 0 would keep the loop
    // in oversampledRoundTrip from ever advancing.
    spec.numChannels = juce::jmax (1u, spec.numChannels);
    spec.maximumBlockSize = juce::jmax (1u, spec.maximumBlockSize);

    tremorFilter.prepare (spec);

    for (auto& band : bands)
        band.prepare (spec);

    highRateLowPass.prepare (spec);
    highRateLowPass.setQ (0.728f);
    applyHighRateLowPassCutoff();

    dcHighPass.prepare (spec);
    dcHighPass.setQ ((float) dcHighPassQ);
    dcHighPass.setCutoff ((float) dcHighPassFrequency);

    voicingStage.prepare (spec, voicingMin);
    parallelSaturation.prepare (spec, voicingMin);

    lowPassFilter->setType (juce::dsp::StateVariableTPTFilterType::lowpass);
    lowPassFilter->prepare (spec);
    lowPassFilter->reset();
    // A deviation of 0 gives the step's nominal resonance; refreshComponentTolerances applies
    // random deviations later, during processing.
    updateLowPass (0.0f);

    highPassFilter->setType (juce::dsp::StateVariableTPTFilterType::highpass);
    highPassFilter->prepare (spec);
    highPassFilter->reset();
    updateHighPass (0.0f);

    transformerBell.setType (API5500<double>::bell);
    transformerHighPass.setType (API5500<double>::highPass);
    transformerBell.prepare (spec);
    transformerHighPass.prepare (spec);
    loadTransformerSettings();

    // The drive glides over two seconds. It restarts at 0 dB, which is a gain of 1 in both ramps,
    // and moves towards the voicing's value once the first process call has applied the pending
    // settings.
    driveSmoother.reset (spec.sampleRate, 2.0);
    driveSmoother.setCurrentAndTargetValue (0.0);
    driveUpRamp->reset (1.0);
    driveDownRamp->reset (1.0);

    hammerStage.prepare (spec);
    hammerDifference.prepare (spec);
    hammerDifference.setLevels (0.019f, 0.023f, 0.023f);
    hammerDrive->prepare (spec);
    hammerDrive->setMode (R_317::nestedSine);
    hammerDrive->setCutoff (11.0f);

    lowShelf.setType (API5500<double>::lowShelf);
    highShelf.setType (API5500<double>::highShelf);
    lowShelf.prepare (spec);
    highShelf.prepare (spec);

    // "iir" never runs its dry path: its dry delay line keeps its small construction size.
    if (isMainChain)
        dryDelay.prepare (spec);

    bypassDelay.prepare (spec);

    // The channel count of an oversampler is fixed when it is built, so only a change of count
    // needs new objects. With the same count the existing ones are prepared again below.
    if (hammerOversamplers[0]->numChannels != (size_t) spec.numChannels)
        createOversamplers ((int) spec.numChannels);

    // The smaller of the two is enough: the oversamplers only ever receive one piece at a time, so
    // their buffer does not grow with a large host block.
    preparedPieceLength = juce::jmin ((int) spec.maximumBlockSize, oversampledPieceLength);

    for (size_t i = 0; i < 4; ++i)
    {
        // Only "main" oversamples, and never by 8 (index 3): the others stay unsized, which
        // saves their buffers (they are only ever reset, which an unsized one ignores).
        // They take turns in one buffer: one factor runs at a time, and the voicing's round
        // trip ends before the Hammer's begins.
        if (isMainChain && i < 3)
        {
            for (auto* os : { hammerOversamplers[i].get(), voicingOversamplers[i].get() })
            {
                os->initProcessing ((size_t) preparedPieceLength, oversampledWork);
                os->reset();
            }
        }

        hammerLatency[i] = (int) hammerOversamplers[i]->getLatencyInSamples();
        voicingLatency[i] = (int) voicingOversamplers[i]->getLatencyInSamples();
    }

    // Must follow the loop above, which fills in the latencies that this reads. The active index
    // is then copied directly, so that the first applyPendingSettings sees no change of factor and
    // does not reset the oversamplers again.
    updateOversamplingAndLatency();
    activeOversamplingIndex = oversamplingIndex.load();

    dryWet->prepare (spec);

    for (auto& lp : imitationLowPasses)
    {
        lp->setType (juce::dsp::StateVariableTPTFilterType::lowpass);
        lp->setResonance (0.707);
        lp->prepare (spec);
    }

    // "iir" is handed whole 2048-sample measurements whatever the host's block size. Only "main"
    // mixes a dry signal back, so only it keeps a dry copy.
    workLength = isMainChain ? (int) spec.maximumBlockSize : juce::jmax (2048, (int) spec.maximumBlockSize);
    workChannels = (int) spec.numChannels;
    dryCopy.setSize (isMainChain ? workChannels : 0, isMainChain ? workLength : 0, false, true, false);

    // Makes the next process call push every stored setting into the freshly prepared stages,
    // including changes that arrived before prepare.
    pending.store (pendingEverything);
}

void SubProcessor::applyHighRateLowPassCutoff()
{
    const double rate = spec.sampleRate;
    const int wholeRate = (int) rate;

    if (rate <= 48000.0)
        return; // not run at these rates

    float cutoff;

    if (wholeRate == 88200)       cutoff = 41751.66f;
    else if (wholeRate == 96000)  cutoff = 44874.35f;
    else if (wholeRate > 96000)   cutoff = 47251.367f;
    // Other rates above 48 kHz: the same share of the rate as the nearest named rate.
    else if (rate < 88200.0)      cutoff = (float) (rate * (41751.66 / 88200.0));
    else                          cutoff = (float) (rate * (44874.35 / 96000.0));

    highRateLowPass.setCutoff (cutoff);
}

// The drift callback is called directly as well as by its timer, so its first runs do not wait for
// a tick. The timer is restarted last, when the values, tolerance and interval are all in place.
// prepare calls this after both filters have been prepared.
void SubProcessor::loadTransformerSettings()
{
    transformerHighPass.setCutoff ((double) 22.99f);
    transformerHighPass.setResonance ((double) 0.575f);
    transformerHighPass.setDriftTolerance ((double) 0.1f);
    transformerHighPass.timerCallback (API5500<double>::driftTimerId);
    transformerHighPass.setDriftInterval (60);
    transformerHighPass.timerCallback (API5500<double>::driftTimerId);
    transformerHighPass.restartDriftTimer();

    transformerBell.setCutoff ((double) 18.0f);
    transformerBell.setResonance ((double) 1.41f);
    transformerBell.setGain ((double) 1.377f);
    transformerBell.setDriftTolerance ((double) 1.6f);
    transformerBell.timerCallback (API5500<double>::driftTimerId);
    transformerBell.setDriftInterval (30);
    transformerBell.timerCallback (API5500<double>::driftTimerId);
    transformerBell.restartDriftTimer();
}

//==============================================================================
void SubProcessor::parameterChanged (const juce::String& id, float value)
{
    namespace P = ParameterIds;

    // In each branch the value is stored before its bit is set. The other way round, a block could
    // take the bit, still read the old value and leave the new one unapplied until the next
    // change.
    auto store = [value] (std::atomic<float>& field) { field.exchange (value); };

    if (id == P::bypass)            { store (bypass); updateOversamplingAndLatency(); return; }
    // Settings without a bit, such as this one, need no recalculation in advance: the processing
    // code reads their atomics afresh.
    if (id == P::polarity)          { store (polarity); return; }
    if (id == P::oversampling)      { store (oversampling); updateOversamplingAndLatency(); return; }

    for (int b = 0; b < P::numBands; ++b)
    {
        // Each band setting owns four neighbouring bits, and the bit of band 0 is shifted left by
        // the band index. The stepped switch shares the frequency bit because
        // recomputeBandFrequency reads both values.
        const auto i = (size_t) b;

        if (id == P::bandStepped[i])   { store (bandStepped[i]); markPending (pendingBandFrequency << b); return; }
        if (id == P::bandOn[i])        { store (bandOn[i]); markPending (pendingBandOn << b); return; }
        if (id == P::bandFrequency[i]) { store (bandFrequency[i]); markPending (pendingBandFrequency << b); return; }
        if (id == P::bandGain[i])      { store (bandGain[i]); markPending (pendingBandGain << b); return; }
        if (id == P::bandShape[i])     { store (bandShape[i]); markPending (pendingBandShape << b); return; }
    }

    if (id == P::hammerOn)           { store (hammerOn); updateOversamplingAndLatency(); return; }
    if (id == P::voicing)            { store (voicing); markPending (pendingVoicing); return; }
    if (id == P::highPassOn)         { store (highPassOn); markPending (pendingHighPass); return; }
    if (id == P::highPassStep)       { store (highPassStep); markPending (pendingHighPass); return; }
    if (id == P::lowPassOn)          { store (lowPassOn); markPending (pendingLowPass); return; }
    if (id == P::lowPassStep)        { store (lowPassStep); markPending (pendingLowPass); return; }
    if (id == P::tremorGain)         { store (tremorGain); return; }
    if (id == P::mainOut)            { store (mainOut); return; }
    if (id == P::trim)               { store (trim); return; }
    if (id == P::lowShelfOn)         { store (lowShelfOn); return; }
    if (id == P::highShelfOn)        { store (highShelfOn); return; }
    if (id == P::lowShelfFrequency)  { store (lowShelfFrequency); markPending (pendingLowShelfFrequency); return; }
    if (id == P::lowShelfGain)       { store (lowShelfGain); markPending (pendingLowShelfGain); return; }
    if (id == P::highShelfFrequency) { store (highShelfFrequency); markPending (pendingHighShelfFrequency); return; }
    if (id == P::highShelfGain)      { store (highShelfGain); markPending (pendingHighShelfGain); return; }
    if (id == P::mix)                { store (mix); markPending (pendingMix); return; }
    if (id == P::dualMono)           { store (dualMono); markPending (pendingDualMono); return; }
    if (id == P::highPassPosition)   { store (highPassPosition); return; }
}

// The result is computed at once, so that latencySamples is up to date without waiting for a
// block, and marked pending so that the processing side computes it again and switches
// oversamplers itself.
void SubProcessor::updateOversamplingAndLatency()
{
    computeOversamplingAndLatency();
    markPending (pendingLatency);
}

void SubProcessor::computeOversamplingAndLatency()
{
    const double rate = sampleRateRegistry != nullptr ? sampleRateRegistry->getSampleRate() : spec.sampleRate;
    const bool osOn = isSwitchOn (oversampling.load());

    int index = 0;

    // The higher the rate, the smaller the factor: 44100 Hz gives index 2 (by 4), 96000 Hz gives
    // index 1 (by 2), and 192000 Hz stays at index 0.
    if (osOn && rate < 88200.0)
        index = 2;
    else if (osOn && rate <= 96000.0)
        index = 1;

    int latency = 0;

    if (osOn)
    {
        // The Hammer counts only while it is switched on, since processChain skips its round trip
        // otherwise.
        if (isSwitchOn (hammerOn.load()))
            latency = hammerLatency[(size_t) index];

        if (flag (voicingFlag) || flag (tremorFlag))
            latency += voicingLatency[(size_t) index];
    }

    dryDelay.setDelay (latency);
    bypassDelay.setDelay (latency);
    oversamplingIndex.store (index);
    latencySamples.store (latency);
}

//==============================================================================
float SubProcessor::snapToStepFrequency (const juce::Array<float>& table, float v) noexcept
{
    // An empty table leaves the value unchanged, and the test also protects the unchecked read of
    // entry 0 below.
    if (table.isEmpty())
        return v;

    // The fraction is cut off before the distances are compared, and a tie keeps the earlier
    // entry. With steps of 100 and 200, 150.9 becomes 150, lies 50 from both and snaps to 100.
    const float whole = (float) (int) v;
    float best = table.getUnchecked (0);
    float bestDistance = std::abs (best - whole);

    for (int i = 1; i < table.size(); ++i)
    {
        const float d = std::abs (table.getUnchecked (i) - whole);

        if (d < bestDistance)
        {
            bestDistance = d;
            best = table.getUnchecked (i);
        }
    }

    return best;
}

// Sets only the band's frequency field. The caller has to call the band's recompute afterwards, as
// applyPendingSettings does, before the filter follows.
void SubProcessor::recomputeBandFrequency (int b)
{
    const auto i = (size_t) b;
    const float value = bandFrequency[i].load();
    bands[i].frequency = isSwitchOn (bandStepped[i].load())
                             ? snapToStepFrequency (StepTables::BandStepFrequencies[b], value)
                             : value;
}

void SubProcessor::applyBandGain (int b)
{
    const auto i = (size_t) b;

    // Modes 0 and 1 override the band's gain with full boost or full cut, and mode 2 uses the
    // stored parameter. Any other mode leaves the gain as it is, which is why applyPendingSettings
    // asks for a recompute only for modes 0 to 2.
    switch (bandAuditionMode.load())
    {
        case 0:  bands[i].gain = 12.0f; break;
        case 1:  bands[i].gain = -12.0f; break;
        case 2:  bands[i].gain = bandGain[i].load(); break;
        default: break;
    }
}

void SubProcessor::applyVoicing (float v)
{
    voicingStage.drivePair.setDrive (v);
    // At voicingMax the level is 0.0005 + 0.0495 = 0.05; at zero and below it rests at 0.0005.
    voicingStage.levelPair.setLevel (v > 0.0f ? 0.0005f + 0.0495f * v / voicingMax : 0.0005f);
    parallelSaturation.drivePair.setDrive (0.0f);
    parallelSaturation.differenceStage.setLevels ((v - voicingMin) / (voicingMax - voicingMin),
                                                  parallelSaturation.drivePair.getCubicLevel(),
                                                  parallelSaturation.drivePair.getSineLevel());

    // The drive sits 6 dB above the voicing value and is held within 36 dB either way. A value of
    // 40 would give 46 and is cut to 36, where the level target is 0.025 + 0.075 = 0.1; a value of
    // -6 gives no drive and a target of 0.025.
    const float V = juce::jlimit (-36.0f, 36.0f, v + 6.0f);
    driveSmoother.setTargetValue ((double) V);
    hammerDrive->setLevelTarget (0.025f + 0.075f * std::abs (V) / 36.0f);
}

// The argument is a relative deviation of the resonance: 0.05 sets it 5 percent above the step's
// table value. A parameter change passes 0, and refreshComponentTolerances passes a random
// deviation. The step index is clamped to the frequency table, so the resonance table needs an
// entry for every step.
void SubProcessor::updateHighPass (float d)
{
    const int k = juce::jlimit (0, StepTables::HighPassStepFrequencies.size() - 1, (int) highPassStep.load());

    // Step 0 is "OFF" (0 Hz): the filter does not run there, so its cut-off stays as it was.
    if (k > 0)
        highPassFilter->setCutoffFrequency (limitCutoffBelowNyquist ((double) StepTables::HighPassStepFrequencies[k], spec.sampleRate));

    highPassFilter->setResonance ((double) ((1.0f + d) * StepTables::HighPassStepQ[k]));
}

// Works like updateHighPass, except that the cut-off is set for every step. The step at which this
// filter is off is the last one, and processChain tests for it.
void SubProcessor::updateLowPass (float d)
{
    const int k = juce::jlimit (0, StepTables::LowPassStepFrequencies.size() - 1, (int) lowPassStep.load());
    lowPassFilter->setCutoffFrequency (limitCutoffBelowNyquist ((double) StepTables::LowPassStepFrequencies[k], spec.sampleRate));
    lowPassFilter->setResonance ((double) ((1.0f + d) * StepTables::LowPassStepQ[k]));
}

void SubProcessor::applyPendingSettings()
{
    // Takes and clears all bits in one atomic step. A change that arrives after this sets its bit
    // again and is handled by the next call.
    const auto bits = pending.exchange (0, std::memory_order_acq_rel);

    if (bits == 0)
        return;

    for (int b = 0; b < ParameterIds::numBands; ++b)
    {
        auto& band = bands[(size_t) b];
        // Frequency, gain and shape changes are gathered so that the band is recomputed once,
        // however many of them arrived together. On/off and dual mono only set a field and ask for
        // no recompute here.
        bool recompute = false;

        if ((bits & (pendingBandFrequency << b)) != 0) { recomputeBandFrequency (b); recompute = true; }

        if ((bits & (pendingBandGain << b)) != 0)
        {
            recompute = recompute || juce::isPositiveAndBelow (bandAuditionMode.load(), 3);
            applyBandGain (b);
        }

        if ((bits & (pendingBandShape << b)) != 0) { band.setShape ((int) bandShape[(size_t) b].load()); recompute = true; }
        if ((bits & (pendingBandOn << b)) != 0)      band.switchedOff = ! isSwitchOn (bandOn[(size_t) b].load());
        if ((bits & pendingDualMono) != 0)           band.dualMono = isSwitchOn (dualMono.load());

        if (recompute)
            band.recompute();
    }

    if ((bits & pendingVoicing) != 0)            applyVoicing (voicing.load());
    if ((bits & pendingHighPass) != 0)           updateHighPass (0.0f);
    if ((bits & pendingLowPass) != 0)            updateLowPass (0.0f);
    if ((bits & pendingLowShelfFrequency) != 0)  lowShelf.setCutoff ((double) lowShelfFrequency.load());
    if ((bits & pendingLowShelfGain) != 0)       lowShelf.setGain ((double) lowShelfGain.load());
    if ((bits & pendingHighShelfFrequency) != 0) highShelf.setCutoff ((double) highShelfFrequency.load());
    if ((bits & pendingHighShelfGain) != 0)      highShelf.setGain ((double) highShelfGain.load());
    // The parameter is the dry share in percent: 0 gives a wet proportion of 1, 25 gives 0.75 and
    // 100 gives 0.
    if ((bits & pendingMix) != 0)                dryWet->setWetMixProportion (juce::jlimit (0.0, 1.0, 1.0 - (double) mix.load() / 100.0));

    if ((bits & pendingLatency) != 0)
    {
        // Again here, so that two threads changing "OS" and "Hammer SW" at once cannot leave a
        // stale result behind.
        computeOversamplingAndLatency();
        const int index = oversamplingIndex.load();

        if (index != activeOversamplingIndex)
        {
            // The oversampler that comes into use starts from silence, not from stale state.
            hammerOversamplers[(size_t) index]->reset();
            voicingOversamplers[(size_t) index]->reset();
            activeOversamplingIndex = index;
        }
    }

    // A change of the Hammer switch also marks pendingLatency, so it gets past the early return
    // above and reaches this comparison with the previous state.
    const bool hammerNowOn = isSwitchOn (hammerOn.load());

    if (hammerNowOn && ! hammerWasOn)
        hammerOversamplers[(size_t) activeOversamplingIndex]->reset(); // no stale tail from its last use

    hammerWasOn = hammerNowOn;
}

//==============================================================================
float SubProcessor::bandGainSpread (int b) const noexcept
{
    // The edges are stored in pairs: entry 2i is the lower edge, which belongs to the range, and
    // entry 2i + 1 the upper edge, which does not. There must be two edges for each spread. A gain
    // that falls in no range gets 30.
    const auto& edges = StepTables::BandGainRangeEdges[b];
    const auto& spreads = StepTables::BandGainSpreads[b];
    const float g = bandGain[(size_t) b].load (std::memory_order_relaxed);

    for (int i = 0; i < spreads.size(); ++i)
        if (edges[2 * i] <= g && g < edges[2 * i + 1])
            return spreads.getUnchecked (i);

    return 30.0f;
}

void SubProcessor::refreshComponentTolerances()
{
    // One reading of the clock serves the whole pass, so all the due tests below compare against
    // the same moment.
    const juce::uint32 now = clock();

    for (int b = 0; b < ParameterIds::numBands; ++b)
    {
        auto& band = bands[(size_t) b];
        band.clock = clock; // the bands' own periodic recompute reads the same clock
        // The spread follows the band's gain parameter, not an audition gain. These lines only
        // hand over fresh deviations and timing; the filter changes when the band recomputes.
        const double s = (double) bandGainSpread (b);
        band.gainDeviation[0] = (float) randomSpread (s);
        band.gainDeviation[1] = (float) randomSpread (s);
        band.refreshJitter = (float) randomSpread (0.15);
        band.refreshPeriod = bandRefreshPeriods[b];
    }

    // Unsigned differences: the counter starts at boot and may be past 2^31 ms (about 25 days of
    // uptime), where a signed difference from a new chain's refresh time of 0 would be negative.
    auto elapsed = [now] (double since) { return (double) (juce::uint32) (now - (juce::uint32) (juce::int64) since); };

    // Every call draws the same numbers in the same order, due or not.
    {
        const double j = randomSpread (0.01);
        const float gain = tremorGain.load();
        // At a gain of 1 the nominal cut-off is 7.83 + 15.57 = 23.4 and the nominal gain factor is
        // 2, before the random deviations.
        const float cutoff = (float) ((1.0 + randomSpread (5.18)) * (double) (7.83f + 15.57f * gain));
        const float gainFactor = (float) ((1.0 + randomSpread (5.18)) * (double) (gain + 1.0f));
        const float q = (float) ((1.0 + randomSpread (5.18)) * 0.9);

        if (elapsed (tremorRefreshTime) >= (1.0 + j) * 160.0)
        {
            tremorFilter.setCutoff (cutoff, cutoff);
            tremorFilter.setGain (gainFactor, gainFactor);
            tremorFilter.setQ (q, q);
            // The counter can exceed the range of an int. A time of 3000000000 is kept as
            // -1294967296, and the casts in elapsed turn it back, so a call 160 ms later still
            // measures 160.
            tremorRefreshTime = (int) now;
        }
    }

    // The stepped pass filters: a resonance deviation within the spread of the current step.
    auto refreshPassFilter = [&] (const juce::Array<float>& spreads, const std::atomic<float>& step,
                                  int& refreshTime, void (SubProcessor::*update) (float))
    {
        const double j = randomSpread (0.15);
        // Clamped in the same way as in the update methods, so that the spread belongs to the step
        // whose resonance it varies.
        const int k = juce::jlimit (0, spreads.size() - 1, (int) step.load());
        const double d = randomSpread ((double) spreads[k]);

        if (elapsed (refreshTime) >= (1.0 + j) * 90.0)
        {
            (this->*update) ((float) d);
            refreshTime = (int) now;
        }
    };

    refreshPassFilter (StepTables::HighPassStepSpreads, highPassStep, highPassRefreshTime, &SubProcessor::updateHighPass);
    refreshPassFilter (StepTables::LowPassStepSpreads, lowPassStep, lowPassRefreshTime, &SubProcessor::updateLowPass);

    {
        const double k = randomSpread (0.003);

        // Clock readings are whole milliseconds, so this limit is first met at 31 ms. Unlike the
        // refreshes above, the interval has no jitter.
        if (elapsed (dcRefreshTime) >= 30.368)
        {
            const auto cutoff = (float) ((1.0 + k) * dcHighPassFrequency);
            dcHighPass.setCutoff (cutoff, cutoff);
            dcRefreshTime = (double) now;
        }
    }
}

//==============================================================================
void SubProcessor::process (juce::AudioBuffer<double>& buffer)
{
    const int total = buffer.getNumSamples();
    const int capacity = workLength;

    // With a capacity of 2048, 5000 samples run as 2048, 2048 and 904. The pieces refer to the
    // caller's memory, so results land in place, and none exceeds the capacity, so the recursion
    // goes one level deep. The test for a capacity above 0 matters because the loop could not
    // advance by 0.
    if (total > capacity && capacity > 0)
    {
        // Longer than anything prepared for: run it in pieces rather than overrun the dry copy.
        for (int start = 0; start < total; start += capacity)
        {
            juce::AudioBuffer<double> piece (buffer.getArrayOfWritePointers(), buffer.getNumChannels(),
                                             start, juce::jmin (capacity, total - start));
            process (piece);
        }
        return;
    }

    applyPendingSettings();

    // The drive takes one value per block. The two ramps get reciprocal gains: 20 dB gives 10
    // before the Hammer and 0.1 after it. This comes before the bypass test, so the glide carries
    // on while the chain is bypassed.
    driveSmoother.skip (total);
    const double V = driveSmoother.getCurrentValue();
    driveUpRamp->setTarget (V > -100.0 ? std::pow (10.0, V / 20.0) : 0.0);
    driveDownRamp->setTarget (-V > -100.0 ? std::pow (10.0, -V / 20.0) : 0.0);

    // The bypass line takes every block, so that it always holds the recent input; only a
    // bypassed block wants its delayed samples back.
    const int channels = juce::jmin (buffer.getNumChannels(), workChannels);
    juce::AudioBuffer<double> bypassPath (buffer.getArrayOfWritePointers(), channels, 0, total);

    if (isSwitchOn (bypass.load()))
    {
        bypassDelay.process (bypassPath);
        return;
    }

    bypassDelay.push (bypassPath);
    processChain (buffer);
}

void SubProcessor::processHighPassSection (juce::AudioBuffer<double>& work)
{
    // Step 0 is the off position, so the filter needs the switch, a non-zero step and its stage
    // flag. The DC high-pass below runs in any case.
    if (isSwitchOn (highPassOn.load()) && (int) highPassStep.load() != 0 && flag (highPassFlag))
        processSvf (*highPassFilter, work, (int) spec.numChannels);

    dcHighPass.process (work);
}

// The order of drive, stage and difference matches processHammerOversampled; a change to one
// normally belongs in the other too.
void SubProcessor::processHammerAtBaseRate (juce::AudioBuffer<double>& work)
{
    if (work.getNumChannels() >= 2)
        hammerDrive->processStereo (work.getWritePointer (0), work.getWritePointer (1), work.getNumSamples());
    else if (work.getNumChannels() == 1)
        hammerDrive->processBlock (work.getWritePointer (0), work.getNumSamples(), 0);

    hammerStage.process (work);
    hammerDifference.process (work);
}

template <typename Process>
void SubProcessor::oversampledRoundTrip (PolyphaseOversampler& os, juce::AudioBuffer<double>& work, Process&& process) noexcept
{
    // In short pieces, so that the oversampled signal stays in the nearest cache. Every stage in
    // between runs sample by sample, and the oversampler's states are snapped once, after the last
    // piece, as one call over the block does: the pieces give the block's bits.
    auto whole = juce::dsp::AudioBlock<double> (work);
    // prepare sized the oversamplers for this length, so no piece may be longer. With pieces of
    // 128, a block of 300 runs as 128, 128 and 44.
    const auto pieceLength = (size_t) preparedPieceLength;

    for (size_t start = 0; start < whole.getNumSamples(); start += pieceLength)
    {
        auto block = whole.getSubBlock (start, juce::jmin (pieceLength, whole.getNumSamples() - start));
        // The upsampled block lies in the work buffer shared by all the oversamplers, so the
        // callback has to finish with it before the next piece or round trip.
        auto up = os.processSamplesUp (block, false);
        process (up);
        os.processSamplesDown (block, false);
    }

    os.snapStatesToZero();
}

void SubProcessor::processHammerOversampled (juce::AudioBuffer<double>& work)
{
    oversampledRoundTrip (*hammerOversamplers[(size_t) activeOversamplingIndex], work, [this] (juce::dsp::AudioBlock<double> up)
    {
        if (up.getNumChannels() >= 2)
            hammerDrive->processStereo (up.getChannelPointer (0), up.getChannelPointer (1), (int) up.getNumSamples());
        else if (up.getNumChannels() == 1)
            hammerDrive->processBlock (up.getChannelPointer (0), (int) up.getNumSamples(), 0);

        hammerStage.process (up);
        hammerDifference.process (up);
    });
}

void SubProcessor::processBands (juce::Span<EqBandSection* const> active, juce::AudioBuffer<double>& work)
{
    // A buffer without channels also goes this way, so the path below can rely on channel 0.
    if (work.getNumChannels() != 1)
    {
        for (auto* band : active)
            band->process (work);

        return;
    }

    // One channel (the response measurement): every band's sections go through one loop, where
    // their recursions overlap instead of each waiting out its own over the whole block.
    static_assert (ParameterIds::numBands * 4 <= (int) MonoSectionCascade::maxSections, "a band has up to four sections");

    // The cascade still holds the sections of the previous block, which must go before the bands
    // add theirs.
    bandCascade.clear();

    for (auto* band : active)
    {
        // The variable is read only by the assertion, which vanishes in release builds. The
        // static_assert above ensures that there is room for every band's sections.
        [[maybe_unused]] const bool added = band->beginMonoBlock (bandCascade);
        jassert (added);
    }

    if (bandCascade.size() > 0)
        bandCascade.process (work.getWritePointer (0), (size_t) work.getNumSamples());

    // Every band that was begun is also finished, even when none of them added a section and the
    // cascade did not run.
    for (auto* band : active)
        band->finishMonoBlock();
}

void SubProcessor::processChain (juce::AudioBuffer<double>& work)
{
    const int n = work.getNumSamples();
    const int channels = juce::jmin (work.getNumChannels(), workChannels);
    const bool osOn = isSwitchOn (oversampling.load());
    const int preparedChannels = (int) spec.numChannels;

    // "iir" has no dry copy: its view (never read) is of the work buffer.
    juce::AudioBuffer<double> dry (isMainChain ? dryCopy.getArrayOfWritePointers() : work.getArrayOfWritePointers(), channels, 0, n);

    if (isMainChain)
    {
        // Copied before any stage touches the buffer, since the stages work in place and the input
        // would be lost.
        for (int ch = 0; ch < channels; ++ch)
            dry.copyFrom (ch, 0, work, ch, 0, n);

        dryDelay.process (dry);
    }

    refreshComponentTolerances();

    if (flag (tremorFlag))
        tremorFilter.process (work);

    if (! osOn || ! isMainChain)
    {
        if (flag (voicingFlag))
            voicingStage.process (work);
    }
    else
    {
        const bool voicingRuns = flag (voicingFlag);

        oversampledRoundTrip (*voicingOversamplers[(size_t) activeOversamplingIndex], work, [this, voicingRuns] (juce::dsp::AudioBlock<double> up)
        {
            if (voicingRuns)
                voicingStage.process (up);
        });
    }

    static constexpr StageFlag bandFlags[ParameterIds::numBands][3] {
        { band1FrequencyFlag, band1SteppedFrequencyFlag, band1GainFlag },
        { band2FrequencyFlag, band2SteppedFrequencyFlag, band2GainFlag },
        { band3FrequencyFlag, band3SteppedFrequencyFlag, band3GainFlag },
        { band4FrequencyFlag, band4SteppedFrequencyFlag, band4GainFlag },
    };

    std::array<EqBandSection*, ParameterIds::numBands> activeBands {};
    size_t numActiveBands = 0;

    // One of the three flags is enough to keep a band running; it drops out only when its
    // frequency, stepped frequency and gain are all switched out.
    for (int b = 0; b < ParameterIds::numBands; ++b)
        if (flag (bandFlags[b][0]) || flag (bandFlags[b][1]) || flag (bandFlags[b][2]))
            activeBands[numActiveBands++] = &bands[(size_t) b];

    processBands ({ activeBands.data(), numActiveBands }, work);

    parallelSaturation.process (work);

    // Unlike a band, a shelf needs both of its flags as well as its switch, so switching out
    // either control takes the whole shelf out.
    const bool lowShelfRuns = isSwitchOn (lowShelfOn.load()) && flag (lowShelfFrequencyFlag) && flag (lowShelfGainFlag);
    const bool highShelfRuns = isSwitchOn (highShelfOn.load()) && flag (highShelfFrequencyFlag) && flag (highShelfGainFlag);

    if (lowShelfRuns && highShelfRuns)
        API5500<double>::processInSeries (lowShelf, highShelf, work);
    else if (lowShelfRuns)
        lowShelf.processBlock (work);
    else if (highShelfRuns)
        highShelf.processBlock (work);

    // The last table entry is the off position: with ten steps, index 9 skips the filter.
    if (isSwitchOn (lowPassOn.load()) && (int) lowPassStep.load() < StepTables::LowPassStepFrequencies.size() - 1 && flag (lowPassFlag))
        processSvf (*lowPassFilter, work, preparedChannels);

    // HPF Pos: off runs the high-pass ahead of the Hammer, on after it; exactly one of the two.
    const bool highPassAfterHammer = isSwitchOn (highPassPosition.load());

    if (! highPassAfterHammer)
        processHighPassSection (work);

    if (spec.sampleRate > 48000.0)
        highRateLowPass.process (work);

    // Applied ahead of the Hammer, so it also changes how hard those non-linear stages are driven.
    // The trim further down comes after the mix and scales dry and processed signal alike.
    work.applyGain (decibelsToGain (mainOut.load()));

    if (isSwitchOn (hammerOn.load()))
    {
        API5500<double>::processInSeries (transformerBell, transformerHighPass, work);

        // The same flag guards both ramps. Running one without the other would leave the drive
        // gain in the signal.
        if (flag (voicingFlag))
            driveUpRamp->process (work);

        if (! osOn)
        {
            processHammerAtBaseRate (work);
        }
        else if (isMainChain)
        {
            processHammerOversampled (work);
        }
        else
        {
            // A chain that does not oversample runs the Hammer at the base rate and then through
            // these low-passes. At 48000 Hz the cut-off asked for is 48000 / 2.1, about 22857 Hz,
            // just under half the rate.
            for (auto& lp : imitationLowPasses)
                lp->setCutoffFrequency (limitCutoffBelowNyquist (spec.sampleRate / 2.1, spec.sampleRate));

            processHammerAtBaseRate (work);

            for (auto& lp : imitationLowPasses)
                processSvf (*lp, work, preparedChannels);
        }

        if (flag (voicingFlag))
            driveDownRamp->process (work);
    }

    if (highPassAfterHammer)
        processHighPassSection (work);

    if (isMainChain)
    {
        // A view of the same samples as the work buffer, so the mixer's output lands where the
        // trim and polarity steps expect it.
        juce::AudioBuffer<double> processed (work.getArrayOfWritePointers(), channels, 0, n);

        if (flag (mixFlag))
        {
            dryWet->process (dry, processed, processed);
        }
        else
        {
            // Switched out, the mixer still runs, with the processed signal as its own dry signal:
            // the output stays the processed signal whatever "Mix" says, and a "Mix" change made
            // meanwhile glides now, not after the stage comes back.
            dryWet->process (processed, processed, processed);
        }
    }

    work.applyGain (decibelsToGain (trim.load()));

    // Inverted after the mix, so dry and processed parts flip together. A bypassed block returns
    // from process earlier and is neither trimmed nor inverted.
    if (isSwitchOn (polarity.load()))
        work.applyGain (-1.0);
}

//==============================================================================
int SubProcessor::flagIndexForControl (const juce::String& id) const noexcept
{
    namespace P = ParameterIds;
    namespace C = ControlOnlyIds;

    if (id == P::mix)                return mixFlag;
    if (id == P::lowPassStep)        return lowPassFlag;

    for (int b = 0; b < P::numBands; ++b)
    {
        // Relies on the order of the StageFlag values: the bands lie in groups of three that run
        // downwards, so the second band starts three below the first. Within a group come
        // frequency, stepped frequency and gain. Reordering the enumeration would make controls
        // switch the wrong stages.
        const int base = band1FrequencyFlag - 3 * b;

        if (id == P::bandFrequency[(size_t) b])    return base;
        if (id == C::bandSteppedFrequency[b])      return base + 1;
        if (id == P::bandGain[(size_t) b])         return base + 2;
    }

    if (id == P::highPassStep)       return highPassFlag;
    if (id == P::lowShelfFrequency)  return lowShelfFrequencyFlag;
    if (id == P::lowShelfGain)       return lowShelfGainFlag;
    if (id == P::highShelfFrequency) return highShelfFrequencyFlag;
    if (id == P::highShelfGain)      return highShelfGainFlag;
    if (id == P::tremorGain)         return tremorFlag;
    if (id == P::voicing)            return voicingFlag;

    // No stage belongs to this id. setStageFlag then does nothing, and getStageFlag reports the
    // control as switched in.
    return -1;
}

void SubProcessor::setStageFlag (const juce::String& controlId, int value)
{
    const int index = flagIndexForControl (controlId);

    if (index >= 0)
        stageFlags[(size_t) index].store (value);
}

bool SubProcessor::getStageFlag (const juce::String& controlId) const
{
    const int index = flagIndexForControl (controlId);
    return index < 0 || stageFlags[(size_t) index].load() != 0;
}

void SubProcessor::endBandAudition()
{
    // The mode changes first, so that applyBandGain already finds mode 2 when it handles the gain
    // bits set below. Passing each band its own stored gain leaves the values as they are and
    // serves to mark them pending.
    bandAuditionMode.store (2);

    for (int b = 0; b < ParameterIds::numBands; ++b)
        parameterChanged (ParameterIds::bandGain[(size_t) b], bandGain[(size_t) b].load());
}
