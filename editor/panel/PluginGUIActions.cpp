// The control panel's 100 ms timer and its pointer actions: looks that follow the settings, the
// host nudge, the Ctrl+Alt stage bypass, the right-button band audition and the forwarding of
// pointer events from the invisible stepped knobs to the frequency knobs' looks.
#include "PluginGUI.h"

#include "KeyState.h"
#include "PanelPointer.h"
#include "engine/PluginProcessor.h"

namespace
{
void setAlphaIfChanged (juce::Component& c, float alpha)
{
    // The timer comes through here on each 100 ms tick, so an opacity that already fits is left
    // alone.
    if (! juce::approximatelyEqual (c.getAlpha(), alpha))
        c.setAlpha (alpha);
}

// Null when the knob is drawn by a look of another class, so callers test the result before using
// it.
LAFs::SliderLAF* sliderLook (juce::Slider& knob)
{
    return dynamic_cast<LAFs::SliderLAF*> (&knob.getLookAndFeel());
}

// The variant is stored in the look, not in the knob, so the knob has to be repainted after a
// change. Comparing first keeps the timer from repainting at every tick.
void setVariant (juce::Slider& knob, bool bright)
{
    if (auto* look = sliderLook (knob); look != nullptr && look->isBrightVariant() != bright)
    {
        look->setImageVariant (bright);
        knob.repaint();
    }
}
} // namespace

//==============================================================================
std::vector<PluginGUI::StageGroup> PluginGUI::stageGroups()
{
    // The stepped knob belongs to the group as well, so pointing at either frequency control or at
    // the gain reaches the same band.
    auto band = [this] (int b) -> StageGroup
    {
        auto& controls = *bands[(size_t) b];
        return { &controls.frequencyKnob, &controls.steppedKnob, &controls.gainKnob };
    };

    // Each group has exactly three entries, and a group with fewer knobs repeats one. Loops over a
    // group therefore meet the same knob more than once, and what they do to it must be harmless
    // when repeated. The bands are stored from low to high, so band (3) is HB and band (0) is LB.
    return { { &lpKnob, &lpKnob, &lpKnob },
             band (3), band (2), band (1), band (0),
             { &hpKnob, &hpKnob, &hpKnob },
             { &lsFrequencyKnob, &lsGainKnob, &lsGainKnob },
             { &hsFrequencyKnob, &hsGainKnob, &hsGainKnob },
             { &tremorKnob, &tremorKnob, &tremorKnob },
             { &mixKnob, &mixKnob, &mixKnob },
             { &voicingKnob, &voicingKnob, &voicingKnob } };
}

void PluginGUI::updateSwitchOpacity()
{
    auto follow = [] (juce::Button& toggle, juce::Component& knob) { setAlphaIfChanged (knob, toggle.getToggleState() ? 1.0f : 0.6f); };

    follow (lpSwitch, lpKnob);
    follow (hpSwitch, hpKnob);
    follow (lsSwitch, lsFrequencyKnob);
    follow (lsSwitch, lsGainKnob);
    follow (hsSwitch, hsFrequencyKnob);
    follow (hsSwitch, hsGainKnob);
}

// Reads the keys for this one call; a sweep over many groups should read them once and use the
// other overload.
void PluginGUI::setStageEnabledForControls (juce::Component& a, juce::Component& b, juce::Component& c, bool enable)
{
    setStageEnabledForControls (a, b, c, enable, KeyState::heldNow());
}

// Bypassing needs both keys, bringing back needs neither, and a single held key changes nothing.
// With Ctrl+Alt held over a knob its stages go out; letting go of Alt alone leaves them out;
// letting go of Ctrl too brings them back.
void PluginGUI::setStageEnabledForControls (juce::Component& a, juce::Component& b, juce::Component& c, bool enable,
                                            juce::ModifierKeys keys)
{
    juce::Component* const group[] { &a, &b, &c };

    // The component's name is the key of its stage. True as soon as one control of the group is in
    // the asked state, so a group that is already wholly in the wanted state is not applied again
    // at every tick.
    auto anyStage = [&] (bool enabled)
    {
        for (auto* control : group)
            if (processor.isStageEnabled (control->getName()) == enabled)
                return true;

        return false;
    };

    if (! enable)
    {
        if (! (keys.isCtrlDown() && keys.isAltDown()))
            return;

        const auto pointer = PanelPointer::positionRelativeTo (*this);
        bool over = false;

        // Each control's bounds are converted to panel coordinates, the space the pointer position
        // is in. Visibility is not checked, so a hidden stepped knob counts with its rectangle
        // too.
        for (auto* control : group)
            over = over || getLocalArea (control, control->getLocalBounds()).contains (pointer);

        if (! over || ! anyStage (true))
            return;
    }
    else
    {
        // The pointer plays no part here: it may have left the group before the keys were
        // released.
        if (keys.isCtrlDown() || keys.isAltDown() || ! anyStage (false))
            return;
    }

    applyStageEnabled (group, enable);
}

// A cheap test ahead of the key query. A true result says only that the keys are worth reading,
// not that a stage will change.
bool PluginGUI::keysCanChangeAStage (const std::vector<StageGroup>& groups)
{
    const auto pointer = PanelPointer::positionRelativeTo (*this);

    for (const auto& g : groups)
        for (auto* control : g)
            if (! processor.isStageEnabled (control->getName())
                || getLocalArea (control, control->getLocalBounds()).contains (pointer))
                return true;

    return false;
}

// Changes the processor first and then the three controls' looks, without any check of keys or
// pointer; callers decide that. Bringing a group back sets full opacity even for a switched-off
// band, whose gain knob the next timer tick darkens again.
void PluginGUI::applyStageEnabled (juce::Component* const (&group)[3], bool enable)
{
    for (auto* control : group)
        processor.setStageEnabled (control->getName(), enable ? 1 : 0);

    for (auto* control : group)
    {
        control->setAlpha (enable ? 1.0f : 0.5f);
        control->setEnabled (enable);
        control->repaint();
    }
}

void PluginGUI::restoreBypassedStages()
{
    for (const auto& g : stageGroups())
    {
        // applyStageEnabled takes a plain array of three, so the std::array is copied into one.
        juce::Component* const group[] { g[0], g[1], g[2] };

        for (auto* control : group)
        {
            if (! processor.isStageEnabled (control->getName()))
            {
                // One bypassed control is enough to bring back the whole group, so the rest of it
                // need not be looked at.
                applyStageEnabled (group, true);
                break;
            }
        }
    }
}

void PluginGUI::focusLost (FocusChangeType)
{
    // Keys released in another window are never reported to this one.
    if (! hasKeyboardFocus (true))
        restoreBypassedStages();
}

void PluginGUI::focusOfChildComponentChanged (FocusChangeType)
{
    if (! hasKeyboardFocus (true))
        restoreBypassedStages();
}

// Puts back only the processor's side. The controls keep their dimmed look, which does not matter
// as the panel is going away, while the processor lives on.
void PluginGUI::endPointerActions()
{
    // mouseDown stores 0 or 1 as the mode, so a chain whose mode is 2 has no audition from here to
    // end.
    for (auto* chain : { &processor.mainChain, &processor.iirChain })
        if (chain->bandAuditionMode.load() != 2)
            chain->endBandAudition();

    for (const auto& group : stageGroups())
        for (auto* control : group)
            if (! processor.isStageEnabled (control->getName()))
                processor.setStageEnabled (control->getName(), 1);
}

//==============================================================================
void PluginGUI::timerCallback (int timerId)
{
    if (timerId == labelsTimer)
    {
        refreshLabels();
        return;
    }

    if (timerId != actionsTimer)
        return;

    updateSwitchOpacity();

    // The host learns of state outside the parameters through a click on "Dump Info".
    if (processor.extraStateChangedFlag.exchange (false))
        dumpInfoButton.triggerClick();

    // Pass filters are lit only while they filter: switched on and not at their "OFF" step.
    setVariant (lpKnob, lpSwitch.getToggleState() && (int) lpKnob.getValue() != (int) lpKnob.getMaximum());
    // The "OFF" step is the lowest one for the high pass and the highest one for the low pass.
    setVariant (hpKnob, hpSwitch.getToggleState() && (int) hpKnob.getValue() != (int) hpKnob.getMinimum());

    // A switched-off band's gain knob turns dark; a knob bypassed by Ctrl+Alt is left alone.
    for (auto b = bands.size(); b-- > 0;)
    {
        auto& band = *bands[b];
        // The opacity doubles as the record of what was last drawn: 1.0 for on, 0.95 for off, with
        // 0.97 as the dividing line. Each branch thus runs once per change of the switch, not at
        // every tick.
        const auto alpha = band.gainKnob.getAlpha();

        // A bypassed knob stands at 0.5, which the test below would take for the off look and
        // raise to 1.0.
        if (! processor.isStageEnabled (band.gainKnob.getName()))
            continue;

        if (band.onOffSwitch.getToggleState() && alpha < 0.97f)
        {
            setVariant (band.gainKnob, true);
            band.gainKnob.setAlpha (1.0f);
            repaint();
        }
        else if (! band.onOffSwitch.getToggleState() && alpha > 0.97f)
        {
            setVariant (band.gainKnob, false);
            band.gainKnob.setAlpha (0.95f);
            repaint();
        }
    }

    // The stepped knob takes the pointer exactly while its band is in stepped mode.
    for (auto& band : bands)
    {
        const auto stepped = band->stepSwitch.getToggleState();

        if (stepped && ! band->steppedKnob.isVisible())
        {
            // Snaps to the step nearest the current frequency before the knob appears, so it does
            // not show a step left from earlier. The cast drops the fraction: 1234.7 Hz is looked
            // up as 1234.
            band->steppedKnob.setValue (nearestStepForBand (band->band, (int) band->frequencyKnob.getValue()),
                                        juce::sendNotificationAsync);
            band->steppedKnob.setVisible (true);
            // The notification above arrives later, and not at all if the value was already right,
            // so the handler is called directly.
            sliderValueChanged (&band->steppedKnob);
            repaint();
        }
        else if (! stepped && band->steppedKnob.isVisible())
        {
            band->steppedKnob.setVisible (false);
            repaint();
        }
    }

    // The keys as they are now, not as the last event over the window left them: a release with
    // the pointer elsewhere must bring the stages back. Asked only when the answer can change a
    // stage (one to bring back, or the pointer over a group), as asking costs a display round trip.
    const auto groups = stageGroups();

    // Leaves the whole callback, so a step that must run at every tick belongs above this line.
    if (! keysCanChangeAStage (groups))
        return;

    const auto keys = KeyState::heldNow();

    // Both sweeps share one key reading, so they cannot undo each other within a tick.
    for (const auto& g : groups)
        setStageEnabledForControls (*g[0], *g[1], *g[2], false, keys);

    for (const auto& g : groups)
        setStageEnabledForControls (*g[0], *g[1], *g[2], true, keys);
}

//==============================================================================
void PluginGUI::sendSyntheticMouseEvent (juce::Component& target, SyntheticMouseEvent kind)
{
    // The centre is in the target's own coordinates, cut to whole pixels: a width of 45 gives 22.
    const juce::Point<float> centre ((float) (int) ((float) target.getWidth() * 0.5f), (float) (int) ((float) target.getHeight() * 0.5f));
    const auto now = juce::Time::getCurrentTime();
    const juce::MouseEvent event (juce::Desktop::getInstance().getMainMouseSource(), centre, juce::ModifierKeys::currentModifiers,
                                  1.0f, 1.0f, 1.0f, 1.0f, 1.0f, &target, &target, now, centre, now, 0, false);

    // The callback is called directly, so mouse listeners registered on the target hear nothing of
    // it.
    switch (kind)
    {
        case SyntheticMouseEvent::move:  target.mouseMove (event); break;
        case SyntheticMouseEvent::exit:  target.mouseExit (event); break;
        case SyntheticMouseEvent::enter: target.mouseEnter (event); break;
        case SyntheticMouseEvent::down:  target.mouseDown (event); break;
    }
}

// The receiver is the frequency knob's look, itself a component, and not the knob. Events from
// anything but a stepped knob match no band and are dropped.
void PluginGUI::forwardFromSteppedKnob (const juce::MouseEvent& e, SyntheticMouseEvent kind)
{
    for (auto& band : bands)
        if (e.eventComponent == &band->steppedKnob)
            if (auto* look = sliderLook (band->frequencyKnob))
                sendSyntheticMouseEvent (*look, kind);
}

void PluginGUI::mouseMove (const juce::MouseEvent& e)  { forwardFromSteppedKnob (e, SyntheticMouseEvent::move); }
void PluginGUI::mouseEnter (const juce::MouseEvent& e) { forwardFromSteppedKnob (e, SyntheticMouseEvent::enter); }
void PluginGUI::mouseExit (const juce::MouseEvent& e)  { forwardFromSteppedKnob (e, SyntheticMouseEvent::exit); }

void PluginGUI::mouseDown (const juce::MouseEvent& e)
{
    // Comes before the button test, so left presses are forwarded too.
    forwardFromSteppedKnob (e, SyntheticMouseEvent::down);

    const auto mods = juce::ModifierKeys::currentModifiers;

    if (! mods.isRightButtonDown())
        return;

    // A right press on a band's knob auditions the band at the full boost (Shift: cut).
    for (auto& band : bands)
    {
        if (e.eventComponent != &band->frequencyKnob && e.eventComponent != &band->steppedKnob && e.eventComponent != &band->gainKnob)
            continue;

        const auto mode = mods.isShiftDown() ? 1 : 0;
        const auto& gainId = ParameterIds::bandGain[band->band];

        for (auto* chain : { &processor.mainChain, &processor.iirChain })
        {
            // The mode must be in place before parameterChanged runs. The chain is handed the gain
            // it already holds, so it reacts at once while the parameter keeps its value.
            chain->bandAuditionMode = mode;
            chain->parameterChanged (gainId, chain->bandGain[(size_t) band->band].load());
        }
    }
}

// Runs on the release of any button, whether or not an audition was started.
void PluginGUI::mouseUp (const juce::MouseEvent&)
{
    processor.mainChain.endBandAudition();
    processor.iirChain.endBandAudition();
}
