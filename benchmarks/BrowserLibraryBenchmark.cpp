// The preset browser on a large library: 400 folders (20 top folders of 19 sub-folders each)
// holding 5,000 presets, 2,000 of them in one folder. Opening the browser, one rebuild of the
// tree, a mouse move over the tree and one full repaint of the open browser.
// Run under an X server (xvfb-run) like the editor tests.

#include "engine/Identifiers.h"
#include "engine/PluginProcessor.h"
#include "presets/MPresetManager.h"
#include "presets/PresetPaths.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace juce::detail
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace
{
void pumpMessages()
{
    for (int i = 0; i < 10000 && juce::detail::dispatchNextMessageOnSystemQueue (true); ++i)
    {
    }
}

/** A scratch home holding the library, made once for the whole run. */
const juce::File& library()
{
    static const juce::File root = []
    {
        const auto presets = PresetPaths::getPresetsRoot();
        presets.createDirectory();
        const juce::String content ("<R958/>");
        int made = 0;

        const auto write = [&] (const juce::File& folder, const juce::String& name)
        {
            folder.getChildFile (name + PresetExtension).replaceWithText (content);
            ++made;
        };

        for (int top = 0; top < 20; ++top)
        {
            const auto topFolder = presets.getChildFile ("Group " + juce::String (top));

            for (int sub = 0; sub < 19; ++sub)
            {
                const auto folder = topFolder.getChildFile ("Set " + juce::String (sub));
                folder.createDirectory();

                // 2,000 in the first folder, the other 3,000 spread over the rest.
                const int count = (top == 0 && sub == 0) ? 2000 : (made < 5000 ? 8 : 0);

                for (int i = 0; i < count && made < 5000; ++i)
                    write (folder, "Preset " + juce::String (i));
            }
        }

        return presets;
    }();

    return root;
}

juce::File bigFolder()   { return library().getChildFile ("Group 0/Set 0"); }

/** A processor whose current preset lies in the big folder, and its browser at twice the
    design size (the editor's usual size on a high-density screen). */
struct Browser
{
    Browser()
    {
        library();
        processor = std::make_unique<PluginProcessor>();
        processor->setExtraProperty ("Group 0/Set 0/Preset 1500", "zk_r958_presetname", "EXTRA");
        browser = std::make_unique<MPresetManager> (*processor);
        browser->setBounds (0, 0, 744, 482);
        pumpMessages();
    }

    std::unique_ptr<PluginProcessor> processor;
    std::unique_ptr<MPresetManager> browser;
};

juce::MouseEvent moveAt (juce::Component& c, juce::Point<float> p)
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(), p, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
             &c, &c, now, p, now, 0, false };
}

void BM_BrowserOpen (benchmark::State& state)
{
    Browser b;

    for (auto _ : state)
    {
        b.browser->toggleBrowser();   // opens: reveals the current preset's folder and lists it
        benchmark::DoNotOptimize (b.browser->listModel.getNumRows());

        state.PauseTiming();
        b.browser->toggleBrowser();
        pumpMessages();
        state.ResumeTiming();
    }
}

void BM_BrowserRebuildTree (benchmark::State& state)
{
    Browser b;
    b.browser->toggleBrowser();

    for (auto _ : state)
    {
        b.browser->rebuildTree (bigFolder());
        pumpMessages();   // the posted layout, when any, belongs to the rebuild
    }
}

void BM_BrowserMouseMoveOverTree (benchmark::State& state)
{
    Browser b;
    b.browser->toggleBrowser();
    pumpMessages();
    auto* content = b.browser->tree.getViewport()->getViewedComponent();
    const auto x = 2.5f * (float) b.browser->tree.getIndentSize();   // the open/close box of the sub-folders' rows
    float y = 0.0f;

    for (auto _ : state)
    {
        // Up and down the tree: the view asks the row under the pointer whether it has a box,
        // and lights the box when the pointer enters it.
        y = y > (float) b.browser->tree.getHeight() ? 0.0f : y + 3.0f;
        content->mouseMove (moveAt (*content, { x, y }));
    }
}

void BM_BrowserFullRepaint (benchmark::State& state)
{
    Browser b;
    b.browser->toggleBrowser();
    pumpMessages();
    juce::Image image (juce::Image::ARGB, b.browser->getWidth(), b.browser->getHeight(), true);

    for (auto _ : state)
    {
        juce::Graphics g (image);
        b.browser->paintEntireComponent (g, true);
    }
}
} // namespace

BENCHMARK (BM_BrowserOpen)->Unit (benchmark::kMillisecond)->Iterations (10);
BENCHMARK (BM_BrowserRebuildTree)->Unit (benchmark::kMillisecond)->Iterations (10);
BENCHMARK (BM_BrowserMouseMoveOverTree)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_BrowserFullRepaint)->Unit (benchmark::kMillisecond);
