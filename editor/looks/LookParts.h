#pragma once

#include "StylePictures.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Pieces both picture looks need in the same form: where a frame is drawn inside the
// control, the style's strip cut into frames, and the one control the look listens to.
namespace LAFs
{
// The size the owner laid the control out at and the rectangle its frame is drawn in.
struct ScaledArea
{
    float width = 90.0f, height = 90.0f;
    float drawWidth = 0.0f, drawHeight = 0.0f, centreX = 0.0f, centreY = 0.0f;

    // A draw size or centre that is not above 0 falls back to the full size or its middle.
    void set (float newWidth, float newHeight, float newDrawWidth, float newDrawHeight,
              float newCentreX, float newCentreY) noexcept
    {
        width = newWidth;
        height = newHeight;
        drawWidth = newDrawWidth > 0.0f ? newDrawWidth : width;
        drawHeight = newDrawHeight > 0.0f ? newDrawHeight : height;
        centreX = newCentreX > 0.0f ? newCentreX : width / 2.0f;
        centreY = newCentreY > 0.0f ? newCentreY : height / 2.0f;
    }
};

// A style's strip and the frames cut from it.
struct FrameStrip
{
    int frameCount = 0;
    juce::Image strip;
    juce::Array<juce::Image> frames;

    // A style without a picture gets fallbackCount invalid frames, which draw nothing.
    static FrameStrip load (const StylePictures::Picture* picture, int fallbackCount)
    {
        FrameStrip s;
        s.frameCount = picture != nullptr ? picture->frameCount : fallbackCount;
        s.strip = picture != nullptr ? picture->getImage() : juce::Image();
        s.frames = StylePictures::cutFrames (s.strip, s.frameCount);
        return s;
    }
};

// The one control a look listens to, held through a SafePointer. connect (control, true)
// registers the look's listeners with it, connect (control, false) removes them.
// Remembering the same control again is harmless; another one (a shared look) drops the
// previous registration, so the look listens to one control at most.
template <typename Control, typename Connect>
void forgetControl (juce::Component::SafePointer<Control>& held, Connect&& connect)
{
    if (auto* old = held.getComponent())
        connect (*old, false);

    held = nullptr;
}

template <typename Control, typename Connect>
void rememberControl (juce::Component::SafePointer<Control>& held, Control& newControl, Connect&& connect)
{
    if (held.getComponent() != &newControl)
        forgetControl (held, connect);

    held = &newControl;
    connect (newControl, true);
}
} // namespace LAFs
