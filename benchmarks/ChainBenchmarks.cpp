// Cost of the audible chain and of one response render. Run: build/release/r958_benchmarks
#include <benchmark/benchmark.h>

#include "BenchmarkSetup.h"
#include "engine/PluginProcessor.h"

#include <chrono>

namespace
{
namespace P = ParameterIds;

using BenchmarkSetup::set;

enum class Setting { fullChain, eqOnly };

// Both settings share the same bands, shelves and high-pass step; eqOnly differs from fullChain
// only in setting voicing to 0 instead of 40, while os and hammer are chosen separately by the
// caller.
void configure (PluginProcessor& p, bool os, bool hammer, Setting setting)
{
    BenchmarkSetup::setBandsAndShelves (p);
    set (p, P::highPassStep, 3);
    set (p, P::oversampling, os ? 1.0f : 0.0f);
    set (p, P::hammerOn, hammer ? 1.0f : 0.0f);
    set (p, P::voicing, setting == Setting::eqOnly ? 0.0f : 40.0f);
}

void processBlock (benchmark::State& state, double rate, bool os, bool hammer, Setting setting)
{
    const int blockSize = (int) state.range (0);
    // Declared before the processor so that it is destroyed after it. JUCE counts these
    // initialisers, so this one nests inside the one main holds and does not shut JUCE down when
    // it goes.
    const juce::ScopedJuceInitialiser_GUI juceForTimers;
    PluginProcessor processor;
    processor.prepareToPlay (rate, blockSize);
    configure (processor, os, hammer, setting);

    juce::AudioBuffer<double> source (2, blockSize), block (2, blockSize);
    BenchmarkSetup::fillNoise (source, 3);
    juce::MidiBuffer midi;

    // Settle glides and fill the delay lines first.
    for (int i = 0; i < (int) rate / blockSize; ++i)
    {
        // processBlock works in place, so the input is restored before each call; otherwise the
        // chain would be fed its own output. The warm-up lasts about one second of audio: at 44100
        // Hz and 32 samples, 1378 blocks.
        block.makeCopyOf (source, true);
        processor.processBlock (block, midi);
    }

    double worst = 0.0, total = 0.0;

    for (auto _ : state)
    {
        state.PauseTiming();
        block.makeCopyOf (source, true);
        state.ResumeTiming();

        // A separate clock around the call alone gives the slowest single block, which the
        // framework's averaged time cannot show, and keeps the pause and resume calls out of both
        // counters.
        const auto t0 = std::chrono::steady_clock::now();
        processor.processBlock (block, midi);
        const auto t1 = std::chrono::steady_clock::now();

        const double ns = std::chrono::duration<double, std::nano> (t1 - t0).count();
        worst = std::max (worst, ns);
        total += ns;
        benchmark::DoNotOptimize (block.getReadPointer (0));
    }

    // A frame is one sample of both channels: 512-sample blocks averaging 51200 ns give 100 ns per
    // frame.
    state.counters["ns_per_frame"] = total / ((double) state.iterations() * blockSize);
    // To be read against the block's duration, for example about 333 us for 32 samples at 96 kHz.
    state.counters["worst_block_us"] = worst / 1000.0;
}

void responseRender (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI juceForTimers;
    PluginProcessor processor;
    processor.prepareToPlay (44100.0, 512);
    configure (processor, true, true, Setting::fullChain);

    juce::AudioBuffer<double> measurement (1, 2048);

    for (auto _ : state)
    {
        // The previous response is still in the buffer, so it is cleared before the unit impulse
        // is written. Both steps are part of the timed work.
        measurement.clear();
        measurement.setSample (0, 0, 1.0);
        processor.iirChain.process (measurement);
        benchmark::DoNotOptimize (measurement.getReadPointer (0));
    }
}
} // namespace

// Each use registers two runs, with blocks of 32 and 512 samples, which processBlock reads through
// range (0).
#define R958_CHAIN_BENCH(name, rate, os, hammer, setting)                                         \
    BENCHMARK_CAPTURE (processBlock, name, rate, os, hammer, setting)->Arg (32)->Arg (512)->Unit (benchmark::kMicrosecond)

// Differs from the next case only in voicing, so the gap between the two is the cost of turning
// voicing up.
R958_CHAIN_BENCH (eq_only_44k, 44100.0, false, false, Setting::eqOnly);
R958_CHAIN_BENCH (os_off_hammer_off_44k, 44100.0, false, false, Setting::fullChain);
R958_CHAIN_BENCH (os_off_hammer_on_44k, 44100.0, false, true, Setting::fullChain);
R958_CHAIN_BENCH (os_on_hammer_off_44k, 44100.0, true, false, Setting::fullChain);
R958_CHAIN_BENCH (os_on_hammer_on_44k, 44100.0, true, true, Setting::fullChain);
R958_CHAIN_BENCH (os_off_hammer_off_96k, 96000.0, false, false, Setting::fullChain);
R958_CHAIN_BENCH (os_off_hammer_on_96k, 96000.0, false, true, Setting::fullChain);
R958_CHAIN_BENCH (os_on_hammer_off_96k, 96000.0, true, false, Setting::fullChain);
R958_CHAIN_BENCH (os_on_hammer_on_96k, 96000.0, true, true, Setting::fullChain);
R958_CHAIN_BENCH (os_off_hammer_off_192k, 192000.0, false, false, Setting::fullChain);
R958_CHAIN_BENCH (os_off_hammer_on_192k, 192000.0, false, true, Setting::fullChain);
R958_CHAIN_BENCH (os_on_hammer_off_192k, 192000.0, true, false, Setting::fullChain);
R958_CHAIN_BENCH (os_on_hammer_on_192k, 192000.0, true, true, Setting::fullChain);
BENCHMARK (responseRender)->Unit (benchmark::kMicrosecond);
