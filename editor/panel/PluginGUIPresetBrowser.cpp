// The control panel's side of the preset browser. The browser is optional here: every call
// checks for it, so the panel works the same before it is built in.
#include "PluginGUI.h"

#include "PresetBrowserSlot.h"

PluginGUI::~PluginGUI()
{
    endPointerActions();
    stopTimer (actionsTimer);
    stopTimer (labelsTimer);
}

void PluginGUI::attachPresetBrowser()
{
   #if R958_HAS_PRESET_BROWSER
    presetBrowser = std::make_unique<MPresetManager> (processor);
   #endif

    if (presetBrowser != nullptr)
        addAndMakeVisible (*presetBrowser);
}

void PluginGUI::layOutPresetBrowser()
{
    if (presetBrowser == nullptr)
        return;

    const auto r = PanelArtwork::placeOnPanel (PanelArtwork::presetBrowser, (float) getWidth(), (float) getHeight());
    presetBrowser->setBounds (r.x, r.y, r.w, r.h);
}

void PluginGUI::revealCurrentPresetInBrowser()
{
   #if R958_HAS_PRESET_BROWSER
    if (presetBrowser != nullptr)
        presetBrowser->revealCurrentPreset();
   #endif
}

void PluginGUI::refreshPresetNameInBrowser()
{
   #if R958_HAS_PRESET_BROWSER
    if (presetBrowser != nullptr)
        presetBrowser->refreshPresetName();
   #endif
}

void PluginGUI::clearModifiedMarkerInBrowser()
{
   #if R958_HAS_PRESET_BROWSER
    if (presetBrowser != nullptr)
        presetBrowser->clearModifiedMarker();
   #endif
}

bool PluginGUI::takeBrowserResyncRequest()
{
   #if R958_HAS_PRESET_BROWSER
    if (presetBrowser != nullptr && presetBrowser->resyncRequested != 0)
    {
        presetBrowser->resyncRequested = 0;
        return true;
    }
   #endif

    return false;
}
