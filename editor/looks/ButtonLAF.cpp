/*
 * Paints a toggle button from two frames picked in advance. loadStyleImages cuts the style's
 * strip, chooseFrames selects the off and on frames from the current pair and dimming, and
 * drawToggleButton picks one of them by toggle or mouse state. The first paint also registers the
 * look with the button, which is what lets mouseUp start the timer that switches it off again.
 */
#include "ButtonLAF.h"

#include "EmbeddedTypeface.h"
#include "StylePictures.h"

namespace LAFs
{
namespace
{
// The styles with drawing or frame rules of their own; the others just show their frames.
constexpr int textStyle = 33;
constexpr int copyStyle = 17;
constexpr int holdStyle = 26;
constexpr float dimmedOpacity = 0.6f;
} // namespace

ButtonLAF::ButtonLAF (int styleToUse, bool shouldAutoReset)
    : style (styleToUse), autoReset (shouldAutoReset)
{
    loadStyleImages();
}

ButtonLAF::~ButtonLAF()
{
    stopTimer (autoResetTimer);

    // A button that outlives its look must not keep drawing with it.
    if (auto* b = button.getComponent())
        if (&b->getLookAndFeel() == this)
            b->setLookAndFeel (nullptr);

    // Unregisters from a button that is still alive, which would otherwise keep calling a
    // destroyed listener.
    forgetButton();
}

void ButtonLAF::loadStyleImages()
{
    pictures = FrameStrip::load (StylePictures::forButtonStyle (style), 2);
    firstFrame = 0;
    chooseFrames();
}

void ButtonLAF::setScaledSize (float newWidth, float newHeight, float newDrawWidth, float newDrawHeight,
                               float newCentreX, float newCentreY)
{
    scaled.set (newWidth, newHeight, newDrawWidth, newDrawHeight, newCentreX, newCentreY);
    // Makes the next paint remember its button again, which is harmless when it is the same one.
    firstPaint = true;
}

void ButtonLAF::setMomentary()
{
    momentary = 1;
}

void ButtonLAF::setDimmed (int flag)
{
    if (flag != -1)
        dimmed = flag;

    chooseFrames();
}

void ButtonLAF::setDisabledLook (bool shouldShowDisabledLook)
{
    disabledLook = shouldShowDisabledLook;
}

void ButtonLAF::setImageVariant (bool useSecondPair)
{
    if (style != copyStyle)
        return;

    // Reloading resets firstFrame to 0, so the pair must be set after it and the frames chosen
    // once more.
    loadStyleImages();
    firstFrame = useSecondPair ? 2 : 0;
    chooseFrames();
}

void ButtonLAF::chooseFrames()
{
    // Frames of the current pair; a missing frame stays invalid and draws nothing.
    offImage = pictures.frames[firstFrame];
    // With firstFrame at 2, the on image is frame 3, or frame 2 again while dimmed.
    onImage = pictures.frames[dimmed != 0 ? firstFrame : firstFrame + 1];
}

juce::Rectangle<float> ButtonLAF::getDrawArea() const noexcept
{
    // Centre 45 with draw width 60 spans 15 to 75.
    return { scaled.centreX - scaled.drawWidth / 2.0f, scaled.centreY - scaled.drawHeight / 2.0f,
             scaled.drawWidth, scaled.drawHeight };
}

void ButtonLAF::rememberButton (juce::Button& newButton)
{
    rememberControl (button, newButton, [this] (juce::Button& b, bool add) { connect (b, add); });
}

void ButtonLAF::forgetButton()
{
    forgetControl (button, [this] (juce::Button& b, bool add) { connect (b, add); });
}

void ButtonLAF::connect (juce::Button& b, bool add)
{
    if (add)
    {
        // The true also delivers mouse events from the button's child components.
        b.addMouseListener (this, true);
        b.addListener (this);
    }
    else
    {
        b.removeMouseListener (this);
        b.removeListener (this);
    }
}

//==============================================================================
void ButtonLAF::mouseMove (const juce::MouseEvent&) {}
void ButtonLAF::mouseEnter (const juce::MouseEvent&) {}
void ButtonLAF::mouseExit (const juce::MouseEvent&) {}
void ButtonLAF::mouseDown (const juce::MouseEvent&) {}
void ButtonLAF::mouseDrag (const juce::MouseEvent&) {}

void ButtonLAF::mouseUp (const juce::MouseEvent&)
{
    // A release outside the button counts too, and another one within the 300 ms starts the wait
    // afresh.
    if (autoReset && button != nullptr)
        startTimer (autoResetTimer, autoResetDelay);
}

void ButtonLAF::mouseDoubleClick (const juce::MouseEvent&) {}

void ButtonLAF::drawToggleButton (juce::Graphics& g, juce::ToggleButton& toggle, bool, bool)
{
    if (firstPaint)
    {
        firstPaint = false;
        rememberButton (toggle);
    }

    const auto area = getDrawArea();

    // Drawn first so that the frame lies on top of the text box.
    if (style == textStyle)
        drawTextBox (g, toggle);

    // Must follow the text box, whose own colours would otherwise set the opacity the frame is
    // drawn with.
    g.setOpacity (dimmed != 0 ? dimmedOpacity : 1.0f);

    const auto on = momentary != 0 ? toggle.isMouseButtonDown() : toggle.getToggleState();
    const auto& image = on ? onImage : offImage;

    if (image.isValid() && ! g.isClipEmpty())
        g.drawImage (image, area, juce::RectanglePlacement::stretchToFit);

    if (style == holdStyle && disabledLook)
    {
        // The overlay is drawn at the opacity set above, so it dims along with the frame.
        const auto overlay = StylePictures::getHoldOverlay().getImage();

        if (overlay.isValid() && ! g.isClipEmpty())
            g.drawImage (overlay, area, juce::RectanglePlacement::stretchToFit);
    }
}

void ButtonLAF::drawTextBox (juce::Graphics& g, juce::Button& toggle) const
{
    g.setColour (juce::Colour (0xffd3d3d3).withAlpha ((juce::uint8) 230));
    const auto width = scaled.width, height = scaled.height;
    // Corner and text scale with the height: a height of 20 gives a radius of 6 and a font height
    // of 16.
    g.fillRoundedRectangle ({ 0.0f, 0.0f, width, height }, 0.3f * height);

    g.setFont (getEmbeddedFont (0.8f * height));
    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) (toggle.isEnabled() ? 255 : 102)));
    g.drawFittedText (toggle.getButtonText(),
                      { (int) (0.025f * width), 0, (int) (0.95f * width), (int) height },
                      juce::Justification::centred, 1);
}

void ButtonLAF::timerCallback (int timerID)
{
    if (timerID != autoResetTimer)
        return;

    // The button may have gone during the delay. Its listeners are not told of this reset.
    if (auto* b = button.getComponent())
        b->setToggleState (false, juce::dontSendNotification);

    // A MultiTimer timer repeats until stopped, so this makes the reset happen once per release.
    stopTimer (autoResetTimer);
}

void ButtonLAF::buttonClicked (juce::Button*) {}
} // namespace LAFs
