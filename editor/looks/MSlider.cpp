#include "MSlider.h"

#include <array>
#include <cmath>

namespace
{
struct BandCurve
{
    juce::Point<float> start, control1, control2, end;
};

// Fractions of the slider's size: the same curves the arc strips light up along.
constexpr std::array<BandCurve, 3> bandCurves {{
    { { 0.8f, 0.05f }, { 0.3f, 0.2f }, { 0.3f, 0.6f }, { 0.7f, 0.85f } },
    { { 0.2f, 0.05f }, { 0.7f, 0.2f }, { 0.7f, 0.6f }, { 0.3f, 0.85f } },
    { { 0.1f, 0.15f }, { 0.3f, 0.55f }, { 0.7f, 0.55f }, { 0.93f, 0.2f } },
}};
} // namespace

MSlider::MSlider (const juce::String& idName)
    : juce::Slider (idName)
{
}

bool MSlider::isInside (juce::Rectangle<float> fractions, float x, float y) const noexcept
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    return x >= w * fractions.getX() && y >= h * fractions.getY()
        && x < w * fractions.getX() + w * fractions.getWidth()
        && y < h * fractions.getY() + h * fractions.getHeight();
}

juce::Path MSlider::createBandOutline (int shape, float width, float height)
{
    juce::Path outline;

    if (shape < 0 || shape >= (int) bandCurves.size())
        return outline;

    const auto& curve = bandCurves[(size_t) shape];
    const auto scaled = [width, height] (juce::Point<float> p) { return juce::Point<float> (p.x * width, p.y * height); };

    juce::Path centreLine;
    centreLine.startNewSubPath (scaled (curve.start));
    centreLine.cubicTo (scaled (curve.control1), scaled (curve.control2), scaled (curve.end));

    juce::PathStrokeType (bandThickness, juce::PathStrokeType::mitered, juce::PathStrokeType::butt)
        .createStrokedPath (outline, centreLine);
    return outline;
}

bool MSlider::hitTest (int x, int y)
{
    const auto px = (float) x;
    const auto py = (float) y;

    switch (hitMode)
    {
        case 1:
            return isInside (hitRect, px, py);

        case 2:
        {
            // The radius uses whole-pixel halves, the centre exact ones.
            const auto radius = (float) juce::jmin (getWidth() / 2, getHeight() / 2) * circleRadius;
            const auto dx = px - (float) getWidth() / 2.0f * circleCentreX;
            const auto dy = py - (float) getHeight() / 2.0f * circleCentreY;

            return dx * dx + dy * dy <= radius * radius || isInside (valueBoxRect, px, py);
        }

        case 4:
            return createBandOutline (strokeShape, (float) getWidth(), (float) getHeight()).contains (px, py, 1.0f)
                || isInside (valueBoxRect, px, py);

        default:
            return true;
    }
}

void MSlider::paint (juce::Graphics& g)
{
    // JUCE's slider paints only the body through the look-and-feel (rotary through
    // drawRotarySlider at the value's proportion, linear through drawLinearSlider, the
    // increment/decrement style nothing) and adds no outline of its own.
    juce::Slider::paint (g);
}

double MSlider::snapValue (double attemptedValue, DragMode)
{
    if (! juce::exactlyEqual (intervalOverride, -1.0f))
    {
        // The float field holds 0.5 or 0.01; read it as the decimal it was written as, or a
        // gain of 0 dB would sit a hair off zero (-2.7e-7) on an interval of 0.0099999998.
        const auto wanted = std::round ((double) intervalOverride * 1.0e6) / 1.0e6;

        if (wanted >= 0.0 && ! juce::approximatelyEqual (wanted, getInterval()))
        {
            // A new range snaps the current value without telling anyone, and the value this
            // touch then sets is the snapped one, so nobody would ever hear of it: move the
            // value with a notification first, inside the touch's gesture, so that the
            // attachment and the host follow.
            const juce::NormalisableRange<double> next (getMinimum(), getMaximum(), wanted, getSkewFactor());
            const auto snapped = next.snapToLegalValue (getValue());

            if (! juce::approximatelyEqual (snapped, getValue()))
                setValue (snapped, juce::sendNotificationSync);

            setRange (getMinimum(), getMaximum(), wanted);
        }
    }

    return attemptedValue;
}
