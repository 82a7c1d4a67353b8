/*
 * Gives the folder tree a half-transparent grey scroll thumb and open/close triangles sized from
 * the box they are drawn in.
 */
#include "presets/panels/LookAndFeel_MTree.h"

LookAndFeel_MTree::LookAndFeel_MTree()
{
    // The framework's blue scroll thumb would be the only colour in the dark tree.
    setColour (juce::ScrollBar::thumbColourId, juce::Colour (0xffd3d3d3).withAlpha ((juce::uint8) 0x80));
}

void LookAndFeel_MTree::drawTreeviewPlusMinusBox (juce::Graphics& g, const juce::Rectangle<float>& area,
                                                  juce::Colour, bool isOpen, bool isMouseOver)
{
    const auto cx = area.getX() + area.getWidth() * 0.5f;
    const auto cy = area.getY() + area.getHeight() * 0.5f;
    // The smaller side sets the size, so the triangle fits a box of any shape: a 20 x 10 box gives
    // s = 3.5, which makes the closed triangle 3.5 wide and 7 high.
    const auto s = juce::jmin (area.getWidth(), area.getHeight()) * 0.35f;

    juce::Path triangle;

    if (isOpen)
        triangle.addTriangle (cx - s, cy - 0.5f * s, cx, cy + 0.6f * s, cx + s, cy - 0.5f * s);
    else
        triangle.addTriangle (cx - 0.4f * s, cy - s, cx + 0.6f * s, cy, cx - 0.4f * s, cy + s);

    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) (isMouseOver ? 255 : 230)));
    g.fillPath (triangle);
}
