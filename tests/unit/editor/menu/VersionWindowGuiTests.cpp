/*
 * Drives the overlay with a plain component standing in for the editor's window. Tests that depend
 * on geometry call layOut first, then read the overlay's bounds, its logo and text areas, the
 * link's click handler or rendered pixels. The text test skips layOut, because the text has to be
 * complete without any size. Logo and text positions are in the overlay's own coordinates, while
 * getBounds is relative to the window.
 */
#include "editor/menu/VersionWindowGui.h"
#include "editor/menu/ExternalOpener.h"
#include "editor/menu/MenuAddresses.h"
#include "tests/unit/editor/EditorTestSupport.h"
#include "tests/unit/state/StateTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace statetest;
using editortest::keepSnapshot;

// The About overlay inside a window of the editor's shape: where it puts the logo, the text and
// the link, and what the text says.
namespace
{
class AboutOverlay : public ::testing::Test
{
protected:
    // The order of these members matters. The home and the wrapper type are in place before the
    // processor is constructed, and members are destroyed in reverse, so the overlay goes first,
    // while its processor and its parent window still exist.
    ScopedHome home;
    ScopedWrapperType vst3 { juce::AudioProcessor::wrapperType_VST3 };
    PluginProcessor processor;
    juce::Component window;
    VersionWindowGui overlay { processor };

    /** Places the overlay as the editor does for a window of that size. */
    void layOut (int w, int h)
    {
        window.setSize (w, h);
        window.addAndMakeVisible (overlay);

        // The casts cut fractions off: a 1092 x 689 window gives 172.25 and 344.5, so the overlay
        // sits at y 172 and is 344 high. Equal sides take the narrow branch.
        if (w > h)
            overlay.setBounds ((int) ((float) w * 0.25f), (int) ((float) h * 0.25f), (int) ((float) w * 0.5f), (int) ((float) h * 0.5f));
        else
            overlay.setBounds (0, (int) ((float) h * 0.25f), w, (int) ((float) h * 0.5f));
    }
};
} // namespace

TEST_F (AboutOverlay, WideWindowPutsTheLogoLeftOfTheText)
{
    layOut (1092, 689);

    EXPECT_EQ (overlay.getBounds(), juce::Rectangle<int> (273, 172, 546, 344));
    EXPECT_TRUE (overlay.isLandscape());
    // Right half of the overlay: 546 / 2 = 273 is both the left edge and the width.
    EXPECT_EQ (overlay.getTextArea(), juce::Rectangle<int> (273, 0, 273, 344));

    const auto logo = overlay.getLogoBounds();
    EXPECT_FLOAT_EQ (logo.getWidth(), 546.0f * 0.3f);
    EXPECT_FLOAT_EQ (logo.getCentreX(), 546.0f * 0.25f);
    EXPECT_FLOAT_EQ (logo.getCentreY(), 172.0f);
    // The logo's right edge is 136.5 + 163.8 / 2 = 218.4, which leaves a gap before the text at
    // 273.
    EXPECT_LT (logo.getRight(), (float) overlay.getTextArea().getX());

    // 4.8 % of the overlay's height: 344 * 0.048 = 16.512.
    EXPECT_NEAR (overlay.getTextHeight(), 16.512f, 1.0e-4f);

    // The link: 90 % wide, 6 % high, centred at half the width and 95 % of the height.
    EXPECT_EQ (overlay.linkButton.getBounds(), juce::Rectangle<int> (273 - 245, 326 - 10, 491, 20));
    EXPECT_TRUE (overlay.linkButton.isVisible());
}

TEST_F (AboutOverlay, NarrowWindowPutsTheLogoAboveTheText)
{
    layOut (372, 689);

    EXPECT_EQ (overlay.getBounds(), juce::Rectangle<int> (0, 172, 372, 344));
    EXPECT_FALSE (overlay.isLandscape());

    const auto text = overlay.getTextArea();
    // The text takes the lower 80 %: 344 * 0.8 = 275.2, cut to 275, so it starts at 69.
    EXPECT_EQ (text, juce::Rectangle<int> (0, 344 - 275, 372, 275));

    const auto logo = overlay.getLogoBounds();
    EXPECT_FLOAT_EQ (logo.getCentreX(), 186.0f);
    EXPECT_FLOAT_EQ (logo.getCentreY(), 344.0f * 0.15f);
    EXPECT_LE (logo.getY(), (float) text.getY());
}

TEST_F (AboutOverlay, TextNamesProductVersionBuildMakerAndFormat)
{
    const auto lines = juce::StringArray::fromLines (overlay.getAboutText());
    ASSERT_EQ (lines.size(), 7);
    EXPECT_EQ (lines[0], "R958 Zerafine v2.0.0");
    EXPECT_EQ (lines[2], "Build date: " + overlay.buildDate);
    // The sign is given as UTF-8 bytes through CharPointer_UTF8, since a juce::String built from a
    // plain char pointer expects ASCII.
    EXPECT_EQ (lines[4], juce::String (juce::CharPointer_UTF8 ("\xc2\xa9 ")) + overlay.buildYear + " Kestrine Tavrel");
    EXPECT_EQ (lines[6], "VST3 plug-in for Linux");
    EXPECT_TRUE (lines[1].isEmpty() && lines[3].isEmpty() && lines[5].isEmpty());

    // "Mmm dd yyyy" with the day right-aligned in two characters.
    EXPECT_EQ (overlay.buildDate.length(), 11);
    EXPECT_TRUE (juce::StringArray ({ "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" })
                     .contains (overlay.buildDate.substring (0, 3)));
    EXPECT_EQ (overlay.buildYear, overlay.buildDate.getLastCharacters (4));
    EXPECT_GE (overlay.buildYear.getIntValue(), 2024);

    EXPECT_EQ (overlay.aboutRequested, 0);
    EXPECT_EQ (overlay.aboutShown, -1);
    EXPECT_EQ (overlay.version, "2.0.0");
}

TEST_F (AboutOverlay, LinkOpensTheMakersAddressOnlyWhenThereIsOne)
{
    juce::StringArray opened;
    // While the recorder lives, the click ends in this list and not in a real browser. The list is
    // declared first because the lambda holds a reference to it.
    const ExternalOpener::ScopedReplacement recorder ([&] (const juce::String& s) { opened.add (s); return true; });

    layOut (1092, 689);
    // Calling an empty std::function throws, so a missing handler has to stop the test here.
    ASSERT_TRUE (overlay.linkButton.onClick != nullptr);
    overlay.linkButton.onClick();

    EXPECT_EQ (overlay.linkButton.getButtonText(), MenuAddresses::makerLinkText);
    EXPECT_EQ (opened, MenuAddresses::makerWebAddress.isEmpty() ? juce::StringArray() : juce::StringArray (MenuAddresses::makerWebAddress));
}

TEST_F (AboutOverlay, PaintsADarkPanelWithTheTextInWhite)
{
    // Two wide shapes, the second 1.5 times the first, and a narrow one, all laid out on the same
    // overlay.
    for (const auto [w, h] : { std::pair { 1092, 689 }, std::pair { 1638, 1034 }, std::pair { 372, 689 } })
    {
        layOut (w, h);
        // At scale 1 one image pixel is one overlay unit, so getTextArea can index the image
        // directly below.
        const auto image = overlay.createComponentSnapshot (overlay.getLocalBounds(), true, 1.0f);
        keepSnapshot (image, "about-" + juce::String (w) + "x" + juce::String (h) + ".png");

        // Inside the panel the background is black at 80 %: nearly black on a cleared image.
        const auto corner = image.getPixelAt (image.getWidth() / 2, 2);
        EXPECT_LT (corner.getBrightness(), 0.05f);
        // 80 % of 255 is 204; the limit leaves some room below that.
        EXPECT_GT (corner.getAlpha(), 190);

        int brightInText = 0;
        const auto area = overlay.getTextArea();

        // Every second pixel in both directions is enough to find the glyphs, and it reads a
        // quarter of the area.
        for (int y = area.getY(); y < area.getBottom(); y += 2)
            for (int x = area.getX(); x < area.getRight(); x += 2)
                brightInText += image.getPixelAt (x, y).getBrightness() > 0.8f ? 1 : 0;

        EXPECT_GT (brightInText, 50) << w << "x" << h;
    }
}
