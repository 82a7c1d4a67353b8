#include "SliderLAF.h"

#include "EmbeddedTypeface.h"
#include "StylePictures.h"

#include <cmath>

namespace LAFs
{
namespace
{
constexpr float fadeInStep = 0.2f;
constexpr float fadeOutStep = 0.1f;
constexpr float visibleAlpha = 0.01f;

// Sizes follow the panel the slider sits on. Before it is added to one (the value box is
// made when the look is set, which the panel does first) the screen stands in, and with
// no screen at all the area is empty rather than a dereferenced null display.
juce::Rectangle<int> parentOrScreenArea (const juce::Component& c)
{
    if (auto* parent = c.getParentComponent())
        return parent->getLocalBounds();

    if (auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (c.getScreenBounds()))
        return display->userArea;

    return {};
}

// How far above the slider's bottom edge the value box is centred, per unit of panel height.
float valueBoxLift (int style) noexcept
{
    switch (style)
    {
        case 5: case 6: case 7: case 8: case 10: case 11: return 0.015f;
        case 12: return 0.02f;
        default: return 0.0125f;
    }
}
} // namespace

SliderLAF::SliderLAF (int styleToUse)
    : style (styleToUse), valueFont (getEmbeddedFont (17.0f))
{
    loadStyleImages();
}

SliderLAF::~SliderLAF()
{
    stopTimer (fadeInTimer);
    stopTimer (fadeOutTimer);
    stopTimer (pointerLeftTimer);

    auto* s = slider.getComponent();
    forgetSlider();

    // A slider that outlives its look must not keep drawing with it.
    if (s != nullptr && &s->getLookAndFeel() == this)
        s->setLookAndFeel (nullptr);
}

void SliderLAF::loadStyleImages()
{
    pictures = FrameStrip::load (StylePictures::forSliderStyle (style, variant), 0);
}

void SliderLAF::setScaledSize (float newWidth, float newHeight, float newDrawWidth, float newDrawHeight,
                               float newCentreX, float newCentreY)
{
    scaled.set (newWidth, newHeight, newDrawWidth, newDrawHeight, newCentreX, newCentreY);
    firstPaint = true;
}

void SliderLAF::setImageVariant (bool bright)
{
    variant = bright;
    loadStyleImages();

    if (auto* s = slider.getComponent())
        s->repaint();
}

void SliderLAF::setValueBoxVisible (bool shouldShow)
{
    valueBoxShown = shouldShow;
    firstPaint = true;

    if (auto* s = slider.getComponent())
        applyTextBoxStyle (*s);
}

int SliderLAF::getFrameIndex (float proportion) const noexcept
{
    return (int) std::round ((float) (pictures.frameCount - 1) * proportion);
}

float SliderLAF::getVerticalFactor (int sliderStyle) noexcept
{
    switch (sliderStyle)
    {
        case 1: case 2: case 3: case 4: case 9: case 12: case 13: return 0.8f;
        case 15: case 17: return 0.75f;
        case 19: return 0.5f;
        default: return 1.0f;
    }
}

juce::Rectangle<float> SliderLAF::getDrawArea() const noexcept
{
    const auto drawWidth = scaled.drawWidth, drawHeight = scaled.drawHeight;
    const auto centreX = scaled.centreX, centreY = scaled.centreY;

    if (! (centreX > 0.0f || centreY > 0.0f || drawWidth > 0.0f || drawHeight > 0.0f))
        return {};

    const auto& frames = pictures.frames;

    if (frames.isEmpty() || ! frames.getReference (0).isValid())
        return {};

    const auto& frame = frames.getReference (0);

    // The frame keeps its own proportions; drawHeight is not used.
    const auto drawnHeight = drawWidth * ((float) frame.getHeight() / (float) frame.getWidth());
    return { centreX - drawWidth / 2.0f, centreY * getVerticalFactor (style) - drawnHeight / 2.0f, drawWidth, drawnHeight };
}

void SliderLAF::rememberSlider (juce::Slider& newSlider)
{
    rememberControl (slider, newSlider, [this] (juce::Slider& s, bool add) { connect (s, add); });
}

void SliderLAF::forgetSlider()
{
    forgetControl (slider, [this] (juce::Slider& s, bool add) { connect (s, add); });
}

void SliderLAF::connect (juce::Slider& s, bool add)
{
    if (add)
    {
        s.addListener (this);
        s.addMouseListener (this, true);
        s.addKeyListener (this);
    }
    else
    {
        s.removeListener (this);
        s.removeMouseListener (this);
        s.removeKeyListener (this);
    }
}

void SliderLAF::applyTextBoxStyle (juce::Slider& s) const
{
    if (valueBoxShown)
        s.setTextBoxStyle (juce::Slider::TextBoxBelow, false, (int) scaled.width, (int) (scaled.height * 0.01f));
    else
        s.setTextBoxStyle (juce::Slider::NoTextBox, false, 1, 1);
}

void SliderLAF::setValueBoxAlpha (float newAlpha)
{
    // Whole hundredths, so that five steps of 0.2 reach 1 and ten steps of 0.1 reach 0 exactly.
    valueBoxAlpha = juce::jlimit (0.0f, 1.0f, std::round (newAlpha * 100.0f) / 100.0f);

    if (auto* box = valueBox.getComponent())
        box->setAlpha (valueBoxAlpha);
}

void SliderLAF::updateValueBoxEditable()
{
    // A box that cannot be seen must not open an editor when clicked.
    auto* box = valueBox.getComponent();

    if (box != nullptr && slider != nullptr && box->getParentComponent() == slider.getComponent())
        box->setEditable (valueBoxAlpha >= visibleAlpha, false, false);
}

void SliderLAF::startFadeIn()
{
    stopTimer (fadeOutTimer);
    stopTimer (pointerLeftTimer);
    startTimer (fadeInTimer, fadeInIntervalMs);
}

//==============================================================================
void SliderLAF::mouseMove (const juce::MouseEvent&)
{
    if (! isTimerRunning (fadeInTimer))
        startFadeIn();
}

void SliderLAF::mouseEnter (const juce::MouseEvent&)
{
    startFadeIn();
}

void SliderLAF::mouseExit (const juce::MouseEvent&)
{
    startTimer (pointerLeftTimer, pointerLeftIntervalMs);
}

void SliderLAF::mouseDown (const juce::MouseEvent& e)
{
    auto* s = slider.getComponent();

    if (s == nullptr)
        return;

    // Fine adjustment: a Ctrl drag, or a right-button drag except on the band frequency
    // knobs (styles 0 to 4), whose right button auditions the band instead.
    const auto rightButtonSwaps = e.mods.isRightButtonDown() && ! e.mods.isLeftButtonDown() && (style < 0 || style > 4);
    s->setVelocityModeParameters (0.01, 0, 0.1, true,
                                  rightButtonSwaps ? juce::ModifierKeys::rightButtonModifier
                                                   : juce::ModifierKeys::ctrlModifier);
}

void SliderLAF::mouseDrag (const juce::MouseEvent&) {}
void SliderLAF::mouseUp (const juce::MouseEvent&) {}
void SliderLAF::mouseDoubleClick (const juce::MouseEvent&) {}

//==============================================================================
void SliderLAF::fillTextEditorBackground (juce::Graphics&, int, int, juce::TextEditor& editor)
{
    if (editor.getJustificationType() != juce::Justification::centred)
        editor.setJustification (juce::Justification::centred);

    // Only on change: applying a font repaints the editor, and this runs inside its paint.
    const auto font = getEmbeddedFont (valueFont.getHeight() * 0.95f).withHorizontalScale (0.95f);

    if (editor.getFont() != font)
        editor.applyFontToAllText (font);
}

void SliderLAF::drawTextEditorOutline (juce::Graphics&, int, int, juce::TextEditor&) {}

void SliderLAF::drawRotarySlider (juce::Graphics& g, int, int, int, int, float sliderPos, float, float, juce::Slider& s)
{
    if (firstPaint)
    {
        firstPaint = false;
        rememberSlider (s);
        applyTextBoxStyle (s);

        if (valueBoxShown)
        {
            stopTimer (fadeInTimer);
            stopTimer (fadeOutTimer);
            stopTimer (pointerLeftTimer);
            setValueBoxAlpha (0.0f);
        }

        updateValueBoxEditable();
    }

    const auto area = getDrawArea();
    const auto index = getFrameIndex (sliderPos);

    if (area.isEmpty() || index < 0 || index >= pictures.frames.size() || g.isClipEmpty())
        return;

    const auto& frame = pictures.frames.getReference (index);

    if (frame.isValid())
        g.drawImage (frame, area, juce::RectanglePlacement::stretchToFit);
}

juce::Label* SliderLAF::createSliderTextBox (juce::Slider& s)
{
    auto* box = LookAndFeel_V4::createSliderTextBox (s);
    valueBox = box;

    box->setJustificationType (juce::Justification::centred);

    const auto area = parentOrScreenArea (s);
    valueFont = valueFont.withHeight ((float) area.getHeight() * 0.022f).withHorizontalScale (0.8f);
    box->setFont (valueFont);

    box->setColour (juce::Label::textColourId, juce::Colour (0xffffffff));
    box->setColour (juce::Label::textWhenEditingColourId, juce::Colour (0xffffffff));
    box->setColour (juce::Label::backgroundColourId, juce::Colour (0xa6000000));
    box->setColour (juce::Label::backgroundWhenEditingColourId, juce::Colour (0xff000000));
    box->setColour (juce::Label::outlineColourId, juce::Colour (0x00000000));

    // A box made again (a new look on a parent, a new text-box style) keeps the fade it replaces.
    box->setAlpha (valueBoxAlpha);
    return box;
}

juce::Slider::SliderLayout SliderLAF::getSliderLayout (juce::Slider& s)
{
    const auto area = parentOrScreenArea (s);
    const auto boxWidth = (int) ((float) area.getWidth() * 0.2f);
    const auto boxHeight = (int) ((float) area.getHeight() * 0.025f);

    const auto width = scaled.width, height = scaled.height;
    juce::Slider::SliderLayout layout;
    layout.sliderBounds = { 0, 0, (int) width, (int) height };
    layout.textBoxBounds = { (int) (width * 0.5f) - boxWidth / 2,
                             (int) (height - (float) area.getHeight() * valueBoxLift (style)) - boxHeight / 2,
                             boxWidth, boxHeight };

    // The slider makes its box editable whenever it makes it; only a visible box may be.
    updateValueBoxEditable();
    s.repaint();
    return layout;
}

//==============================================================================
void SliderLAF::timerCallback (int timerID)
{
    auto* s = slider.getComponent();
    auto* box = valueBox.getComponent();

    if (s == nullptr || box == nullptr || ! valueBoxShown)
        return;

    updateValueBoxEditable();

    switch (timerID)
    {
        case fadeInTimer:
            setValueBoxAlpha (valueBoxAlpha + fadeInStep);

            if (valueBoxAlpha >= 1.0f)
                stopTimer (fadeInTimer);
            break;

        case pointerLeftTimer:
            if (! s->isMouseOver() && ! box->isMouseOver() && ! box->isBeingEdited())
            {
                stopTimer (pointerLeftTimer);
                startTimer (fadeOutTimer, fadeOutIntervalMs);
            }
            break;

        case fadeOutTimer:
            setValueBoxAlpha (valueBoxAlpha - fadeOutStep);

            if (valueBoxAlpha <= 0.0f)
            {
                stopTimer (fadeOutTimer);
                box->hideEditor (true);
            }
            break;

        default:
            break;
    }

    // Again after the step, so a box that has just faded out is no longer editable.
    updateValueBoxEditable();
}

void SliderLAF::labelTextChanged (juce::Label*) {}
void SliderLAF::editorShown (juce::Label*, juce::TextEditor&) {}
void SliderLAF::editorHidden (juce::Label*, juce::TextEditor&) {}

bool SliderLAF::keyPressed (const juce::KeyPress&, juce::Component*)
{
    return false;
}

void SliderLAF::sliderValueChanged (juce::Slider*) {}
} // namespace LAFs
