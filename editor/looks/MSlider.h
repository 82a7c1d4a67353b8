#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A slider whose clickable area is a circle, a rectangle or a thick curved band rather
// than its bounds, and whose value interval can be forced from outside.
//
// The owner sets the public fields after construction; all rectangles and factors are
// fractions of the slider's current size.
class MSlider : public juce::Slider
{
public:
    // The control's id becomes the component name.
    explicit MSlider (const juce::String& componentName);

    // 0: the whole bounds; 1: hitRect; 2: the circle or valueBoxRect;
    // 4: the band of strokeShape or valueBoxRect. Any other value behaves as 0.
    int hitMode = 0;

    // The curve of hit mode 4: 0 bowed to the left, 1 bowed to the right, 2 bowed downwards.
    int strokeShape = 0;

    // Hit mode 2: the centre as factors of the half width and half height, the radius as a
    // factor of the smaller half (in whole pixels).
    float circleCentreX = 1.0f;
    float circleCentreY = 1.0f;
    float circleRadius = 1.0f;

    // (x, y, width, height) as fractions of the bounds.
    juce::Rectangle<float> hitRect { 0.0f, 0.0f, 1.0f, 1.0f };
    juce::Rectangle<float> valueBoxRect { 0.1f, 0.8f, 0.8f, 0.2f };

    // An interval that replaces the range's at the next click, drag or wheel turn; -1 leaves
    // the range alone.
    float intervalOverride = -1.0f;

    static constexpr float bandThickness = 20.0f;

    bool hitTest (int x, int y) override;
    void paint (juce::Graphics&) override;
    double snapValue (double attemptedValue, DragMode) override;

    // The band of hit mode 4 for this shape at this size, as a stroked outline.
    static juce::Path createBandOutline (int shape, float width, float height);

private:
    bool isInside (juce::Rectangle<float> fractions, float x, float y) const noexcept;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MSlider)
};
