#include "editor/hints/HintLine.h"
#include "editor/menu/MissingFileWarning.h"
#include "editor/menu/SettingsMenu.h"
#include "tests/unit/editor/EditorTestSupport.h"
#include "tests/unit/editor/menu/QuietXErrors.h"

#include <gtest/gtest.h>

using editortest::findWarningWindow;

// The parts of the menu and the hint line that open windows or draw: the missing-guide dialog,
// the guarded menu callback and the hint box.
namespace
{
struct MenuOwner : public juce::Component
{
    juce::Array<int> results;
    void menuResult (int id) { results.add (id); }
};
} // namespace

TEST (MissingFileWarning, ShowsTheMessageAndClosesWithItsOwner)
{
    menutest::quietXErrors();
    auto owner = std::make_unique<juce::Component>();
    auto* dialog = MissingFileWarning::show (*owner);
    ASSERT_NE (dialog, nullptr);
    EXPECT_EQ (findWarningWindow(), dialog);

    EXPECT_EQ (dialog->getBackgroundColour(), juce::Colour (0xff555555));
    EXPECT_TRUE (dialog->isUsingNativeTitleBar());
    EXPECT_TRUE (dialog->isResizable());

    auto* label = dynamic_cast<juce::Label*> (dialog->getContentComponent());
    ASSERT_NE (label, nullptr);
    EXPECT_EQ (label->getText(), "File does not exist!");
    EXPECT_EQ (label->findColour (juce::Label::textColourId), juce::Colour (0xfff5f5f5));
    EXPECT_EQ (label->getJustificationType(), juce::Justification (juce::Justification::centred));

    owner.reset();
    EXPECT_EQ (findWarningWindow(), nullptr);
}

TEST (MissingFileWarning, ClosingTheDialogFirstLeavesTheOwnerAlone)
{
    menutest::quietXErrors();
    juce::Component owner;
    juce::Component::SafePointer<juce::DialogWindow> dialog (MissingFileWarning::show (owner));
    ASSERT_NE (dialog.getComponent(), nullptr);

    delete dialog.getComponent();
    EXPECT_EQ (findWarningWindow(), nullptr);
    owner.setName ("still usable"); // the owner no longer lists the dialog as a listener
}

TEST (SettingsMenu, ResultReachesTheOwnerOnlyWhileItLives)
{
    auto owner = std::make_unique<MenuOwner>();
    auto handler = SettingsMenu::resultHandlerFor (*owner);

    handler (10);
    EXPECT_EQ (owner->results, juce::Array<int> (10));

    owner.reset();
    handler (1); // a late answer after the editor closed does nothing
}

TEST (HintLine, BoxAndTextAreaAtTheDesignSize)
{
    const juce::Rectangle<float> hintBox (32.5f, 648.0f, 335.0f, 38.0f);
    EXPECT_EQ (HintLine::innerBox (hintBox), juce::Rectangle<float> (34.5f, 650.0f, 331.0f, 34.0f));
    EXPECT_EQ (HintLine::textArea (hintBox), juce::Rectangle<int> (35, 648, 318, 38));

    // A box smaller than its margins draws nothing rather than a negative rectangle.
    EXPECT_EQ (HintLine::innerBox ({ 10.0f, 10.0f, 3.0f, 1.0f }), juce::Rectangle<float> (12.0f, 12.0f, 0.0f, 0.0f));
}

TEST (HintLine, DrawsABlackBoxWithWhiteText)
{
    juce::Image image (juce::Image::ARGB, 400, 60, true);
    {
        juce::Graphics g (image);
        g.fillAll (juce::Colour (0xff336699));
        HintLine::paint (g, { 10.0f, 10.0f, 380.0f, 40.0f }, 689.0f, "Sibilance zone. Use with care on vocals & hats");
    }

    EXPECT_EQ (image.getPixelAt (5, 5), juce::Colour (0xff336699));     // outside the box
    EXPECT_EQ (image.getPixelAt (14, 14).getBrightness(), 0.0f);         // inside, away from the text

    int white = 0;
    for (int y = 12; y < 48; ++y)
        for (int x = 12; x < 388; ++x)
            white += image.getPixelAt (x, y).getBrightness() > 0.8f ? 1 : 0;

    EXPECT_GT (white, 100);
}
