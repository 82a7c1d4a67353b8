#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The name editors' look: a translucent black background; outline, caret and text as V4. */
class TreeEditorLAF : public juce::LookAndFeel_V4
{
public:
    void fillTextEditorBackground (juce::Graphics&, int width, int height, juce::TextEditor&) override;
};
