/*
 * Builds the control panel, ties its controls to the processor's parameters and keeps dependent
 * controls in step. The constructor creates the bands, attaches parameters, styles and stacks the
 * children, then records which rectangle and look belong to each; resized replays that list at the
 * current size. Stepped-frequency knobs and shape buttons have no parameter attachment: the slider
 * and button callbacks pass their values to the attached frequency and type knobs. Meter mode and
 * A/B side are handled apart from the attachments, through the processor's extra properties and
 * the A/B comparison.
 */
#include "PluginGUI.h"

#include "presets/MPresetManager.h"

#include "R958BinaryData.h"
#include "editor/menu/GlobalSwitchPreference.h"
#include "engine/PluginProcessor.h"

namespace
{
using Art = PanelArtwork::Rect;

constexpr int numBands = ParameterIds::numBands;

// Looks of the band controls, LB to HB.
constexpr int onOffStyles[numBands] = { 14, 14, 13, 13 };
// The style number chooses more than the drawing: hitAreaForStyle and dragsVerticallyOnly also
// read it. Styles 1 to 4 turn in both directions over a long drag, while the gain styles 5 to 8
// follow vertical movement only.
constexpr int frequencyStyles[numBands] = { 1, 2, 3, 4 };
constexpr int gainStyles[numBands] = { 5, 6, 7, 8 };
// The value also occurs in onOffStyles, but there it goes to button looks. setUpSlider tests it on
// slider looks only.
constexpr int typeStyle = 14;

// The on/off switches take clicks only on the lamp.
constexpr float onOffHitRects[numBands][4] = { { 0.1f, 0.2f, 0.7f, 0.6f }, { 0.1f, 0.2f, 0.83f, 0.6f },
                                               { 0.1f, 0.2f, 0.83f, 0.6f }, { 0.1f, 0.2f, 0.7f, 0.6f } };

/** How a knob drawn with a style takes the mouse. */
struct KnobHitArea
{
    int hitMode = 0;
    int strokeShape = 0;
    // Centre x, centre y and radius, in the order placeKnob copies them to the knob.
    float circle[3] { 1.0f, 0.816f, 1.0f };
    float valueBox[4] { 0.1f, 0.8f, 0.8f, 0.2f };
    // A larger extent means more mouse travel for the full range, so finer control.
    float dragExtent = 1.0f;   // times the knob's height
};

KnobHitArea hitAreaForStyle (int style)
{
    switch (style)
    {
        case 1: case 2: case 3: case 4:
            return { 2, 0, { 1.0f, 0.816f, 1.0f }, { 0.1f, 0.8f, 0.8f, 0.2f }, 2.0f };
        case 5: case 6: case 7: case 8:
            return { 4, 1, { 1.0f, 0.816f, 1.0f }, { 0.1f, 0.8f, 0.8f, 0.2f }, 1.0f };
        case 9: case 13:
            return { 2, 0, { 1.0f, 0.816f, 0.8f }, { 0.05f, 0.72f, 0.9f, 0.3f }, 3.0f };
        case 10: case 11:
            return { 4, 0, { 1.0f, 0.816f, 1.0f }, { 0.1f, 0.8f, 0.8f, 0.2f }, 1.0f };
        case 12:
            return { 4, 2, { 1.0f, 0.816f, 1.0f }, { 0.25f, 0.6f, 0.5f, 0.3f }, 1.0f };
        case 15: case 17:
            return { 2, 0, { 1.0f, 0.8f, 1.0f }, { 0.1f, 0.75f, 0.8f, 0.25f }, 2.0f };
        case 19:
            return { 2, 0, { 1.0f, 0.5f, 0.6f }, { 0.0f, 0.5f, 1.0f, 0.5f }, 3.0f };
        default:   // 14, 16, 18: the whole bounds
            return {};
    }
}

// Styles not listed also respond to horizontal dragging, through the drag mode setUpSlider picks.
bool dragsVerticallyOnly (int style)
{
    switch (style)
    {
        case 5: case 6: case 7: case 8: case 10: case 11: case 16: case 18: return true;
        default: return false;
    }
}

// PanelArtwork stays free of JUCE types, so the conversion happens here.
juce::Rectangle<int> toBounds (PanelArtwork::PixelRect r)
{
    return { r.x, r.y, r.w, r.h };
}

// Band 3 takes the default branch, so another band would need its own case or it would show the HB
// picture.
juce::Image overlayPicture (int band)
{
    switch (band)
    {
        case 0:  return juce::ImageCache::getFromMemory (BinaryData::xOVER1_png, BinaryData::xOVER1_pngSize);
        case 1:  return juce::ImageCache::getFromMemory (BinaryData::xOVER2_png, BinaryData::xOVER2_pngSize);
        case 2:  return juce::ImageCache::getFromMemory (BinaryData::xOVER3_png, BinaryData::xOVER3_pngSize);
        default: return juce::ImageCache::getFromMemory (BinaryData::xOVER4_png, BinaryData::xOVER4_pngSize);
    }
}
} // namespace

//==============================================================================
PluginGUI::BandControls::BandControls (int bandIndex)
    : band (bandIndex),
      onOffLook (onOffStyles[bandIndex], false),
      onOffSwitch (ParameterIds::bandOn[bandIndex]),
      gainLook (gainStyles[bandIndex]),
      gainKnob (ParameterIds::bandGain[bandIndex]),
      frequencyLook (frequencyStyles[bandIndex]),
      frequencyKnob (ParameterIds::bandFrequency[bandIndex]),
      steppedLook (0),
      steppedKnob (ControlOnlyIds::bandSteppedFrequency[bandIndex]),
      typeLook (typeStyle),
      typeKnob (ParameterIds::bandShape[bandIndex]),
      shapeButtons { { MToggleButton (ParameterIds::bandShape[bandIndex]),
                       MToggleButton (ParameterIds::bandShape[bandIndex]),
                       MToggleButton (ParameterIds::bandShape[bandIndex]) } },
      stepSwitch (ParameterIds::bandStepped[bandIndex])
{
}

//==============================================================================
PluginGUI::PluginGUI (PluginProcessor& p)
    : juce::AudioProcessorEditor (p),
      ClockedMultiTimer ({ actionsTimer, labelsTimer }),
      presetBrowser (std::make_unique<MPresetManager> (p)),
      processor (p),
      levelReadout ([&p] { return p.readLevelMeter (LevelMeterKind::fast, 0); },
                    [&p] { return p.readLevelMeter (LevelMeterKind::heldPeak, 0); },
                    [&p] { return p.readLevelMeter (LevelMeterKind::fast, 1); },
                    [&p] { return p.readLevelMeter (LevelMeterKind::heldPeak, 1); }),
      abComparison (p)
{
    // What the processor holds now is what the panel is built from.
    followedStateRestores = processor.stateRestoreCount.load();

    // The bands must exist before the next steps, which dereference them without a check.
    for (int b = 0; b < numBands; ++b)
        bands[(size_t) b] = std::make_unique<BandControls> (b);

    // Attaching loads the parameter values into the controls. It comes before setUpChildren
    // because setUpBand works out the stepped knob's position from the frequency knob's value, and
    // because the editor is not yet listening to the controls, so this first load causes no
    // callbacks.
    createAttachments();
    backgroundImage = juce::ImageCache::getFromMemory (BinaryData::_R958_background_png, BinaryData::_R958_background_pngSize);
    addMouseListener (this, true);
    startTimer (actionsTimer, 100);
    startTimer (labelsTimer, 500);
    setUpChildren();

    // Each band gain knob takes the interval of its band's step mode.
    for (auto& band : bands)
        buttonClicked (&band->stepSwitch);

    refreshLabels();

    for (int b = 0; b < numBands; ++b)
        bandOffOverlays[(size_t) b] = overlayPicture (b);

    // resized takes its controls from the placement list, so the list has to be filled before the
    // editor is given its size.
    attachPresetBrowser();
    buildPlacements();
}

// The destructor and the browser calls live in PluginGUIPresetBrowser.cpp, where the browser's
// type is complete.

//==============================================================================
void PluginGUI::createAttachments()
{
    auto& state = processor.parameters;
    auto button = [&] (const juce::String& id, juce::Button& b)
    {
        // An attachment refers to its control and unregisters from it when destroyed, so the
        // attachments must go before the controls do.
        buttonAttachments.push_back (std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (state, id, b));
    };
    auto slider = [&] (const juce::String& id, juce::Slider& s)
    {
        sliderAttachments.push_back (std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (state, id, s));
    };

    button (ParameterIds::infoDump, dumpInfoButton);
    button (ParameterIds::bypass, bypassSwitch);
    button (ParameterIds::polarity, polaritySwitch);
    button (ParameterIds::oversampling, osSwitch);

    for (auto& band : bands) button (ParameterIds::bandOn[band->band], band->onOffSwitch);
    for (auto& band : bands) button (ParameterIds::bandStepped[band->band], band->stepSwitch);
    // The stepped knob is left out on purpose: it shares this parameter by moving the frequency
    // knob. A second attachment would let both write different values.
    for (auto& band : bands) slider (ParameterIds::bandFrequency[band->band], band->frequencyKnob);
    for (auto& band : bands) slider (ParameterIds::bandGain[band->band], band->gainKnob);

    slider (ParameterIds::voicing, voicingKnob);
    button (ParameterIds::hammerOn, hammerSwitch);
    button (ParameterIds::highPassOn, hpSwitch);
    slider (ParameterIds::highPassStep, hpKnob);
    button (ParameterIds::lowPassOn, lpSwitch);
    slider (ParameterIds::lowPassStep, lpKnob);
    slider (ParameterIds::tremorGain, tremorKnob);
    slider (ParameterIds::mainOut, outKnob);
    slider (ParameterIds::trim, trimKnob);

    // The three shape buttons reach the band's shape through this knob, which buttonClicked sets
    // to 0, 1 or 2.
    for (auto& band : bands) slider (ParameterIds::bandShape[band->band], band->typeKnob);

    button (ParameterIds::lowShelfOn, lsSwitch);
    slider (ParameterIds::lowShelfFrequency, lsFrequencyKnob);
    slider (ParameterIds::lowShelfGain, lsGainKnob);
    button (ParameterIds::highShelfOn, hsSwitch);
    slider (ParameterIds::highShelfFrequency, hsFrequencyKnob);
    slider (ParameterIds::highShelfGain, hsGainKnob);
    slider (ParameterIds::mix, mixKnob);
    button (ParameterIds::dualMono, dualMonoSwitch);
}

void PluginGUI::setUpSlider (MSlider& knob, LAFs::SliderLAF& look)
{
    const auto style = look.getStyle();

    // The type knob lies under the shape buttons and shows no number. labelledKnobs leaves it out
    // as well, so refreshLabels does not turn the box back on.
    if (style == typeStyle)
        look.setValueBoxVisible (false);

    knob.setSliderStyle (dragsVerticallyOnly (style) ? juce::Slider::RotaryVerticalDrag
                                                     : juce::Slider::RotaryHorizontalVerticalDrag);

    // JUCE keeps only a pointer to the look, so the look must stay alive as long as the knob uses
    // it.
    if (&knob.getLookAndFeel() != &look)
        knob.setLookAndFeel (&look);

    knob.addListener (this);
    addAndMakeVisible (knob);
}

void PluginGUI::setUpToggle (MToggleButton& toggle, LAFs::ButtonLAF& look)
{
    // Only a band's on/off switch matches here; other toggles keep the hit rectangle they were
    // built with.
    for (auto& band : bands)
    {
        if (&toggle == &band->onOffSwitch)
        {
            const auto* r = onOffHitRects[band->band];
            toggle.hitRect = { r[0], r[1], r[2], r[3] };
            repaint();
        }
    }

    if (&toggle.getLookAndFeel() != &look)
        toggle.setLookAndFeel (&look);

    addAndMakeVisible (toggle);
    toggle.addListener (this);
}

// These buttons share one look and sit over the type knob. They toggle on a click, but their
// toggle state does not choose the shape; which button was clicked does.
void PluginGUI::setUpShapeButtons (BandControls& band)
{
    for (auto& shape : band.shapeButtons)
    {
        shape.setClickingTogglesState (true);
        setUpToggle (shape, hiddenLook);
    }
}

void PluginGUI::setUpBand (BandControls& band, bool withShapeButtons)
{
    const auto steps = StepTables::BandPanelFrequencies[band.band].size();

    setUpToggle (band.onOffSwitch, band.onOffLook);
    setUpSlider (band.gainKnob, band.gainLook);
    setUpSlider (band.frequencyKnob, band.frequencyLook);

    // The knob's value is an index into the band's frequency table: five entries give the range 0
    // to 4 in whole steps. jmax keeps the upper end from becoming -1 when the table is empty.
    band.steppedKnob.setRange (0.0, (double) juce::jmax (0, steps - 1), 1.0);
    // A double click returns to the first table entry.
    band.steppedKnob.setDoubleClickReturnValue (true, 0.0);
    band.steppedLook.setValueBoxVisible (false);
    setUpSlider (band.steppedKnob, band.steppedLook);

    setUpSlider (band.typeKnob, band.typeLook);
    setUpToggle (band.stepSwitch, stepSwitchLook);

    // The range has to be set before this, or the index would be limited to the slider's default
    // range. The notification arrives later through sliderValueChanged, which passes the step on
    // to the frequency knob only if step mode is on by then.
    band.steppedKnob.setValue (nearestStepForBand (band.band, (int) band.frequencyKnob.getValue()),
                               juce::sendNotificationAsync);

    if (withShapeButtons)
        setUpShapeButtons (band);
}

void PluginGUI::setUpChildren()
{
    auto& lb = *bands[0];
    auto& lmb = *bands[1];
    auto& hmb = *bands[2];
    auto& hb = *bands[3];

    // The order of the calls is the stacking order: later children lie on top.
    addChildComponent (dumpInfoButton);
    // The button was added without being made visible, so it takes no clicks until it is shown.
    dumpInfoButton.setLookAndFeel (&hiddenLook);
    dumpInfoButton.setClickingTogglesState (true);
    dumpInfoButton.addListener (this);

    setUpSlider (mixKnob, mixLook);
    setUpSlider (lpKnob, lpKnobLook);
    setUpToggle (lpSwitch, lpSwitchLook);
    setUpBand (hb, true);
    setUpSlider (voicingKnob, voicingLook);
    setUpBand (hmb, true);
    setUpSlider (outKnob, outLook);
    setUpSlider (trimKnob, trimLook);
    addAndMakeVisible (levelReadout);
    setUpToggle (meterModeIn, meterModeInLook);
    setUpToggle (meterModeOut, meterModeOutLook);
    setUpBand (lmb, true);
    setUpToggle (hpSwitch, hpSwitchLook);
    setUpSlider (hpKnob, hpKnobLook);
    // LB defers its shape buttons until after the tremor knob, which places them above that knob
    // in the stack. The other bands add theirs at once.
    setUpBand (lb, false);
    setUpSlider (tremorKnob, tremorLook);
    setUpShapeButtons (lb);
    setUpSlider (lsGainKnob, lsGainLook);
    setUpSlider (lsFrequencyKnob, lsFrequencyLook);
    setUpToggle (lsSwitch, lsSwitchLook);
    setUpSlider (hsFrequencyKnob, hsFrequencyLook);
    setUpSlider (hsGainKnob, hsGainLook);
    setUpToggle (hsSwitch, hsSwitchLook);
    setUpToggle (bypassSwitch, bypassLook);
    setUpToggle (polaritySwitch, polarityLook);
    setUpToggle (osSwitch, osLook);
    setUpToggle (hammerSwitch, hammerLook);
    setUpToggle (dualMonoSwitch, dualMonoLook);
    setUpToggle (abSwitchButton, abSwitchLook);
    setUpToggle (abCopyButton, abCopyLook);

    // Switches without an attachment toggle themselves.
    for (auto* t : { &meterModeIn, &meterModeOut, &abSwitchButton, &abCopyButton })
        t->setClickingTogglesState (true);

    // A missing entry reads "-1": the peak display.
    const auto storedMode = processor.getExtraProperty (ControlOnlyIds::ioMeterMode, StateKeys::extraType).toString().getIntValue();
    // The entry is stored as peak + 1, so 2 is the peak display and 1 the other one; any value
    // except 1 therefore selects peak. No notification is sent, or showing the stored mode would
    // count as a click and write it back.
    setMeterModeSwitches (storedMode != 1, juce::dontSendNotification);

    abSwitchButton.setToggleState (abComparison.isShowingB(), juce::dontSendNotification);
    // The restored side's meter mode, as a preset load shows it.
    const auto meterMode = processor.getExtraProperty (ControlOnlyIds::ioMeterMode, StateKeys::extraType).toString().getIntValue();
    setMeterModeSwitches (meterMode != 1, juce::dontSendNotification);

    abCopyLook.setImageVariant (abComparison.isShowingB());
}

void PluginGUI::buildPlacements()
{
    namespace A = PanelArtwork;
    // Clearing first lets the list be rebuilt without listing controls twice.
    placements.clear();

    // An entry carries a button look, a slider look or neither, with null for the rest. resized
    // uses the nulls to tell the kinds apart.
    auto button = [this] (juce::Button& b, LAFs::ButtonLAF& look, Art r) { placements.push_back ({ &b, r, &look, nullptr }); };
    auto knob = [this] (juce::Slider& s, LAFs::SliderLAF& look, Art r) { placements.push_back ({ &s, r, nullptr, &look }); };

    button (bypassSwitch, bypassLook, A::bypassSwitch);
    button (osSwitch, osLook, A::osSwitch);
    button (abSwitchButton, abSwitchLook, A::abSwitch);
    button (abCopyButton, abCopyLook, A::abCopySwitch);
    button (lpSwitch, lpSwitchLook, A::lpSwitch);
    knob (lpKnob, lpKnobLook, A::lpKnob);
    button (polaritySwitch, polarityLook, A::polaritySwitch);
    knob (voicingKnob, voicingLook, A::voicingKnob);
    knob (mixKnob, mixLook, A::mixKnob);
    knob (outKnob, outLook, A::outKnob);
    knob (trimKnob, trimLook, A::trimKnob);
    button (meterModeIn, meterModeInLook, A::meterModeSwitchIn);
    button (meterModeOut, meterModeOutLook, A::meterModeSwitchOut);
    // The readout has no look to scale, so it only gets its bounds.
    placements.push_back ({ &levelReadout, A::levelReadout, nullptr, nullptr });
    button (hpSwitch, hpSwitchLook, A::hpSwitch);
    knob (hpKnob, hpKnobLook, A::hpKnob);
    knob (tremorKnob, tremorLook, A::tremorKnob);
    button (lsSwitch, lsSwitchLook, A::lsSwitch);
    knob (lsGainKnob, lsGainLook, A::lsGainKnob);
    knob (lsFrequencyKnob, lsFrequencyLook, A::lsFrequencyKnob);
    button (hsSwitch, hsSwitchLook, A::hsSwitch);
    knob (hsFrequencyKnob, hsFrequencyLook, A::hsFrequencyKnob);
    knob (hsGainKnob, hsGainLook, A::hsGainKnob);
    button (dualMonoSwitch, dualMonoLook, A::dualMonoSwitch);
    button (hammerSwitch, hammerLook, A::hammerSwitch);

    for (auto& band : bands)
    {
        const auto& art = A::bands[band->band];
        button (band->onOffSwitch, band->onOffLook, art.onOffSwitch);
        knob (band->frequencyKnob, band->frequencyLook, art.frequencyKnob);
        // Both frequency knobs have the same rectangle. The stepped one was added later, so it
        // lies on top when both are visible.
        knob (band->steppedKnob, band->steppedLook, art.steppedKnob());
        knob (band->typeKnob, band->typeLook, art.typeKnob);
        knob (band->gainKnob, band->gainLook, art.gainKnob);
        button (band->stepSwitch, stepSwitchLook, art.stepSwitch);

        // Shape index and position run together from left to right. The LB type knob starts at 538
        // and is 120 wide, so its buttons start at 538, 578 and 618, each 40 wide. The same index
        // is what buttonClicked writes to the type knob.
        for (int shape = 0; shape < 3; ++shape)
            button (band->shapeButtons[(size_t) shape], hiddenLook, art.shapeButton (shape));
    }
}

//==============================================================================
void PluginGUI::placeKnob (MSlider& knob, LAFs::SliderLAF& look)
{
    const auto style = look.getStyle();
    const auto stepped = style == 0;   // only the stepped-frequency knobs draw nothing

    const auto w = (float) knob.getWidth(), h = (float) knob.getHeight();
    look.setScaledSize (w, h, 0.0f, 0.0f, 0.0f, 0.0f);
    knob.setMouseDragSensitivity (juce::jmax (1, knob.getHeight()));

    // The stepped knob gets the same mode, circle and drag distance as styles 1 to 4, so it
    // handles like the frequency knob it covers. Its value box is not touched, because it is
    // hidden. Change the two places together.
    if (stepped)
    {
        knob.hitMode = 2;
        knob.circleCentreX = 1.0f;
        knob.circleCentreY = 0.816f;
        knob.circleRadius = 1.0f;
        knob.setMouseDragSensitivity (juce::jmax (1, (int) (2.0f * h)));
        return;
    }

    const auto area = hitAreaForStyle (style);
    knob.hitMode = area.hitMode;
    knob.strokeShape = area.strokeShape;
    knob.circleCentreX = area.circle[0];
    knob.circleCentreY = area.circle[1];
    knob.circleRadius = area.circle[2];
    knob.valueBoxRect = { area.valueBox[0], area.valueBox[1], area.valueBox[2], area.valueBox[3] };
    // The sensitivity is the drag distance in pixels for the whole range. An LB frequency knob 109
    // pixels high with an extent of 2 needs 218 pixels. The minimum of 1 covers a knob without
    // height, as JUCE needs a positive distance.
    knob.setMouseDragSensitivity (juce::jmax (1, (int) (area.dragExtent * h)));
}

void PluginGUI::resized()
{
    const auto w = (float) getWidth(), h = (float) getHeight();

    for (const auto& p : placements)
    {
        // At the design size of 372 x 689 the LB frequency knob's 283, 861, 177, 219 halves to
        // 141.5, 430.5, 88.5, 109.5 and is cut to 141, 430, 88, 109. Bounds come first because the
        // looks below are scaled from the component's resulting size.
        p.component->setBounds (toBounds (PanelArtwork::placeOnPanel (p.rect, w, h)));

        if (p.buttonLook != nullptr)
            p.buttonLook->setScaledSize ((float) p.component->getWidth(), (float) p.component->getHeight(), 0.0f, 0.0f, 0.0f, 0.0f);

        // The list holds plain components, while the hit area settings belong to MSlider, hence
        // the cast.
        if (p.sliderLook != nullptr)
            if (auto* knob = dynamic_cast<MSlider*> (p.component))
                placeKnob (*knob, *p.sliderLook);
    }

    // The browser is not in the placement list and is laid out separately.
    layOutPresetBrowser();
}

void PluginGUI::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();

    if (backgroundImage.isValid())
        g.drawImage (backgroundImage, area, juce::RectanglePlacement::stretchToFit);

    // A band that is switched off gets its overlay picture, stretched over the whole panel like
    // the background, so it lines up with the background at any size. A picture that failed to
    // load is skipped.
    for (auto& band : bands)
    {
        const auto& overlay = bandOffOverlays[(size_t) band->band];

        if (band->onOffSwitch.getToggleState() || ! overlay.isValid())
            continue;

        const auto& gain = band->gainKnob;
        // Going through the knob's own range makes this the knob's travel, including any skew,
        // rather than a raw gain value.
        const auto p = (float) gain.getNormalisableRange().convertTo0to1 (gain.getValue());
        // The overlay is never fully transparent: the lowest gain gives 0.4, the middle of the
        // travel 0.7 and the highest 1.0.
        g.setOpacity (0.4f + 0.6f * p);
        g.drawImage (overlay, area, juce::RectanglePlacement::stretchToFit);
        g.setOpacity (1.0f);
    }
}

//==============================================================================
float PluginGUI::nearestStepForBand (int band, int frequency) const
{
    // An unknown band answers step 0 instead of reading past the tables.
    if (! juce::isPositiveAndBelow (band, numBands))
        return 0.0f;

    const auto& table = StepTables::BandPanelFrequencies[band];
    // Starting from the present step means an empty table leaves the knob where it is.
    auto result = (float) bands[(size_t) band]->steppedKnob.getValue();
    // Acts as the limit of the search: an entry this far away or farther is not chosen.
    auto best = 99999.0f;

    for (int i = 0; i < table.size(); ++i)
    {
        const auto d = std::abs (table[i] - (float) frequency);

        // The strict comparison gives a tie to the earlier entry. With entries 100 and 200, a
        // frequency of 150 picks index 0 and 151 picks index 1.
        if (d < best)
        {
            result = (float) i;
            best = d;
        }
    }

    return result;
}

// Moves the stepped knobs to match the frequency knobs. In a band with step mode on, a changed
// step then comes back through sliderValueChanged and puts the frequency knob exactly on the table
// value; with step mode off the frequency stays as it is.
void PluginGUI::resyncSteppedSliders()
{
    for (auto& band : bands)
        band->steppedKnob.setValue (nearestStepForBand (band->band, (int) band->frequencyKnob.getValue()),
                                    juce::sendNotificationAsync);
}

void PluginGUI::sliderValueChanged (juce::Slider* slider)
{
    for (auto& band : bands)
    {
        // With step mode off the stepped knob may move, as it does when it is resynchronised,
        // without changing the frequency.
        if (slider == &band->steppedKnob && band->stepSwitch.getToggleState())
        {
            const auto& table = StepTables::BandPanelFrequencies[band->band];
            // The inner jmax keeps the upper limit at 0 for an empty table, since the limit is
            // worked out before the check for emptiness below.
            const auto step = juce::jlimit (0, juce::jmax (0, table.size() - 1), (int) band->steppedKnob.getValue());

            // Notifying lets the frequency knob's attachment write the parameter. There is no
            // loop, because this callback does nothing when the frequency knob itself changes.
            if (! table.isEmpty())
                band->frequencyKnob.setValue (table[step], juce::sendNotificationAsync);
        }

        // The gain sets the opacity of the band's overlay, which the panel paints, so redrawing
        // the knob alone would not be enough.
        if (slider == &band->gainKnob)
            repaint();
    }
}

// The constructor also calls this directly with each step switch to set the first gain interval,
// so that branch must work from the switch's state and not assume a real click.
void PluginGUI::buttonClicked (juce::Button* button)
{
    for (auto& band : bands)
    {
        // The click counts whichever way the button toggled, so a second click on the same shape
        // just sets the same value again.
        for (int shape = 0; shape < 3; ++shape)
            if (button == &band->shapeButtons[(size_t) shape])
                band->typeKnob.setValue ((double) shape, juce::sendNotification);

        if (button == &band->stepSwitch)
        {
            // With step mode on the gain moves in steps of 0.5, otherwise 0.01. The text is
            // refreshed because the value itself has not changed and would not trigger that.
            band->gainKnob.intervalOverride = band->stepSwitch.getToggleState() ? 0.5f : 0.01f;
            band->gainKnob.updateText();
        }
    }

    if (button == &meterModeIn || button == &meterModeOut)
        switchMeterMode (*button);
    else if (button == &abSwitchButton)
        switchAB();
    else if (button == &abCopyButton)
        abComparison.copyToOther();
}

// Puts both switches and the readout in the same mode without storing it. Callers showing a stored
// mode pass dontSendNotification, so that buttonClicked is not entered.
void PluginGUI::setMeterModeSwitches (bool peak, juce::NotificationType notification)
{
    meterModeIn.setToggleState (peak, notification);
    meterModeOut.setToggleState (peak, notification);
    levelReadout.displayMode = peak ? 0 : 1;
}

void PluginGUI::switchMeterMode (juce::Button& clicked)
{
    // The switch has already toggled when this callback runs, so its state is the newly chosen
    // mode.
    const auto peak = clicked.getToggleState();
    auto& other = &clicked == &meterModeIn ? meterModeOut : meterModeIn;

    // The partner follows silently; a notification would bring its own click back into this
    // method.
    if (other.getToggleState() != peak)
        other.setToggleState (peak, juce::dontSendNotification);

    levelReadout.displayMode = peak ? 0 : 1;
    // Stores 2 for peak and 1 for the other display, leaving -1 free to mean a missing entry.
    processor.setExtraProperty ((int) peak + 1, ControlOnlyIds::ioMeterMode, StateKeys::extraType);
    processor.extraStateChangedFlag = true;
}

void PluginGUI::switchAB()
{
    // The button has already flipped, so this is the side being asked for, not the one showing.
    const auto showB = abSwitchButton.getToggleState();

    // When the live setting cannot be captured nothing is switched: the switch goes back.
    if (! abComparison.switchTo (showB))
        abSwitchButton.setToggleState (! showB, juce::dontSendNotification);

    // The switch follows its own restore below; the editor need not.
    followedStateRestores = processor.stateRestoreCount.load();

    // The restored side's window entries describe a window that is not shown: keep this one's,
    // or a session the host saves now reopens at the other side's size and graph state.
    if (auto* window = getParentComponent())
    {
        processor.setExtraProperty (window->getWidth(), StateKeys::windowWidth, StateKeys::extraType);
        processor.setExtraProperty (window->getHeight(), StateKeys::windowHeight, StateKeys::extraType);
        // Stored as visible + 1, so 2 means the graph is shown and 1 hidden. These entries are
        // rewritten after a refused switch too, which only repeats this window's own values.
        processor.setExtraProperty ((int) processor.graphVisible + 1, ControlOnlyIds::plotter, StateKeys::extraType);
    }

    // The restored side's meter mode, as a preset load shows it.
    const auto meterMode = processor.getExtraProperty (ControlOnlyIds::ioMeterMode, StateKeys::extraType).toString().getIntValue();
    setMeterModeSwitches (meterMode != 1, juce::dontSendNotification);

    // Taken from the comparison rather than from the button, so the picture is also right when the
    // switch was refused.
    abCopyLook.setImageVariant (abComparison.isShowingB());
    // Changing the look's picture does not redraw anything, so the panel behind the button and the
    // button itself are both marked for painting.
    repaint (abCopyButton.getBounds());
    abCopyButton.repaint();
    revealCurrentPresetInBrowser();
}

//==============================================================================
juce::Array<juce::Slider*> PluginGUI::labelledKnobs()
{
    auto& lb = *bands[0];
    auto& lmb = *bands[1];
    auto& hmb = *bands[2];
    auto& hb = *bands[3];

    // The stepped and type knobs are absent because setup hid their value boxes for good; listing
    // them here would make the numbers appear with the labels.
    return { &mixKnob, &voicingKnob, &outKnob, &lpKnob,
             &hb.frequencyKnob, &hb.gainKnob, &hmb.frequencyKnob, &hmb.gainKnob,
             &lmb.frequencyKnob, &lmb.gainKnob, &lb.frequencyKnob, &lb.gainKnob,
             &hpKnob, &tremorKnob, &lsFrequencyKnob, &lsGainKnob, &hsFrequencyKnob, &hsGainKnob, &trimKnob };
}

void PluginGUI::refreshLabels()
{
    // Stored as state + 1: only 1 hides the labels (a missing entry reads as -1, shown).
    const auto show = GlobalSwitchPreference::read (processor, StateKeys::labels) != 0
                      || juce::ModifierKeys::currentModifiers.isShiftDown();

    // Does nothing while the answer is unchanged, so it can be called repeatedly without redrawing
    // the knobs.
    if (show == labelsShown)
        return;

    labelsShown = show;

    // The value box belongs to the look, not the knob, so the look is fetched from each knob. A
    // knob with another kind of look is passed over.
    for (auto* knob : labelledKnobs())
        if (auto* look = dynamic_cast<LAFs::SliderLAF*> (&knob->getLookAndFeel()))
            look->setValueBoxVisible (show);
}
