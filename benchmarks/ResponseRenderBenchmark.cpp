// Cost of the response measurement that the processor's 20 ms timer runs:
// 50 renders a second through the "iir" chain plus a 2048-point FFT.
// core_percent_at_50_per_s is the share of one core those renders take.

#include "engine/PluginProcessor.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace
{
void setParameter (PluginProcessor& processor, const juce::String& id, float value)
{
    if (auto* parameter = processor.parameters.getParameter (id))
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

void defaultSettings (PluginProcessor&)
{
}

void oversamplingHammerAndAllBands (PluginProcessor& processor)
{
    setParameter (processor, ParameterIds::oversampling, 1.0f);
    setParameter (processor, ParameterIds::hammerOn, 1.0f);

    for (int band = 0; band < ParameterIds::numBands; ++band)
    {
        setParameter (processor, ParameterIds::bandOn[band], 1.0f);
        setParameter (processor, ParameterIds::bandGain[band], 6.0f);
    }

    setParameter (processor, ParameterIds::lowPassOn, 1.0f);
    setParameter (processor, ParameterIds::lowShelfGain, 3.0f);
    setParameter (processor, ParameterIds::highShelfGain, 3.0f);
}

template <void (*applySettings) (PluginProcessor&)>
void responseRenders (benchmark::State& state)
{
    // The processor's timers need a message manager; nothing dispatches them here.
    const juce::ScopedJuceInitialiser_GUI runtime;
    auto processor = std::make_unique<PluginProcessor>();
    // The response is measured only while something reads it (an open editor).
    const PluginProcessor::ResponseReader reader (*processor);
    processor->prepareToPlay (44100.0, 512);
    applySettings (*processor);

    constexpr int responseTimer = 7;

    // Let the chain's smoothing settle, as it has after a few seconds of display.
    for (int i = 0; i < 250; ++i)
        processor->timerCallback (responseTimer);

    const auto start = std::chrono::steady_clock::now();

    for (auto _ : state)
    {
        processor->timerCallback (responseTimer);
        benchmark::ClobberMemory();
    }

    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    if (state.iterations() > 0)
        state.counters["core_percent_at_50_per_s"] = elapsed.count() / (double) state.iterations() * 50.0 * 100.0;
}
} // namespace

BENCHMARK (responseRenders<defaultSettings>)->Name ("ResponseRender/default_44k1")->Unit (benchmark::kMicrosecond)->UseRealTime();
BENCHMARK (responseRenders<oversamplingHammerAndAllBands>)->Name ("ResponseRender/os_hammer_all_bands_44k1")->Unit (benchmark::kMicrosecond)->UseRealTime();
