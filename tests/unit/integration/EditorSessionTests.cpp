// A mixing engineer's session with the real window: the editor the processor builds on a fresh
// home (where the processor made "Default"), driven through its own buttons, list rows, menu
// results, timers and mouse handlers, and judged by what the window shows and stores.
#include "editor/EditorSizeModel.h"
#include "editor/PluginEditor.h"
#include "editor/hints/HintPreference.h"
#include "editor/menu/GlobalSwitchPreference.h"
#include "editor/menu/UserGuides.h"
#include "editor/panel/PanelPointer.h"
#include "engine/PluginProcessor.h"
#include "presets/MPresetManager.h"
#include "tests/unit/editor/EditorTestSupport.h"
#include "tests/unit/presets/PresetTestSupport.h"
#include "tests/unit/state/StateTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

using editortest::dispatchPendingMessages;

namespace
{
// The render is tested for exact equality with this colour, so a blended or antialiased pixel
// would not count as the dot.
const juce::Colour redDot (0xffff0000);

// Builds a processor and its window on a temporary home for each test. The tests call timer
// callbacks by hand and pump the message queue themselves, so a result does not depend on waiting
// for real time to pass.
class EditorSession : public ::testing::Test
{
protected:
    EditorSession()
    {
        // JUCE reads this setting while an AudioProcessor is being constructed, so it has to come
        // before make_unique. It is put back afterwards, so the extra processors that some tests
        // create are built with the undefined type.
        juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_VST3);
        // A fixed 3840 x 2160 display keeps window sizes independent of the machine's monitor. It
        // leaves room for the largest size used here, 1638 x 1034.
        EditorSizeModel::displayAreaSource = [] { return juce::Rectangle<int> (0, 0, 3840, 2160); };
        processor = std::make_unique<PluginProcessor>();
        juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);
        editor = openEditor (*processor);
    }

    ~EditorSession() override
    {
        // The editor refers to its processor, so it goes first. Both go while the display hook is
        // still set, and the hook is then cleared because it is static and would carry over into
        // later tests.
        editor.reset();
        processor.reset();
        EditorSizeModel::displayAreaSource = nullptr;
        // The current modifiers are global in JUCE, so keys held by one test must not reach the
        // next.
        juce::ModifierKeys::currentModifiers = juce::ModifierKeys();
    }

    // Opens a window the way a host would ask for one. The returned pointer is the owner, and the
    // processor must outlive it.
    static std::unique_ptr<PluginEditor> openEditor (PluginProcessor& p)
    {
        std::unique_ptr<PluginEditor> e (dynamic_cast<PluginEditor*> (p.createEditor()));
        EXPECT_NE (e, nullptr);
        dispatchPendingMessages();
        // Runs one tick of this timer by hand, so the window has settled before a test looks at
        // it.
        e->timerCallback (PluginEditor::aboutTimer);
        return e;
    }

    MPresetManager& browser() const { return *editor->controlPanel.presetBrowser; }
    // The name is given without its extension and may include folders: "Bass/Deep Sub" becomes a
    // file inside the Bass folder of the presets root.
    juce::File presetFile (const juce::String& relative) const { return home.presetsRoot().getChildFile (relative + PresetExtension); }

    // The raw value is in the parameter's own units, not normalised to 0..1, so a mix of 35 reads
    // as 35.0f.
    float value (const juce::String& id) const { return processor->parameters.getRawParameterValue (id)->load(); }
    // Gives the stored entry as text, which is why sizes are compared with strings such as "1638"
    // or converted with getIntValue first.
    juce::String extra (const juce::String& key) const { return processor->getExtraProperty (key, StateKeys::extraType).toString(); }

    static void click (juce::Button& b)
    {
        // triggerClick posts a message instead of calling the handler directly. Without the
        // dispatch, the next expectation would run before the click took effect.
        b.triggerClick();
        dispatchPendingMessages();
    }

    /** A knob turned by the user: the slider moves, its attachment tells the parameter. */
    static void turn (juce::Slider& knob, double newValue)
    {
        // The synchronous notification reaches the slider's listeners before this call returns.
        // The dispatch then delivers whatever they posted in response.
        knob.setValue (newValue, juce::sendNotificationSync);
        dispatchPendingMessages();
    }

    /** The browser's marker window elapses: the re-arm tick, a change, then the marker tick. */
    void armModifiedMarker() const
    {
        // Call this before the change that should mark the preset, then markerTick after it. A
        // failed ASSERT leaves only this helper, so the calling test carries on.
        browser().timerCallback (MPresetManager::markerRearmTimer);
        ASSERT_TRUE (processor->isModifiedMarkerTimerRunning());
    }

    void markerTick() const { processor->timerCallback (0); }

    /** The red dot's pixel in the window (the browser paints it over the name button's corner). */
    bool redDotShown()
    {
        // The name button's position is in the browser's coordinates and is converted to the
        // window's. The sample lies half a dot diameter in from the button's corner: a height of
        // 25 gives d = 10 and a sample 5 pixels in and down. This needs a render with one pixel
        // per unit.
        const auto image = editortest::render (*editor);
        auto& b = browser();
        const auto origin = editor->getLocalPoint (&b, b.nameButton.getPosition());
        const int d = (int) ((float) b.nameButton.getHeight() / 2.5f);
        return image.getPixelAt (origin.x + d / 2, origin.y + d / 2) == redDot;
    }

    void typeAndConfirm (MPresetManager::SaveAsInlinePanel& panel, const juce::String& name)
    {
        // The text is set without a change message and confirmed with Return, so the name goes
        // through the panel's keyboard path and not its confirm button.
        ASSERT_TRUE (panel.isVisible());
        panel.getNameEditor().setText (name, false);
        panel.getNameEditor().keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        dispatchPendingMessages();
    }

    // Finds the component that draws a preset's row. Use the result at once: the list recycles its
    // row components, so it may stand for another row after messages have been dispatched.
    juce::Component& rowComponent (const juce::File& preset)
    {
        auto& b = browser();
        // rowForPath gives -1 for a file that is not listed. The scroll matters because a ListBox
        // keeps components just for the rows in or near view.
        const int row = b.listModel.rowForPath (preset.getFullPathName());
        EXPECT_GE (row, 0) << preset.getFullPathName();
        b.fileList.scrollToEnsureRowIsOnscreen (row);

        // The list's own row component (getComponentForRowNumber gives only a custom one).
        auto* content = b.fileList.getViewport()->getViewedComponent();
        // Probes 2 pixels inside the row's top left corner: row 3 at a height of 20 is probed at y
        // = 62. If no row component is there, getComponentAt returns the content itself, which the
        // second check below catches.
        auto* c = content->getComponentAt (2, row * b.fileList.getRowHeight() + 2);
        EXPECT_NE (c, nullptr);
        EXPECT_NE (c, content);
        return *c;
    }

    /** A press and release at a point of the row, as the list delivers them (a click). */
    void clickRowAt (const juce::File& preset, juce::Point<float> at, int clicks = 1)
    {
        auto& c = rowComponent (preset);
        c.mouseDown (editortest::mouseEventOn (c, at, clicks));
        c.mouseUp (editortest::mouseEventOn (c, at, clicks));

        // JUCE delivers the double click after the second release, so it follows mouseUp here too.
        if (clicks == 2)
            c.mouseDoubleClick (editortest::mouseEventOn (c, at, 2));

        dispatchPendingMessages();
    }

    void doubleClickRow (const juce::File& preset)
    {
        // A real double click is two presses, the first with a click count of 1 and the second
        // with 2. clickRowAt looks the row up again each time, because the first click dispatches
        // messages that may change the list; only the centre point is reused.
        auto& c = rowComponent (preset);
        const auto centre = c.getLocalBounds().getCentre().toFloat();
        clickRowAt (preset, centre);
        clickRowAt (preset, centre, 2);
    }

    void clickStarOf (const juce::File& preset)
    {
        // The star's box is derived from the row height, so the same calculation finds it at any
        // window size.
        clickRowAt (preset, MListBoxModel::getStarBox (browser().fileList.getRowHeight()).getCentre().toFloat());
    }

    // Steps the fade by hand. Width and stored entries are checked after this, once the fade has
    // finished.
    static void runFade (PluginEditor& e) { editortest::runFadeTicks (e.transition, 200); }

    void keep (const juce::String& name)
    {
        // Pictures are written only when the variable names a folder. In an ordinary run this does
        // nothing, so tests may call it freely between their checks.
        if (const char* dir = std::getenv ("R958_QA_RENDER_DIR"))
        {
            const auto image = editortest::render (*editor);
            juce::File folder (dir);
            folder.createDirectory();
            auto file = folder.getChildFile (name + ".png");
            // A FileOutputStream on an existing file starts at its end, so a picture from an
            // earlier run has to be removed or the new data would be appended to it.
            file.deleteFile();
            juce::FileOutputStream out (file);
            juce::PNGImageFormat().writeImageToStream (image, out);
        }
    }

    // Member order matters: the home and the alert recorder are constructed before the processor
    // is created in the constructor body, and are destroyed after it is gone.
    statetest::ScopedHome home;
    presettest::AlertRecorder alerts;
    std::unique_ptr<PluginProcessor> processor;
    std::unique_ptr<PluginEditor> editor;
};
} // namespace

TEST_F (EditorSession, SaveAsChangeReloadStepDeleteAndStar)
{
    // These references belong to the current editor and last until it is reset. Tests that reopen
    // the window fetch the browser again.
    auto& b = browser();
    auto& mix = editor->controlPanel.mixKnob;
    ASSERT_TRUE (presetFile ("Default").existsAsFile());
    EXPECT_EQ (b.nameButton.getButtonText(), "Default");
    EXPECT_FALSE (redDotShown());

    click (b.nameButton);
    ASSERT_TRUE (b.closeButton.isVisible()) << "the name opens the browser";

    // The mix value serves as the preset's fingerprint: 35 is saved here, 70 is set later without
    // saving, and reading 35 again proves that the file was reloaded.
    turn (mix, 35.0);
    click (b.saveAsButton);
    typeAndConfirm (b.saveAsPanel, "Verse Vox");
    ASSERT_TRUE (presetFile ("Verse Vox").existsAsFile());
    EXPECT_EQ (b.nameButton.getButtonText(), "Verse Vox");
    EXPECT_FALSE (b.saveAsPanel.isVisible());
    editortest::render (*editor);   // the resync after the save

    armModifiedMarker();
    turn (mix, 70.0);
    EXPECT_FALSE (redDotShown()) << "nothing marks the preset before the marker's tick";
    markerTick();
    EXPECT_TRUE (redDotShown());
    EXPECT_EQ (extra (StateKeys::redDotState), "1");

    // The preset is already the current one, so this also shows that double clicking it loads it
    // again and discards the unsaved 70.
    doubleClickRow (presetFile ("Verse Vox"));
    EXPECT_FLOAT_EQ (value (ParameterIds::mix), 35.0f);
    EXPECT_DOUBLE_EQ (mix.getValue(), 35.0);
    EXPECT_FALSE (b.closeButton.isVisible()) << "a double click loads and closes";
    EXPECT_FALSE (redDotShown());
    EXPECT_EQ (b.nameButton.getButtonText(), "Verse Vox");

    // The arrows step through the folder's presets (Default, Verse Vox) and stop at its ends.
    click (b.nameButton);
    click (b.previousButton);
    EXPECT_EQ (b.nameButton.getButtonText(), "Default");
    click (b.previousButton);
    EXPECT_EQ (b.nameButton.getButtonText(), "Default");
    click (b.nextButton);
    EXPECT_EQ (b.nameButton.getButtonText(), "Verse Vox");
    EXPECT_FLOAT_EQ (value (ParameterIds::mix), 35.0f);

    // The star marks a favourite and the favourites folder lists it.
    clickStarOf (presetFile ("Verse Vox"));
    EXPECT_TRUE (b.listModel.isFavourite (presetFile ("Verse Vox").getFullPathName()));
    clickStarOf (presetFile ("Verse Vox"));
    EXPECT_FALSE (b.listModel.isFavourite (presetFile ("Verse Vox").getFullPathName()));

    // Delete asks first, then moves the file to the trash.
    clickRowAt (presetFile ("Verse Vox"), rowComponent (presetFile ("Verse Vox")).getLocalBounds().getCentre().toFloat());
    click (b.deleteButton);
    ASSERT_TRUE (b.deletePanel.isVisible());
    EXPECT_TRUE (presetFile ("Verse Vox").existsAsFile()) << "nothing goes before the answer";
    click (b.deletePanel.confirmButton);
    EXPECT_FALSE (presetFile ("Verse Vox").existsAsFile());
    EXPECT_FALSE (b.deletePanel.isVisible());
    // The freedesktop trash keeps deleted files under their own names in Trash/files below the
    // data home, so the preset is looked for there by its unchanged file name.
    const juce::File trash (juce::String (std::getenv ("XDG_DATA_HOME")) + "/Trash/files");
    EXPECT_TRUE (trash.getChildFile ("Verse Vox" + juce::String (PresetExtension)).existsAsFile());
    EXPECT_EQ (b.listModel.rowForPath (presetFile ("Verse Vox").getFullPathName()), -1);
    EXPECT_TRUE (alerts.alerts.isEmpty()) << alerts.alerts.joinIntoString ("; ");
}

TEST_F (EditorSession, ABSwitchRestoresTheSettingAndItsPresetName)
{
    auto& panel = editor->controlPanel;
    auto& b = browser();
    auto& mix = panel.mixKnob;

    click (b.nameButton);
    turn (mix, 25.0);
    click (b.saveAsButton);
    typeAndConfirm (b.saveAsPanel, "Side A");
    editortest::render (*editor);

    // B starts as a copy, so this first switch changes the button's state but not the mix. Only
    // the change to 80 makes the two settings differ.
    click (panel.abSwitchButton);   // to B, a copy of A
    EXPECT_TRUE (panel.abSwitchButton.getToggleState());
    turn (mix, 80.0);
    click (b.saveAsButton);
    typeAndConfirm (b.saveAsPanel, "Side B");
    EXPECT_EQ (b.nameButton.getButtonText(), "Side B");

    click (panel.abSwitchButton);   // back to A
    EXPECT_FALSE (panel.abSwitchButton.getToggleState());
    EXPECT_FLOAT_EQ (value (ParameterIds::mix), 25.0f);
    EXPECT_DOUBLE_EQ (mix.getValue(), 25.0);
    EXPECT_EQ (b.nameButton.getButtonText(), "Side A");
    // The current file has to follow the name, since the button's text alone would not show which
    // file the browser now treats as current.
    EXPECT_EQ (b.currentPreset, presetFile ("Side A"));

    click (panel.abSwitchButton);
    EXPECT_FLOAT_EQ (value (ParameterIds::mix), 80.0f);
    EXPECT_EQ (b.nameButton.getButtonText(), "Side B");

    // Copy makes B's setting A's too.
    click (panel.abCopyButton);
    click (panel.abSwitchButton);
    EXPECT_FLOAT_EQ (value (ParameterIds::mix), 80.0f);
    EXPECT_EQ (b.nameButton.getButtonText(), "Side B");
}

TEST_F (EditorSession, GraphButtonFadesResizesAndIsRememberedByTheNextEditor)
{
    ASSERT_EQ (editor->getBounds().getWidth(), 1092);
    ASSERT_EQ (editor->getHeight(), 689);

    click (editor->graphButton);
    EXPECT_TRUE (editor->transition.isFading());
    runFade (*editor);
    EXPECT_FALSE (editor->transition.isFading());
    // Hiding the graph takes 720 pixels off the width, 1092 to 372, and leaves the height alone.
    // The stored entry is "1" when the graph is hidden and "2" when it is shown.
    EXPECT_EQ (editor->getWidth(), 372);
    EXPECT_EQ (editor->getHeight(), 689);
    EXPECT_EQ (extra (ControlOnlyIds::plotter), "1");
    EXPECT_EQ (extra (StateKeys::windowWidth).getIntValue(), 372);
    EXPECT_EQ (editor->controlPanel.getBounds(), juce::Rectangle<int> (0, 0, 372, 689));
    keep ("graph-hidden-372x689");

    // The old window is closed in a separate step. Assigning directly would build the new editor
    // while the old one was still alive, before it had closed.
    editor.reset();
    editor = openEditor (*processor);
    EXPECT_EQ (editor->getWidth(), 372) << "a new editor opens as the last one closed";
    EXPECT_FALSE (editor->graphButton.getToggleState());

    click (editor->graphButton);
    runFade (*editor);
    EXPECT_EQ (editor->getBounds().getWidth(), 1092);
    EXPECT_EQ (extra (ControlOnlyIds::plotter), "2");

    // A larger window scales every child by the same factor.
    const auto before = [&]
    {
        // Bounds are recorded in child order and later matched by index, so the comparison relies
        // on resizing neither adding, removing nor reordering children.
        std::vector<juce::Rectangle<int>> r;
        for (auto* c : editor->getChildren())
            r.push_back (c->getBounds());
        return r;
    }();
    std::vector<juce::Rectangle<int>> panelChildren;
    for (auto* c : editor->controlPanel.getChildren())
        panelChildren.push_back (c->getBounds());

    // This is 1.5 times the base size: 1092 becomes 1638, and 689 becomes 1033.5, rounded to 1034.
    // The tolerance of 2 pixels below absorbs such rounding in the children.
    editor->setSize (1638, 1034);
    ASSERT_EQ (editor->getBounds(), juce::Rectangle<int> (0, 0, 1638, 1034));

    int i = 0;
    for (auto* c : editor->getChildren())
    {
        // The index advances before the skip, so skipped children do not shift the pairs that
        // follow. The fade layer, the resize corner and children with empty bounds are left out of
        // the scaling check.
        const auto was = before[(size_t) i++];
        if (c == &editor->transition || was.isEmpty() || dynamic_cast<juce::ResizableCornerComponent*> (c) != nullptr)
            continue;
        EXPECT_NEAR (c->getX(), was.getX() * 1.5, 2.0) << c->getName();
        EXPECT_NEAR (c->getY(), was.getY() * 1.5, 2.0) << c->getName();
        EXPECT_NEAR (c->getWidth(), was.getWidth() * 1.5, 2.0) << c->getName();
        EXPECT_NEAR (c->getHeight(), was.getHeight() * 1.5, 2.0) << c->getName();
    }

    i = 0;
    for (auto* c : editor->controlPanel.getChildren())
    {
        const auto was = panelChildren[(size_t) i++];
        if (was.isEmpty())
            continue;
        EXPECT_NEAR (c->getX(), was.getX() * 1.5, 2.0) << c->getName();
        EXPECT_NEAR (c->getY(), was.getY() * 1.5, 2.0) << c->getName();
        EXPECT_NEAR (c->getWidth(), was.getWidth() * 1.5, 2.0) << c->getName();
        EXPECT_NEAR (c->getHeight(), was.getHeight() * 1.5, 2.0) << c->getName();
    }

    editor.reset();
    EXPECT_EQ (extra (StateKeys::windowWidth), "1638");
    EXPECT_EQ (extra (StateKeys::windowHeight), "1034");
    editor = openEditor (*processor);
    EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (0, 0, 1638, 1034));
}

TEST_F (EditorSession, SettingsMenuItemsAndTheAboutOverlay)
{
    auto& panel = editor->controlPanel;
    auto boxShown = [&] { return panel.mixLook.isValueBoxVisible() && panel.outLook.isValueBoxVisible(); };

    // The menu choice stores the preference, and the labels timer applies it to the knobs, so a
    // tick is needed before the boxes are checked.
    editor->menuResult (UserGuides::labelsItem);
    panel.timerCallback (PluginGUI::labelsTimer);
    EXPECT_FALSE (boxShown());
    EXPECT_EQ (GlobalSwitchPreference::read (*processor, StateKeys::labels), 0);

    {
        // The same timer looks at Shift. The override ends with this block, and the tick after it
        // must hide the boxes again.
        editortest::ScopedModifiers shift (juce::ModifierKeys::shiftModifier);
        panel.timerCallback (PluginGUI::labelsTimer);
        EXPECT_TRUE (boxShown()) << "Shift shows the labels while held";

        // A shown label fades in under the pointer and reads the knob's value.
        auto& look = panel.mixLook;
        editortest::render (*editor);
        look.mouseEnter (editortest::mouseEventOn (panel.mixKnob, { 5.0f, 5.0f }));
        for (int tick = 0; tick < 5; ++tick)
            look.timerCallback (LAFs::SliderLAF::fadeInTimer);
        ASSERT_NE (look.getValueBox(), nullptr);
        EXPECT_FLOAT_EQ (look.getValueBox()->getAlpha(), 1.0f);
        EXPECT_EQ (look.getValueBox()->getText(), panel.mixKnob.getTextFromValue (panel.mixKnob.getValue()));
        keep ("labels-by-shift-1092x689");
    }
    panel.timerCallback (PluginGUI::labelsTimer);
    EXPECT_FALSE (boxShown());

    editor->menuResult (UserGuides::labelsItem);
    panel.timerCallback (PluginGUI::labelsTimer);
    EXPECT_TRUE (boxShown());

    // The hint preference is static, not part of this editor. Toggling it twice checks both
    // directions and leaves it as it was found.
    const bool hintsBefore = HintPreference::isEnabled();
    editor->menuResult (UserGuides::tooltipItem);
    EXPECT_NE (HintPreference::isEnabled(), hintsBefore);
    editor->menuResult (UserGuides::tooltipItem);
    EXPECT_EQ (HintPreference::isEnabled(), hintsBefore);

    editor->setSize (1638, 1034);
    editor->menuResult (UserGuides::setDefaultSizeItem);
    EXPECT_EQ (extra (StateKeys::windowWidth), "1638");

    // A second instance opens at the stored default size.
    {
        // This processor has state of its own, so the size it opens with can only come from the
        // default stored through the menu. The editor is declared after it and is therefore
        // destroyed first.
        PluginProcessor other;
        auto second = openEditor (other);
        EXPECT_EQ (second->getBounds(), juce::Rectangle<int> (0, 0, 1638, 1034));
    }

    editor->menuResult (UserGuides::aboutItem);
    // The overlay opens and closes on this timer's tick, not inside the menu call or the mouse
    // press, so both steps below are followed by one.
    editor->timerCallback (PluginEditor::aboutTimer);
    EXPECT_TRUE (editor->aboutOverlay.isVisible());
    EXPECT_FALSE (editor->controlPanel.isVisible());
    keep ("about-1638x1034");

    editor->mouseDown (editortest::mouseEventOn (*editor, { 20.0f, 20.0f }));
    editor->timerCallback (PluginEditor::aboutTimer);
    EXPECT_FALSE (editor->aboutOverlay.isVisible());
    EXPECT_TRUE (editor->controlPanel.isVisible());
    EXPECT_TRUE (editor->responseGraph.isVisible());
}

TEST_F (EditorSession, HoveringAKnobShowsItsHintForTheCurrentValue)
{
    // Switches hints on explicitly, because the preference is shared and may hold either state
    // when the test starts.
    HintPreference::exchangeEnabledFlag (1.0f);
    auto& knob = editor->controlPanel.bands[0]->gainKnob;

    // As a host shows it, with the pointer over the knob (test processes share one display).
    editor->setVisible (true);
    const auto centre = editor->getLocalPoint (&knob, knob.getLocalBounds().getCentre());
    // The pointer is pinned to one point of the window and converted to the coordinates of
    // whichever component asks, so they all agree on where it is. The override lasts until the end
    // of the test.
    const PanelPointer::ScopedOverride pointer ([this, centre] (const juce::Component& c)
                                                { return c.getLocalPoint (editor.get(), centre); });
    // If another component covered the knob's centre, the hint would belong to that one, so this
    // is settled before the text is checked.
    ASSERT_EQ (editor->getComponentAt (centre), &knob);

    // The hint's wording depends on the sign of the gain: +6 gives a text starting with "Boosts"
    // and -6 one starting with "Cuts". The timer tick refreshes the text after each turn.
    turn (knob, 6.0);
    editor->timerCallback (PluginEditor::sampleRateTimer);
    EXPECT_TRUE (editor->hintText.startsWith ("Boosts")) << editor->hintText;
    keep ("hint-1092x689");

    turn (knob, -6.0);
    editor->timerCallback (PluginEditor::sampleRateTimer);
    EXPECT_TRUE (editor->hintText.startsWith ("Cuts")) << editor->hintText;

    // The box shows it: white text inside the hint box.
    const auto image = editortest::render (*editor);
    // Trimming 3 pixels from each side keeps the box's edge out of the count. Requiring more than
    // 50 bright pixels means a stray highlight cannot pass for text.
    const auto box = editor->hintBox.toNearestInt().reduced (3);
    int white = 0;
    for (int y = box.getY(); y < box.getBottom(); ++y)
        for (int x = box.getX(); x < box.getRight(); ++x)
            white += image.getPixelAt (x, y).getBrightness() > 0.85f ? 1 : 0;
    EXPECT_GT (white, 50);
}

TEST_F (EditorSession, TheWholeSessionSurvivesTheHostsStateRoundTrip)
{
    auto& panel = editor->controlPanel;
    click (browser().nameButton);
    turn (panel.mixKnob, 42.0);
    click (browser().saveAsButton);
    typeAndConfirm (browser().saveAsPanel, "Mix Bus");
    editortest::render (*editor);
    click (panel.bands[1]->onOffSwitch);
    turn (panel.outKnob, -2.5);
    editor->menuResult (UserGuides::labelsItem);
    click (editor->graphButton);
    runFade (*editor);
    ASSERT_EQ (editor->getWidth(), 372);
    // Half as large again as the narrow window: 372 x 1.5 = 558. A size that is not a default
    // shows that the stored one is really restored.
    editor->setSize (558, 1034);

    // The window is closed before saving, so all that the test expects back must already be held
    // by the processor.
    editor.reset();
    juce::MemoryBlock saved;
    processor->getStateInformation (saved);

    PluginProcessor restored;
    restored.setStateInformation (saved.getData(), (int) saved.getSize());

    // These are normalised values, compared by parameter ID so that a mismatch names its
    // parameter.
    for (auto* p : processor->getParameters())
        if (auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (p))
            EXPECT_FLOAT_EQ (restored.parameters.getParameter (withId->paramID)->getValue(), p->getValue()) << withId->paramID;

    const auto extrasOf = [] (PluginProcessor& p)
    {
        // Collects the extra entries from a copy of the state tree, keyed by id. A StringPairArray
        // ignores case in its keys by default, and a repeated id would replace the earlier entry.
        juce::StringPairArray entries;
        const auto state = p.parameters.copyState();
        for (const auto& child : state)
            if (child.hasType (StateKeys::extraType))
                entries.set (child.getProperty ("id").toString(), child.getProperty ("value").toString());
        return entries;
    };
    const auto before = extrasOf (*processor);
    // Compared before a window opens on the restored processor, so the result reflects
    // setStateInformation alone.
    EXPECT_EQ (extrasOf (restored), before);
    // Two sets that both lacked the preset name would also be equal, so its presence is checked
    // separately.
    EXPECT_EQ (before["zk_r958_presetname"].isNotEmpty(), true);

    auto reopened = openEditor (restored);
    EXPECT_EQ (reopened->getBounds(), juce::Rectangle<int> (0, 0, 558, 1034));
    EXPECT_FALSE (reopened->graphButton.getToggleState());
    EXPECT_EQ (reopened->controlPanel.presetBrowser->nameButton.getButtonText(), "Mix Bus");
    EXPECT_FALSE (reopened->controlPanel.bands[1]->onOffSwitch.getToggleState());
}

TEST_F (EditorSession, RendersTheWindowInItsStates)
{
    if (std::getenv ("R958_QA_RENDER_DIR") == nullptr)
        GTEST_SKIP() << "set R958_QA_RENDER_DIR to keep the pictures";

    // The files are written straight to disk with the current state as their content, so they
    // differ in name and folder but not in sound. The browser picks them up through rebuildTree
    // below.
    for (const auto& name : { "Bass/Deep Sub", "Bass/Round", "Keys/Rhodes Warm", "Vocals/Lead Bright", "Vocals/Backing Air", "Drums/Kick Punch" })
    {
        juce::MemoryBlock blob;
        processor->getStateInformation (blob);
        presetFile (name).getParentDirectory().createDirectory();
        presetFile (name).replaceWithData (blob.getData(), blob.getSize());
    }

    for (const auto [w, h] : { std::pair { 1092, 689 }, std::pair { 1638, 1034 } })
    {
        editor->setSize (w, h);
        const auto size = juce::String (w) + "x" + juce::String (h);
        keep ("closed-" + size);

        auto& b = browser();
        b.rebuildTree (home.presetsRoot().getChildFile ("Vocals"));
        click (b.nameButton);
        b.revealPreset (home.presetsRoot().getChildFile ("Vocals"));
        dispatchPendingMessages();
        keep ("browser-open-" + size);
        click (b.saveAsButton);
        keep ("browser-saveas-" + size);
        // The panel and browser are closed again so that the second size starts from the same
        // state as the first. The band switch is clicked twice below for the same reason.
        b.saveAsPanel.cancelButton.triggerClick();
        dispatchPendingMessages();
        click (b.closeButton);

        click (editor->controlPanel.bands[2]->onOffSwitch);
        keep ("band-off-" + size);
        click (editor->controlPanel.bands[2]->onOffSwitch);

        editor->showHintFor (ParameterIds::bandGain[0]);
        keep ("hint-" + size);
    }
}

TEST_F (EditorSession, LoadingAPresetSavedWithTheGraphHiddenKeepsTheWindowTheSessionReopens)
{
    auto& b = browser();
    // The preset is saved from a window 372 wide and loaded in one 1092 wide. Its stored window
    // entries must change neither the open window nor what the host saves afterwards.
    click (editor->graphButton);
    runFade (*editor);
    ASSERT_EQ (editor->getWidth(), 372);
    click (b.nameButton);
    click (b.saveAsButton);
    typeAndConfirm (b.saveAsPanel, "Narrow");
    editortest::render (*editor);

    click (editor->graphButton);
    runFade (*editor);
    ASSERT_EQ (editor->getWidth(), 1092);

    click (b.nameButton);
    doubleClickRow (presetFile ("Narrow"));
    editortest::render (*editor);   // the resync after the load
    EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (0, 0, 1092, 689));

    // The host saves the session with the window still open.
    juce::MemoryBlock saved;
    // No editor has been destroyed at this point, so the saved size cannot depend on something
    // written when the window closes.
    processor->getStateInformation (saved);
    PluginProcessor restored;
    restored.setStateInformation (saved.getData(), (int) saved.getSize());
    auto reopened = openEditor (restored);

    EXPECT_EQ (reopened->getBounds(), juce::Rectangle<int> (0, 0, 1092, 689));
    EXPECT_TRUE (reopened->graphButton.getToggleState());
}

TEST_F (EditorSession, ListKeysCtrlSAndTheRedDotAcrossAReopenedWindow)
{
    auto& b = browser();
    auto& mix = editor->controlPanel.mixKnob;
    click (b.nameButton);

    for (const auto& [name, v] : { std::pair { "One", 10.0 }, std::pair { "Two", 20.0 } })
    {
        // Each preset gets its own mix value, so the arrow keys below can be checked by sound as
        // well as by name.
        turn (mix, v);
        click (b.saveAsButton);
        typeAndConfirm (b.saveAsPanel, name);
        editortest::render (*editor);
    }

    ASSERT_EQ (b.nameButton.getButtonText(), "Two");
    // The list runs Default, One, Two, so Up from Two selects One. Moving the selection is enough
    // to load the preset, and the mix goes from 20 to 10.
    b.fileList.keyPressed (juce::KeyPress (juce::KeyPress::upKey));
    dispatchPendingMessages();
    EXPECT_EQ (b.nameButton.getButtonText(), "One");
    EXPECT_FLOAT_EQ (value (ParameterIds::mix), 10.0f);
    b.fileList.keyPressed (juce::KeyPress (juce::KeyPress::downKey));
    dispatchPendingMessages();
    EXPECT_EQ (b.nameButton.getButtonText(), "Two");
    EXPECT_FLOAT_EQ (value (ParameterIds::mix), 20.0f);
    editortest::render (*editor);

    // Ctrl+S writes over the selected preset and clears the dot.
    armModifiedMarker();
    turn (mix, 55.0);
    markerTick();
    ASSERT_TRUE (redDotShown());
    // The mix of 55 now replaces the 20 stored in "Two". The last reload in this test relies on
    // it: reading 55 shows that this save reached the file and that the later 65 did not.
    b.keyPressed (juce::KeyPress ('s', juce::ModifierKeys::ctrlModifier, 0));
    dispatchPendingMessages();
    editortest::render (*editor);
    EXPECT_FALSE (redDotShown());

    // A marked preset stays marked in the next window.
    armModifiedMarker();
    turn (mix, 65.0);
    markerTick();
    // The local references to the browser and the knob end with this editor, so the lines below go
    // through browser() again.
    editor.reset();
    editor = openEditor (*processor);
    EXPECT_TRUE (redDotShown());
    EXPECT_EQ (browser().nameButton.getButtonText(), "Two");

    click (browser().nameButton);
    doubleClickRow (presetFile ("Two"));
    EXPECT_FLOAT_EQ (value (ParameterIds::mix), 55.0f);
    EXPECT_FALSE (redDotShown());
}

TEST_F (EditorSession, AFavouriteLoadsFromTheFavouritesViewAndFollowsARename)
{
    auto& b = browser();
    auto& mix = editor->controlPanel.mixKnob;
    const auto fav = presetFile ("Fav"), renamed = presetFile ("Fav Two");
    click (b.nameButton);
    turn (mix, 33.0);
    click (b.saveAsButton);
    typeAndConfirm (b.saveAsPanel, "Fav");
    editortest::render (*editor);

    click (b.nameButton);
    clickStarOf (fav);
    // The second argument deselects the other tree items first, so the list shows the favourites
    // view alone.
    b.favouritesItem->setSelected (true, true);
    dispatchPendingMessages();
    ASSERT_TRUE (b.listModel.favouritesMode);
    ASSERT_EQ (b.listModel.getNumRows(), 1);

    // Moves the mix away from the saved 33, so the check after the double click can pass only if
    // the preset was really loaded.
    turn (mix, 90.0);
    doubleClickRow (fav);
    EXPECT_FLOAT_EQ (value (ParameterIds::mix), 33.0f);
    editortest::render (*editor);

    click (b.nameButton);
    b.revealPreset (fav);
    clickRowAt (fav, rowComponent (fav).getLocalBounds().getCentre().toFloat());
    click (b.renameButton);
    EXPECT_EQ (b.renamePanel.getNameEditor().getText(), "Fav");
    typeAndConfirm (b.renamePanel, "Fav Two");
    editortest::render (*editor);

    // A rename has to update the file, the button, the stored preset name and the favourite entry
    // together. The old path must also lose its star, or the favourites view would hold a second
    // row for a file that is gone.
    EXPECT_TRUE (renamed.existsAsFile());
    EXPECT_FALSE (fav.existsAsFile());
    EXPECT_EQ (b.nameButton.getButtonText(), "Fav Two");
    EXPECT_EQ (extra (StateKeys::presetName), "Fav Two");
    EXPECT_TRUE (b.listModel.isFavourite (renamed.getFullPathName()));
    EXPECT_FALSE (b.listModel.isFavourite (fav.getFullPathName()));
    b.favouritesItem->setSelected (true, true);
    dispatchPendingMessages();
    ASSERT_EQ (b.listModel.getNumRows(), 1);
    EXPECT_EQ (b.listModel.getPathForRow (0), renamed.getFullPathName());
}

TEST_F (EditorSession, AnABSwitchKeepsTheWindowTheSessionReopens)
{
    auto& panel = editor->controlPanel;
    click (panel.abSwitchButton);   // B: a copy of A, taken at the wide window
    click (panel.abSwitchButton);   // A: B's slot now holds the wide window's entries
    click (editor->graphButton);
    runFade (*editor);
    // The live window is now narrow with the graph hidden, while B's slot still describes 1092 x
    // 689 with the graph shown. Switching to B must not let those older entries reach the saved
    // session.
    editor->setSize (558, 1034);

    click (panel.abSwitchButton);   // B
    EXPECT_TRUE (panel.abSwitchButton.getToggleState());

    // The host saves the session with the window still open.
    juce::MemoryBlock saved;
    // Saved with the window still open, so the entries must match it right after the switch. The
    // reopened editor then has to show 558 x 1034 and a graph button that is off.
    processor->getStateInformation (saved);
    PluginProcessor restored;
    restored.setStateInformation (saved.getData(), (int) saved.getSize());
    auto reopened = openEditor (restored);

    EXPECT_EQ (reopened->getBounds(), juce::Rectangle<int> (0, 0, 558, 1034));
    EXPECT_FALSE (reopened->graphButton.getToggleState());
}
