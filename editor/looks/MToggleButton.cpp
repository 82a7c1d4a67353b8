/*
 * Scales the fractions in hitRect by the component's current size at each hit test, so the
 * clickable part follows every resize.
 */
#include "MToggleButton.h"

MToggleButton::MToggleButton() = default;

MToggleButton::MToggleButton (const juce::String& idName)
{
    setName (idName);
}

bool MToggleButton::hitTest (int x, int y)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    const auto px = (float) x;
    const auto py = (float) y;

    // Right and bottom edges are exclusive.
    return px >= w * hitRect.getX() && py >= h * hitRect.getY()
        && px < w * hitRect.getX() + w * hitRect.getWidth()
        && py < h * hitRect.getY() + h * hitRect.getHeight();
}

void MToggleButton::paint (juce::Graphics& g)
{
    juce::Button::paint (g);
}
