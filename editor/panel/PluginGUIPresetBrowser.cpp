// The control panel's side of the preset browser.
#include "PluginGUI.h"

#include "presets/MPresetManager.h"
#include "engine/PluginProcessor.h"

// endPointerActions goes through the bands' knobs and the processor, so it has to run here, while
// the members still exist.
PluginGUI::~PluginGUI()
{
    endPointerActions();
    stopTimer (actionsTimer);
    stopTimer (labelsTimer);
}

void PluginGUI::attachPresetBrowser()
{
    // Built first with the panel's members; added last, so it lies over every control.
    if (presetBrowser != nullptr)
        addAndMakeVisible (*presetBrowser);
}

void PluginGUI::layOutPresetBrowser()
{
    if (presetBrowser == nullptr)
        return;

    // The rectangle is scaled from the panel's current size, so this has to run again after each
    // resize.
    const auto r = PanelArtwork::placeOnPanel (PanelArtwork::presetBrowser, (float) getWidth(), (float) getHeight());
    presetBrowser->setBounds (r.x, r.y, r.w, r.h);
}

void PluginGUI::revealCurrentPresetInBrowser()
{
    if (presetBrowser != nullptr)
        presetBrowser->revealCurrentPreset();
}

void PluginGUI::refreshPresetNameInBrowser()
{
    if (presetBrowser != nullptr)
        presetBrowser->refreshPresetName();
}

void PluginGUI::clearModifiedMarkerInBrowser()
{
    if (presetBrowser != nullptr)
        presetBrowser->clearModifiedMarker();
}

// Reading clears the request, so the caller that gets true must do the resync; a second call
// returns false.
bool PluginGUI::takeBrowserResyncRequest()
{
    if (presetBrowser != nullptr && presetBrowser->resyncRequested != 0)
    {
        presetBrowser->resyncRequested = 0;
        return true;
    }

    return false;
}

// Only looks; the request stays for takeBrowserResyncRequest.
bool PluginGUI::isBrowserResyncPending() const
{
    return presetBrowser != nullptr && presetBrowser->resyncRequested != 0;
}

// Several restores between two calls count as one: with 3 followed and a count of 5, this returns
// true once, then false.
bool PluginGUI::takeUnfollowedStateRestore()
{
    // Read once, so a restore arriving after the comparison is still reported by the next call.
    const auto count = processor.stateRestoreCount.load();

    if (count == followedStateRestores)
        return false;

    followedStateRestores = count;
    return true;
}

