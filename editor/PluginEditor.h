#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

#include "editor/FrameTicks.h"
#include "editor/TransitionComponent.h"
#include "engine/ClockedMultiTimer.h"
#include "editor/graph/IRGraph.h"
#include "editor/looks/ButtonLAF.h"
#include "editor/looks/PopupMenuLookAndFeel.h"
#include "editor/menu/VersionWindowGui.h"
#include "editor/panel/PanelPointer.h"
#include "editor/panel/PluginGUI.h"

class PluginProcessor;

/** The plug-in's window: the control panel and the response graph side by side, a fixed design
    scaled as a whole. It is 689 design units high and 1092 wide with the graph shown, 372
    without; the window keeps that aspect ratio, remembers its size in the state and fades to
    black and back while it changes width.

    Timer 0 (100 ms) shows and hides the About overlay and keeps the HPF-position switch's look;
    timer 7 (30 ms) keeps the graph's sample rate and the hint source; timer 9 repaints while a
    host settles a new size.
*/
class PluginEditor : public juce::AudioProcessorEditor,
                     public juce::Button::Listener,
                     public juce::SliderListener<juce::Slider>,
                     public ClockedMultiTimer
{
public:
    explicit PluginEditor (PluginProcessor&);
    ~PluginEditor() override;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    int getControlParameterIndex (juce::Component&) override;
    void buttonClicked (juce::Button*) override;
    void sliderValueChanged (juce::Slider*) override {}
    void timerCallback (int timerId) override;

    /** Graph state, design width, window size and aspect ratio from the live state. */
    void restoreWindowSize();
    /** restoreWindowSize, the resize limits and a forced layout. */
    void applySizeModel();
    /** Places one of the editor's buttons from its design rectangle given in half units. */
    void placeScaled (float x, float y, float width, float height, juce::Component&, LAFs::ButtonLAF&);
    void attachToggle (juce::ToggleButton&, LAFs::ButtonLAF&);
    void setMainChildrenVisible (bool);
    /** Runs at full black: switches the design width and takes the new size. */
    void toggleGraphAction();
    /** After a state the host restored while the window is open: the preset name, the stepped
        knobs, the meter mode and the graph range follow it; the window keeps its size. */
    void followRestoredState();

    // Settings menu, guides and About overlay (editor/menu/EditorMenu.cpp).
    void buildGuidePaths();
    void openGuide (const juce::String& path);
    void showMissingFileWarning();
    void showAbout();
    void menuResult (int itemId);
    void writeDefaultSize (float width, float height);
    void showSettingsMenu();
    /** Closes this editor's settings menu if it is open (the destructor calls it). */
    void dismissSettingsMenu();

    // Hint line (editor/hints/EditorHints.cpp).
    void showHintFor (const juce::String& componentName);
    void toggleTooltipPreference();

    static constexpr int aboutTimer = 0, sampleRateTimer = 7, repaintTimer = 9;

    //==============================================================================
    /** A fresh AAX instance is put on the "Default" preset before any child is built: the
        response graph writes its range into the state, after which the state is no longer
        fresh. */
    const bool openedOnDefaultPreset;
    juce::Rectangle<float> hintBox;
    juce::String lastPressedName;
    juce::String hintText;
    LAFs::ButtonLAF menuButtonLAF { 18, true };
    juce::ToggleButton menuButton;
    LAFs::ButtonLAF hpfPosButtonLAF { 26, false };
    juce::ToggleButton hpfPosButton;
    int lastHammerState = -1;
    PluginGUI controlPanel;
    juce::Image backgroundSnapshot;
    juce::Colour dimColour { 0xff232323 };
    VersionWindowGui aboutOverlay;
    PopupMenuLookAndFeel menuLookAndFeel;
    std::array<juce::String, 6> guidePaths;
    PluginProcessor& processor;
    TransitionComponent transition;
    LAFs::ButtonLAF graphButtonLAF { 27, false };
    juce::ToggleButton graphButton;
    IRGraph responseGraph;
    juce::AudioProcessorValueTreeState::ButtonAttachment hpfPosAttachment;
    FrameTicks frameTicks { *this };
    // The hint and the Ctrl+Alt stages read the pointer from here, not from the display server.
    PanelPointer::Tracker pointerTracker { *this };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginEditor)
};
