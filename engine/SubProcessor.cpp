#include "SubProcessor.h"

SubProcessor::SubProcessor (const juce::String& chainName, SampleRateRegistry* registry)
    : name (chainName), sampleRateRegistry (registry)
{
}

SubProcessor::~SubProcessor()
{
    stopTimer (0);
}

std::atomic<float>* SubProcessor::fieldForParameter (const juce::String& id) noexcept
{
    namespace P = ParameterIds;

    if (id == P::bypass)             return &bypass;
    if (id == P::polarity)           return &polarity;
    if (id == P::oversampling)       return &oversampling;

    for (int b = 0; b < P::numBands; ++b)
    {
        if (id == P::bandOn[(size_t) b])        return &bandOn[(size_t) b];
        if (id == P::bandStepped[(size_t) b])   return &bandStepped[(size_t) b];
        if (id == P::bandFrequency[(size_t) b]) return &bandFrequency[(size_t) b];
        if (id == P::bandGain[(size_t) b])      return &bandGain[(size_t) b];
        if (id == P::bandShape[(size_t) b])     return &bandShape[(size_t) b];
    }

    if (id == P::tremorGain)         return &tremorGain;
    if (id == P::mainOut)            return &mainOut;
    if (id == P::trim)               return &trim;
    if (id == P::hammerOn)           return &hammerOn;
    if (id == P::voicing)            return &voicing;
    if (id == P::highPassOn)         return &highPassOn;
    if (id == P::highPassStep)       return &highPassStep;
    if (id == P::lowPassOn)          return &lowPassOn;
    if (id == P::lowPassStep)        return &lowPassStep;
    if (id == P::lowShelfOn)         return &lowShelfOn;
    if (id == P::lowShelfFrequency)  return &lowShelfFrequency;
    if (id == P::lowShelfGain)       return &lowShelfGain;
    if (id == P::highShelfOn)        return &highShelfOn;
    if (id == P::highShelfFrequency) return &highShelfFrequency;
    if (id == P::highShelfGain)      return &highShelfGain;
    if (id == P::mix)                return &mix;
    if (id == P::dualMono)           return &dualMono;
    if (id == P::highPassPosition)   return &highPassPosition;

    return nullptr;
}

void SubProcessor::parameterChanged (const juce::String& parameterId, float newValue)
{
    if (auto* field = fieldForParameter (parameterId))
        field->exchange (newValue);
}

void SubProcessor::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;
}

void SubProcessor::process (juce::AudioBuffer<double>&)
{
}

void SubProcessor::processBypassDelay (juce::AudioBuffer<double>&)
{
}
