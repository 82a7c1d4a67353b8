/*
 * Draws the hint box from one rectangle: paint fills and outlines an inset box, then fits the text
 * into a separately scaled area. Corner radius and font size follow the editor's height, not the
 * box's.
 */
#include "HintLine.h"

#include "editor/EditorSizeModel.h"

namespace HintLine
{
juce::Rectangle<float> innerBox (juce::Rectangle<float> hintBox)
{
    return { hintBox.getX() + 2.0f, hintBox.getY() + 2.0f,
             juce::jmax (0.0f, hintBox.getWidth() - 4.0f), juce::jmax (0.0f, hintBox.getHeight() - 4.0f) };
}

juce::Rectangle<int> textArea (juce::Rectangle<float> hintBox)
{
    // The factor scales x itself, so the left inset grows with the box's distance from the
    // editor's edge: x 100 and width 400 put the text between 110 and 490.
    return { (int) ((double) hintBox.getX() * 1.1), (int) hintBox.getY(),
             (int) ((double) hintBox.getWidth() * 0.95), (int) hintBox.getHeight() };
}

void paint (juce::Graphics& g, juce::Rectangle<float> hintBox, float editorHeight, const juce::String& text)
{
    const auto box = innerBox (hintBox);
    const auto corner = editorHeight * 0.003f;

    g.setColour (juce::Colours::black);
    g.fillRoundedRectangle (box, corner);

    g.setColour (juce::Colour (0xff555555).withAlpha (0.7f));
    g.drawRoundedRectangle (box, corner, 1.0f);
    g.setOpacity (1.0f);

    g.setFont (juce::FontOptions (editorHeight * 15.0f / EditorSizeModel::designHeight));
    g.setColour (juce::Colours::white);
    g.drawFittedText (text, textArea (hintBox), juce::Justification::centred, 2, 0.8f);
}
}
