/*
 * Checks what the browser does once PluginGUI and PluginEditor host it: where it sits, how it
 * follows the A/B switch, how a load is completed by the editor, and which keys it takes. The
 * fixture keeps the presets and processor of BrowserFixture but works on the panel's own browser,
 * reached through the editor. Painting is part of the control flow here: a loaded preset raises
 * resyncRequested, and the editor's next paint answers it and clears the modified marker. Tests
 * that need the marker therefore set it after that paint.
 */
#include "editor/PluginEditor.h"
#include "editor/panel/PluginGUI.h"
#include "tests/unit/presets/BrowserTestSupport.h"

#include <cstdlib>

using namespace browsertest;

namespace
{
/** The browser inside the real control panel and editor. */
class BrowserInEditor : public BrowserFixture
{
protected:
    // The inherited browser pointer is null from here on, so base helpers that use it, such as
    // open, showFolder and selectRowOf, cannot be called in these tests. Those that use the
    // processor or the presets folder still work.
    BrowserInEditor()
    {
        browser.reset();   // the panel builds its own
    }

    // The editor refers to the processor, so it has to go before the base destructor releases
    // that.
    ~BrowserInEditor() override { editor.reset(); }

    // Valid once a test has assigned editor; the constructor leaves it null.
    MPresetManager& panelBrowser() const { return *editor->controlPanel.presetBrowser; }

    std::unique_ptr<PluginEditor> makeEditor()
    {
        auto e = std::make_unique<PluginEditor> (*processor);
        presettest::pumpMessages();
        return e;
    }

    std::unique_ptr<PluginEditor> editor;
};

// Paints the component and its children off screen. For the editor this is more than a picture,
// since its paint also carries out a pending resync.
juce::Image paintedImage (juce::Component& c)
{
    juce::Image image (juce::Image::ARGB, c.getWidth(), c.getHeight(), true);
    juce::Graphics g (image);
    c.paintEntireComponent (g, false);
    return image;
}
} // namespace

TEST_F (BrowserInEditor, ThePanelPlacesTheBrowserOnTopOfEverythingAtItsArtworkRectangle)
{
    for (const auto& [width, height, expected] : { std::tuple { 372, 689, juce::Rectangle<int> (0, 4, 372, 241) },
                                                   std::tuple { 744, 1378, juce::Rectangle<int> (0, 8, 744, 482) } })
    {
        PluginGUI panel (*processor);
        panel.setBounds (0, 0, width, height);

        ASSERT_NE (panel.presetBrowser, nullptr);
        EXPECT_EQ (panel.presetBrowser->getBounds(), expected);
        // JUCE draws children in order, so the last child is the one on top.
        EXPECT_EQ (panel.getChildComponent (panel.getNumChildComponents() - 1), panel.presetBrowser.get());
        EXPECT_TRUE (panel.presetBrowser->isVisible());
        EXPECT_EQ (panel.presetBrowser->nameButton.getButtonText(), "Default");
    }
}

TEST_F (BrowserInEditor, TheABSwitchShowsThePresetOfTheRestoredSide)
{
    editor = makeEditor();
    auto& panel = editor->controlPanel;

    // Side A holds Bass with mix 20. The switch copies it to B, where Warm with mix 50 replaces
    // it, so going back must bring 20 and the name Bass again.
    panelBrowser().loadPresetFile (presetFile ("Bass"));
    panel.abSwitchButton.setToggleState (true, juce::sendNotificationSync);   // to B (a copy of A)
    panelBrowser().loadPresetFile (presetFile ("Pads/Warm"));
    EXPECT_EQ (panelBrowser().nameButton.getButtonText(), "Warm");

    // Both values are set by hand just before the switch: the marker must be cleared by it, and
    // the counter, which the loads raised, must stay at 0.
    processor->presetModified = true;
    panelBrowser().resyncRequested = 0;
    panel.abSwitchButton.setToggleState (false, juce::sendNotificationSync);   // back to A

    EXPECT_EQ (mix(), 20.0f);
    EXPECT_EQ (panelBrowser().nameButton.getButtonText(), "Bass");
    EXPECT_EQ (panelBrowser().currentPreset, presetFile ("Bass"));
    EXPECT_FALSE (processor->presetModified.load()) << "switching counts as making the preset current";
    EXPECT_EQ (panelBrowser().resyncRequested, 0) << "the switch does not ask the editor to resync";
}

TEST_F (BrowserInEditor, TheEditorsNextPaintFollowsALoadedPreset)
{
    editor = makeEditor();
    // The size is fixed before the load because the resync writes the editor's width and height
    // into the extra properties checked below.
    editor->setSize (1092, 689);

    writePreset ("Wide", 45, "<EXTRA id=\"zk_r958_iometermode_btn\" value=\"1\"/>");
    panelBrowser().loadPresetFile (presetFile ("Wide"));
    ASSERT_EQ (panelBrowser().resyncRequested, 1);
    // Set after the load, so that the paint has to be what clears it.
    processor->presetModified = true;

    paintedImage (*editor);

    EXPECT_EQ (panelBrowser().resyncRequested, 0);
    EXPECT_EQ (extra ("zk_r958_wwidth"), "1092");
    EXPECT_EQ (extra ("zk_r958_wheight"), "689");
    EXPECT_FALSE (processor->presetModified.load());
    EXPECT_FALSE (processor->isModifiedMarkerTimerRunning());
}

TEST_F (BrowserInEditor, LooksFinishedInsideTheWindow)
{
    editor = makeEditor();
    editor->setSize (1092, 689);
    panelBrowser().loadPresetFile (presetFile ("Pads/Warm"));
    paintedImage (*editor);   // the resync after the load clears the marker
    processor->presetModified = true;

    // Without R958_RENDER_DIR the pixel check still runs; just the pictures are not written.
    const auto* folderName = std::getenv ("R958_RENDER_DIR");

    for (bool isOpen : { false, true })
    {
        if (isOpen)
            click (panelBrowser().nameButton);

        presettest::pumpMessages();
        const auto image = paintedImage (*editor);
        // The offsets of the browser in the panel and of the button in the browser are added up,
        // which gives editor coordinates as long as the panel sits at the editor's top left
        // corner.
        const auto dot = panelBrowser().getBoundsInParent().getTopLeft() + panelBrowser().nameButton.getPosition();
        // The red marker's size follows the button: a height of 25 gives d = 10, and the pixel
        // tested is 5 in and 5 down, the middle of the dot.
        const int d = (int) (panelBrowser().nameButton.getHeight() / 2.5f);
        EXPECT_EQ (image.getPixelAt (dot.x + d / 2, dot.y + d / 2), juce::Colour (0xffff0000));

        if (folderName != nullptr)
        {
            juce::File folder (folderName);
            folder.createDirectory();
            auto file = folder.getChildFile (juce::String ("editor-") + (isOpen ? "open" : "closed") + ".png");
            file.deleteFile();
            juce::FileOutputStream out (file);
            juce::PNGImageFormat().writeImageToStream (image, out);
        }
    }
}

TEST_F (BrowserInEditor, KeysTheTreeAndListDoNotUseReachTheBrowserAndThenTheHost)
{
    editor = makeEditor();
    auto& b = panelBrowser();
    b.toggleBrowser();
    // The preset is revealed first so that it is the selected one, which Ctrl+S below overwrites.
    b.revealPreset (presetFile ("Pads/Soft"));
    b.loadPresetFile (presetFile ("Pads/Soft"));

    // As a window hands on a key: from the focused component up through its parents until
    // one uses it; a key nobody in the editor uses goes back to the host.
    const auto userOf = [this] (juce::Component& focused, const juce::KeyPress& key) -> juce::Component*
    {
        // The walk asks the editor last and then stops. The keys are really handled on the way, so
        // Ctrl+S does save.
        for (auto* c = &focused; c != nullptr; c = c == editor.get() ? nullptr : c->getParentComponent())
            if (c->keyPressed (key))
                return c;

        return nullptr;
    };

    const juce::KeyPress ctrlS ('s', juce::ModifierKeys::ctrlModifier, 0);
    // The first round saves 60 and the second 70, both different from the 40 in the file at the
    // start, so a save that fails in either round shows up.
    int expectedMix = 60;

    for (juce::Component* focused : { static_cast<juce::Component*> (&b.fileList), static_cast<juce::Component*> (&b.tree) })
    {
        // The space bar and undo belong to the host.
        EXPECT_EQ (userOf (*focused, juce::KeyPress (juce::KeyPress::spaceKey)), nullptr);
        EXPECT_EQ (userOf (*focused, juce::KeyPress ('z', juce::ModifierKeys::ctrlModifier, 0)), nullptr);

        // Ctrl+S reaches the browser, which overwrites the selected preset.
        setMix ((float) expectedMix);
        EXPECT_EQ (userOf (*focused, ctrlS), &b);
        // Moving the mix to 0 before the load proves that the value checked next came from the
        // file. The tolerance allows for rounding in the parameter's conversion.
        setMix (0.0f);
        b.loadPresetFile (presetFile ("Pads/Soft"));
        EXPECT_NEAR (mix(), (float) expectedMix, 0.5f);
        expectedMix += 10;
    }
}
