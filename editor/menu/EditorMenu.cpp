// The settings menu, the user guides and the About overlay of the editor. For now the menu
// button only lights up; guides and the About overlay come later.
#include "editor/PluginEditor.h"

void PluginEditor::buildGuidePaths()
{
    for (auto& path : guidePaths)
        path.clear();
}

void PluginEditor::openGuide (const juce::String&) {}

void PluginEditor::showMissingFileWarning() {}

void PluginEditor::showAbout() {}

void PluginEditor::menuResult (int) {}

void PluginEditor::writeDefaultSize (float, float) {}

void PluginEditor::showSettingsMenu() {}
