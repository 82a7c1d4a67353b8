#pragma once

#include "presets/tree/MTreeView.h"

/** The folder tree's look: white triangles for the open/close box (brighter under the
    mouse), an indent of 18 and no connecting lines. */
class LookAndFeel_MTree : public juce::LookAndFeel_V4,
                          public MTreeView::LookAndFeelMethods
{
public:
    LookAndFeel_MTree();

    using juce::LookAndFeel_V4::areLinesDrawnForTreeView;
    using juce::LookAndFeel_V4::getTreeViewIndentSize;

    /** Serves both the framework's tree interface (which the view calls) and ours. */
    void drawTreeviewPlusMinusBox (juce::Graphics&, const juce::Rectangle<float>& area,
                                   juce::Colour backgroundColour, bool isOpen, bool isMouseOver) override;
    bool areLinesDrawnForTreeView (MTreeView&) override   { return false; }
    int getTreeViewIndentSize (MTreeView&) override       { return 18; }
};
