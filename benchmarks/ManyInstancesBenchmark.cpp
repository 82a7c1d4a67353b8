// Many instances in one process, as a session with the equaliser on every track has them: each
// instance processes its own stereo stream in turn, one 512-sample block each per round.
//   ns_per_frame_per_instance: audio time of one stereo frame in one instance (compare with the
//                              single-instance row of the same run: shared state would show here)
//   heap_bytes_per_instance: the heap each instance adds, without an editor and without the host's
//                            buffers (the resident size is no measure here: benchmark runs reuse
//                            the memory freed by the last)
// The "cold" row is one instance whose caches another task has just filled, all levels, before each
// block: its state then comes from memory, as it does for every instance of a session too large for
// the caches to hold them all side by side. A session's figure between the two rows is the caches'
// doing; above the cold row, it would be the instances' (shared state).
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
    const bool cold = state.range (1) != 0;
    constexpr int blockSize = 512;
    constexpr double rate = 44100.0;
    const juce::ScopedJuceInitialiser_GUI juceForTimers;

    std::vector<Instance> instances ((size_t) count);

    for (auto& instance : instances)
    {
        instance.source.setSize (2, blockSize);
        instance.block.setSize (2, blockSize);
    }

    const auto heapBefore = heapInUse();

    for (auto& instance : instances)
    {
        instance.processor = std::make_unique<PluginProcessor>();
        instance.processor->prepareToPlay (rate, blockSize);
        fullChain (*instance.processor);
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

    // Twice the largest cache of this class of machine.
    std::vector<char> otherTask (cold ? (64u << 20) : 0u);

    for (auto _ : state)
    {
        state.PauseTiming();

        for (size_t i = 0; i < otherTask.size(); i += 64)
            otherTask[i]++;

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

BENCHMARK (manyInstances)->Name ("ManyInstances/full_chain_44k_512")->ArgNames ({ "instances", "cold" })
    ->Args ({ 1, 0 })->Args ({ 8, 0 })->Args ({ 64, 0 })->Unit (benchmark::kMillisecond);

// Each round first sweeps 64 MB: a fixed count keeps the row to a few seconds.
BENCHMARK (manyInstances)->Name ("ManyInstances/full_chain_44k_512")->ArgNames ({ "instances", "cold" })
    ->Args ({ 1, 1 })->Iterations (300)->Unit (benchmark::kMillisecond);
