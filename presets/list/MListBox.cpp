#include "presets/list/MListBox.h"

MListBox::MListBox() : juce::ListBox ({}, nullptr)
{
    // As the tree's: the framework's blue thumb would be the only colour in the dark list.
    getVerticalScrollBar().setColour (juce::ScrollBar::thumbColourId, juce::Colour (0xffd3d3d3).withAlpha ((juce::uint8) 0x80));
}

void MListBox::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff000000));
    g.fillAll (juce::Colour (0xff555555).withAlpha ((juce::uint8) 0x4c));
}

void MListBox::paintOverChildren (juce::Graphics& g)
{
    // The right side lies outside the list: only the left, top and bottom edges show.
    g.setColour (juce::Colour (0xffd3d3d3).withAlpha ((juce::uint8) 0x80));
    g.drawRect (juce::Rectangle<float> (0.0f, 0.0f, (float) getWidth() * 1.1f, (float) getHeight()), 1.0f);
}

bool MListBox::keyPressed (const juce::KeyPress& key)
{
    // A key the handler leaves goes on to the browser (Ctrl+S) and then to the host.
    return onKey != nullptr && onKey (key);
}
