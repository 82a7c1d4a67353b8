/*
 * Opens real editors on a processor whose files live in a scoped home folder and feeds them the
 * item numbers a settings menu would answer. The effects are then read back from the preset files,
 * the processor's live extra state, the strings handed to the opener, and the editor's own windows
 * and pixels. Timer ticks and pending messages are run by hand, so a test decides when deferred
 * work happens. The display area, the opener and the hint flag are shared by the whole process, so
 * the tests replace them and put them back.
 */
#include "editor/PluginEditor.h"
#include "editor/EditorSizeModel.h"
#include "editor/hints/HintPreference.h"
#include "editor/menu/ExternalOpener.h"
#include "editor/menu/GlobalSwitchPreference.h"
#include "editor/menu/MenuAddresses.h"
#include "editor/menu/SettingsMenu.h"
#include "engine/PluginProcessor.h"
#include "tests/unit/editor/EditorTestSupport.h"
#include "tests/unit/editor/menu/QuietXErrors.h"
#include "tests/unit/state/StateTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

using editortest::dispatchPendingMessages;
using editortest::findWarningWindow;
using editortest::keepSnapshot;
using namespace statetest;

// The editor's settings menu, guides, About overlay and hint line, driven through the editor's
// own operations with a recorder in place of the desktop's opener.
namespace
{
struct MenuFixture : public ::testing::Test
{
    MenuFixture()
    {
        // With this area the 90 percent limit is 3456 x 1944, so both window sizes used below fit,
        // whatever screen the machine has.
        EditorSizeModel::displayAreaSource = [] { return juce::Rectangle<int> (0, 0, 3840, 2160); };
        menutest::quietXErrors();
    }

    ~MenuFixture() override
    {
        // A test may end, or fail an ASSERT, with a warning still open. Deleting the window takes
        // it out of the search, which is what ends the loop.
        while (auto* w = findWarningWindow())
            delete w;

        // The source is static and would otherwise carry over into whichever test runs next.
        EditorSizeModel::displayAreaSource = nullptr;
    }

    // Returns an owning pointer so that a test can close the editor in mid-test with reset(). The
    // tick at the end puts the editor past its first aboutTimer callback before the test looks at
    // it.
    std::unique_ptr<PluginEditor> open (int width = 1092, int height = 689)
    {
        auto editor = std::make_unique<PluginEditor> (processor);
        editor->setSize (width, height);
        editor->timerCallback (PluginEditor::aboutTimer);
        return editor;
    }

    juce::File defaultPreset() const { return home.presetsRoot().getChildFile ("Default.R958Preset"); }

    // Parses the file again on each call, so it sees what is on disk and not what the processor
    // remembers. The "<no file>" text keeps a missing preset apart from an entry that is empty.
    juce::String storedInDefault (const juce::String& key) const
    {
        const auto xml = readStateFile (defaultPreset());
        return xml == nullptr ? juce::String ("<no file>") : entryValue (*xml, "EXTRA", key);
    }

    // The in-memory counterpart of storedInDefault: same key and section, but taken from the
    // processor.
    juce::String live (const juce::String& key) const { return processor.getExtraProperty (key, "EXTRA").toString(); }

    /** The text of item 11 and 12 as the editor builds them. */
    std::pair<juce::String, juce::String> switchTexts() const
    {
        // A non-zero reading means ON. The stored form differs: "1" is off and "2" is on, as
        // SwitchTextsFollowTheStoredValues shows.
        return { SettingsMenu::labelsItemText (GlobalSwitchPreference::read (processor, StateKeys::labels) != 0),
                 SettingsMenu::tooltipItemText (GlobalSwitchPreference::read (processor, ControlOnlyIds::tooltip) != 0) };
    }


    // Declaration order matters from here on: the home must exist before the processor is
    // constructed and outlive it, and members are destroyed in reverse order.
    ScopedHome home;
    PluginProcessor processor;
    juce::StringArray opened;
    // Takes the place of the desktop's opener while the fixture lives. It writes to opened, so it
    // has to stay below that member; returning true reports the opening as successful.
    ExternalOpener::ScopedReplacement recorder { [this] (const juce::String& s) { opened.add (s); return true; } };
};
} // namespace

// Tries each guide item twice, first with no file and then with one in place, so the same item
// shows both the warning and the opening.
TEST_F (MenuFixture, GuideItemsOpenTheirFilesOrWarnWhenMissing)
{
    auto editor = open();
    const auto folder = home.documents().getChildFile ("Kestrine Tavrel/R958 Zerafine/User Guides");
    // Pins entry 0 to the scoped documents folder before the loop writes files at these paths.
    ASSERT_EQ (juce::String (editor->guidePaths[0]), folder.getChildFile ("R958 Zerafine User Guide-EN_D.pdf").getFullPathName());

    // Items 3 to 8 open entries 3, 4, 5, 0, 1, 2.
    const std::pair<int, int> items[] { { 3, 3 }, { 4, 4 }, { 5, 5 }, { 6, 0 }, { 7, 1 }, { 8, 2 } };

    for (const auto& [item, entry] : items)
    {
        SCOPED_TRACE (item);
        const juce::File guide (editor->guidePaths[(size_t) entry]);

        // The recorder keeps adding to the list, so the path from the previous pass has to go
        // before the isEmpty check.
        opened.clear();
        editor->menuResult (item);
        EXPECT_TRUE (opened.isEmpty());
        ASSERT_NE (findWarningWindow(), nullptr);
        // Removed here so that the null check after the second call proves that call raised no
        // warning of its own.
        delete findWarningWindow();

        guide.getParentDirectory().createDirectory();
        guide.replaceWithText ("%PDF-1.4");
        editor->menuResult (item);
        EXPECT_EQ (opened, juce::StringArray (guide.getFullPathName()));
        EXPECT_EQ (findWarningWindow(), nullptr);
    }
}

// The path exists but is a directory, so a plain existence test would not be enough to pass. Empty
// and relative paths must open nothing either.
TEST_F (MenuFixture, AFolderInPlaceOfAGuideCountsAsMissing)
{
    auto editor = open();
    juce::File (editor->guidePaths[3]).createDirectory();

    editor->openGuide (editor->guidePaths[3]);
    EXPECT_TRUE (opened.isEmpty());
    EXPECT_NE (findWarningWindow(), nullptr);

    // Any warning raised by the two calls below is left to the fixture's destructor.
    delete findWarningWindow();
    editor->openGuide ("");
    editor->openGuide ("relative/guide.pdf");
    EXPECT_TRUE (opened.isEmpty());
}

// Item 6 stands for entry 0, which has no file here, so it raises the warning. The window must not
// outlive the editor that raised it.
TEST_F (MenuFixture, WarningClosesWithTheEditor)
{
    auto editor = open();
    editor->menuResult (6);
    ASSERT_NE (findWarningWindow(), nullptr);

    editor.reset();
    EXPECT_EQ (findWarningWindow(), nullptr);
}

TEST_F (MenuFixture, QuickGuideOpensItsAddressOrTheInstalledEnglishGuide)
{
    auto editor = open();
    const juce::File english (editor->guidePaths[0]);
    english.getParentDirectory().createDirectory();
    // The local guide has to exist, since it is what gets opened when no address is set. The
    // expected string follows the same constant, so the test holds in either configuration.
    english.replaceWithText ("%PDF-1.4");

    editor->menuResult (9);
    EXPECT_EQ (opened, juce::StringArray (MenuAddresses::quickGuideAddress.isEmpty() ? english.getFullPathName()
                                                                                    : MenuAddresses::quickGuideAddress));
}

// A second Default preset in a subfolder acts as a decoy: only the one in the root may receive the
// size, and the decoy must stay the same byte for byte.
TEST_F (MenuFixture, SetDefaultSizeWritesTheRootDefaultAndTheLiveStateAndTellsTheHost)
{
    const auto userDefault = home.presetsRoot().getChildFile ("Mine/Default.R958Preset");
    writeStateFile (userDefault, "<R958><EXTRA id=\"zk_r958_wwidth\" value=\"500\"/></R958>");
    auto editor = open (1638, 1034);
    // Bytes are taken and the flag is cleared after the editor has opened, so anything opening
    // does is not mistaken for the work of item 10.
    const auto userBytes = fileBytes (userDefault);
    processor.extraStateChangedFlag = false;
    editor->menuResult (10);

    EXPECT_EQ (storedInDefault ("zk_r958_wwidth"), "1638");
    EXPECT_EQ (storedInDefault ("zk_r958_wheight"), "1034");
    EXPECT_EQ (live ("zk_r958_wwidth"), "1638");
    EXPECT_EQ (live ("zk_r958_wheight"), "1034");
    EXPECT_TRUE (processor.extraStateChangedFlag.load());
    EXPECT_EQ (fileBytes (userDefault), userBytes);
}

// The graph entry and the size are one setting: 1638 x 1034 belongs to a window with the graph
// shown. If "1" stayed in the file beside it, the next window would pair a hidden graph with a
// wide size.
TEST_F (MenuFixture, SetDefaultSizeWhileAnotherInstanceHidesItsGraphKeepsNewWindowsInProportion)
{
    auto editor = open (1638, 1034);
    ASSERT_TRUE (editor->graphButton.getToggleState());

    {
        // The inner scope closes the second instance before item 10 is used. Hiding its graph
        // leaves "1" in the shared default preset, although the first editor still shows its own.
        PluginProcessor second;
        PluginEditor narrow (second);
        narrow.graphButton.setToggleState (false, juce::sendNotificationSync);
        editortest::runFadeTicks (narrow.transition, 100);
        ASSERT_EQ (storedInDefault ("zk_r612_plotter_btn"), "1");
    }

    editor->menuResult (10);
    EXPECT_EQ (storedInDefault ("zk_r958_wwidth"), "1638");
    EXPECT_EQ (storedInDefault ("zk_r958_wheight"), "1034");
    EXPECT_EQ (storedInDefault ("zk_r612_plotter_btn"), "2") << "the size is stored with the graph state it belongs to";

    // A new processor has no live state from the first one, so size and graph state must come from
    // the file.
    PluginProcessor newInstance;
    PluginEditor fresh (newInstance);
    EXPECT_EQ (fresh.getWidth(), 1638);
    EXPECT_EQ (fresh.getHeight(), 1034);
    EXPECT_TRUE (fresh.graphButton.getToggleState());
}

TEST_F (MenuFixture, ClosingTheEditorDismissesItsMenu)
{
    // Counts visible desktop components that are not TopLevelWindows, which leaves out warning
    // windows and picks up popup menus. Only the difference from the count taken before the menu
    // matters.
    auto countMenuWindows = []
    {
        int n = 0;
        auto& desktop = juce::Desktop::getInstance();

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* c = desktop.getComponent (i); c != nullptr && c->isVisible() && dynamic_cast<juce::TopLevelWindow*> (c) == nullptr)
                ++n;

        return n;
    };

    auto editor = open (1092, 689);
    dispatchPendingMessages();
    const auto before = countMenuWindows();
    editor->showSettingsMenu();
    ASSERT_GT (countMenuWindows(), before);

    editor.reset();
    EXPECT_EQ (countMenuWindows(), before) << "nothing of the closed window stays on screen";
    dispatchPendingMessages();
    // False means no menu was still active. Messages are dispatched on both sides of it so that a
    // late menu callback would run now, with the editor already gone.
    EXPECT_FALSE (juce::PopupMenu::dismissAllActiveMenus());
    dispatchPendingMessages();
}

// Without the file the size still goes to the live state and the flag is still raised, but the
// preset must not be created again.
TEST_F (MenuFixture, SetDefaultSizeWithoutADefaultPresetStillWritesTheLiveState)
{
    auto editor = open (1092, 689);
    ASSERT_TRUE (defaultPreset().deleteFile());
    processor.extraStateChangedFlag = false;

    editor->menuResult (10);
    EXPECT_FALSE (defaultPreset().exists());
    EXPECT_EQ (live ("zk_r958_wwidth"), "1092");
    EXPECT_TRUE (processor.extraStateChangedFlag.load());
}

TEST_F (MenuFixture, SwitchTextsFollowTheStoredValues)
{
    struct Case
    {
        const char* stored; // null: no entry
        const char* labels;
        const char* tooltip;
    };

    // Of these values only "1" reads as off. A missing entry and the odd value "5" both count as
    // on.
    for (const auto& c : { Case { nullptr, "Labels are ON", "Tooltip is ON" }, Case { "1", "Labels are OFF", "Tooltip is OFF" },
                           Case { "2", "Labels are ON", "Tooltip is ON" }, Case { "5", "Labels are ON", "Tooltip is ON" } })
    {
        SCOPED_TRACE (c.stored == nullptr ? "missing" : c.stored);
        // A new home for each case keeps a preference stored by one case out of the next, which
        // the missing-entry case depends on.
        ScopedHome fresh;
        PluginProcessor p;

        if (c.stored != nullptr)
        {
            p.setGlobalPreference (c.stored, StateKeys::labels, "EXTRA");
            p.setGlobalPreference (c.stored, ControlOnlyIds::tooltip, "EXTRA");
        }

        EXPECT_EQ (SettingsMenu::labelsItemText (GlobalSwitchPreference::read (p, StateKeys::labels) != 0), c.labels);
        EXPECT_EQ (SettingsMenu::tooltipItemText (GlobalSwitchPreference::read (p, ControlOnlyIds::tooltip) != 0), c.tooltip);
    }
}

// The other preset starts without a labels entry, so finding "1" there shows that the toggle adds
// the entry as well as changing it.
TEST_F (MenuFixture, LabelsItemTogglesEveryPresetAndTheLiveStateAndHidesTheValueBoxes)
{
    const auto other = home.presetsRoot().getChildFile ("Mine/Other.R958Preset");
    writeStateFile (other, "<R958><EXTRA id=\"zk_r958_presetname\" value=\"Other\"/></R958>");
    auto editor = open();
    // The cast is to a reference, so a look-and-feel of another class throws and fails the test
    // instead of giving a null pointer.
    auto& mixLook = dynamic_cast<LAFs::SliderLAF&> (editor->controlPanel.mixKnob.getLookAndFeel());
    ASSERT_TRUE (mixLook.isValueBoxVisible());

    EXPECT_EQ (switchTexts().first, "Labels are ON");
    processor.extraStateChangedFlag = false;
    editor->menuResult (11);

    EXPECT_EQ (storedInDefault ("zk_r958_glbl_btn"), "1");
    EXPECT_EQ (entryValue (*readStateFile (other), "EXTRA", "zk_r958_glbl_btn"), "1");
    EXPECT_EQ (live ("zk_r958_glbl_btn"), "1");
    EXPECT_TRUE (processor.extraStateChangedFlag.load());
    EXPECT_FALSE (mixLook.isValueBoxVisible());
    EXPECT_EQ (switchTexts().first, "Labels are OFF");

    editor->menuResult (11);
    EXPECT_EQ (storedInDefault ("zk_r958_glbl_btn"), "2");
    EXPECT_TRUE (mixLook.isValueBoxVisible());

    // 5 counts as on, so the toggle must go to "1" (off) and not step to "2".
    processor.setGlobalPreference (5, StateKeys::labels, "EXTRA");
    editor->menuResult (11);
    EXPECT_EQ (storedInDefault ("zk_r958_glbl_btn"), "1");
}

// The second press has to undo the first, so the switch cannot depend on a default preset being
// there beforehand.
TEST_F (MenuFixture, LabelsItemStillTogglesWithoutADefaultPreset)
{
    auto editor = open();
    ASSERT_TRUE (defaultPreset().deleteFile());
    auto& mixLook = dynamic_cast<LAFs::SliderLAF&> (editor->controlPanel.mixKnob.getLookAndFeel());

    editor->menuResult (11);
    EXPECT_FALSE (mixLook.isValueBoxVisible());
    EXPECT_EQ (switchTexts().first, "Labels are OFF");

    editor->menuResult (11);
    EXPECT_TRUE (mixLook.isValueBoxVisible());
    EXPECT_EQ (switchTexts().first, "Labels are ON");
}

// The hint flag belongs to the process and not to one editor, so a toggle in the first must hold
// for the second.
TEST_F (MenuFixture, TooltipItemTogglesTheHintLineOfEveryEditorInTheProcess)
{
    auto first = open();
    PluginProcessor secondProcessor;
    PluginEditor second (secondProcessor);
    EXPECT_TRUE (HintPreference::isEnabled());

    first->menuResult (12);
    EXPECT_FALSE (HintPreference::isEnabled());
    EXPECT_EQ (storedInDefault ("zk_r958_tooltip_b"), "1");
    EXPECT_EQ (live ("zk_r958_tooltip_b"), "1");
    EXPECT_EQ (switchTexts().second, "Tooltip is OFF");

    // A new editor reads the stored choice.
    {
        // Constructing an editor must leave the flag off, as stored, and not turn it back on.
        PluginEditor third (secondProcessor);
        EXPECT_FALSE (HintPreference::isEnabled());
    }

    // This processor was created before the switch went off, yet its editor must turn the hint
    // line on and not off a second time.
    second.menuResult (12);
    EXPECT_TRUE (HintPreference::isEnabled());
}

// JUCE reports 0 when a menu is closed without a choice. The extra tick is there because About is
// checked after a tick elsewhere, so one that was wrongly requested would show up here.
TEST_F (MenuFixture, DismissedMenuDoesNothing)
{
    auto editor = open();
    const auto before = fileBytes (defaultPreset());
    editor->menuResult (0);
    editor->timerCallback (PluginEditor::aboutTimer);

    EXPECT_EQ (fileBytes (defaultPreset()), before);
    EXPECT_TRUE (opened.isEmpty());
    EXPECT_FALSE (editor->aboutOverlay.isVisible());
}

TEST_F (MenuFixture, MenuOpensAtTheMouseWithAFontOfItsHeight)
{
    for (const auto [w, h] : { std::pair { 1638, 1034 }, std::pair { 1092, 689 } })
    {
        auto editor = open (w, h);
        editor->showSettingsMenu();
        // The font is 4 percent of the window height: 41.36 for 1034 and 27.56 for 689.
        EXPECT_NEAR (editor->menuLookAndFeel.menuFontHeight, (float) h * 0.04f, 1.0e-3f);

        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* c = desktop.getComponent (i); c != nullptr && c->getWidth() > 0 && dynamic_cast<juce::TopLevelWindow*> (c) == nullptr)
                keepSnapshot (c->createComponentSnapshot (c->getLocalBounds(), true, 1.0f), "menu-" + juce::String (h) + ".png");

        // True proves that a menu was really open. Its answer is then delivered while the editor
        // still exists, unlike in the last part of this test.
        EXPECT_TRUE (juce::PopupMenu::dismissAllActiveMenus());
        dispatchPendingMessages();
    }

    auto editor = open (1092, 689);
    dispatchPendingMessages();

    // The menu's answer after the editor has closed is ignored.
    editor->showSettingsMenu();
    // The editor goes first and the menu is dismissed after it, so any pending answer is
    // dispatched with no editor left to receive it.
    editor.reset();
    juce::PopupMenu::dismissAllActiveMenus();
    dispatchPendingMessages();
}

TEST_F (MenuFixture, AboutShowsTheOverlayOverABlurredPictureOfTheWindow)
{
    // The overlay is half the window in each direction and centred, with fractions dropped: 1092
    // gives width 546 at x 273, and 1034 gives height 517 at y 258.
    for (const auto [w, h, overlay, landscape] : { std::tuple { 1092, 689, juce::Rectangle<int> (273, 172, 546, 344), true },
                                                   std::tuple { 1638, 1034, juce::Rectangle<int> (409, 258, 819, 517), true } })
    {
        auto editor = open (w, h);
        editor->menuResult (1);
        editor->timerCallback (PluginEditor::aboutTimer);

        EXPECT_TRUE (editor->aboutOverlay.isVisible());
        // The live panel is hidden while the overlay is up; the snapshot, which must match the
        // window's size, stands in for it.
        EXPECT_FALSE (editor->controlPanel.isVisible());
        EXPECT_EQ (editor->aboutOverlay.getBounds(), overlay);
        EXPECT_EQ (editor->aboutOverlay.isLandscape(), landscape);
        ASSERT_TRUE (editor->backgroundSnapshot.isValid());
        EXPECT_EQ (editor->backgroundSnapshot.getBounds(), editor->getLocalBounds());

        const auto image = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
        keepSnapshot (image, "editor-about-" + juce::String (w) + "x" + juce::String (h) + ".png");

        // A press outside the link closes it at the next tick.
        editor->mouseDown (editortest::mouseEventOn (*editor, { 5.0f, 5.0f }));
        editor->timerCallback (PluginEditor::aboutTimer);
        EXPECT_FALSE (editor->aboutOverlay.isVisible());
        EXPECT_TRUE (editor->controlPanel.isVisible());
    }
}

TEST_F (MenuFixture, HintFollowsTheControlAndKeepsItsTextOverNamelessComponents)
{
    auto editor = open();
    // setValueNotifyingHost takes a normalised value from 0 to 1, so 200 is first converted
    // through the parameter's own range.
    processor.parameters.getParameter (ParameterIds::bandFrequency[1])->setValueNotifyingHost (
        processor.parameters.getParameter (ParameterIds::bandFrequency[1])->convertTo0to1 (200.0f));

    editor->showHintFor ("zk_r958_eq2stpfreq_sldr");
    const auto stepped = editor->hintText;
    // The stepped and the continuous frequency control of the band must give the same text.
    editor->showHintFor ("zk_r958_eq2freq_sldr");
    EXPECT_EQ (editor->hintText, stepped);
    EXPECT_EQ (stepped, "Low body zone. Weight & warmth");

    // An empty id keeps the last text, while the bypass id, a named control, clears it.
    editor->showHintFor ("");
    EXPECT_EQ (editor->hintText, stepped);

    editor->showHintFor ("zk_r958_bypass_btn");
    EXPECT_EQ (editor->hintText, "");
}

TEST_F (MenuFixture, HintBoxIsDrawnOnlyWhileTheHintLineIsOn)
{
    for (const auto [w, h] : { std::pair { 1092, 689 }, std::pair { 1638, 1034 } })
    {
        auto editor = open (w, h);
        editor->showHintFor ("zk_r958_eq4freq_sldr");
        ASSERT_TRUE (editor->hintText.isNotEmpty());

        // The flag is set directly, without the menu, so nothing but the hint line should differ
        // between the two snapshots.
        HintPreference::exchangeEnabledFlag (1.0f);
        auto shown = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
        keepSnapshot (shown, "editor-hint-" + juce::String (w) + "x" + juce::String (h) + ".png");

        HintPreference::exchangeEnabledFlag (0.0f);
        auto hidden = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);

        const auto box = editor->hintBox;
        // The box scales with the window from a 1092 x 689 design: at 1638 x 1034 its left edge is
        // at 48.75 and its top near 972.5.
        EXPECT_NEAR (box.getX(), (float) w * 32.5f / 1092.0f, 0.01f);
        EXPECT_NEAR (box.getY(), (float) h * 648.0f / 689.0f, 0.01f);

        // Inside the box, near its left end where no text reaches: black while shown.
        const auto probe = juce::Point<int> ((int) box.getX() + 5, (int) box.getCentreY());
        EXPECT_EQ (shown.getPixelAt (probe.x, probe.y).getBrightness(), 0.0f);
        // Black alone could also be the background, so the same pixel must differ once the hint is
        // off.
        EXPECT_NE (shown.getPixelAt (probe.x, probe.y), hidden.getPixelAt (probe.x, probe.y));

        // Counts bright pixels as evidence that text was drawn. The 3 pixel inset keeps the box's
        // edges out of the count.
        int white = 0;
        for (int y = (int) box.getY() + 3; y < (int) box.getBottom() - 3; ++y)
            for (int x = (int) box.getX() + 3; x < (int) box.getRight() - 3; ++x)
                white += shown.getPixelAt (x, y).getBrightness() > 0.85f ? 1 : 0;

        EXPECT_GT (white, 50);
        // Put back on, because the flag outlives this editor and this test.
        HintPreference::exchangeEnabledFlag (1.0f);
    }
}
