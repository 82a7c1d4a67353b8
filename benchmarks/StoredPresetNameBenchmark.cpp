// Opening the plug-in's window on a state whose stored preset name ("zk_r958_presetname",
// from a host session or a preset file) is a long path "a/a/a/...": 4 KB, 64 KB and 1 MB
// against a normal name. Each must open within 50 ms of the normal one and add no memory.
// Run under an X server (xvfb-run) like the editor tests.

#include "engine/PluginProcessor.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <sys/resource.h>

namespace
{
/** The process's highest resident set so far: a spike inside an open shows here. */
double peakResidentMegabytes()
{
    rusage usage {};
    getrusage (RUSAGE_SELF, &usage);
    return (double) usage.ru_maxrss / 1024.0;
}

double heapMegabytesInUse()
{
    const auto info = mallinfo2();
    return (double) (info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

constexpr int nameBytes[] = { 0, 4 * 1024, 64 * 1024, 1024 * 1024 };

juce::String storedName (int bytes)
{
    return bytes == 0 ? juce::String ("Sub\\Bass") : juce::String::repeatedString ("a/", bytes / 2);
}

void paintFully (juce::Component& editor, juce::Image& target)
{
    if (target.getWidth() != editor.getWidth() || target.getHeight() != editor.getHeight())
        target = juce::Image (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true);

    juce::Graphics g (target);
    editor.paintEntireComponent (g, true);
}

/** A window opened and painted while another one is open (pictures decoded once). */
void BM_EditorOpenWithStoredName (benchmark::State& state)
{
    const int bytes = nameBytes[state.range (0)];
    PluginProcessor processor;
    processor.setExtraProperty (2, "zk_r612_plotter_btn", "EXTRA");
    juce::Image target;

    std::unique_ptr<juce::AudioProcessorEditor> first (processor.createEditor());
    paintFully (*first, target);
    processor.setExtraProperty (storedName (bytes), "zk_r958_presetname", "EXTRA");

    double heapAdded = 0.0;
    const auto peakBefore = peakResidentMegabytes();

    for (auto _ : state)
    {
        state.PauseTiming();
        const auto heapBefore = heapMegabytesInUse();
        state.ResumeTiming();

        std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
        paintFully (*editor, target);

        state.PauseTiming();
        heapAdded = heapMegabytesInUse() - heapBefore;
        editor.reset();
        state.ResumeTiming();
    }

    state.counters["heap_added_MB"] = heapAdded;
    state.counters["peak_rss_growth_MB"] = peakResidentMegabytes() - peakBefore;
    state.SetLabel (bytes == 0 ? "normal name" : (juce::String (bytes / 1024) + " KB name").toStdString());
}
} // namespace

BENCHMARK (BM_EditorOpenWithStoredName)->DenseRange (0, 3)->Unit (benchmark::kMillisecond)->Iterations (10);
