// Many instances in one process, as a session with the equaliser on every track has them: each
// instance processes its own stereo stream in turn, one 512-sample block each per round.
//   ns_per_frame_per_instance: audio time of one stereo frame in one instance (compare with the
//                              single-instance row of the same run: shared state would show here)
//   heap_bytes_per_instance: the heap each instance adds, without an editor (the resident size is
//                            no measure here: benchmark runs reuse the memory freed by the last)
#include <benchmark/benchmark.h>

#include "BenchmarkSetup.h"
#include "engine/PluginProcessor.h"

#include <malloc.h>

#include <chrono>
#include <memory>
#include <vector>

namespace
{
namespace P = ParameterIds;

using BenchmarkSetup::set;

/** The full chain of the speed goal: "OS" 4x, Hammer on, all bands Punchx2 +6 dB, shelves on. */
void fullChain (PluginProcessor& p)
{
    BenchmarkSetup::setBandsAndShelves (p);
    set (p, P::oversampling, 1);
    set (p, P::hammerOn, 1);
    set (p, P::voicing, 40);
}

std::size_t heapInUse()
{
    const auto info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

struct Instance
{
    std::unique_ptr<PluginProcessor> processor;
    juce::AudioBuffer<double> source, block;
};

void manyInstances (benchmark::State& state)
{
    const int count = (int) state.range (0);
    constexpr int blockSize = 512;
    constexpr double rate = 44100.0;
    const juce::ScopedJuceInitialiser_GUI juceForTimers;

    std::vector<Instance> instances;
    instances.reserve ((size_t) count);

    const auto heapBefore = heapInUse();

    for (int k = 0; k < count; ++k)
    {
        Instance instance { std::make_unique<PluginProcessor>(), juce::AudioBuffer<double> (2, blockSize), juce::AudioBuffer<double> (2, blockSize) };
        instance.processor->prepareToPlay (rate, blockSize);
        fullChain (*instance.processor);
        instances.push_back (std::move (instance));
    }

    juce::MidiBuffer midi;

    // Settle the glides and fill every delay line, touching all the memory an instance uses.
    for (int round = 0; round < (int) rate / blockSize; ++round)
    {
        for (auto& instance : instances)
        {
            BenchmarkSetup::fillNoise (instance.block, round * 131 + 7);
            instance.processor->processBlock (instance.block, midi);
        }
    }

    const auto heapPerInstance = (double) (heapInUse() - heapBefore) / count;

    for (auto& instance : instances)
        BenchmarkSetup::fillNoise (instance.source, instance.source.getNumSamples() + (int) (&instance - instances.data()));

    double total = 0.0;

    for (auto _ : state)
    {
        state.PauseTiming();

        for (auto& instance : instances)
            instance.block.makeCopyOf (instance.source, true);

        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();

        for (auto& instance : instances)
            instance.processor->processBlock (instance.block, midi);

        const auto t1 = std::chrono::steady_clock::now();
        total += std::chrono::duration<double, std::nano> (t1 - t0).count();
        benchmark::ClobberMemory();
    }

    state.counters["ns_per_frame_per_instance"] = total / ((double) state.iterations() * blockSize * count);
    state.counters["heap_bytes_per_instance"] = heapPerInstance;
}
} // namespace

BENCHMARK (manyInstances)->Name ("ManyInstances/full_chain_44k_512")->Arg (1)->Arg (64)->Unit (benchmark::kMillisecond);
