#pragma once

#include <juce_graphics/juce_graphics.h>

#include "editor/panel/PanelArtwork.h"

#include <functional>
#include <vector>

/** The art program: renders every picture the editor embeds. */
namespace art
{
    /** One picture: frameCount frames of width x (height / frameCount), stacked top to bottom. */
    struct Picture
    {
        /** Draws frame `frame` into `area` (the frame's own rectangle, origin at its top left). */
        using FrameDrawer = std::function<void (juce::Graphics&, int frame, juce::Rectangle<float> area)>;

        juce::String fileName;
        int width = 0, height = 0, frameCount = 1;
        bool opaque = false;
        FrameDrawer drawFrame;

        int getFrameHeight() const noexcept { return height / frameCount; }
    };

    using PictureList = std::vector<Picture>;

    /** Renders all frames into one strip; frame i starts at int (i * height / frameCount). */
    juce::Image renderPicture (const Picture&);

    //==============================================================================
    /** The typefaces the pictures are lettered with; set once before rendering. */
    struct Typefaces
    {
        juce::Typeface::Ptr regular, bold;
    };

    void setTypefaces (Typefaces);
    juce::Font labelFont (float height, bool bold = false);

    //==============================================================================
    /** The product's colours. */
    namespace colours
    {
        inline const juce::Colour plate { 0xff1c1e22 };
        inline const juce::Colour plateLight { 0xff2a2d33 };
        inline const juce::Colour plateDark { 0xff131417 };
        inline const juce::Colour engraving { 0xffc9ccd2 };
        inline const juce::Colour engravingDim { 0xff7d828b };
        inline const juce::Colour unlit { 0xff5b6068 };
        inline const juce::Colour red { 0xffff3b30 };
        inline const juce::Colour gold { 0xffffb43a };
        inline const juce::Colour green { 0xff46e07a };
        inline const juce::Colour blue { 0xff3d9bff };
        inline const juce::Colour yellow { 0xfff5e03c };
        inline const juce::Colour cyan { 0xff3fe3ee };
        inline const juce::Colour bright { 0xfff2f4f7 };
    }

    //==============================================================================
    // Shared drawing. The light comes from the top left everywhere.

    /** A soft shadow of `path` cast down and to the right. */
    void drawDropShadow (juce::Graphics&, const juce::Path&, float radius, float offset, float alpha = 0.6f);

    /** A raised rounded key: bevelled body, dark rim. */
    void drawKeyBody (juce::Graphics&, juce::Rectangle<float> area, float corner);

    /** A soft glow of `colour` around `path` (drawn before the path itself). */
    void drawGlow (juce::Graphics&, const juce::Path&, juce::Colour, float width, float alpha);

    /** Text centred in area, with a faint dark shadow under it as if engraved. */
    void drawEngravedText (juce::Graphics&, const juce::String&, juce::Rectangle<float> area, juce::Font,
                           juce::Colour, juce::Justification = juce::Justification::centred);

    /** The knob angle for proportion p: -150 to +150 degrees from straight up, clockwise. */
    float pointerAngle (float p) noexcept;

    /** Where the lens of a band lamp sits in its frame (and so in its switch's rectangle). */
    juce::Point<float> lampCentreInFrame();

    /** Where a knob's turning centre lands on the plate: the knob look centres its frame at
        verticalFactor x half the control's height.
    */
    inline juce::Point<float> knobCentreOnPlate (PanelArtwork::Rect r, float verticalFactor)
    {
        return { r.getCentreX(), r.y + r.h * 0.5f * verticalFactor };
    }

    //==============================================================================
    // The picture families, each in its own file.
    void addKnobPictures (PictureList&);
    void addArcSliderPictures (PictureList&);
    void addButtonPictures (PictureList&);
    void addLampPictures (PictureList&);
    void addPlatePictures (PictureList&);
    void addLogoPicture (PictureList&);

    /** Every picture, in a fixed order. */
    PictureList allPictures();
}
