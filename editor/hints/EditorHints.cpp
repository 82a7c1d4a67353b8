// The editor's hint line. For now nothing is drawn.
#include "editor/PluginEditor.h"

void PluginEditor::showHintFor (const juce::String&) {}

void PluginEditor::toggleTooltipPreference() {}

void PluginEditor::paintOverChildren (juce::Graphics&) {}
