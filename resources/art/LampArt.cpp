// The band on/off lamps: a round lens, dark on frame 0, glowing green or blue on frame 1.
// The lamp sits at the left of its switch; the band's name is on the plate beside it.
#include "Art.h"

namespace art
{
    /** Where the lens sits in a lamp frame; the plate letters the band name to its right. */
    juce::Point<float> lampCentreInFrame() { return { 30.0f, 27.0f }; }

    namespace
    {
        void drawLamp (juce::Graphics& g, juce::Rectangle<float>, juce::Colour colour, bool lit)
        {
            const auto c = lampCentreInFrame();
            const float r = 11.0f;

            // Bezel: a dark ring lit from the top left.
            juce::Path bezel;
            bezel.addEllipse (juce::Rectangle<float> ((r + 4.0f) * 2.0f, (r + 4.0f) * 2.0f).withCentre (c));
            drawDropShadow (g, bezel, 2.5f, 1.5f, 0.6f);
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xff5a5f67), c.x - r, c.y - r,
                                                     juce::Colour (0xff111214), c.x + r, c.y + r, false));
            g.fillPath (bezel);

            juce::Path lens;
            lens.addEllipse (juce::Rectangle<float> (r * 2.0f, r * 2.0f).withCentre (c));

            if (lit)
            {
                // Halo first, then a hot centre fading to the lamp colour.
                // The halo stays inside the 54-pixel frame, so that it is not cut off.
                for (int i = 12; i >= 1; --i)
                {
                    const auto hr = r + (float) i * 1.2f;
                    g.setColour (colour.withAlpha (0.05f));
                    g.fillEllipse (juce::Rectangle<float> (hr * 2.0f, hr * 2.0f).withCentre (c));
                }
                g.setGradientFill (juce::ColourGradient (colour.brighter (1.2f), c.x - r * 0.25f, c.y - r * 0.3f,
                                                         colour.darker (0.3f), c.x + r, c.y + r, true));
            }
            else
            {
                g.setGradientFill (juce::ColourGradient (colour.withSaturation (0.35f).withBrightness (0.22f), c.x - r * 0.3f, c.y - r * 0.3f,
                                                         juce::Colour (0xff0a0b0c), c.x + r, c.y + r, true));
            }
            g.fillPath (lens);

            // Glass reflection, top left.
            g.setColour (juce::Colours::white.withAlpha (lit ? 0.55f : 0.18f));
            g.fillEllipse (c.x - r * 0.55f, c.y - r * 0.6f, r * 0.55f, r * 0.38f);
            g.setColour (juce::Colours::black.withAlpha (0.6f));
            g.strokePath (lens, juce::PathStrokeType (1.0f));
        }

        Picture lamp (const char* name, juce::Colour colour)
        {
            return { name, 120, 108, 2, false,
                     [colour] (juce::Graphics& g, int frame, juce::Rectangle<float> area)
                     {
                         drawLamp (g, area, colour, frame == 1);
                     } };
        }
    }

    void addLampPictures (PictureList& list)
    {
        list.push_back (lamp ("LED_green.png", colours::green));
        list.push_back (lamp ("LED_blue.png", colours::blue));
    }
}
