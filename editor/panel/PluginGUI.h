#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/ClockedMultiTimer.h"
#include "engine/Identifiers.h"
#include "editor/looks/ButtonLAF.h"
#include "editor/looks/MSlider.h"
#include "editor/looks/MToggleButton.h"
#include "editor/looks/SliderLAF.h"
#include "editor/panel/ABComparison.h"
#include "editor/panel/IOMeter.h"
#include "editor/panel/PanelArtwork.h"
#include "editor/panel/SliderLinker.h"

class PluginProcessor;
class MPresetManager;

/** The control panel: the column of image-drawn knobs and switches on the panel artwork, bound
    to the parameters, with the level read-out, the A/B comparison and the preset browser.

    Every control sits at its rectangle of the artwork table, scaled to the panel's size. Timer 0
    (100 ms) and the pointer actions live in PluginGUIActions.cpp; timer 1 (500 ms) applies the
    labels preference.
*/
class PluginGUI : public juce::AudioProcessorEditor,
                  public juce::Button::Listener,
                  public juce::Slider::Listener,
                  public ClockedMultiTimer
{
public:
    explicit PluginGUI (PluginProcessor&);
    ~PluginGUI() override;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;
    void sliderValueChanged (juce::Slider*) override;
    void timerCallback (int timerId) override;

    /** The step of the band's stepped-frequency knob nearest to the frequency (Hz); the earlier
        step wins a tie, and an empty table keeps the knob where it is. */
    float nearestStepForBand (int band, int frequency) const;

    /** Sets every band's stepped-frequency knob from its frequency knob (asynchronously). */
    void resyncSteppedSliders();

    /** Shows or hides the knobs' value boxes from the labels preference (or while Shift is held). */
    void refreshLabels();

    /** Sets both meter-mode switches (on = peak); with a notification the switch handler runs. */
    void setMeterModeSwitches (bool peak, juce::NotificationType);

    // The preset browser's side; all of them do nothing while there is no browser.
    void revealCurrentPresetInBrowser();
    void refreshPresetNameInBrowser();
    void clearModifiedMarkerInBrowser();
    /** True once after the browser asked for a resync (a preset was loaded or saved). */
    bool takeBrowserResyncRequest();
    /** True while such a request waits for the editor. */
    bool isBrowserResyncPending() const;
    /** True once after the processor took a state that the panel has not followed yet (a host
        restore); the A/B switch follows its own. */
    bool takeUnfollowedStateRestore();

    static constexpr int actionsTimer = 0, labelsTimer = 1;

    // Timer 0's steps and the pointer actions (PluginGUIActions.cpp).
    /** Dims the pass-filter and shelf knobs while their switches are off. */
    void updateSwitchOpacity();
    /** The Ctrl+Alt bypass of one control group: takes its stages out of both chains while Ctrl
        and Alt are held with the pointer over it (enable false), and brings them back once
        neither key is held (enable true). */
    void setStageEnabledForControls (juce::Component& a, juce::Component& b, juce::Component& c, bool enable);
    /** The same with the keys already asked of the system (timer 0 asks once per tick). */
    void setStageEnabledForControls (juce::Component& a, juce::Component& b, juce::Component& c, bool enable,
                                     juce::ModifierKeys keys);
    /** Brings back every stage that Ctrl+Alt took out, whatever keys are held. */
    void restoreBypassedStages();

    /** Losing the keyboard focus brings the bypassed stages back: the key releases that follow
        go to another window. */
    void focusLost (FocusChangeType) override;
    void focusOfChildComponentChanged (FocusChangeType) override;

    enum class SyntheticMouseEvent { move, exit, enter, down };
    /** Calls the target's mouse callback as if the pointer were at its centre. */
    static void sendSyntheticMouseEvent (juce::Component& target, SyntheticMouseEvent kind);

    /** Ends a band audition and every Ctrl+Alt bypass, so that nothing stays stuck once the
        panel is gone; the destructor calls it. */
    void endPointerActions();

    using StageGroup = std::array<juce::Component*, 3>;
    /** The Ctrl+Alt groups in order: LP, HB, HMB, LMB, LB, HP, LS, HS, Tremor, Mix, Voicing. */
    std::vector<StageGroup> stageGroups();
    /** Whether any held keys could bypass or bring back a stage now: a stage is bypassed, or
        the pointer is over a group. */
    bool keysCanChangeAStage (const std::vector<StageGroup>& groups);

    //==============================================================================
    /** The eight controls of one equaliser band. */
    struct BandControls
    {
        explicit BandControls (int bandIndex);

        const int band;
        LAFs::ButtonLAF onOffLook;
        MToggleButton onOffSwitch;
        LAFs::SliderLAF gainLook;
        MSlider gainKnob;
        LAFs::SliderLAF frequencyLook;
        MSlider frequencyKnob;
        LAFs::SliderLAF steppedLook;
        MSlider steppedKnob;
        LAFs::SliderLAF typeLook;
        MSlider typeKnob;
        std::array<MToggleButton, 3> shapeButtons;
        MToggleButton stepSwitch;

        JUCE_DECLARE_NON_COPYABLE (BandControls)
    };

    std::unique_ptr<MPresetManager> presetBrowser;
    PluginProcessor& processor;
    juce::Image backgroundImage;
    LAFs::ButtonLAF hiddenLook { 0, false };

    LAFs::ButtonLAF bypassLook { 2, false };
    MToggleButton bypassSwitch { ParameterIds::bypass };
    LAFs::ButtonLAF osLook { 4, false };
    MToggleButton osSwitch { ParameterIds::oversampling };
    LAFs::ButtonLAF abSwitchLook { 16, false };
    MToggleButton abSwitchButton;
    LAFs::ButtonLAF abCopyLook { 17, true };
    MToggleButton abCopyButton;
    LAFs::ButtonLAF lpSwitchLook { 8, false };
    MToggleButton lpSwitch { ParameterIds::lowPassOn };
    LAFs::SliderLAF lpKnobLook { 11 };
    MSlider lpKnob { ParameterIds::lowPassStep };
    LAFs::ButtonLAF polarityLook { 3, false };
    MToggleButton polaritySwitch { ParameterIds::polarity };
    LAFs::SliderLAF voicingLook { 9 };
    MSlider voicingKnob { ParameterIds::voicing };
    LAFs::SliderLAF mixLook { 9 };
    MSlider mixKnob { ParameterIds::mix };
    LAFs::SliderLAF outLook { 13 };
    MSlider outKnob { ParameterIds::mainOut };
    LAFs::SliderLAF trimLook { 19 };
    MSlider trimKnob { ParameterIds::trim };
    SliderLinker sliderLinker { outKnob, trimKnob };
    LAFs::ButtonLAF meterModeInLook { 24, false };
    MToggleButton meterModeIn { ControlOnlyIds::ioMeterMode };
    LAFs::ButtonLAF meterModeOutLook { 25, false };
    MToggleButton meterModeOut { ControlOnlyIds::ioMeterMode };
    IOMeter levelReadout;
    LAFs::ButtonLAF hpSwitchLook { 9, false };
    MToggleButton hpSwitch { ParameterIds::highPassOn };
    LAFs::SliderLAF hpKnobLook { 10 };
    MSlider hpKnob { ParameterIds::highPassStep };
    LAFs::SliderLAF tremorLook { 12 };
    MSlider tremorKnob { ParameterIds::tremorGain };
    LAFs::ButtonLAF lsSwitchLook { 10, false };
    MToggleButton lsSwitch { ParameterIds::lowShelfOn };
    LAFs::SliderLAF lsGainLook { 16 };
    MSlider lsGainKnob { ParameterIds::lowShelfGain };
    LAFs::SliderLAF lsFrequencyLook { 15 };
    MSlider lsFrequencyKnob { ParameterIds::lowShelfFrequency };
    LAFs::ButtonLAF hsSwitchLook { 11, false };
    MToggleButton hsSwitch { ParameterIds::highShelfOn };
    LAFs::SliderLAF hsFrequencyLook { 17 };
    MSlider hsFrequencyKnob { ParameterIds::highShelfFrequency };
    LAFs::SliderLAF hsGainLook { 18 };
    MSlider hsGainKnob { ParameterIds::highShelfGain };
    LAFs::ButtonLAF dualMonoLook { 5, false };
    MToggleButton dualMonoSwitch { ParameterIds::dualMono };
    LAFs::ButtonLAF hammerLook { 15, false };
    MToggleButton hammerSwitch { ParameterIds::hammerOn };

    /** Shared by the four band step switches. */
    LAFs::ButtonLAF stepSwitchLook { 12, false };
    /** LB, LMB, HMB, HB. */
    std::array<std::unique_ptr<BandControls>, 4> bands;

    std::array<juce::Image, 4> bandOffOverlays;
    MToggleButton dumpInfoButton;
    ABComparison abComparison;

    std::vector<std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment>> sliderAttachments;
    std::vector<std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment>> buttonAttachments;

private:
    /** Where one child goes and how its look is told. */
    struct Placement
    {
        juce::Component* component = nullptr;
        PanelArtwork::Rect rect;
        LAFs::ButtonLAF* buttonLook = nullptr;
        LAFs::SliderLAF* sliderLook = nullptr;
    };

    void applyStageEnabled (juce::Component* const (&group)[3], bool enable);
    void forwardFromSteppedKnob (const juce::MouseEvent&, SyntheticMouseEvent);
    void buildPlacements();
    void createAttachments();
    void setUpChildren();
    void setUpSlider (MSlider&, LAFs::SliderLAF&);
    void setUpToggle (MToggleButton&, LAFs::ButtonLAF&);
    void setUpBand (BandControls&, bool withShapeButtons);
    void setUpShapeButtons (BandControls&);
    void placeKnob (MSlider&, LAFs::SliderLAF&);
    void switchMeterMode (juce::Button& clicked);
    void switchAB();
    void attachPresetBrowser();
    void layOutPresetBrowser();
    juce::Array<juce::Slider*> labelledKnobs();

    std::vector<Placement> placements;
    bool labelsShown = true;
    juce::uint32 followedStateRestores = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginGUI)
};
