// Size of the built plug-in binary and of the embedded pictures. Goal: the binary stays under
// 64 MB; the pictures are most of it, so their PNG bytes are reported beside it.
#include <benchmark/benchmark.h>

#include <juce_core/juce_core.h>

namespace
{
constexpr double megabyte = 1.0e6;
constexpr double binaryGoalMegabytes = 64.0;

void pluginBinarySize (benchmark::State& state)
{
    const juce::File binary (R958_PLUGIN_BINARY);
    const juce::File artFolder (R958_ART_FOLDER);

    std::int64_t pngBytes = 0;
    int pngFiles = 0;

    for (auto _ : state)
    {
        pngBytes = 0;
        pngFiles = 0;

        for (const auto& entry : juce::RangedDirectoryIterator (artFolder, false, "*.png"))
        {
            pngBytes += entry.getFileSize();
            ++pngFiles;
        }

        benchmark::DoNotOptimize (pngBytes);
    }

    if (! binary.existsAsFile())
    {
        state.SkipWithError ("the plug-in binary has not been built");
        return;
    }

    const auto binaryMegabytes = (double) binary.getSize() / megabyte;
    state.counters["binary_MB"] = binaryMegabytes;
    state.counters["png_MB"] = (double) pngBytes / megabyte;
    state.counters["png_files"] = pngFiles;

    if (binaryMegabytes >= binaryGoalMegabytes)
        state.SkipWithError ("the plug-in binary is 64 MB or larger");
}
}

BENCHMARK (pluginBinarySize)->Iterations (1)->Unit (benchmark::kMillisecond);
