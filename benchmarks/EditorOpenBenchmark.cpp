// Opening the plug-in's window: createEditor to the end of the first full paint, cold (no
// picture decoded yet) and warm (a second window while the first is open), one full repaint,
// and the resident memory a second open window adds (the pictures are shared).
// Run under an X server (xvfb-run) like the editor tests.

#include "engine/PluginProcessor.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <unistd.h>

namespace
{
struct WindowSize
{
    int width, height;
};

constexpr WindowSize sizes[] = { { 1092, 689 }, { 1638, 1034 } };

std::unique_ptr<PluginProcessor> makeProcessor (WindowSize size)
{
    auto processor = std::make_unique<PluginProcessor>();
    processor->setExtraProperty (2, "zk_r612_plotter_btn", "EXTRA");
    processor->setExtraProperty (size.width, "zk_r958_wwidth", "EXTRA");
    processor->setExtraProperty (size.height, "zk_r958_wheight", "EXTRA");
    return processor;
}

void paintFully (juce::Component& editor, juce::Image& target)
{
    if (target.getWidth() != editor.getWidth() || target.getHeight() != editor.getHeight())
        target = juce::Image (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true);

    juce::Graphics g (target);
    editor.paintEntireComponent (g, true);
}

std::unique_ptr<juce::AudioProcessorEditor> openPainted (PluginProcessor& processor, juce::Image& target)
{
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
    paintFully (*editor, target);
    return editor;
}

/** What each sized benchmark starts from: a processor set to the size of range (0) and a
    paint target. */
struct SizedWindow
{
    explicit SizedWindow (const benchmark::State& state)
        : size (sizes[state.range (0)]), processor (makeProcessor (size))
    {
    }

    std::string label (const char* suffix) const
    {
        return (juce::String (size.width) + " x " + juce::String (size.height) + suffix).toStdString();
    }

    const WindowSize size;
    std::unique_ptr<PluginProcessor> processor;
    juce::Image target;
};

double residentMegabytes()
{
    long pages = 0, resident = 0;

    if (auto* statm = std::fopen ("/proc/self/statm", "r"))
    {
        if (std::fscanf (statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;

        std::fclose (statm);
    }

    return (double) resident * (double) sysconf (_SC_PAGESIZE) / (1024.0 * 1024.0);
}

/** Every iteration starts with no window open and the image cache emptied. */
void BM_EditorOpenCold (benchmark::State& state)
{
    SizedWindow window (state);

    for (auto _ : state)
    {
        state.PauseTiming();
        juce::ImageCache::releaseUnusedImages();
        state.ResumeTiming();

        auto editor = openPainted (*window.processor, window.target);

        state.PauseTiming();
        benchmark::DoNotOptimize (window.target.getPixelAt (10, 10));
        editor.reset();
        state.ResumeTiming();
    }

    state.SetLabel (window.label (" cold"));
}

/** A second window while the first one is open. */
void BM_EditorOpenWarm (benchmark::State& state)
{
    SizedWindow window (state);
    auto first = openPainted (*window.processor, window.target);

    for (auto _ : state)
    {
        auto second = openPainted (*window.processor, window.target);

        state.PauseTiming();
        second.reset();
        state.ResumeTiming();
    }

    state.SetLabel (window.label (" warm"));
}

void BM_EditorFullRepaint (benchmark::State& state)
{
    SizedWindow window (state);
    auto editor = openPainted (*window.processor, window.target);

    for (auto _ : state)
    {
        paintFully (*editor, window.target);
        benchmark::ClobberMemory();
    }

    state.SetLabel (window.label (""));
}

double heapMegabytesInUse()
{
    const auto info = mallinfo2();
    return (double) (info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

/** Memory added by a second open, painted window (its paint target made beforehand, as the
    host's window surface is not the editor's): heap in use and resident set, in MB. */
void BM_EditorSecondWindowMemory (benchmark::State& state)
{
    auto processor = makeProcessor (sizes[0]);
    auto other = makeProcessor (sizes[0]);
    juce::Image firstTarget, secondTarget;
    auto first = openPainted (*processor, firstTarget);

    secondTarget = juce::Image (juce::Image::ARGB, firstTarget.getWidth(), firstTarget.getHeight(), true);
    double heapAdded = 0.0, residentAdded = 0.0;

    for (auto _ : state)
    {
        const auto heapBefore = heapMegabytesInUse();
        const auto residentBefore = residentMegabytes();
        auto second = openPainted (*other, secondTarget);
        heapAdded = heapMegabytesInUse() - heapBefore;
        residentAdded = residentMegabytes() - residentBefore;
        second.reset();
    }

    state.counters["heap_added_MB"] = heapAdded;
    state.counters["resident_added_MB"] = residentAdded;
}
} // namespace

BENCHMARK (BM_EditorOpenCold)->DenseRange (0, 1)->Unit (benchmark::kMillisecond)->Iterations (5);
BENCHMARK (BM_EditorOpenWarm)->DenseRange (0, 1)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_EditorFullRepaint)->DenseRange (0, 1)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_EditorSecondWindowMemory)->Unit (benchmark::kMillisecond)->Iterations (1);
