/*
 * Opens the real plugin window on a real processor and checks its layout, stored size, graph
 * toggle, fade, about overlay and parameter links. The fixture replaces the screen lookup with its
 * own rectangle and gives the processor a temporary home, so neither the monitor nor the user's
 * presets affect a result. Tests write stored values first, then open the window, since the size
 * is worked out while it is constructed. No real time passes: they call the timer callbacks by
 * hand and then read the window, the live state and the "Default" preset. Graph state 1 means
 * hidden, with a design width of 372, and 2 means shown, with 1092.
 */
#include "editor/PluginEditor.h"
#include "editor/EditorSizeModel.h"
#include "editor/looks/EmbeddedTypeface.h"
#include "engine/PluginProcessor.h"
#include "presets/MPresetManager.h"
#include "tests/unit/editor/EditorTestSupport.h"
#include "tests/unit/state/StateTestSupport.h"

#include <gtest/gtest.h>

using editortest::dispatchPendingMessages;

namespace
{
using R = juce::Rectangle<int>;

/** A processor on a fresh home, and a stand-in screen of the given user area. */
struct EditorFixture : public ::testing::Test
{
    // The lookup captures the fixture and reads the screen at each call, so a test can change the
    // rectangle between two opens and the next window sees the new one.
    EditorFixture() { EditorSizeModel::displayAreaSource = [this] { return screen; }; }
    // The hook is static and outlives the fixture, so it has to be cleared here, before the
    // rectangle it refers to is destroyed.
    ~EditorFixture() override { EditorSizeModel::displayAreaSource = nullptr; }

    // Takes the key first, whereas setExtraProperty takes the value first; mixing the two orders
    // would still compile for many argument types. Call it before open(), because the window reads
    // its stored size when it is constructed.
    void store (const juce::String& key, const juce::var& value)
    {
        processor.setExtraProperty (value, key, StateKeys::extraType);
    }

    // Returned as text, so a value stored as the number 1 and one stored as "1" compare the same.
    juce::String stored (const juce::String& key) const
    {
        return processor.getExtraProperty (key, StateKeys::extraType).toString();
    }

    // The caller owns the window. Held in a test's local variable it is destroyed before the
    // fixture's processor, which it refers to.
    std::unique_ptr<PluginEditor> open()
    {
        auto editor = std::make_unique<PluginEditor> (processor);
        // One tick by hand brings the window to the state it has after its first periodic update.
        // The bounds don't depend on it: tests that construct PluginEditor directly skip this tick
        // and still check the size.
        editor->timerCallback (PluginEditor::aboutTimer);
        return editor;
    }

    /** Runs a graph-button fade to its end, as its timers would. */
    static void runFade (PluginEditor& editor) { editortest::runFadeTicks (editor.transition, 100); }

    // Flips whatever state the button is in, so the first click after a default open hides the
    // graph. The synchronous notification makes the window react before this returns; the resize
    // itself still waits for the fade.
    static void clickGraphButton (PluginEditor& editor)
    {
        editor.graphButton.setToggleState (! editor.graphButton.getToggleState(), juce::sendNotificationSync);
    }

    static double aspectRatio (PluginEditor& editor) { return editor.getConstrainer()->getFixedAspectRatio(); }

    // Large enough that 1.5 times the design size, 1638 x 1034, opens without being reduced.
    juce::Rectangle<int> screen { 0, 0, 3840, 2160 };
    // Declared before the processor, so it is in place when the processor is constructed and is
    // removed after the processor is gone.
    statetest::ScopedHome home;
    PluginProcessor processor;
};
} // namespace

TEST_F (EditorFixture, LayoutAtEachDesignSize)
{
    struct Case
    {
        int graphEntry, width, height;
        R panel, graph, menu, hpfPos, graphButton, about;
    };

    // The second case is the first at 1.5 times: the panel goes from 372 to 558 and the graph from
    // 720 to 1080. Halves don't round alike for each child, which is why exact rectangles are
    // listed: 23 x 1.5 = 34.5 gives 34, but 395 x 1.5 = 592.5 gives 593. In the third case the
    // graph is hidden by lying at x = 372, just past the window's right edge, and the overlay
    // takes the full width instead of the middle half.
    for (const auto& c : { Case { 2, 1092, 689, { 0, 0, 372, 689 }, { 372, 0, 720, 689 }, { 342, 3, 23, 19 },
                                  { 84, 395, 28, 42 }, { 346, 303, 13, 41 }, { 273, 172, 546, 344 } },
                           Case { 2, 1638, 1034, { 0, 0, 558, 1034 }, { 558, 0, 1080, 1034 }, { 513, 5, 34, 28 },
                                  { 126, 593, 42, 63 }, { 519, 455, 19, 61 }, { 409, 258, 819, 517 } },
                           Case { 1, 372, 689, { 0, 0, 372, 689 }, { 372, 0, 720, 689 }, { 342, 3, 23, 19 },
                                  { 84, 395, 28, 42 }, { 346, 303, 13, 41 }, { 0, 172, 372, 344 } } })
    {
        store (ControlOnlyIds::plotter, c.graphEntry);
        store (StateKeys::windowWidth, c.width);
        store (StateKeys::windowHeight, c.height);
        auto editor = open();
        const auto what = juce::String (c.width) + " x " + juce::String (c.height);

        EXPECT_EQ (editor->getBounds(), R (0, 0, c.width, c.height)) << what;
        EXPECT_EQ (editor->controlPanel.getBounds(), c.panel) << what;
        EXPECT_EQ (editor->responseGraph.getBounds(), c.graph) << what;
        EXPECT_EQ (editor->menuButton.getBounds(), c.menu) << what;
        EXPECT_EQ (editor->hpfPosButton.getBounds(), c.hpfPos) << what;
        EXPECT_EQ (editor->graphButton.getBounds(), c.graphButton) << what;
        EXPECT_EQ (editor->aboutOverlay.getBounds(), c.about) << what;
    }
}

TEST_F (EditorFixture, ChildrenStackInTheirOrderAndAreNamedWithTheirIds)
{
    auto editor = open();
    juce::Array<juce::Component*> expected { &editor->controlPanel, &editor->graphButton, &editor->responseGraph,
                                             &editor->menuButton, &editor->hpfPosButton, &editor->aboutOverlay };
    juce::Array<juce::Component*> ours;

    // The child list runs from back to front. Children outside the expected set are skipped, so
    // the comparison fixes the relative order of these six and allows others in between.
    for (auto* child : editor->getChildren())
        if (expected.contains (child))
            ours.add (child);

    EXPECT_EQ (ours, expected);
    EXPECT_FALSE (editor->aboutOverlay.isVisible());
    // Names matter beyond display: the host's parameter lookup goes by component name.
    EXPECT_EQ (editor->hpfPosButton.getName(), "zk_r958_hpfpos_btn");
    EXPECT_EQ (editor->graphButton.getName(), "zk_r612_plotter_btn");
    EXPECT_EQ (stored (StateKeys::version), "2.0.0");
    EXPECT_TRUE (editor->isTimerRunning (PluginEditor::aboutTimer));
    EXPECT_EQ (editor->getTimerInterval (PluginEditor::sampleRateTimer), 30);
}

TEST_F (EditorFixture, FirstOpenShowsTheGraphAtTheDesignSize)
{
    auto editor = open();

    EXPECT_TRUE (editor->graphButton.getToggleState());
    EXPECT_TRUE (processor.graphVisible);
    // The base width is the unscaled design width for the current graph state, 372 + 720 = 1092
    // with the graph shown.
    EXPECT_EQ (processor.editorBaseWidth, 1092.0f);
    EXPECT_EQ (editor->getBounds(), R (0, 0, 1092, 689));
    EXPECT_DOUBLE_EQ (aspectRatio (*editor), 1092.0 / 689.0);
    EXPECT_EQ (editor->getConstrainer()->getMinimumWidth(), 1092);
    EXPECT_EQ (editor->getConstrainer()->getMinimumHeight(), 689);
    EXPECT_TRUE (editor->isResizable());
}

TEST_F (EditorFixture, NarrowStoredSizeThenGraphClickKeepsTheScale)
{
    // A window with the graph hidden at 1.5 times its design: 372 x 1.5 = 558 wide and 1034 high.
    store (ControlOnlyIds::plotter, 1);
    store (StateKeys::windowWidth, 558);
    store (StateKeys::windowHeight, 1034);
    auto editor = open();

    ASSERT_EQ (editor->getBounds(), R (0, 0, 558, 1034));
    EXPECT_DOUBLE_EQ (aspectRatio (*editor), 372.0 / 689.0);
    EXPECT_FALSE (editor->graphButton.getToggleState());

    clickGraphButton (*editor);
    // The graph state is saved at the click, in the live state and in the "Default" preset, while
    // the size follows later in the fade.
    EXPECT_EQ (stored (ControlOnlyIds::plotter), "2");
    EXPECT_EQ (processor.getGlobalPreference (ControlOnlyIds::plotter, StateKeys::extraType).toString(), "2");
    EXPECT_EQ (editor->getWidth(), 558) << "the size changes at full black only";

    runFade (*editor);

    // The height stays and the width takes the same scale: 558 / 372 = 1.5, and 1.5 x 1092 = 1638.
    // The width is compared as a number, because its stored text may carry a decimal part.
    EXPECT_EQ (stored (StateKeys::windowWidth).getDoubleValue(), 1638.0);
    EXPECT_EQ (stored (StateKeys::windowHeight), "1034");
    EXPECT_EQ (processor.getGlobalPreference (StateKeys::windowWidth, StateKeys::extraType).toString().getDoubleValue(), 1638.0);
    EXPECT_EQ (processor.getGlobalPreference (StateKeys::windowHeight, StateKeys::extraType).toString(), "1034");
    EXPECT_EQ (editor->getBounds(), R (0, 0, 1638, 1034));
    EXPECT_DOUBLE_EQ (aspectRatio (*editor), 1092.0 / 689.0);
    EXPECT_EQ (editor->getConstrainer()->getMinimumWidth(), 1092);
    EXPECT_EQ (editor->transition.level, 0.0f);
    // The fade's action also restarts the series of repaints, whose first interval is 100 ms.
    EXPECT_EQ (editor->getTimerInterval (PluginEditor::repaintTimer), 100);
}

TEST_F (EditorFixture, UnusableStoredSizesOpenAtTheDesignSize)
{
    struct Case { int graph; juce::var width, height; R bounds; };

    // A zero, missing, negative or NaN side makes the pair unusable, and the design size for the
    // graph state is taken instead. Huge sizes are reduced, not rejected: 90 % of 2160 is 1944
    // high, and 1944 x 1092 / 689 gives 3081 wide, which is below 90 % of 3840 = 3456, so the
    // height decides.
    for (const auto& c : { Case { 2, 0, 689, { 0, 0, 1092, 689 } },
                           Case { 1, 1638, juce::var(), { 0, 0, 372, 689 } },
                           Case { 2, -40, -20, { 0, 0, 1092, 689 } },
                           Case { 2, std::numeric_limits<double>::quiet_NaN(), 900, { 0, 0, 1092, 689 } },
                           Case { 2, 1e12, 1e12, { 0, 0, 3081, 1944 } } })   // fits 90 % of the screen
    {
        // Each case gets its own processor, so nothing a previous window stored can stand in for
        // the value under test. The fixture's store() writes to the other processor and can't be
        // used here.
        PluginProcessor fresh;
        fresh.setExtraProperty (c.graph, ControlOnlyIds::plotter, StateKeys::extraType);
        fresh.setExtraProperty (c.width, StateKeys::windowWidth, StateKeys::extraType);

        if (! c.height.isVoid())
            fresh.setExtraProperty (c.height, StateKeys::windowHeight, StateKeys::extraType);
        else
            for (auto child : fresh.parameters.state)   // the Default preset brings one
                if (child.getProperty ("id").toString() == StateKeys::windowHeight)
                    fresh.parameters.state.removeChild (child, nullptr);

        PluginEditor editor (fresh);
        EXPECT_EQ (editor.getBounds(), c.bounds) << c.width.toString() << " x " << c.height.toString();
    }
}

TEST_F (EditorFixture, LimitsFollowTheDisplaysAndNeverFallBelowTheDesign)
{
    struct Case { R area; int maxWidth, maxHeight; };

    // The limits are 90 % of the area per side: 1920 gives 1728 and 1040 gives 936. For 800 x 600
    // that would be 720 x 540, less than the design, so the design size becomes the maximum too.
    // An empty area, as with no display found, ends the same way.
    for (const auto& c : { Case { { 0, 0, 1920, 1040 }, 1728, 936 }, Case { { 0, 0, 800, 600 }, 1092, 689 }, Case { {}, 1092, 689 } })
    {
        screen = c.area;
        auto editor = open();
        EXPECT_EQ (editor->getConstrainer()->getMaximumWidth(), c.maxWidth) << c.area.toString();
        EXPECT_EQ (editor->getConstrainer()->getMaximumHeight(), c.maxHeight) << c.area.toString();
        EXPECT_EQ (editor->getBounds(), R (0, 0, 1092, 689));
    }
}

TEST_F (EditorFixture, ReopenKeepsGraphStateAndSize)
{
    {
        auto editor = open();
        clickGraphButton (*editor);   // hide the graph
        runFade (*editor);
        ASSERT_EQ (editor->getBounds(), R (0, 0, 372, 689));
        // Both sides are about 4/3 of the hidden-graph design: 372 x 4/3 = 496 and 689 x 4/3 =
        // 918.7. The pair therefore fits the proportions closely enough to be kept unchanged on
        // reopening.
        editor->setSize (496, 918);
    }

    // Read after the block has closed the window, so these are the values a later window would
    // find.
    EXPECT_EQ (stored (StateKeys::windowWidth), "496");
    EXPECT_EQ (stored (StateKeys::windowHeight), "918");
    EXPECT_EQ (stored (ControlOnlyIds::plotter), "1");

    auto reopened = open();
    EXPECT_EQ (reopened->getBounds(), R (0, 0, 496, 918));
    EXPECT_FALSE (reopened->graphButton.getToggleState());
}

TEST_F (EditorFixture, OpeningAndClosingLeavesTheGraphStateAlone)
{
    // Starts from the hidden state, which differs from what a first open shows. If setting the
    // button up while opening counted as a click, the stored 1 would turn into 2.
    store (ControlOnlyIds::plotter, 1);
    { auto editor = open(); }
    EXPECT_EQ (stored (ControlOnlyIds::plotter), "1");
    { auto editor = open(); }
    EXPECT_EQ (stored (ControlOnlyIds::plotter), "1");
}

TEST_F (EditorFixture, RepaintTimerTicksTwentySevenTimesThenStops)
{
    auto editor = open();
    editor->startTimer (PluginEditor::repaintTimer, 100);
    int ticks = 0;

    // The bound of 100 ends the loop if the timer never stops; the count check below then fails
    // instead of the test hanging.
    while (editor->isTimerRunning (PluginEditor::repaintTimer) && ticks < 100)
    {
        // The interval grows by 1 ms per tick. It reads 100 before the first tick and 126 before
        // the 27th, which stops the timer, so the whole series lasts about 3 seconds.
        EXPECT_EQ (editor->getTimerInterval (PluginEditor::repaintTimer), 100 + ticks);
        editor->timerCallback (PluginEditor::repaintTimer);
        ++ticks;
    }

    EXPECT_EQ (ticks, 27);
}

TEST_F (EditorFixture, FadeCoversTheWindowInItsOwnCoordinates)
{
    juce::Component host;
    host.setBounds (0, 0, 1400, 900);
    auto editor = open();
    host.addAndMakeVisible (*editor);
    // With the window at 50, 40 in its parent, a cover placed by the window's position in the
    // parent would start at 50, 40 instead of 0, 0.
    editor->setTopLeftPosition (50, 40);

    clickGraphButton (*editor);

    EXPECT_EQ (editor->transition.getParentComponent(), editor.get());
    // Four window widths leave room for the window to grow under the cover: starting from the
    // hidden-graph width, 4 x 372 = 1488 still exceeds 1092.
    EXPECT_EQ (editor->transition.getBounds(), R (0, 0, 4 * 1092, 689));
    EXPECT_GT (editor->getIndexOfChildComponent (&editor->transition), editor->getIndexOfChildComponent (&editor->aboutOverlay))
        << "on top of all others";
    EXPECT_TRUE (editor->transition.isTimerRunning (TransitionComponent::fadeInTimer));
}

TEST_F (EditorFixture, ClosingMidFadeRunsNothingAfterwards)
{
    auto editor = open();
    clickGraphButton (*editor);
    // One tick leaves the fade far from black, with the resize still pending when the window is
    // destroyed.
    editor->transition.timerCallback (TransitionComponent::fadeInTimer);
    editor.reset();

    dispatchPendingMessages();
    // Had the action run, the base width would be 372. The graph state below is already 1 because
    // the click itself stores it.
    EXPECT_EQ (processor.editorBaseWidth, 1092.0f) << "the action never ran";
    EXPECT_EQ (stored (ControlOnlyIds::plotter), "1");
}

TEST_F (EditorFixture, AboutOverlayFollowsItsRequestAndClosesOnAPressOutsideTheLink)
{
    auto editor = open();
    ASSERT_FALSE (editor->aboutOverlay.isVisible());
    ASSERT_TRUE (editor->controlPanel.isVisible());

    // Showing the overlay takes two steps: a request flag is set, and the next tick of this timer
    // turns it into visibility. While the overlay is up, the five other children are hidden.
    editor->aboutOverlay.aboutRequested = 1;
    editor->timerCallback (PluginEditor::aboutTimer);
    EXPECT_TRUE (editor->aboutOverlay.isVisible());
    // The casts give the list a single element type; without them the compiler could not deduce
    // one from five different classes.
    for (auto* c : { static_cast<juce::Component*> (&editor->menuButton), static_cast<juce::Component*> (&editor->controlPanel),
                     static_cast<juce::Component*> (&editor->responseGraph), static_cast<juce::Component*> (&editor->graphButton), static_cast<juce::Component*> (&editor->hpfPosButton) })
        EXPECT_FALSE (c->isVisible());

    // The press arrives with the panel as its component. It clears just the request, and the
    // overlay goes away at the following tick.
    editor->mouseDown (editortest::mouseEventOn (editor->controlPanel, { 10.0f, 10.0f }));
    EXPECT_EQ (editor->aboutOverlay.aboutRequested, 0);
    editor->timerCallback (PluginEditor::aboutTimer);
    EXPECT_FALSE (editor->aboutOverlay.isVisible());
    EXPECT_TRUE (editor->controlPanel.isVisible());
}

TEST_F (EditorFixture, PressRemembersTheNameOfTheComponentPressed)
{
    auto editor = open();
    auto& knob = editor->controlPanel.mixKnob;
    // The event names the knob as the component it happened on, and the window records that
    // component's name rather than its own.
    editor->mouseDown (editortest::mouseEventOn (knob, { 5.0f, 5.0f }));
    EXPECT_EQ (editor->lastPressedName, "zk_r958_mix_sldr");
}

TEST_F (EditorFixture, HpfPositionSwitchShowsWhetherHammerIsOn)
{
    auto editor = open();
    auto* hammer = processor.parameters.getParameter (ParameterIds::hammerOn);

    // Off, on, off covers a change in both directions, so a look that is set once and never reset
    // would fail.
    for (bool on : { false, true, false })
    {
        hammer->setValueNotifyingHost (on ? 1.0f : 0.0f);
        // The switch is brought up to date by this tick, not by the parameter change, so it has to
        // run before the look is read.
        editor->timerCallback (PluginEditor::aboutTimer);
        EXPECT_EQ (editor->hpfPosButtonLAF.hasDisabledLook(), ! on);
        EXPECT_EQ (editor->lastHammerState, on ? 1 : 0);
    }
}

TEST_F (EditorFixture, HostLooksUpParametersByComponentName)
{
    auto editor = open();
    // This component is not part of the window, which proves that the name alone decides the
    // match.
    juce::Component named ("zk_r958_bypass_btn");
    const auto bypassIndex = processor.parameters.getParameter (ParameterIds::bypass)->getParameterIndex();

    EXPECT_EQ (editor->getControlParameterIndex (named), bypassIndex);
    // Components whose names match no parameter give -1, which tells the host there is nothing to
    // automate.
    EXPECT_EQ (editor->getControlParameterIndex (editor->menuButton), -1);
    EXPECT_EQ (editor->getControlParameterIndex (editor->controlPanel.bands[0]->steppedKnob), -1);
    EXPECT_EQ (editor->getControlParameterIndex (editor->hpfPosButton),
               processor.parameters.getParameter (ParameterIds::highPassPosition)->getParameterIndex());
}

TEST_F (EditorFixture, HpfPositionSwitchDrivesItsParameter)
{
    auto editor = open();
    auto* position = processor.parameters.getRawParameterValue (ParameterIds::highPassPosition);
    const auto before = position->load();

    // The new state is the opposite of the current value. Setting a button to the state it already
    // has sends no notification, and the parameter would not move.
    editor->hpfPosButton.setToggleState (before < 0.5f, juce::sendNotificationSync);
    EXPECT_NE (position->load(), before);
}

TEST_F (EditorFixture, EmbeddedFaceIsTheDefaultSansSerifFace)
{
    auto editor = open();
    auto& laf = juce::LookAndFeel::getDefaultLookAndFeel();
    // A font created from just a height asks for the default sans-serif face, the case in which
    // the look and feel hands out its own default typeface.
    const auto face = laf.getTypefaceForFont (juce::FontOptions (14.0f));
    ASSERT_NE (face, nullptr);
    EXPECT_EQ (face->getName(), getEmbeddedTypeface()->getName());
}

TEST_F (EditorFixture, AaxOpenLoadsTheDefaultPresetFirst)
{
    const auto defaultPreset = home.presetsRoot().getChildFile ("Default.R958Preset");
    // Graph hidden at 1.5 times the design, so the result can't be confused with the 1092 x 689 of
    // a first open.
    statetest::writeStateFile (defaultPreset, R"(<R958><EXTRA id="zk_r612_plotter_btn" value="1"/>)"
                                              R"(<EXTRA id="zk_r958_wwidth" value="558"/><EXTRA id="zk_r958_wheight" value="1034"/></R958>)");

    // Must be in force before the processor below is constructed, because a JUCE processor takes
    // its wrapper type at construction. The fixture's own processor already exists and would not
    // do.
    statetest::ScopedWrapperType aax (juce::AudioProcessor::wrapperType_AAX);
    PluginProcessor aaxProcessor;
    // Shows that the state holds no entries yet, so the size checked below has to come from the
    // preset file, loaded before the window sizes itself.
    ASSERT_FALSE (aaxProcessor.stateHasExtraChild());

    PluginEditor editor (aaxProcessor);
    EXPECT_EQ (editor.getBounds(), R (0, 0, 558, 1034));
    EXPECT_FALSE (editor.graphButton.getToggleState());
}

TEST_F (EditorFixture, CreateEditorGivesThePluginWindow)
{
    // Unlike a direct construction, this call also registers the window as the processor's active
    // editor, and the last check shows that the registration ends with the window.
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
    EXPECT_NE (dynamic_cast<PluginEditor*> (editor.get()), nullptr);
    EXPECT_TRUE (processor.hasEditor());
    editor.reset();
    EXPECT_EQ (processor.getActiveEditor(), nullptr);
}

TEST_F (EditorFixture, HidingTheGraphAndClosingBeforeBlackStoresASizeOfTheHiddenGraph)
{
    store (ControlOnlyIds::plotter, 2);
    store (StateKeys::windowWidth, 1638);
    store (StateKeys::windowHeight, 1034);
    {
        auto editor = open();
        ASSERT_EQ (editor->getBounds(), R (0, 0, 1638, 1034));
        clickGraphButton (*editor);   // hide
        // A single tick, then the block closes the window: the graph state is already stored as
        // hidden, but the resize at black has not happened.
        editor->transition.timerCallback (TransitionComponent::fadeInTimer);
    }

    // The live state and the "Default" preset each hold a pair that belongs together.
    EXPECT_EQ (stored (ControlOnlyIds::plotter), "1");
    // Keeping 1638 here would pair a wide window with a hidden graph. The matching width is 1034 x
    // 372 / 689 = 558.3, compared as a whole number.
    EXPECT_EQ (stored (StateKeys::windowWidth).getIntValue(), 558);
    EXPECT_EQ (stored (StateKeys::windowHeight), "1034");
    EXPECT_EQ (processor.getGlobalPreference (ControlOnlyIds::plotter, StateKeys::extraType).toString(), "1");
    EXPECT_EQ (processor.getGlobalPreference (StateKeys::windowWidth, StateKeys::extraType).toString().getIntValue(), 558);
    EXPECT_EQ (processor.getGlobalPreference (StateKeys::windowHeight, StateKeys::extraType).toString(), "1034");

    auto reopened = open();
    EXPECT_EQ (reopened->getBounds(), R (0, 0, 558, 1034));
    EXPECT_FALSE (reopened->graphButton.getToggleState());

    PluginProcessor newInstance;   // starts on the "Default" preset
    PluginEditor fresh (newInstance);
    EXPECT_EQ (fresh.getBounds(), R (0, 0, 558, 1034));
}

TEST_F (EditorFixture, AStoredSizeOfTheOtherGraphStateKeepsItsHeightAndTakesTheProportions)
{
    struct Case { int graph; int width, height; R bounds; };

    // The height is kept and the width recomputed when it belongs to the other graph state: 1034 x
    // 1092 / 689 = 1638.8 becomes 1638, and 1034 x 372 / 689 = 558.3 becomes 558. A width that
    // differs from this by rounding, such as 1639 or 559, stays as stored, so a window does not
    // shrink a little at each reopening.
    for (const auto& c : { Case { 1, 1638, 1034, { 0, 0, 558, 1034 } },
                           Case { 2, 558, 1034, { 0, 0, 1638, 1034 } },
                           Case { 1, 1092, 689, { 0, 0, 372, 689 } },
                           Case { 2, 1639, 1034, { 0, 0, 1639, 1034 } },     // within rounding: kept
                           Case { 1, 559, 1034, { 0, 0, 559, 1034 } } })
    {
        store (ControlOnlyIds::plotter, c.graph);
        store (StateKeys::windowWidth, c.width);
        store (StateKeys::windowHeight, c.height);
        auto editor = open();
        EXPECT_EQ (editor->getBounds(), c.bounds) << c.graph << ": " << c.width << " x " << c.height;
    }
}

TEST_F (EditorFixture, AHostRestoreWhileOpenIsFollowedWithinOneTick)
{
    const auto other = home.presetsRoot().getChildFile ("Mine/Other.R958Preset");
    ASSERT_TRUE (other.getParentDirectory().createDirectory());
    // The file holds just the letter x, so the settings checked later must come from the host's
    // block and not from this preset.
    ASSERT_TRUE (other.replaceWithText ("x"));

    // The state the host will restore: another preset, RMS meters, a 12 dB range, LB stepped at 95 Hz.
    auto setParameter = [this] (const juce::String& id, float v)
    {
        // Takes the value in the parameter's own units, such as Hz, and converts it to the 0 to 1
        // range that hosts use.
        auto* p = processor.parameters.getParameter (id);
        p->setValueNotifyingHost (p->convertTo0to1 (v));
    };
    setParameter (ParameterIds::bandStepped[0], 1.0f);
    setParameter (ParameterIds::bandFrequency[0], 95.0f);
    store (StateKeys::presetName, "Mine\\Other");
    store (ControlOnlyIds::ioMeterMode, 1);
    store (StateKeys::responseRange, 12.0);
    store (StateKeys::windowWidth, 1638);
    store (StateKeys::windowHeight, 1034);
    juce::MemoryBlock restored;
    // Captured while the first set of values is live. The lines after it overwrite them, so each
    // check after the restore sees a real change.
    processor.getStateInformation (restored);

    setParameter (ParameterIds::bandFrequency[0], 1000.0f);
    store (StateKeys::presetName, "Default");
    store (ControlOnlyIds::ioMeterMode, 2);
    store (StateKeys::responseRange, 26.0);
    store (StateKeys::windowWidth, 1092);
    store (StateKeys::windowHeight, 689);

    auto editor = open();
    // Delivers the messages posted while opening, so that none of them arrives after the restore
    // and blurs its effect.
    dispatchPendingMessages();
    auto& panel = editor->controlPanel;
    auto& lb = *panel.bands[0];
    ASSERT_TRUE (panel.meterModeIn.getToggleState());
    ASSERT_EQ (panel.presetBrowser->nameButton.getButtonText(), "Default");

    processor.setStateInformation (restored.getData(), (int) restored.getSize());
    editor->timerCallback (PluginEditor::aboutTimer);

    EXPECT_EQ (panel.presetBrowser->nameButton.getButtonText(), "Other");
    // 95 Hz ends on the same knob step as 100 Hz, so the expected value is asked for with 100.
    EXPECT_FLOAT_EQ ((float) lb.steppedKnob.getValue(), panel.nearestStepForBand (0, 100));
    EXPECT_FALSE (panel.meterModeIn.getToggleState());
    EXPECT_FALSE (panel.meterModeOut.getToggleState());
    EXPECT_EQ (panel.levelReadout.displayMode, 1);
    EXPECT_FLOAT_EQ (editor->responseGraph.getRangeTop(), 12.0f);
    EXPECT_FLOAT_EQ (editor->responseGraph.getRangeBottom(), -12.0f);

    // The window keeps its size and the state describes it again.
    EXPECT_EQ (editor->getBounds(), R (0, 0, 1092, 689));
    EXPECT_EQ (stored (StateKeys::windowWidth), "1092");
    EXPECT_EQ (stored (StateKeys::windowHeight), "689");
    EXPECT_EQ (stored (ControlOnlyIds::plotter), "2");
}

