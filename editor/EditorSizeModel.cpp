#include "EditorSizeModel.h"

#include <cmath>

namespace EditorSizeModel
{
std::function<juce::Rectangle<int>()> displayAreaSource;

float designWidthFor (bool graphShown)
{
    return graphShown ? wideDesignWidth : narrowDesignWidth;
}

bool graphShownFromEntry (const juce::var& storedEntry)
{
    auto c = (float) storedEntry.toString().getIntValue() - 1.0f;

    if (juce::exactlyEqual (c, -1.0f))
        c = 0.0f;

    return ! juce::exactlyEqual (c, 0.0f);
}

juce::Rectangle<int> allDisplaysUserArea()
{
    if (displayAreaSource != nullptr)
        return displayAreaSource();

    return juce::Desktop::getInstance().getDisplays().getTotalBounds (true);
}

Limits limitsFor (float designWidth, juce::Rectangle<int> displayArea)
{
    Limits limits;
    limits.minWidth = (int) designWidth;
    limits.minHeight = (int) designHeight;
    limits.maxWidth = juce::jmax (limits.minWidth, (int) ((float) displayArea.getWidth() * 0.9f));
    limits.maxHeight = juce::jmax (limits.minHeight, (int) ((float) displayArea.getHeight() * 0.9f));
    return limits;
}

namespace
{
    /** A stored dimension as the state holds it, narrowed to float; NaN when it is not a finite
        number. Numbers are taken as they are: JUCE's text form of a NaN double is undefined. */
    float storedDimension (const juce::var& entry)
    {
        constexpr auto unusable = std::numeric_limits<float>::quiet_NaN();
        float value = unusable;

        if (entry.isInt() || entry.isInt64() || entry.isDouble() || entry.isBool())
        {
            value = (float) (double) entry;
        }
        else
        {
            const auto text = entry.toString().trim();

            if (text.isNotEmpty() && text.containsAnyOf ("0123456789"))
                value = (float) text.getDoubleValue();
        }

        return std::isfinite (value) ? value : unusable;
    }
}

bool hasDesignProportions (float width, float height, float designWidth)
{
    const auto expected = height * designWidth / designHeight;
    return std::abs (width - expected) <= juce::jmax (2.0f, expected * 0.01f);
}

juce::Point<int> restoredSize (const juce::var& storedWidth, const juce::var& storedHeight,
                               float designWidth, const Limits& limits)
{
    const juce::Point<int> design { (int) designWidth, (int) designHeight };
    auto w = storedDimension (storedWidth);
    const auto h = storedDimension (storedHeight);

    if (! (w > 0.0f && h > 0.0f))   // also false for NaN
        return design;

    // A size stored for the other graph state (a window closed before its fade reached black, a
    // default size set by another instance) would stretch the panel: keep its height, which is
    // the scale, and take this design's proportions.
    if (! hasDesignProportions (w, h, designWidth))
        w = std::floor (h * designWidth / designHeight);   // a huge height has no int

    // Compared as floats: a huge value has no int. For whole limits, w >= min is (int) w >= min.
    const auto fitsBelowMaximum = w <= (float) limits.maxWidth && h <= (float) limits.maxHeight;
    const auto reachesMinimum = w >= (float) limits.minWidth && h >= (float) limits.minHeight;

    if (fitsBelowMaximum)
        return reachesMinimum ? juce::Point<int> { (int) w, (int) h } : design;

    // Too large (or infinite): the largest window of the design's proportions that fits.
    const auto scale = juce::jmax (1.0f, juce::jmin ((float) limits.maxWidth / designWidth,
                                                     (float) limits.maxHeight / designHeight));
    return { juce::jlimit (limits.minWidth, limits.maxWidth, (int) (designWidth * scale)),
             juce::jlimit (limits.minHeight, limits.maxHeight, (int) (designHeight * scale)) };
}
}
