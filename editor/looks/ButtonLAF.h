#pragma once

#include "LookParts.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace LAFs
{
// Draws a toggle button as one frame of the picture strip of its style, and can turn the
// button off again shortly after each click (auto-reset).
//
// One look per button (a look that draws nothing may be shared). It learns its button at
// the first paint after construction or setScaledSize and then listens to that button's
// mouse; the component base exists only for that and is never shown. Either side may be
// destroyed first: the look holds its button through a SafePointer and unregisters from
// a live button when it goes.
class ButtonLAF : public juce::Component,
                  public juce::LookAndFeel_V4,
                  public juce::MultiTimer,
                  public juce::Button::Listener
{
public:
    static constexpr int autoResetTimer = 3;

    ButtonLAF (int style, bool autoReset);
    ~ButtonLAF() override;

    // Obtains the style's picture and cuts it into frameCount frames (frame 0 off,
    // frame 1 on); a style without a picture gets invalid frames that draw nothing.
    void loadStyleImages();

    // The size the owner laid the button out at, and the rectangle the frame is drawn in
    // (centred on centreX, centreY). A draw size or centre that is not above 0 falls back
    // to the full size or its middle.
    void setScaledSize (float width, float height, float drawWidth, float drawHeight, float centreX, float centreY);

    // From now on the frame follows the mouse button held down on the button instead of
    // the toggle state. Nothing clears it.
    void setMomentary();

    // 0 or 1 sets the flag, -1 keeps it. While dimmed, frame 0 is drawn in both states at
    // opacity 0.6. The caller repaints.
    void setDimmed (int flag);

    // Style 26 only: draws the hold overlay over the frame. The caller repaints.
    void setDisabledLook (bool shouldShowDisabledLook);

    // Style 17 only: true draws frames 2 and 3 (arrow to A), false frames 0 and 1 (arrow
    // to B). The caller repaints.
    void setImageVariant (bool useSecondPair);

    int getStyle() const noexcept                          { return style; }
    bool isAutoReset() const noexcept                      { return autoReset; }
    int getAutoResetDelay() const noexcept                 { return autoResetDelay; }
    bool isDimmed() const noexcept                         { return dimmed != 0; }
    bool isMomentary() const noexcept                      { return momentary != 0; }
    bool hasDisabledLook() const noexcept                  { return disabledLook; }
    int getFrameCount() const noexcept                     { return pictures.frameCount; }
    const juce::Array<juce::Image>& getFrames() const noexcept { return pictures.frames; }
    const juce::Image& getOffImage() const noexcept        { return offImage; }
    const juce::Image& getOnImage() const noexcept         { return onImage; }
    juce::Rectangle<float> getDrawArea() const noexcept;

    // The button remembered at the last first paint (null before it, or once it is gone).
    juce::Button* getButton() const noexcept               { return button.getComponent(); }

    //==============================================================================
    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;

    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    void timerCallback (int timerID) override;

    void buttonClicked (juce::Button*) override;

private:
    void rememberButton (juce::Button&);
    void forgetButton();
    void connect (juce::Button&, bool add);
    void drawTextBox (juce::Graphics&, juce::Button&) const;
    void chooseFrames();

    const int style;
    const bool autoReset;
    const int autoResetDelay = 300;
    FrameStrip pictures;
    juce::Image offImage, onImage;
    int firstFrame = 0; // 2 for style 17's second pair
    int dimmed = 0;
    int momentary = 0;
    bool disabledLook = false;

    ScaledArea scaled;
    bool firstPaint = true;
    juce::Component::SafePointer<juce::Button> button;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonLAF)
};
} // namespace LAFs
