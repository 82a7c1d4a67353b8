#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The hint line's box: a black rounded box with a grey outline and up to two lines of white
    text, drawn over the editor at its hint rectangle. */
namespace HintLine
{
    /** The filled box: the hint rectangle shrunk by 2 on each side (never negative). */
    juce::Rectangle<float> innerBox (juce::Rectangle<float> hintBox);

    /** Where the text goes: x and width scaled by 1.1 and 0.95, truncated. */
    juce::Rectangle<int> textArea (juce::Rectangle<float> hintBox);

    /** Draws the box and the text; the text height follows the editor's height. */
    void paint (juce::Graphics& g, juce::Rectangle<float> hintBox, float editorHeight, const juce::String& text);
}
