#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The window's size rules: the design is 689 high and 1092 wide with the response graph, 372
    without; the window keeps that aspect ratio, never shrinks below the design and never grows
    past 90 % of the area of all displays. Sizes read back from a host blob or a preset file are
    checked against the same limits.
*/
namespace EditorSizeModel
{
    constexpr float designHeight = 689.0f;
    constexpr float wideDesignWidth = 1092.0f;
    constexpr float narrowDesignWidth = 372.0f;
    constexpr float panelDesignWidth = 372.0f;
    constexpr float graphDesignWidth = 720.0f;

    struct Limits
    {
        int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;

        bool operator== (const Limits&) const = default;
    };

    /** The design width for the graph shown or hidden. */
    float designWidthFor (bool graphShown);

    /** The graph entry of the state ("zk_r612_plotter_btn", the state plus one): a stored 2 shows
        the graph, 1 or 0 hides it, and a missing entry ("-1") shows it. */
    bool graphShownFromEntry (const juce::var& storedEntry);

    /** Bounding box of the user areas of all displays; replaceable so that tests can stand in a
        screen of their own. */
    extern std::function<juce::Rectangle<int>()> displayAreaSource;
    juce::Rectangle<int> allDisplaysUserArea();

    /** Minimum: the unscaled design. Maximum: 90 % of the display area, truncated, but never
        below the minimum (a small screen, or none at all). */
    Limits limitsFor (float designWidth, juce::Rectangle<int> displayArea);

    /** True when the size has the design's proportions, within what rounding and hosts make of
        them (2 px or 1 % of the width). */
    bool hasDesignProportions (float width, float height, float designWidth);

    /** The window size for stored entries: the stored size when it lies within the limits; the
        largest size of the design's aspect ratio within the limits when it is larger; the
        unscaled design when an entry is missing, not a number, or not above 0. A size of other
        proportions (stored for the other graph state) keeps its height and takes the design's
        proportions first. */
    juce::Point<int> restoredSize (const juce::var& storedWidth, const juce::var& storedHeight,
                                   float designWidth, const Limits&);
}
