/*
 * Exercises the preset browser end to end: layout, opening and closing, loading, stepping, key
 * handling, the modified marker, painting and tree rebuilds. The tests share one processor and one
 * browser from the fixture, and they act through clicks, key presses and direct calls to the timer
 * callbacks, so none of them waits for real time. A load touches several places at once, so tests
 * compare the mix parameter, the current preset, the button text and the stored "EXTRA"
 * properties. The name button toggles the browser, which makes the order of open and close steps
 * matter within a test.
 */
#include "tests/unit/presets/BrowserTestSupport.h"

using namespace browsertest;

namespace
{
using PresetBrowser = BrowserFixture;

// Before the framework first talks to the display, which happens long before any test runs.
const bool windowAtomsMade = presettest::internWindowManagerAtoms();

// A default-constructed folder means that no pictures are wanted, and then nothing on disk is
// touched. Otherwise the folder is made if needed and a picture of the same name is replaced.
void writePicture (const juce::File& folder, const juce::String& name, const juce::Image& image)
{
    if (folder == juce::File())
        return;

    folder.createDirectory();
    const auto file = folder.getChildFile (name + ".png");
    // FileOutputStream appends to an existing file, so without this a second run would put its PNG
    // behind the old one and viewers would still show the old picture.
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat().writeImageToStream (image, out);
}

juce::Colour pixelAt (juce::Component& c, int x, int y)
{
    // The scale of 1.0 makes one image pixel equal one unit of the component, so callers can pass
    // component coordinates. Each call paints again and therefore shows the state at that moment.
    const auto image = c.createComponentSnapshot (c.getLocalBounds(), true, 1.0f);
    return image.getPixelAt (x, y);
}
} // namespace

// The larger values are not simply the smaller ones doubled: the strip height goes from 18 to 37
// and the tree width from 148 to 297. Scaling numbers that were already rounded would give 36 and
// 296 and fail here.
TEST_F (PresetBrowser, LaysItsPartsOutAtTheDesignSizeAndTwiceIt)
{
    open();
    browser->confirmOverwrite();

    const struct { int width, height; } sizes[] = { { 372, 241 }, { 744, 482 } };

    for (const auto& size : sizes)
    {
        browser->setBounds (0, 0, size.width, size.height);
        // Whole division gives 1 for width 372 and 2 for 744, which selects the expected value in
        // each line below.
        const int s = size.width / 372;

        SCOPED_TRACE (size.width);
        EXPECT_EQ (browser->nameButton.getBounds(), s == 1 ? juce::Rectangle<int> (74, 0, 164, 18) : juce::Rectangle<int> (148, 0, 328, 37));
        EXPECT_EQ (browser->previousButton.getX(), s == 1 ? 57 : 114);
        EXPECT_EQ (browser->nextButton.getX(), s == 1 ? 242 : 484);
        EXPECT_EQ (browser->overwritePanel.getBounds(), s == 1 ? juce::Rectangle<int> (37, 72, 297, 96) : juce::Rectangle<int> (74, 144, 595, 192));
        EXPECT_EQ (browser->tree.getBounds(), s == 1 ? juce::Rectangle<int> (0, 18, 148, 196) : juce::Rectangle<int> (0, 37, 297, 389));
        EXPECT_EQ (browser->fileList.getBounds(), s == 1 ? juce::Rectangle<int> (148, 18, 223, 196) : juce::Rectangle<int> (297, 37, 446, 389));
        EXPECT_EQ (browser->fileList.getRowHeight(), s == 1 ? 21 : 43);
        EXPECT_EQ (browser->tree.getIndentSize(), s == 1 ? 11 : 22);

        juce::Button* bottom[] = { &browser->newFolderButton, &browser->saveButton, &browser->saveAsButton,
                                   &browser->renameButton, &browser->deleteButton, &browser->closeButton };

        // The array is in left-to-right order. Six buttons of 62 fill the width of 372, and six of
        // 124 fill 744.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ (bottom[i]->getBounds(), s == 1 ? juce::Rectangle<int> (62 * i, 217, 62, 18)
                                                      : juce::Rectangle<int> (124 * i, 433, 124, 37)) << i;
    }

    // Scaled by height, a row of 21 in 241 would come to about 0.4 at height 5. The row height
    // must stay at least 1.
    browser->setBounds (0, 0, 20, 5);
    EXPECT_EQ (browser->fileList.getRowHeight(), 1);
}

TEST_F (PresetBrowser, OpensFromTheNameButtonAndClosesAgain)
{
    EXPECT_FALSE (browser->tree.isVisible());
    EXPECT_TRUE (browser->nameButton.isVisible() && browser->previousButton.isVisible() && browser->nextButton.isVisible());
    EXPECT_EQ (browser->nameButton.getButtonText(), "Default");

    // Closed, the empty area lets clicks through to the panel below.
    EXPECT_FALSE (browser->hitTest (300, 150));

    open();
    EXPECT_TRUE (browser->tree.isVisible() && browser->fileList.isVisible());
    // The casts give the braced list a single element type, which the loop needs when the panels
    // are of different classes.
    for (auto* panel : { static_cast<juce::Component*> (&browser->overwritePanel), static_cast<juce::Component*> (&browser->deletePanel),
                         static_cast<juce::Component*> (&browser->infoPanel), static_cast<juce::Component*> (&browser->saveAsPanel),
                         static_cast<juce::Component*> (&browser->renamePanel) })
        EXPECT_FALSE (panel->isVisible());

    // Opening again while a panel is up closes the browser and the panel.
    browser->showSaveAsPanel();
    click (browser->nameButton);
    EXPECT_FALSE (browser->tree.isVisible());
    EXPECT_FALSE (browser->saveAsPanel.isVisible());

    open();
    click (browser->closeButton);
    EXPECT_FALSE (browser->fileList.isVisible());
}

TEST_F (PresetBrowser, MarksAChangeOnlyFromOneSecondAfterALoad)
{
    // Construction arms the marker one second later, like a load.
    EXPECT_FALSE (processor->isModifiedMarkerTimerRunning());
    // Called by hand in place of waiting out the second.
    browser->timerCallback (MPresetManager::markerRearmTimer);
    EXPECT_TRUE (processor->isModifiedMarkerTimerRunning());

    browser->loadPresetFile (presetFile ("Bass"));
    EXPECT_EQ (mix(), 20.0f);
    EXPECT_EQ (browser->resyncRequested, 1);
    EXPECT_EQ (extra ("zk_r958_presetname"), "Bass");

    // Half a second after the load: timer 3 has not fired, the change does not count.
    EXPECT_FALSE (processor->isModifiedMarkerTimerRunning());
    // The mix really moves here, from 20 to 25, and the processor's tick is also run by hand. The
    // flag stays false only because the marker is not armed yet.
    setMix (25.0f);
    processor->timerCallback (0);
    EXPECT_FALSE (processor->presetModified.load());
    EXPECT_EQ (extra ("zk_r958_reddotstate"), "0");

    // After one second the marker runs again and the next tick marks the change.
    browser->timerCallback (MPresetManager::markerRearmTimer);
    EXPECT_TRUE (processor->isModifiedMarkerTimerRunning());
    // A value other than 25 is needed, so that there is a fresh change after the marker was armed
    // again.
    setMix (26.0f);
    processor->timerCallback (0);
    EXPECT_TRUE (processor->presetModified.load());
    EXPECT_EQ (extra ("zk_r958_reddotstate"), "1");

    // The dot sits on the name button's top-left corner.
    browser->timerCallback (MPresetManager::redDotTimer);
    // Follows the size of the dot to find its middle: a button height of 18 gives 18 / 2.5 = 7.2,
    // cut to 7, and half of that puts the probe 3 units in from the button's left edge and 3 down.
    const auto d = (int) (browser->nameButton.getHeight() / 2.5f);
    EXPECT_EQ (pixelAt (*browser, browser->nameButton.getX() + d / 2, d / 2), juce::Colour (0xffff0000));

    // A load clears it at once.
    browser->loadPresetFile (presetFile ("Lead"));
    EXPECT_FALSE (processor->presetModified.load());
    EXPECT_EQ (extra ("zk_r958_reddotstate"), "0");
    // No timer callback is run between the load and this picture, so the load itself has to take
    // the dot away.
    EXPECT_NE (pixelAt (*browser, browser->nameButton.getX() + d / 2, d / 2), juce::Colour (0xffff0000));
}

// The marker is stored as text and counts only when it reads as a number above zero. A missing
// entry, "abc" and "-1" all mean unmodified, while "2" counts like "1".
TEST_F (PresetBrowser, ShowsTheDotOnlyForAStoredMarker)
{
    const struct { const char* entry; bool dot; } cases[] = {
        { nullptr, false }, { "0", false }, { "1", true }, { "abc", false }, { "-1", false }, { "2", true }
    };

    for (const auto& c : cases)
    {
        // The browser is built on a reference to the processor, so it has to be destroyed first.
        browser.reset();
        processor.reset();
        processor = std::make_unique<PluginProcessor>();

        auto state = processor->parameters.copyState();
        // Counting down keeps the indexes still to be visited valid when a child is removed.
        for (int i = state.getNumChildren(); --i >= 0;)
            if (state.getChild (i).getProperty ("id").toString() == "zk_r958_reddotstate")
                state.removeChild (i, nullptr);
        // copyState returns a separate copy, so the removal takes effect only once that copy is
        // put back. This makes the "missing" case truly missing, even if a new processor starts
        // with an entry.
        processor->parameters.replaceState (state);

        if (c.entry != nullptr)
            processor->setExtraProperty (juce::String (c.entry), "zk_r958_reddotstate", "EXTRA");

        // The entry must be in place before this line, because the flag is checked straight after
        // construction with no load or timer in between.
        browser = std::make_unique<MPresetManager> (*processor);
        EXPECT_EQ (processor->presetModified.load(), c.dot) << (c.entry == nullptr ? "missing" : c.entry);
    }
}

TEST_F (PresetBrowser, ArrowsStepThroughTheFolderWithoutWrapping)
{
    browser->loadPresetFile (presetFile ("Pads/Soft"));

    click (browser->nextButton);
    EXPECT_EQ (browser->currentPreset, presetFile ("Pads/Warm"));
    EXPECT_EQ (mix(), 50.0f);

    click (browser->nextButton);
    EXPECT_EQ (browser->currentPreset, presetFile ("Pads/Warm")) << "no wrap past the last";

    click (browser->previousButton);
    // The first click goes from Warm to Soft, and the second has nowhere left to go.
    click (browser->previousButton);
    EXPECT_EQ (browser->currentPreset, presetFile ("Pads/Soft")) << "no wrap before the first";
    EXPECT_EQ (browser->nameButton.getButtonText(), "Soft");
    EXPECT_EQ (extra ("zk_r958_presetname"), "Pads\\Soft");

    // A current preset that is not listed starts from no row: next loads the first one.
    processor->setExtraProperty ("Pads\\Gone", "zk_r958_presetname", "EXTRA");
    // Makes the browser take up the name that was just stored, before the arrow is used.
    browser->refreshPresetName();
    click (browser->nextButton);
    EXPECT_EQ (browser->currentPreset, presetFile ("Pads/Soft"));
}

// Covers four ways for a stored name to point outside the preset root: parent steps with either
// slash, a link inside the root that leads out, and an absolute path.
TEST_F (PresetBrowser, NamesFromOutsideTheRootNeverBecomeCurrent)
{
    const auto secret = presets.home.home().getChildFile ("Secret.R958Preset");
    // The value 90 differs from the 20 of Bass, so a load of this file would show in the mix.
    statetest::writeStateFile (secret, stateWithMix (90));
    // If the link could not be made, the "Out\\Secret" case would pass without testing anything,
    // hence the assertion.
    ASSERT_EQ (::symlink (presets.home.home().getFullPathName().toRawUTF8(), file ("Out").getFullPathName().toRawUTF8()), 0);

    for (auto* stored : { "../../../../Secret", "..\\..\\..\\..\\Secret", "Out\\Secret", "/tmp/Secret" })
    {
        // Starts every round from the same known state, as the round before left no current
        // preset.
        browser->loadPresetFile (presetFile ("Bass"));
        processor->setExtraProperty (juce::String (stored), "zk_r958_presetname", "EXTRA");

        // The two calls treat a refused name differently: refreshing keeps the preset that was
        // current, while revealing leaves no current preset and an empty button text.
        browser->refreshPresetName();
        EXPECT_EQ (browser->currentPreset, presetFile ("Bass")) << stored;

        browser->revealCurrentPreset();
        EXPECT_EQ (browser->currentPreset, juce::File()) << stored;
        EXPECT_EQ (browser->nameButton.getButtonText(), "");

        click (browser->nextButton);
        click (browser->previousButton);
        EXPECT_EQ (mix(), 20.0f) << "nothing was loaded from outside";

        open();
        EXPECT_NE (browser->listModel.currentFolder, presets.home.home());
        click (browser->closeButton);
    }
}

TEST_F (PresetBrowser, LoadsNothingFromAFileThatIsNotAPreset)
{
    browser->loadPresetFile (presetFile ("Bass"));
    presets.file ("Broken.R958Preset", "not a preset");

    // Taken after Bass was loaded, so that the comparison below shows whether the failed load
    // changed the stored state.
    const auto before = extra ("zk_r958_version");
    browser->loadPresetFile (presetFile ("Broken"));

    EXPECT_EQ (browser->currentPreset, presetFile ("Bass"));
    EXPECT_EQ (browser->nameButton.getButtonText(), "Bass");
    EXPECT_EQ (extra ("zk_r958_presetname"), "Bass");
    EXPECT_EQ (extra ("zk_r958_version"), before);
    EXPECT_EQ (mix(), 20.0f);
}

TEST_F (PresetBrowser, ListKeysMoveAndLoadTreeKeysMoveTheFolder)
{
    open();
    showFolder (file ("Pads"));
    // Clears the selection so that the first key press meets a list without a current row.
    browser->fileList.deselectAllRows();

    const struct { int key; const char* loaded; } steps[] = {
        { juce::KeyPress::upKey, "Soft" },     // no row: the first
        { juce::KeyPress::downKey, "Warm" },
        { juce::KeyPress::downKey, "Warm" },   // the last again
        { juce::KeyPress::upKey, "Soft" },
        { juce::KeyPress::upKey, "Soft" },
    };

    for (const auto& step : steps)
    {
        // Goes through the list's own key entry point, whereas the Return key below is handed
        // straight to the browser's handler.
        browser->fileList.keyPressed (juce::KeyPress (step.key));
        EXPECT_EQ (browser->currentPreset.getFileNameWithoutExtension(), step.loaded);
    }

    EXPECT_TRUE (browser->handleListKey (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_FALSE (browser->fileList.isVisible());

    open();
    auto* before = browser->tree.getSelectedItem (0);
    ASSERT_NE (before, nullptr);
    EXPECT_TRUE (browser->handleTreeKey (juce::KeyPress (juce::KeyPress::homeKey)));
    EXPECT_EQ (browser->tree.getSelectedItem (0), browser->favouritesItem);
    EXPECT_TRUE (browser->handleTreeKey (juce::KeyPress (juce::KeyPress::downKey)));
    EXPECT_EQ (browser->tree.getSelectedItem (0), browser->presetsRootItem);
    // With Shift held the same key is not handled, so the selection and the listed folder stay on
    // the root.
    EXPECT_FALSE (browser->handleTreeKey (juce::KeyPress (juce::KeyPress::downKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_EQ (browser->listModel.currentFolder, root());
}

TEST_F (PresetBrowser, RevealsTheCurrentPresetAfterTheStateChanged)
{
    browser->loadPresetFile (presetFile ("Pads/Warm"));
    // The load above raised this counter. It is cleared so that the zero at the end speaks for the
    // reveal alone.
    browser->resyncRequested = 0;

    // As the A/B switch does: another state names another preset.
    processor->setExtraProperty ("Bass", "zk_r958_presetname", "EXTRA");
    processor->setExtraProperty (1, "zk_r958_reddotstate", "EXTRA");
    processor->presetModified = true;
    // Revealing only brings the display in line with the state: it selects the row and clears the
    // modified flag, although the stored marker is 1, and it must not ask for a resync as a load
    // does.
    browser->revealCurrentPreset();

    EXPECT_EQ (browser->currentPreset, presetFile ("Bass"));
    EXPECT_EQ (browser->nameButton.getButtonText(), "Bass");
    EXPECT_EQ (browser->listModel.currentFolder, root());
    EXPECT_EQ (browser->fileList.getSelectedRow(), browser->listModel.rowForPath (presetFile ("Bass").getFullPathName()));
    EXPECT_FALSE (processor->presetModified.load());
    EXPECT_EQ (browser->resyncRequested, 0);
}

TEST_F (PresetBrowser, PaintsTheClosedStripTheOpenPanelAndTheDot)
{
    processor->presetModified = true;
    browser->loadPresetFile (presetFile ("Pads/Warm"));
    // Has to come after the load, because loading clears the flag and the dot would not be
    // painted.
    processor->presetModified = true;
    browser->listModel.addFavourite (presetFile ("Bass").getFullPathName());

    // Where the pictures go when someone wants to look at them.
    const auto* folderName = std::getenv ("R958_RENDER_DIR");
    const auto folder = folderName != nullptr ? juce::File (folderName) : juce::File();

    for (const auto& [width, height] : { std::pair { 372, 241 }, std::pair { 744, 482 } })
    {
        for (bool isOpen : { false, true })
        {
            browser->setBounds (0, 0, width, height);

            // The name button toggles, so it is clicked only when the browser is not yet in the
            // wanted state.
            if (isOpen != browser->closeButton.isVisible())
                click (browser->nameButton);

            // Lets pending messages run first, so that the picture does not miss work the click
            // left for later.
            presettest::pumpMessages();
            const auto image = browser->createComponentSnapshot (browser->getLocalBounds(), true, 1.0f);
            const int b = browser->nameButton.getHeight();

            // The red dot over the name button's top-left corner.
            const int d = (int) (b / 2.5f);
            EXPECT_EQ (image.getPixelAt (browser->nameButton.getX() + d / 2, d / 2), juce::Colour (0xffff0000));

            // Closed, the area below the strip stays clear; open, it is dark with a light frame.
            const auto below = image.getPixelAt (width / 2, height - 3);
            if (isOpen)
            {
                EXPECT_GT (below.getAlpha(), 0xb0);
                EXPECT_EQ (image.getPixelAt (0, height / 2).getRed(), image.getPixelAt (0, height / 2).getBlue());
                // The list ends one unit short of the right edge, at 148 + 223 = 371 and 297 + 446
                // = 743, so the last column belongs to the frame.
                EXPECT_GT (image.getPixelAt (width - 1, b + 40).getBrightness(), 0.5f) << "the frame's right edge";
            }
            else
            {
                EXPECT_EQ (below.getAlpha(), 0);
            }

            writePicture (folder, "browser-" + juce::String (width) + (isOpen ? "-open" : "-closed"), image);
        }

        // A question over the open panel: the folder's two lines fit.
        browser->fileList.deselectAllRows();
        click (browser->deleteButton);
        EXPECT_TRUE (browser->deletePanel.isVisible());
        writePicture (folder, "browser-" + juce::String (width) + "-question",
                      browser->createComponentSnapshot (browser->getLocalBounds(), true, 1.0f));
        click (browser->deletePanel.cancelButton);
        click (browser->saveAsButton);
        writePicture (folder, "browser-" + juce::String (width) + "-saveas",
                      browser->createComponentSnapshot (browser->getLocalBounds(), true, 1.0f));
        click (browser->closeButton);
    }
}

TEST_F (PresetBrowser, ARebuildShowsTheSelectedFolderWhereverItLies)
{
    // Thirty outer folders, each with one inside, give the tree far more rows than its view of 196
    // or 389 units is meant to hold at once.
    for (int i = 0; i < 30; ++i)
        presets.folder ("Zone " + juce::String (i) + "/Inner");

    open();

    // Down the list, back up, and far down again from a view scrolled elsewhere.
    for (auto* folder : { "Zone 25/Inner", "Keys", "Zone 28/Inner", "Zone 3" })
    {
        browser->rebuildTree (file (folder));
        presettest::pumpMessages();

        auto* shown = browser->tree.getSelectedItem (0);
        ASSERT_NE (shown, nullptr);
        EXPECT_EQ (asNode (shown)->folder, file (folder));

        // The argument makes the position relative to the visible area, so a top of at least 0 and
        // a bottom within the view height mean that the whole row can be seen.
        const auto row = shown->getItemPosition (true);
        EXPECT_GE (row.getY(), 0) << folder;
        EXPECT_LE (row.getY() + asNode (shown)->itemHeight, browser->tree.getViewport()->getViewHeight()) << folder;
    }
}

// In JUCE an unused key travels on to the parent component, so a handler that wrongly returned
// true would swallow it. The left arrow differs between the two: the list uses it and the tree
// does not.
TEST_F (PresetBrowser, TheKeyHandlersReportExactlyTheKeysTheyActOn)
{
    open();
    showFolder (file ("Pads"));
    selectRowOf (presetFile ("Pads/Soft"));
    const juce::KeyPress space (juce::KeyPress::spaceKey), ctrlS ('s', juce::ModifierKeys::ctrlModifier, 0),
                         ctrlZ ('z', juce::ModifierKeys::ctrlModifier, 0);

    const struct { juce::KeyPress key; bool used; } listKeys[] = {
        { juce::KeyPress (juce::KeyPress::downKey), true },
        { juce::KeyPress (juce::KeyPress::upKey), true },
        { juce::KeyPress (juce::KeyPress::leftKey), true },
        { space, false }, { ctrlS, false }, { ctrlZ, false },
        { juce::KeyPress (juce::KeyPress::pageDownKey), false },
    };

    // The entries run on one browser in order, so each key meets the selection the one before it
    // left. Down goes from Soft to Warm and up goes back.
    for (const auto& k : listKeys)
        EXPECT_EQ (browser->handleListKey (k.key), k.used) << k.key.getTextDescription();

    const struct { juce::KeyPress key; bool used; } treeKeys[] = {
        { juce::KeyPress (juce::KeyPress::downKey), true },
        { juce::KeyPress (juce::KeyPress::leftKey), false },
        { space, false }, { ctrlS, false }, { ctrlZ, false },
    };

    for (const auto& k : treeKeys)
        EXPECT_EQ (browser->handleTreeKey (k.key), k.used) << k.key.getTextDescription();
}

TEST_F (PresetBrowser, ARebuildDuringADragLeavesNoRowOfADeletedFolder)
{
    ASSERT_TRUE (windowAtomsMade);
    open();
    // Gives the browser a native window of its own, since mouse events are fed in through a peer.
    browser->addToDesktop (0);
    browser->setVisible (true);
    auto* peer = browser->getPeer();
    ASSERT_NE (peer, nullptr);

    auto* pads = MTreeViewItem::findAndOpenPath (*browser->superRootItem, file ("Pads").getFullPathName());
    ASSERT_NE (pads, nullptr);
    // A SafePointer turns null when its component is deleted, which is how the test can later tell
    // that the row is gone without touching freed memory.
    juce::Component::SafePointer<juce::Component> row (browser->tree.getItemComponent (pads));
    ASSERT_NE (row.getComponent(), nullptr);

    // A real press and drag on the folder's row, as the system delivers them.
    const auto start = browser->getLocalPoint (row, row->getLocalBounds().getCentre()).toFloat();
    auto time = juce::Time::currentTimeMillis();
    const auto send = [&] (juce::Point<float> at, juce::ModifierKeys mods)
    {
        // Each event is stamped 20 ms after the last, so that press, moves and release arrive in
        // order with distinct times.
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, mods, 1.0f, 0.0f, time += 20);
    };
    const juce::ModifierKeys held (juce::ModifierKeys::leftButtonModifier);
    send (start, held);
    // The two moves end about 7 and 14 units from the press. The assertion after them confirms
    // that a drag has begun, as otherwise the rebuild would not happen during one.
    send (start + juce::Point<float> (4.0f, 6.0f), held);
    send (start + juce::Point<float> (8.0f, 12.0f), held);
    ASSERT_TRUE (browser->isDragAndDropActive());

    // Every node is replaced while the row is dragged: its row must go with its node.
    browser->rebuildTree ({});
    EXPECT_EQ (row.getComponent(), nullptr);
    presettest::pumpMessages();
    browser->createComponentSnapshot (browser->getLocalBounds());   // paints every row left

    // Empty modifiers mean that no button is held, so this is the release. It ends the drag before
    // the window is removed.
    send (start + juce::Point<float> (8.0f, 12.0f), {});
    presettest::pumpMessages();
    browser->removeFromDesktop();
}
