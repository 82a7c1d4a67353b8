// The control panel's 100 ms timer and its pointer actions. For now the timer tells the host
// about state outside the parameters and shows a band's stepped knob only in stepped mode;
// the pointer handlers do nothing yet.
#include "PluginGUI.h"

#include "engine/PluginProcessor.h"

void PluginGUI::timerCallback (int timerId)
{
    if (timerId == labelsTimer)
    {
        refreshLabels();
        return;
    }

    if (timerId != actionsTimer)
        return;

    if (processor.extraStateChangedFlag.exchange (false))
        dumpInfoButton.triggerClick();

    for (auto& band : bands)
    {
        const auto stepped = band->stepSwitch.getToggleState();

        if (stepped && ! band->steppedKnob.isVisible())
        {
            band->steppedKnob.setValue (nearestStepForBand (band->band, (int) band->frequencyKnob.getValue()),
                                        juce::sendNotificationAsync);
            band->steppedKnob.setVisible (true);
            sliderValueChanged (&band->steppedKnob);
            repaint();
        }
        else if (! stepped && band->steppedKnob.isVisible())
        {
            band->steppedKnob.setVisible (false);
            repaint();
        }
    }
}

void PluginGUI::mouseMove (const juce::MouseEvent&) {}
void PluginGUI::mouseEnter (const juce::MouseEvent&) {}
void PluginGUI::mouseExit (const juce::MouseEvent&) {}
void PluginGUI::mouseDown (const juce::MouseEvent&) {}
void PluginGUI::mouseUp (const juce::MouseEvent&) {}
