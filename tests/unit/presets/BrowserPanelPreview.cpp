#include "editor/looks/EmbeddedTypeface.h"
#include "tests/unit/presets/BrowserTestSupport.h"

// Renders the whole open browser at the design size and at twice that, to look at it:
// R958_PREVIEW_DIR=/tmp/previews r958_unit_tests --gtest_filter='BrowserPanelPreview.*'
namespace
{
class BrowserPanelPreview : public browsertest::BrowserFixture
{
protected:
    /** At each scale: sets the size, brings the browser into the state, and renders it. */
    void render (const juce::File& out, const juce::String& name, const std::function<void()>& prepare)
    {
        for (auto scale : { 1, 2 })
        {
            browser->setBounds (0, 0, 372 * scale, 241 * scale);
            prepare();
            presettest::pumpMessages();
            juce::Image image (juce::Image::ARGB, browser->getWidth(), browser->getHeight(), true);
            {
                juce::Graphics g (image);
                g.fillAll (juce::Colour (0xff2a3036));
                browser->paintEntireComponent (g, false);
            }
            const auto file = out.getChildFile (name + "-x" + juce::String (scale) + ".png");
            file.deleteFile();
            juce::FileOutputStream stream (file);
            juce::PNGImageFormat().writeImageToStream (image, stream);
        }
    }
};
}

TEST_F (BrowserPanelPreview, RendersTheOpenBrowser)
{
    const auto* dir = std::getenv ("R958_PREVIEW_DIR");

    if (dir == nullptr)
        GTEST_SKIP() << "set R958_PREVIEW_DIR to render";

    const juce::File out (dir);
    out.createDirectory();
    juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypeface (getEmbeddedTypeface());

    for (auto* f : { "Drums/Kick/Tight", "Drums/Snare", "Mix Bus/Glue", "Vocals/Lead/Dry", "A very long folder name/x" })
        presets.folder (f);

    open();
    render (out, "browser", [this]
    {
        browser->rebuildTree ({});
        showFolder (file ("Pads"));
        selectRowOf (presetFile ("Pads/Warm"));
    });

    // Many folders: the tree scrolls; the selected one is far down.
    for (int i = 0; i < 30; ++i)
        presets.folder ("Zone " + juce::String (i) + "/Inner");

    render (out, "browser-many", [this] { browser->rebuildTree (file ("Zone 25/Inner")); });

    juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypeface (nullptr);
}
