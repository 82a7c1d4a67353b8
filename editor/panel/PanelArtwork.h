#pragma once

/** Where every control of the control panel sits on the panel's artwork.

    All rectangles are artwork pixels on the 744 x 1378 background plate, two pixels per design
    unit. The art program draws labels, marks and glow rings from this table and PluginGUI places
    its controls from it, so the two cannot drift apart. Plain constexpr data: no JUCE needed.
*/
namespace PanelArtwork
{
    /** A rectangle in artwork pixels. */
    struct Rect
    {
        float x = 0, y = 0, w = 0, h = 0;

        constexpr float getRight() const noexcept   { return x + w; }
        constexpr float getBottom() const noexcept  { return y + h; }
        constexpr float getCentreX() const noexcept { return x + w * 0.5f; }
        constexpr float getCentreY() const noexcept { return y + h * 0.5f; }

        /** Third i (0, 1, 2, left to right) of this rectangle; the shape buttons split the type knob this way. */
        constexpr Rect third (int i) const noexcept { return { x + (w / 3.0f) * (float) i, y, w / 3.0f, h }; }

        constexpr bool operator== (const Rect&) const = default;
    };

    /** A rectangle placed on a component: integer pixels. */
    struct PixelRect
    {
        int x = 0, y = 0, w = 0, h = 0;

        constexpr bool operator== (const PixelRect&) const = default;
    };

    inline constexpr int plateWidth = 744;
    inline constexpr int plateHeight = 1378;

    /** Design units of the panel (half the artwork pixels). */
    inline constexpr float designWidth = 372.0f;
    inline constexpr float designHeight = 689.0f;

    /** The rectangle on a panel of panelWidth x panelHeight: each value times 0.5 times the
        panel size over the design size, in single precision in that order, truncated.
    */
    constexpr PixelRect placeOnPanel (Rect r, float panelWidth, float panelHeight) noexcept
    {
        return { (int) (r.x * 0.5f * panelWidth / designWidth),
                 (int) (r.y * 0.5f * panelHeight / designHeight),
                 (int) (r.w * 0.5f * panelWidth / designWidth),
                 (int) (r.h * 0.5f * panelHeight / designHeight) };
    }

    //==============================================================================
    // Controls outside the bands
    inline constexpr Rect bypassSwitch        { 8, 7, 45, 38 };
    inline constexpr Rect osSwitch            { 56, 7, 45, 38 };
    inline constexpr Rect abSwitch            { 524, 7, 80, 38 };
    inline constexpr Rect abCopySwitch        { 609, 7, 56, 38 };
    inline constexpr Rect lpSwitch            { 166, 136, 65, 38 };
    inline constexpr Rect lpKnob              { 141, 164, 119, 194 };
    inline constexpr Rect polaritySwitch      { 88, 335, 56, 56 };
    inline constexpr Rect voicingKnob         { 67, 435, 100, 125 };
    inline constexpr Rect mixKnob             { 163, 435, 100, 125 };
    inline constexpr Rect outKnob             { 67, 574, 100, 125 };
    inline constexpr Rect trimKnob            { 161, 595, 70, 70 };
    inline constexpr Rect meterModeSwitchIn   { 84, 700, 69, 53 };
    inline constexpr Rect meterModeSwitchOut  { 179, 700, 69, 53 };
    inline constexpr Rect levelReadout        { 82, 720, 170, 48 };
    inline constexpr Rect hpSwitch            { 101, 810, 65, 38 };
    inline constexpr Rect hpKnob              { 59, 838, 124, 236 };
    inline constexpr Rect tremorKnob          { 260, 1079, 214, 135 };
    inline constexpr Rect lsSwitch            { 68, 1102, 160, 38 };
    inline constexpr Rect lsGainKnob          { 39, 1130, 109, 161 };
    inline constexpr Rect lsFrequencyKnob     { 148, 1149, 105, 140 };
    inline constexpr Rect hsSwitch            { 518, 1103, 160, 38 };
    inline constexpr Rect hsFrequencyKnob     { 491, 1149, 104, 140 };
    inline constexpr Rect hsGainKnob          { 596, 1130, 109, 161 };
    inline constexpr Rect dualMonoSwitch      { 8, 1295, 45, 38 };
    inline constexpr Rect hammerSwitch        { 8, 1336, 45, 38 };
    inline constexpr Rect presetBrowser       { 0, 8, 744, 482 };

    //==============================================================================
    // The four bands. The stepped-frequency knob has exactly the frequency knob's rectangle;
    // the three shape buttons are the thirds of the type knob's.
    inline constexpr Rect lbOnOffSwitch       { 310, 803, 120, 54 };
    inline constexpr Rect lbFrequencyKnob     { 283, 861, 177, 219 };
    inline constexpr Rect lbTypeKnob          { 538, 808, 120, 42 };
    inline constexpr Rect lbGainKnob          { 557, 843, 124, 236 };
    inline constexpr Rect lbStepSwitch        { 655, 931, 45, 45 };

    inline constexpr Rect lmbOnOffSwitch      { 297, 564, 120, 54 };
    inline constexpr Rect lmbFrequencyKnob    { 294, 623, 155, 192 };
    inline constexpr Rect lmbTypeKnob         { 517, 569, 120, 42 };
    inline constexpr Rect lmbGainKnob         { 532, 605, 119, 214 };
    inline constexpr Rect lmbStepSwitch       { 625, 683, 45, 45 };

    inline constexpr Rect hmbOnOffSwitch      { 300, 341, 120, 54 };
    inline constexpr Rect hmbFrequencyKnob    { 300, 398, 143, 176 };
    inline constexpr Rect hmbTypeKnob         { 496, 346, 120, 42 };
    inline constexpr Rect hmbGainKnob         { 506, 381, 121, 203 };
    inline constexpr Rect hmbStepSwitch       { 598, 452, 45, 45 };

    inline constexpr Rect hbOnOffSwitch       { 306, 130, 120, 54 };
    inline constexpr Rect hbFrequencyKnob     { 307, 187, 129, 160 };
    inline constexpr Rect hbTypeKnob          { 477, 133, 120, 42 };
    inline constexpr Rect hbGainKnob          { 483, 165, 119, 194 };
    inline constexpr Rect hbStepSwitch        { 575, 235, 45, 45 };

    /** One band's controls. */
    struct Band
    {
        Rect onOffSwitch, frequencyKnob, typeKnob, gainKnob, stepSwitch;

        /** The stepped-frequency knob lies exactly on the frequency knob. */
        constexpr Rect steppedKnob() const noexcept         { return frequencyKnob; }

        /** Shape button 0, 1 or 2: the left, middle or right third of the type knob. */
        constexpr Rect shapeButton (int shape) const noexcept { return typeKnob.third (shape); }
    };

    inline constexpr int numBands = 4;

    /** Index into bands[]: the bands in the engine's order. */
    enum BandIndex { lb = 0, lmb = 1, hmb = 2, hb = 3 };

    inline constexpr Band bands[numBands] = {
        { lbOnOffSwitch, lbFrequencyKnob, lbTypeKnob, lbGainKnob, lbStepSwitch },
        { lmbOnOffSwitch, lmbFrequencyKnob, lmbTypeKnob, lmbGainKnob, lmbStepSwitch },
        { hmbOnOffSwitch, hmbFrequencyKnob, hmbTypeKnob, hmbGainKnob, hmbStepSwitch },
        { hbOnOffSwitch, hbFrequencyKnob, hbTypeKnob, hbGainKnob, hbStepSwitch },
    };

    //==============================================================================
    // The editor's own buttons and the hint line, which lie over the panel's column.
    inline constexpr Rect menuButton          { 684, 7, 46, 38 };
    inline constexpr Rect hpfPosButton        { 168, 791, 56, 84 };
    inline constexpr Rect graphButton         { 692, 607, 26, 82 };
    inline constexpr Rect hintLine            { 65, 1296, 670, 76 };
}
