#pragma once

#include "LookParts.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace LAFs
{
// Draws a rotary slider as one frame of the film strip of its style, placed inside the
// control, and keeps a value box under the knob that fades in while the pointer is over
// the control and out after it leaves.
//
// One look per slider. It learns its slider at the first paint after construction,
// setScaledSize or setValueBoxVisible, and from then on listens to the slider's mouse,
// keys and value. Either side may be destroyed first: slider and value box are held
// through SafePointers, and the look unregisters from a live slider when it goes.
class SliderLAF : public juce::Component,
                  public juce::LookAndFeel_V4,
                  public juce::MultiTimer,
                  public juce::Label::Listener,
                  public juce::KeyListener,
                  public juce::Slider::Listener
{
public:
    static constexpr int fadeInTimer = 0;
    static constexpr int fadeOutTimer = 1;
    static constexpr int pointerLeftTimer = 2;
    static constexpr int fadeInIntervalMs = 25;
    static constexpr int fadeOutIntervalMs = 50;
    static constexpr int pointerLeftIntervalMs = 50;

    explicit SliderLAF (int style);
    ~SliderLAF() override;

    // Obtains the style's strip (bright or dark by the variant) and cuts its frames.
    void loadStyleImages();

    // As ButtonLAF::setScaledSize: the slider's laid-out size and the frame's rectangle.
    void setScaledSize (float width, float height, float drawWidth, float drawHeight, float centreX, float centreY);

    // true selects the bright strip, false the dark one (styles with one strip keep it).
    void setImageVariant (bool bright);

    // Shows or hides the value box under the knob.
    void setValueBoxVisible (bool shouldShow);

    bool isValueBoxVisible() const noexcept               { return valueBoxShown; }
    bool isBrightVariant() const noexcept                 { return variant; }
    int getStyle() const noexcept                         { return style; }
    int getFrameCount() const noexcept                    { return pictures.frameCount; }
    const juce::Array<juce::Image>& getFrames() const noexcept { return pictures.frames; }
    const juce::Font& getValueFont() const noexcept       { return valueFont; }

    // The frame index drawn at proportional position p: round ((frameCount - 1) * p).
    int getFrameIndex (float proportion) const noexcept;

    // Where the frame of this style is drawn (empty while the size was never set).
    juce::Rectangle<float> getDrawArea() const noexcept;

    // How far down the frame's centre sits: centreY times this factor.
    static float getVerticalFactor (int style) noexcept;

    juce::Slider* getSlider() const noexcept              { return slider.getComponent(); }
    juce::Label* getValueBox() const noexcept             { return valueBox.getComponent(); }

    //==============================================================================
    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;

    void fillTextEditorBackground (juce::Graphics&, int width, int height, juce::TextEditor&) override;
    void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;
    juce::Label* createSliderTextBox (juce::Slider&) override;
    juce::Slider::SliderLayout getSliderLayout (juce::Slider&) override;

    void timerCallback (int timerID) override;

    void labelTextChanged (juce::Label*) override;
    void editorShown (juce::Label*, juce::TextEditor&) override;
    void editorHidden (juce::Label*, juce::TextEditor&) override;

    using juce::Component::keyPressed;
    bool keyPressed (const juce::KeyPress&, juce::Component* originatingComponent) override;

    void sliderValueChanged (juce::Slider*) override;

private:
    void rememberSlider (juce::Slider&);
    void forgetSlider();
    void connect (juce::Slider&, bool add);
    void applyTextBoxStyle (juce::Slider&) const;
    void setValueBoxAlpha (float newAlpha);
    void updateValueBoxEditable();
    void startFadeIn();

    const int style;
    bool variant = true;
    bool valueBoxShown = true;
    FrameStrip pictures;

    ScaledArea scaled;
    bool firstPaint = true;

    juce::Component::SafePointer<juce::Slider> slider;
    juce::Component::SafePointer<juce::Label> valueBox;
    juce::Font valueFont;
    float valueBoxAlpha = 0.0f; // in whole hundredths, so the fades take exactly 5 and 10 ticks

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SliderLAF)
};
} // namespace LAFs
