#include "PluginEditor.h"

#include "editor/EditorSizeModel.h"
#include "editor/hints/HintPreference.h"
#include "editor/looks/EmbeddedTypeface.h"
#include "editor/looks/PicturePreloader.h"
#include "editor/panel/PanelPointer.h"
#include "engine/PluginProcessor.h"

namespace
{
/** Design rectangles of the editor's own buttons, in half design units (artwork pixels). */
struct HalfUnitRect
{
    float x, y, w, h;
};

constexpr HalfUnitRect menuButtonRect { 684.0f, 7.0f, 46.0f, 38.0f };
constexpr HalfUnitRect hpfPosButtonRect { 168.0f, 791.0f, 56.0f, 84.0f };
constexpr HalfUnitRect graphButtonRect { 692.0f, 607.0f, 26.0f, 82.0f };

/** Decodes the pictures on several threads before any look is built, so that a first open
    does not decode them one after another. Later editors find them in the image cache. */
PluginProcessor& withPicturesDecoded (PluginProcessor& p)
{
    PicturePreloader::preloadDefaultEditorPictures();
    return p;
}

/** A fresh AAX instance starts on the "Default" preset before the window size is read (other
    formats do this when the processor is built). */
bool loadDefaultPresetWhenFreshAax (PluginProcessor& p)
{
    if (! p.wrapperTypeName.equalsIgnoreCase ("AAX") || p.stateHasExtraChild())
        return false;

    p.loadDefaultPresetFromStore();
    return true;
}
} // namespace

PluginEditor::PluginEditor (PluginProcessor& p)
    : juce::AudioProcessorEditor (withPicturesDecoded (p)),
      ClockedMultiTimer ({ aboutTimer, sampleRateTimer }),
      openedOnDefaultPreset (loadDefaultPresetWhenFreshAax (p)),
      hpfPosButton (ParameterIds::highPassPosition),
      controlPanel (p),
      aboutOverlay (p),
      processor (p),
      graphButton (ControlOnlyIds::plotter),
      responseGraph (p, [&p] { return p.irProcessor.getMagnitudes(); }),
      hpfPosAttachment (p.parameters, ParameterIds::highPassPosition, hpfPosButton)
{
    if (openedOnDefaultPreset)
        controlPanel.refreshPresetNameInBrowser();

    if (auto face = getEmbeddedTypeface())
    {
        juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypeface (face);
        getLookAndFeel().setDefaultSansSerifTypeface (face);
    }

    buildGuidePaths();
    applySizeModel();
    attachToggle (graphButton, graphButtonLAF);
    addAndMakeVisible (responseGraph);
    responseGraph.setSampleRate ((float) processor.sampleRateRegistry.getSampleRate());
    startTimer (sampleRateTimer, 30);
    attachToggle (menuButton, menuButtonLAF);
    attachToggle (hpfPosButton, hpfPosButtonLAF);
    addChildComponent (aboutOverlay);
    startTimer (aboutTimer, 100);
    processor.setExtraProperty (ProductVersion, StateKeys::version, StateKeys::extraType);
    addMouseListener (this, true);

    HintPreference::applyStored (processor);
    repaint (hintBox.toNearestInt());
}

PluginEditor::~PluginEditor()
{
    // Nothing may run into half-destroyed members: no fade step, no timer tick.
    stopTimer (aboutTimer);
    stopTimer (sampleRateTimer);
    stopTimer (repaintTimer);
    transition.cancel();
    removeMouseListener (this);
    dismissSettingsMenu();

    // Closed before a graph change reached black, the window still has the old width: store the
    // size that belongs to the graph state stored with it.
    const auto storedWidth = (int) ((float) getWidth() * EditorSizeModel::designWidthFor (processor.graphVisible) / processor.editorBaseWidth);
    processor.setExtraProperty (storedWidth, StateKeys::windowWidth, StateKeys::extraType);
    processor.setExtraProperty (getHeight(), StateKeys::windowHeight, StateKeys::extraType);
    processor.setExtraProperty ((int) processor.graphVisible + 1, ControlOnlyIds::plotter, StateKeys::extraType);
}

//==============================================================================
void PluginEditor::restoreWindowSize()
{
    const auto shown = EditorSizeModel::graphShownFromEntry (processor.getExtraProperty (ControlOnlyIds::plotter, StateKeys::extraType));
    graphButton.setToggleState (shown, juce::dontSendNotification);
    processor.graphVisible = shown;
    processor.editorBaseWidth = EditorSizeModel::designWidthFor (shown);

    const auto base = processor.editorBaseWidth;
    const auto limits = EditorSizeModel::limitsFor (base, EditorSizeModel::allDisplaysUserArea());
    const auto size = EditorSizeModel::restoredSize (processor.getExtraProperty (StateKeys::windowWidth, StateKeys::extraType),
                                                     processor.getExtraProperty (StateKeys::windowHeight, StateKeys::extraType),
                                                     base, limits);
    setBounds (getX(), getY(), size.x, size.y);

    if (auto* sizeConstrainer = getConstrainer())
        sizeConstrainer->setFixedAspectRatio ((double) base / (double) EditorSizeModel::designHeight);

    repaint();
}

void PluginEditor::applySizeModel()
{
    restoreWindowSize();
    setResizable (true, true);

    const auto limits = EditorSizeModel::limitsFor (processor.editorBaseWidth, EditorSizeModel::allDisplaysUserArea());
    setResizeLimits (limits.minWidth, limits.minHeight, limits.maxWidth, limits.maxHeight);

    addAndMakeVisible (controlPanel);

    // One pixel more, so that the layout runs even when the size did not change; then back.
    setBounds (getX(), getY(), getWidth() + 1, getHeight() + 1);
    restoreWindowSize();
}

void PluginEditor::resized()
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    const auto base = processor.editorBaseWidth;
    const auto panelWidth = (int) (w * EditorSizeModel::panelDesignWidth / base);

    controlPanel.setBounds (0, 0, panelWidth, getHeight());

    if (getWidth() > getHeight())
        aboutOverlay.setBounds ((int) (w * 0.25f), (int) (h * 0.25f), (int) (w * 0.5f), (int) (h * 0.5f));
    else
        aboutOverlay.setBounds (0, (int) (h * 0.25f), getWidth(), (int) (h * 0.5f));

    placeScaled (menuButtonRect.x, menuButtonRect.y, menuButtonRect.w, menuButtonRect.h, menuButton, menuButtonLAF);
    placeScaled (hpfPosButtonRect.x, hpfPosButtonRect.y, hpfPosButtonRect.w, hpfPosButtonRect.h, hpfPosButton, hpfPosButtonLAF);
    placeScaled (graphButtonRect.x, graphButtonRect.y, graphButtonRect.w, graphButtonRect.h, graphButton, graphButtonLAF);

    // With the graph hidden it lies right of the window; it keeps running there.
    responseGraph.setBounds (panelWidth, 0, (int) (w * EditorSizeModel::graphDesignWidth / base), getHeight());
}

void PluginEditor::placeScaled (float x, float y, float width, float height, juce::Component& component, LAFs::ButtonLAF& look)
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    const auto base = processor.editorBaseWidth;
    constexpr auto designHeight = EditorSizeModel::designHeight;

    component.setBounds ((int) (x * 0.5f * w / base), (int) (y * 0.5f * h / designHeight),
                         (int) (width * 0.5f * w / base), (int) (height * 0.5f * h / designHeight));
    look.setScaledSize ((float) component.getWidth(), (float) component.getHeight(), 0.0f, 0.0f, 0.0f, 0.0f);
}

void PluginEditor::attachToggle (juce::ToggleButton& toggle, LAFs::ButtonLAF& look)
{
    toggle.setClickingTogglesState (true);
    toggle.setLookAndFeel (&look);
    toggle.addListener (this);
    addAndMakeVisible (toggle);
}

void PluginEditor::setMainChildrenVisible (bool shouldBeVisible)
{
    for (auto* c : { static_cast<juce::Component*> (&menuButton), static_cast<juce::Component*> (&controlPanel),
                     static_cast<juce::Component*> (&responseGraph), static_cast<juce::Component*> (&graphButton), static_cast<juce::Component*> (&hpfPosButton) })
        c->setVisible (shouldBeVisible);
}

//==============================================================================
void PluginEditor::buttonClicked (juce::Button* button)
{
    if (button == &menuButton)
    {
        showSettingsMenu();
        return;
    }

    if (button != &graphButton)
        return;

    if (transition.getParentComponent() != this)
        addAndMakeVisible (transition);
    else
        transition.setVisible (true);

    // Wide enough to cover the window once it has grown to the wide design.
    transition.setBounds (0, 0, 4 * getWidth(), getHeight());
    transition.start ([this] { toggleGraphAction(); });

    // The graph entry and the size it goes with are written together, so that a window closed
    // before the fade reaches black (or a new instance) never pairs one with the other's size.
    const auto shown = graphButton.getToggleState();
    const auto newWidth = (double) ((float) getWidth() * EditorSizeModel::designWidthFor (shown) / processor.editorBaseWidth);
    processor.setExtraProperty ((int) shown + 1, ControlOnlyIds::plotter, StateKeys::extraType);
    processor.setExtraProperty (newWidth, StateKeys::windowWidth, StateKeys::extraType);
    processor.setExtraProperty (getHeight(), StateKeys::windowHeight, StateKeys::extraType);

    for (const auto& key : { ControlOnlyIds::plotter, StateKeys::windowWidth, StateKeys::windowHeight })
        processor.setGlobalPreference (processor.getExtraProperty (key, StateKeys::extraType), key, StateKeys::extraType);

    processor.graphVisible = shown;
}

void PluginEditor::toggleGraphAction()
{
    const auto oldWidth = processor.editorBaseWidth;
    const auto newWidth = EditorSizeModel::designWidthFor (graphButton.getToggleState());
    processor.editorBaseWidth = newWidth;

    // The window keeps its scale factor.
    processor.setExtraProperty ((double) ((float) getWidth() * newWidth / oldWidth), StateKeys::windowWidth, StateKeys::extraType);
    processor.setExtraProperty (getHeight(), StateKeys::windowHeight, StateKeys::extraType);

    for (const auto& key : { StateKeys::windowWidth, StateKeys::windowHeight })
        processor.setGlobalPreference (processor.getExtraProperty (key, StateKeys::extraType), key, StateKeys::extraType);

    applySizeModel();
    startTimer (repaintTimer, 100);
}

//==============================================================================
void PluginEditor::timerCallback (int timerId)
{
    switch (timerId)
    {
        case aboutTimer:
        {
            if (aboutOverlay.aboutRequested != aboutOverlay.aboutShown)
            {
                aboutOverlay.setVisible (aboutOverlay.aboutRequested != 0);
                setMainChildrenVisible (aboutOverlay.aboutRequested == 0);
                aboutOverlay.aboutShown = aboutOverlay.aboutRequested;
                repaint();
            }

            // A state the host restored while the window is open (its undo, a project reload) is
            // followed as a preset load is; a load's own restore is left to its resync.
            if (controlPanel.takeUnfollowedStateRestore() && ! controlPanel.isBrowserResyncPending())
                followRestoredState();

            // While Hammer is off the filter position does not matter; the switch stays usable.
            const auto hammer = (int) processor.mainChain.hammerOn.load();

            if (hammer != lastHammerState)
            {
                hpfPosButtonLAF.setDisabledLook (hammer == 0);
                hpfPosButton.repaint();
                lastHammerState = hammer;
            }
            break;
        }

        case sampleRateTimer:
        {
            // The registry's rate is atomic; the chain's own copy is written by a preparation
            // that may run on another thread.
            const auto rate = processor.sampleRateRegistry.getSampleRate();

            if (! juce::exactlyEqual (rate, (double) (int) responseGraph.getSampleRate()))
                responseGraph.setSampleRate ((float) rate);

            const auto buttonHeld = juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown();
            auto* under = getComponentAt (PanelPointer::positionRelativeTo (*this));

            showHintFor (under == nullptr || buttonHeld ? juce::String() : under->getName());

            // The hint follows the control being dragged, even outside it.
            if (buttonHeld)
                showHintFor (lastPressedName);
            break;
        }

        case repaintTimer:
        {
            repaint();
            const auto interval = getTimerInterval (repaintTimer);
            stopTimer (repaintTimer);

            if (interval > 0 && interval <= 125)
                startTimer (repaintTimer, interval + 1);
            break;
        }

        default:
            break;
    }
}

//==============================================================================
void PluginEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff000000));

    if (aboutOverlay.aboutRequested != 0)
    {
        if (backgroundSnapshot.isValid())
            g.drawImage (backgroundSnapshot, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);

        g.setColour (dimColour);
        g.setOpacity (0.2f);
        g.fillAll();
    }

    if (controlPanel.takeBrowserResyncRequest())
    {
        controlPanel.takeUnfollowedStateRestore();
        controlPanel.resyncSteppedSliders();
        processor.setExtraProperty (getWidth(), StateKeys::windowWidth, StateKeys::extraType);
        processor.setExtraProperty (getHeight(), StateKeys::windowHeight, StateKeys::extraType);
        // The loaded preset's graph entry would otherwise pair this window's size with the other
        // design width when the host saves and reopens the session.
        processor.setExtraProperty ((int) processor.graphVisible + 1, ControlOnlyIds::plotter, StateKeys::extraType);

        const auto meterMode = processor.getExtraProperty (ControlOnlyIds::ioMeterMode, StateKeys::extraType).toString().getIntValue();
        controlPanel.setMeterModeSwitches (meterMode != 1, juce::sendNotification);
        controlPanel.clearModifiedMarkerInBrowser();
        responseGraph.restoreRangeFromState();
    }

    const auto w = (float) getWidth(), h = (float) getHeight();
    const auto base = processor.editorBaseWidth;
    hintBox = { w * 32.5f / base, h * 648.0f / EditorSizeModel::designHeight,
                w * 335.0f / base, h * 38.0f / EditorSizeModel::designHeight };
}

void PluginEditor::followRestoredState()
{
    controlPanel.refreshPresetNameInBrowser();
    controlPanel.resyncSteppedSliders();

    // The restored entries describe the window the state was saved with: this one stays as it is
    // and is described again.
    processor.setExtraProperty (getWidth(), StateKeys::windowWidth, StateKeys::extraType);
    processor.setExtraProperty (getHeight(), StateKeys::windowHeight, StateKeys::extraType);
    processor.setExtraProperty ((int) processor.graphVisible + 1, ControlOnlyIds::plotter, StateKeys::extraType);

    // Shown as stored; nothing is written back, and the host is not told of a change it made.
    const auto meterMode = processor.getExtraProperty (ControlOnlyIds::ioMeterMode, StateKeys::extraType).toString().getIntValue();
    controlPanel.setMeterModeSwitches (meterMode != 1, juce::dontSendNotification);
    responseGraph.restoreRangeFromState();
}

void PluginEditor::mouseDown (const juce::MouseEvent& e)
{
    // A press anywhere but on the link closes the About overlay at the next tick.
    if (aboutOverlay.aboutRequested != 0 && ! aboutOverlay.linkButton.isMouseOver (false))
        aboutOverlay.aboutRequested = 0;

    if (e.originalComponent != nullptr)
        lastPressedName = e.originalComponent->getName();
}

int PluginEditor::getControlParameterIndex (juce::Component& component)
{
    if (auto* parameter = processor.parameters.getParameter (component.getName()))
        return parameter->getParameterIndex();

    return -1;
}
