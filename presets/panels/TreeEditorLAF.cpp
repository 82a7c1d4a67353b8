/*
 * Fills a text editor's background with black at about 30 % opacity.
 */
#include "presets/panels/TreeEditorLAF.h"

void TreeEditorLAF::fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor&)
{
    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x4c));
    g.fillRect (0, 0, width, height);
}
