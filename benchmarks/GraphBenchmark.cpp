// Message-thread cost of the response graph with its spectra, as a share of one core.
//
// One iteration is one simulated second of the display's timers, called directly at their
// periods: the curve rebuild (1 ms), the plot repaint check (40 ms; when it asks for a repaint
// the plot is painted into an image the size of the graph, clipped to the areas the repaint
// asks for) and the spectrum update (33 ms).
// "still": the measured response does not change visibly (the chain's drift at range 26 moves
// the curve by well under a pixel); "moving": every 20 ms measurement moves it visibly (drift
// at a narrow range, or a knob being turned), so it is rebuilt 50 and painted 25 times a second.
// "audio" pushes what the audio thread pushes at 44.1 kHz into both analyser queues between the
// ticks, with both spectra shown; the pushing is not timed (it is the audio thread's).
// "Editor/..." runs the same second for a whole open editor: every timer of the editor, the
// control panel, its level read-out, the graph and the spectra at their periods, with the
// repaints they ask for painted the way the window would paint them (the editor clipped to the
// dirty area: the plot's changed areas when the graph asks, the read-out every 50 ms, the hint box every 30 ms).
// graph_percent, window_percent and panel_percent split core_percent by owner. "audio" there runs
// blocks through the processor (untimed: audio thread) and its 20 ms response render (untimed:
// the processor's own timer, see ResponseRender).
// Counters: core_percent (share of one core), and full_paint_ms for one whole repaint.
// Run: build/release/r958_benchmarks --benchmark_filter=Graph

#include "BenchmarkSetup.h"
#include "editor/PluginEditor.h"
#include "editor/graph/IRGraph.h"
#include "engine/PluginProcessor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace
{
using Clock = std::chrono::steady_clock;

using BenchmarkSetup::set;

/** A processor prepared as a host prepares it, with a curve that has something to show. */
std::unique_ptr<PluginProcessor> makeProcessor()
{
    auto processor = std::make_unique<PluginProcessor>();
    processor->setRateAndBufferSizeDetails (44100.0, 512);
    processor->prepareToPlay (44100.0, 512);

    for (int band = 0; band < ParameterIds::numBands; ++band)
    {
        set (*processor, ParameterIds::bandOn[band], 1.0f);
        set (*processor, ParameterIds::bandGain[band], band % 2 == 0 ? 5.0f : -4.0f);
    }

    set (*processor, ParameterIds::highPassOn, 1.0f);

    for (int i = 0; i < 250; ++i)
        processor->timerCallback (7);

    return processor;
}

/** Music-like test signal: low-passed noise and a tone, pushed 256 samples at a time. */
struct AudioFeed
{
    explicit AudioFeed (PluginProcessor& p) : processor (p) {}

    void push (int numSamples)
    {
        block.setSize (2, numSamples, false, false, true);

        for (int i = 0; i < numSamples; ++i)
        {
            lowPassed = 0.97 * lowPassed + 0.03 * (random.nextDouble() * 2.0 - 1.0);
            const auto s = 0.25 * std::sin (phase) + 0.6 * lowPassed;
            phase += juce::MathConstants<double>::twoPi * 220.0 / 44100.0;
            block.setSample (0, i, s);
            block.setSample (1, i, s);
        }

        processor.inputAnalyserFifo.pushMonoMix (block, false);
        processor.outputAnalyserFifo.pushMonoMix (block, false);
    }

    PluginProcessor& processor;
    juce::AudioBuffer<double> block;
    juce::Random random { 7 };
    double phase = 0.0, lowPassed = 0.0;
};

void paintGraph (IRGraph& graph, juce::Image& image, const juce::RectangleList<int>& areas)
{
    juce::Graphics g (image);
    g.reduceClipRegion (areas);
    graph.paintEntireComponent (g, false);
}

void graphTimers (benchmark::State& state, bool withAudio, bool curveMoving)
{
    auto processor = makeProcessor();
    auto& p = *processor;

    // Magnitudes as the processor measures them, nudged every 20 ms as drift would.
    int measurement = 0;
    const auto nudge = curveMoving ? 0.1 : 1.0e-6;
    IRGraph graph (p, [&p, &measurement, nudge]
    {
        auto m = p.irProcessor.getMagnitudes();

        for (auto& v : m)
            v *= 1.0 + nudge * (measurement % 2);

        return m;
    });

    graph.setSize (720, 689);
    graph.setVisible (true);
    juce::Image image (juce::Image::ARGB, 720, 689, true);
    AudioFeed feed (p);

    for (int i = 0; i < 10; ++i)
    {
        feed.push (1470);
        graph.getSpectrumDisplay().timerCallback();
    }

    double busySeconds = 0.0, simulatedSeconds = 0.0;
    int fedSamples = 0;

    for (auto _ : state)
    {
        Clock::duration busy {};

        for (int ms = 0; ms < 1000; ++ms)
        {
            if (ms % 20 == 0)
                ++measurement;

            if (withAudio)
            {
                const int due = (ms + 1) * 441 / 10 - fedSamples;
                feed.push (due);
                fedSamples += due;
            }

            const auto start = Clock::now();

            if (ms % SpectAnalyserComponent::updateIntervalMs == 0)
                graph.getSpectrumDisplay().timerCallback();

            // The repaint tick rebuilds the curve, then repaints the plot if it changed.
            if (ms % 40 == 0)
            {
                graph.timerCallback (IRGraph::curveTimer);

                if (const auto areas = graph.takePlotRepaintRequest(); ! areas.isEmpty())
                    paintGraph (graph, image, areas);
            }

            busy += Clock::now() - start;
        }

        fedSamples = 0;
        const auto seconds = std::chrono::duration<double> (busy).count();
        state.SetIterationTime (seconds);
        busySeconds += seconds;
        simulatedSeconds += 1.0;
    }

    state.counters["core_percent"] = simulatedSeconds > 0.0 ? 100.0 * busySeconds / simulatedSeconds : 0.0;
}

void fullRepaint (benchmark::State& state)
{
    const auto width = (int) state.range (0);
    const auto height = (int) state.range (1);
    auto processor = makeProcessor();
    auto& p = *processor;
    IRGraph graph (p, [&p] { return p.irProcessor.getMagnitudes(); });
    graph.setSize (width, height);
    AudioFeed feed (p);

    for (int i = 0; i < 10; ++i)
    {
        feed.push (1470);
        graph.getSpectrumDisplay().timerCallback();
    }

    // Pointer held: the read-out and the nearest-point search are part of the paint.
    graph.mouseDown (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), { (float) width / 2, (float) height / 2 },
                                       juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &graph, &graph,
                                       juce::Time(), {}, juce::Time(), 1, false));

    juce::Image image (juce::Image::ARGB, width, height, true);
    double total = 0.0;

    for (auto _ : state)
    {
        const auto start = Clock::now();
        paintGraph (graph, image, juce::RectangleList<int> (image.getBounds()));
        const auto seconds = std::chrono::duration<double> (Clock::now() - start).count();
        state.SetIterationTime (seconds);
        total += seconds;
    }

    state.counters["full_paint_ms"] = state.iterations() > 0 ? 1000.0 * total / (double) state.iterations() : 0.0;
}
void paintEditorArea (PluginEditor& editor, juce::Image& image, const juce::RectangleList<int>& areas)
{
    juce::Graphics g (image);
    g.reduceClipRegion (areas);
    editor.paintEntireComponent (g, false);
}

void editorTimers (benchmark::State& state, bool withAudio)
{
    auto processor = makeProcessor();
    auto& p = *processor;
    PluginEditor editor (p);
    editor.timerCallback (PluginEditor::aboutTimer);
    auto& graph = editor.responseGraph;
    auto& panel = editor.controlPanel;
    auto& readout = panel.levelReadout;
    juce::Image image (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true);

    juce::AudioBuffer<double> block (2, 512);
    juce::MidiBuffer midi;
    juce::Random random (11);
    double phase = 0.0, lowPassed = 0.0;

    const auto processOneBlock = [&]
    {
        for (int i = 0; i < block.getNumSamples(); ++i)
        {
            lowPassed = 0.97 * lowPassed + 0.03 * (random.nextDouble() * 2.0 - 1.0);
            const auto s = 0.25 * std::sin (phase) + 0.6 * lowPassed;
            phase += juce::MathConstants<double>::twoPi * 220.0 / 44100.0;
            block.setSample (0, i, s);
            block.setSample (1, i, s);
        }

        p.processBlock (block, midi);
    };

    for (int i = 0; i < 20; ++i)
        processOneBlock();

    paintEditorArea (editor, image, editor.getLocalBounds());
    const auto readoutInEditor = editor.getLocalArea (&readout, readout.getLocalBounds());

    enum Share { graphShare, windowShare, panelShare };
    Clock::duration share[3] {};
    double busySeconds = 0.0, simulatedSeconds = 0.0;
    int processedSamples = 0;

    // One-time work (the first tick's picture decodes, first layouts) belongs to opening the
    // editor, not to its steady cost: one untimed second first.
    const auto runOneSecond = [&]
    {
        for (int ms = 0; ms < 1000; ++ms)
        {
            if (withAudio)
            {
                while (processedSamples < (ms + 1) * 441 / 10)
                {
                    processOneBlock();
                    processedSamples += block.getNumSamples();
                }

                if (ms % 20 == 0)
                    p.timerCallback (7);
            }

            auto lapStart = Clock::now();
            const auto lap = [&lapStart, &share] (Share part)
            {
                const auto now = Clock::now();
                share[part] += now - lapStart;
                lapStart = now;
            };

            // The graph: spectra and its timer 0, which rebuilds the curve and repaints the plot
            // when it changed.
            if (ms % SpectAnalyserComponent::updateIntervalMs == 0)
                graph.getSpectrumDisplay().timerCallback();

            if (ms % 40 == 0)
            {
                graph.timerCallback (IRGraph::curveTimer);

                if (auto areas = graph.takePlotRepaintRequest(); ! areas.isEmpty())
                {
                    areas.offsetAll (graph.getPosition());
                    paintEditorArea (editor, image, areas);
                }
            }

            lap (graphShare);

            // The window: the hint source and its box (repainted at every tick), the About check.
            if (ms % 30 == 0)
            {
                editor.timerCallback (PluginEditor::sampleRateTimer);
                paintEditorArea (editor, image, editor.hintBox.toNearestInt());
            }

            if (ms % 100 == 0)
                editor.timerCallback (PluginEditor::aboutTimer);

            lap (windowShare);

            // The control panel and its level read-out (repainted at every read).
            if (ms % 50 == 0)
            {
                readout.timerCallback (IOMeter::readTimer);
                paintEditorArea (editor, image, readoutInEditor);
            }

            if (ms % 100 == 0)
                panel.timerCallback (PluginGUI::actionsTimer);

            if (ms % 500 == 0)
                panel.timerCallback (PluginGUI::labelsTimer);

            lap (panelShare);
        }

        processedSamples -= 44100;
    };

    runOneSecond();
    std::fill (std::begin (share), std::end (share), Clock::duration {});

    for (auto _ : state)
    {
        runOneSecond();
        const auto seconds = std::chrono::duration<double> (share[graphShare] + share[windowShare] + share[panelShare]).count()
                           - busySeconds;
        state.SetIterationTime (seconds);
        busySeconds += seconds;
        simulatedSeconds += 1.0;
    }

    const auto percentOf = [simulatedSeconds] (Clock::duration d)
    {
        return simulatedSeconds > 0.0 ? 100.0 * std::chrono::duration<double> (d).count() / simulatedSeconds : 0.0;
    };

    state.counters["core_percent"] = simulatedSeconds > 0.0 ? 100.0 * busySeconds / simulatedSeconds : 0.0;
    state.counters["graph_percent"] = percentOf (share[graphShare]);
    state.counters["window_percent"] = percentOf (share[windowShare]);
    state.counters["panel_percent"] = percentOf (share[panelShare]);
}
} // namespace

BENCHMARK_CAPTURE (editorTimers, idle, false)->Name ("Editor/timers_idle")->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (5);
BENCHMARK_CAPTURE (editorTimers, audio, true)->Name ("Editor/timers_audio_44k1_both_spectra")->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (5);
BENCHMARK_CAPTURE (graphTimers, idle_still, false, false)->Name ("Graph/timers_idle_curve_still")->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (5);
BENCHMARK_CAPTURE (graphTimers, idle_moving, false, true)->Name ("Graph/timers_idle_curve_moving")->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (5);
BENCHMARK_CAPTURE (graphTimers, audio, true, true)->Name ("Graph/timers_audio_44k1_both_spectra_curve_moving")->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (5);
BENCHMARK (fullRepaint)->Name ("Graph/full_repaint")->Args ({ 720, 689 })->Args ({ 1080, 1034 })->UseManualTime()->Unit (benchmark::kMillisecond);
