#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

namespace looks_test
{
// A mouse event on this component, as JUCE would hand it to the component and its listeners.
inline juce::MouseEvent mouseEventAt (juce::Component& component, juce::Point<float> position,
                                      juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(), position, mods,
             juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
             juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
             juce::MouseInputSource::defaultTiltY, &component, &component, now, position, now, 1, false };
}

// The component as the screen would show it, on a transparent background.
inline juce::Image render (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);
}

// What drawing this picture stretched into the area at this opacity gives on a clear image.
inline juce::Image drawnAlone (const juce::Image& picture, juce::Rectangle<float> area, int width, int height,
                               float opacity = 1.0f)
{
    juce::Image expected (juce::Image::ARGB, width, height, true);
    juce::Graphics g (expected);
    g.setOpacity (opacity);
    g.drawImage (picture, area, juce::RectanglePlacement::stretchToFit);
    return expected;
}

// The largest difference of any channel of any pixel (images of different sizes differ by 255).
inline int maxPixelDifference (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return 255;

    const juce::Image::BitmapData da (a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData db (b, juce::Image::BitmapData::readOnly);
    int worst = 0;

    for (int y = 0; y < a.getHeight(); ++y)
    {
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto pa = da.getPixelColour (x, y);
            const auto pb = db.getPixelColour (x, y);
            worst = juce::jmax (worst,
                                juce::jmax (std::abs ((int) pa.getAlpha() - (int) pb.getAlpha()),
                                            std::abs ((int) pa.getRed() - (int) pb.getRed())),
                                juce::jmax (std::abs ((int) pa.getGreen() - (int) pb.getGreen()),
                                            std::abs ((int) pa.getBlue() - (int) pb.getBlue())));
        }
    }

    return worst;
}

inline bool isFullyTransparent (const juce::Image& image)
{
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() != 0)
                return false;

    return true;
}
} // namespace looks_test
