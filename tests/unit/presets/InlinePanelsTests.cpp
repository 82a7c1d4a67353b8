/*
 * Checks the two inline panels and the two look-and-feel classes of the preset browser by driving
 * real components without a window. Button positions are compared for several sizes, and drawing
 * is checked by sampling pixels of a snapshot or of a small image. Clicks and keys reach the
 * panels' callbacks through posted messages, so a test has to pump the message loop before it
 * looks at the outcome. The last test follows the life of the name editor, which exists while it
 * is needed and is released some time after the panel is hidden.
 */
#include "presets/panels/LookAndFeel_MTree.h"
#include "presets/panels/SaveAsInlinePanel.h"
#include "presets/panels/TreeEditorLAF.h"
#include "presets/panels/WarningInlinePanel.h"
#include "tests/unit/presets/PresetTestSupport.h"

#include <gtest/gtest.h>

namespace
{
/** Rows of the image that hold white text pixels, grouped into separate bands. */
int countTextBands (const juce::Image& image, juce::Rectangle<int> area)
{
    // A band is counted when a bright row follows one that is not bright. Rows dark, white, white,
    // dark, white give 2, and an area without bright pixels gives 0.
    int bands = 0;
    bool inBand = false;

    for (int y = area.getY(); y < area.getBottom(); ++y)
    {
        bool white = false;

        // The scan ends at the first bright pixel, as one is enough to mark the row.
        for (int x = area.getX(); x < area.getRight() && ! white; ++x)
            white = image.getPixelAt (x, y).getBrightness() > 0.8f;

        if (white && ! inBand)
            ++bands;

        inBand = white;
    }

    return bands;
}

// Expected button bounds for one panel size: infoConfirm is the single button of the info mode,
// cancel and confirm are the pair of the question mode.
struct PanelCase
{
    int width, height;
    juce::Rectangle<int> infoConfirm, cancel, confirm;
};

// googletest finds this through the namespace of PanelCase, so it has to stay beside the struct;
// without it a failure would print the raw bytes.
void PrintTo (const PanelCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class WarningPanelLayout : public ::testing::TestWithParam<PanelCase> {};
}

TEST_P (WarningPanelLayout, PlacesTheButtonsForBothModes)
{
    const auto& c = GetParam();
    WarningInlinePanel panel;
    // The size is set once, before either mode. No resize follows, so setInfoOnly has to move the
    // buttons itself.
    panel.setSize (c.width, c.height);

    panel.setInfoOnly (true);
    EXPECT_FALSE (panel.cancelButton.isVisible());
    EXPECT_EQ (panel.confirmButton.getBounds(), c.infoConfirm);

    panel.setInfoOnly (false);
    EXPECT_TRUE (panel.cancelButton.isVisible());
    EXPECT_EQ (panel.cancelButton.getBounds(), c.cancel);
    EXPECT_EQ (panel.confirmButton.getBounds(), c.confirm);

    // The name entry panel has to put its two buttons exactly where the question mode of the
    // warning panel does.
    SaveAsInlinePanel nameEntry;
    nameEntry.setSize (c.width, c.height);
    EXPECT_EQ (nameEntry.cancelButton.getBounds(), c.cancel);
    EXPECT_EQ (nameEntry.confirmButton.getBounds(), c.confirm);
}

// The bounds are fractions of the panel size cut to whole pixels. For 297 by 96 the button is 297
// * 0.2 = 59.4, so 59 wide, and 96 / 4 = 24 high, at y = 96 * 0.7 = 67.2, so 67. Alone it starts
// at 297 * 0.4 = 118.8, so 118; the pair starts at 89.1 and 148.5, so 89 and 148.
INSTANTIATE_TEST_SUITE_P (
    Cases, WarningPanelLayout,
    ::testing::Values (PanelCase { 297, 96, { 118, 67, 59, 24 }, { 89, 67, 59, 24 }, { 148, 67, 59, 24 } },
                       PanelCase { 594, 192, { 237, 134, 118, 48 }, { 178, 134, 118, 48 }, { 297, 134, 118, 48 } },
                       // Single against double precision: the cross sits a pixel lower.
                       PanelCase { 300, 90, { 120, 62, 60, 22 }, { 90, 63, 60, 22 }, { 150, 62, 60, 22 } }),
    [] (const auto& info) { return std::to_string (info.index); });

TEST (WarningInlinePanel, StartsHiddenShowsItsMessageAndReportsTheChoice)
{
    WarningInlinePanel panel;
    EXPECT_FALSE (panel.isVisible());
    // The captions are decoded from UTF-8 explicitly, because the plain char constructor of
    // juce::String expects ASCII.
    EXPECT_EQ (panel.confirmButton.getButtonText(), juce::String::fromUTF8 ("\xe2\x9c\x94"));
    EXPECT_EQ (panel.cancelButton.getButtonText(), juce::String::fromUTF8 ("\xe2\x9c\x98"));
    EXPECT_EQ (panel.confirmButton.getTooltip(), "Save");
    EXPECT_EQ (panel.cancelButton.getTooltip(), "Cancel");

    panel.setInfoOnly (true);
    panel.show ("Pick a preset to save!");
    EXPECT_TRUE (panel.isVisible());
    EXPECT_EQ (panel.message, "Pick a preset to save!");
    EXPECT_TRUE (panel.infoOnly);   // showing does not change the mode

    // Without handlers: the check mark does nothing, the cross hides.
    panel.confirmButton.triggerClick();
    // triggerClick posts a message instead of calling the handler at once, so the click has no
    // effect until the loop has run.
    presettest::pumpMessages();
    EXPECT_TRUE (panel.isVisible());
    panel.cancelButton.triggerClick();
    presettest::pumpMessages();
    EXPECT_FALSE (panel.isVisible());

    int confirms = 0, cancels = 0;
    panel.onConfirm = [&] { ++confirms; };
    panel.onCancel = [&] { ++cancels; };
    panel.show ("Delete preset 'x'?");
    panel.confirmButton.triggerClick();
    panel.cancelButton.triggerClick();
    // Both clicks are waiting in the queue, and one pump delivers them.
    presettest::pumpMessages();
    EXPECT_EQ (confirms, 1);
    EXPECT_EQ (cancels, 1);
    EXPECT_TRUE (panel.isVisible());   // the owner's callbacks decide
}

TEST (WarningInlinePanel, DrawsTheMessageOnTwoLinesAtACarriageReturnInsideAFrame)
{
    WarningInlinePanel panel;
    panel.setSize (297, 96);
    panel.setInfoOnly (false);
    // Covers x 1 to 295 and y 20 to 54, which leaves out the frame columns at x 0 and 296 and the
    // buttons that begin at y 67, so that just the message is counted.
    const auto textArea = juce::Rectangle<int> (1, 20, 295, 35);

    panel.show ("Delete folder 'x'?");
    auto image = panel.createComponentSnapshot (panel.getLocalBounds(), false, 1.0f);
    EXPECT_EQ (countTextBands (image, textArea), 1);

    panel.show (juce::String ("Delete folder 'x'? ") + juce::String::charToString (13) + " It is not empty");
    image = panel.createComponentSnapshot (panel.getLocalBounds(), false, 1.0f);
    EXPECT_EQ (countTextBands (image, textArea), 2);

    // Background: grey at alpha 0x4c over black; the frame is light grey all round.
    EXPECT_NEAR (image.getPixelAt (10, 85).getRed(), 0x55 * 0x4c / 255, 2);
    // The fill is 85 * 76 / 255, about 25 in red, so a value above 150 can only come from the
    // frame. The samples lie on the outermost left and right columns and on the bottom row.
    EXPECT_GT (image.getPixelAt (0, 50).getRed(), 150);
    EXPECT_GT (image.getPixelAt (296, 50).getRed(), 150);
    EXPECT_GT (image.getPixelAt (150, 95).getRed(), 150);
}

TEST (SaveAsInlinePanel, ReturnAndEscapeDoWhatTheButtonsDo)
{
    SaveAsInlinePanel panel;
    panel.setSize (297, 96);
    EXPECT_FALSE (panel.isVisible());
    EXPECT_EQ (panel.getNameEditor().getTextToShowWhenEmpty(), "Preset name");
    EXPECT_TRUE (panel.getNameEditor().getName().isEmpty());
    // Zero means that no masking character is set, so the name is shown as typed.
    EXPECT_EQ (panel.getNameEditor().getPasswordCharacter(), 0u);
    // The editor starts at 0.2 of the width and height and takes 0.6 by 0.2 of them: 59.4, 19.2,
    // 178.2 and 19.2, each cut to whole pixels.
    EXPECT_EQ (panel.getNameEditor().getBounds(), juce::Rectangle<int> (59, 19, 178, 19));

    panel.setVisible (true);
    panel.getNameEditor().setText ("Bass", false);
    juce::StringArray saved;
    panel.onSave = [&] (juce::String name) { saved.add (name); };

    // The editor reports Return and Escape through posted messages.
    panel.getNameEditor().keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    presettest::pumpMessages();
    panel.confirmButton.triggerClick();
    presettest::pumpMessages();
    // One entry comes from Return and one from the button. The second still reads "Bass", so
    // saving neither clears the name nor closes the panel.
    EXPECT_EQ (saved, juce::StringArray ("Bass", "Bass"));

    // Escape without a cancel handler hides; with one, only the handler runs.
    panel.getNameEditor().keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    presettest::pumpMessages();
    EXPECT_FALSE (panel.isVisible());
    panel.setVisible (true);
    int cancels = 0;
    panel.onCancel = [&] { ++cancels; };
    panel.getNameEditor().keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    panel.cancelButton.triggerClick();
    presettest::pumpMessages();
    // One call comes from Escape and one from the cross. The panel stays open because a cancel
    // handler takes the place of hiding.
    EXPECT_EQ (cancels, 2);
    EXPECT_TRUE (panel.isVisible());

    // Without a save handler Return does nothing.
    panel.onSave = nullptr;
    panel.getNameEditor().keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    presettest::pumpMessages();
    EXPECT_TRUE (panel.isVisible());
}

TEST (TreeEditorLAF, FillsTheEditorWithTranslucentBlack)
{
    TreeEditorLAF laf;
    juce::TextEditor editor;
    // Cleared to transparent, so the alpha read back is that of the fill itself and not a blend
    // with something below.
    juce::Image image (juce::Image::ARGB, 20, 10, true);
    juce::Graphics g (image);
    laf.fillTextEditorBackground (g, 20, 10, editor);
    EXPECT_EQ (image.getPixelAt (5, 5).getAlpha(), 0x4c);
    EXPECT_EQ (image.getPixelAt (5, 5).getRed(), 0);
}

TEST (LookAndFeel_MTree, DrawsTrianglesThatBrightenUnderTheMouseAndAnswersForTheTree)
{
    LookAndFeel_MTree laf;
    MTreeView tree;
    juce::TreeView framework;
    EXPECT_EQ (laf.getTreeViewIndentSize (tree), 18);
    EXPECT_FALSE (laf.areLinesDrawnForTreeView (tree));

    auto draw = [&] (bool open, bool over)
    {
        juce::Image image (juce::Image::ARGB, 40, 40, true);
        juce::Graphics g (image);
        // Called through the interface that juce::TreeView itself uses, so the override that the
        // framework reaches is the one under test.
        static_cast<juce::TreeView::LookAndFeelMethods&> (laf).drawTreeviewPlusMinusBox (g, { 0.0f, 0.0f, 40.0f, 40.0f }, juce::Colours::white, open, over);
        return image;
    };

    // s = 14: the open triangle points down (wide at y 13, its tip at y 28).
    const auto open = draw (true, false);
    // Two samples lie just below the wide top edge. The other two lie above it and beside the
    // narrowing tip, where nothing may be drawn.
    EXPECT_EQ (open.getPixelAt (20, 15).getAlpha(), 230);
    EXPECT_EQ (open.getPixelAt (10, 15).getAlpha(), 230);
    EXPECT_EQ (open.getPixelAt (20, 10).getAlpha(), 0);
    EXPECT_EQ (open.getPixelAt (10, 26).getAlpha(), 0);

    // The closed one points right (tall at x 14, its tip at x 28).
    const auto closed = draw (false, true);
    // Full alpha comes from the mouse being over the box, not from the closed state; the open
    // triangle was drawn without the mouse and has 230.
    EXPECT_EQ (closed.getPixelAt (17, 20).getAlpha(), 255);
    EXPECT_EQ (closed.getPixelAt (17, 12).getAlpha(), 255);
    EXPECT_EQ (closed.getPixelAt (30, 20).getAlpha(), 0);
    EXPECT_EQ (closed.getPixelAt (17, 5).getAlpha(), 0);
}

// Every juce::TextEditor keeps a global mouse listener, and while one exists JUCE polls the
// display server for the pointer ten times a second: a closed browser must hold none.
TEST (SaveAsInlinePanel, HoldsATextEditorOnlyWhileShown)
{
    // Looks at direct children and does not search deeper.
    const auto textEditors = [] (const juce::Component& c)
    {
        int count = 0;

        for (auto* child : c.getChildren())
            count += dynamic_cast<juce::TextEditor*> (child) != nullptr ? 1 : 0;

        return count;
    };

    SaveAsInlinePanel panel;
    panel.setSize (297, 96);
    EXPECT_EQ (textEditors (panel), 0);

    panel.getNameEditor().setText ("Lead", false);
    panel.setVisible (true);
    EXPECT_EQ (textEditors (panel), 1);
    // The editor was made after the panel got its size, so no resize reaches it and the panel has
    // to lay it out when making or showing it.
    EXPECT_EQ (panel.getNameEditor().getBounds(), juce::Rectangle<int> (59, 19, 178, 19));

    // Hidden from inside the editor's own Escape handling (under ASan a deletion there shows).
    juce::String saved;
    panel.onSave = [&] (juce::String name) { saved = name; };
    panel.getNameEditor().keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    presettest::pumpMessages();
    EXPECT_FALSE (panel.isVisible());
    // Hiding ran inside a callback of the editor, so the editor could not be deleted there. The
    // release is put off and has to be done by the end of the pump.
    EXPECT_EQ (textEditors (panel), 0);
    EXPECT_FALSE (panel.hasNameEditor());

    // Made again as it was, with the look the owner gave.
    TreeEditorLAF look;
    // No editor exists at this moment, so the panel has to remember the look and give it to the
    // next one it makes.
    panel.setNameEditorLookAndFeel (&look);
    // Asking for the editor makes a new one. References from before the hide are dead by now, and
    // this one is good until the panel lets the editor go again.
    auto& again = panel.getNameEditor();
    EXPECT_EQ (&again.getLookAndFeel(), &look);
    EXPECT_EQ (again.getTextToShowWhenEmpty(), "Preset name");
    again.setText ("Pad", false);
    panel.setVisible (true);
    again.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    presettest::pumpMessages();
    EXPECT_EQ (saved, "Pad");

    // Shown again before the hidden panel let it go: it stays.
    panel.setVisible (false);
    panel.setVisible (true);
    presettest::pumpMessages();
    // The release asked for by the hide is still waiting when the panel is shown again, so it has
    // to check the visibility once more when it runs.
    EXPECT_TRUE (panel.hasNameEditor());
    // look was declared after panel and is destroyed first. JUCE requires that no component still
    // uses a LookAndFeel when it goes away.
    panel.setNameEditorLookAndFeel (nullptr);
}
