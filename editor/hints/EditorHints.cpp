// The editor's hint line: the text for the control under the pointer and its box.
#include "editor/PluginEditor.h"

#include "editor/hints/HintLine.h"
#include "editor/hints/HintPreference.h"
#include "editor/hints/ParameterHelp.h"
#include "engine/PluginProcessor.h"

void PluginEditor::showHintFor (const juce::String& controlName)
{
    auto name = controlName;

    // A stepped-frequency knob explains its band's frequency.
    for (int band = 0; band < ParameterIds::numBands; ++band)
        if (name == ControlOnlyIds::bandSteppedFrequency[band])
            name = ParameterIds::bandFrequency[band];

    if (name.isEmpty())
        return;

    // Only a new text is worth a repaint: the box lies over the panel, whose picture would be
    // drawn again behind it every 30 ms.
    auto text = ParameterHelp::composeParameterHelp (processor, name);

    if (text != hintText)
    {
        hintText = std::move (text);
        repaint (hintBox.toNearestInt());
    }
}

void PluginEditor::toggleTooltipPreference()
{
    HintPreference::toggle (processor);
    repaint (hintBox.toNearestInt());
}

void PluginEditor::paintOverChildren (juce::Graphics& g)
{
    // The About overlay hides the controls; their hint line goes with them.
    if (! HintPreference::isEnabled() || aboutOverlay.aboutRequested != 0)
        return;

    HintLine::paint (g, hintBox, (float) getHeight(), hintText);
}
