/*
 * Checks the window-size arithmetic with tables of literal inputs, with no editor or real display
 * involved. A stored entry decides whether the graph is shown, a design width and a display area
 * give the size limits, and those limits then bound the size restored from stored entries.
 */
#include "editor/EditorSizeModel.h"

#include <gtest/gtest.h>

using namespace EditorSizeModel;

// Entries may be numbers or text. 0, 1 and unreadable text hide the graph; the other values here
// show it, including "-1", which the size table below uses for a first open.
TEST (EditorSizeModel, GraphEntryMapsStoredValues)
{
    struct Case { juce::var entry; bool shown; };

    for (const auto& c : { Case { 2, true }, Case { 1, false }, Case { 0, false }, Case { "-1", true },
                           Case { "2.0", true }, Case { "rubbish", false }, Case { 7, true } })
        EXPECT_EQ (graphShownFromEntry (c.entry), c.shown) << c.entry.toString();
}

TEST (EditorSizeModel, LimitsAreTheDesignUpToNinetyPercentOfTheDisplays)
{
    struct Case { float design; juce::Rectangle<int> area; Limits limits; };

    // The minimum is the design width by 689 and the maximum 90 percent of the area: 1920 x 1040
    // gives 1728 x 936. A negative origin changes nothing. Where 90 percent falls below the
    // design, as 921 does for a 1024 wide screen, the maximum is raised to the minimum.
    for (const auto& c : { Case { 1092.0f, { 0, 0, 1920, 1040 }, { 1092, 689, 1728, 936 } },
                           Case { 372.0f, { 0, 0, 1920, 1040 }, { 372, 689, 1728, 936 } },
                           Case { 1092.0f, { -1920, 0, 3840, 1200 }, { 1092, 689, 3456, 1080 } },
                           Case { 1092.0f, { 0, 0, 1024, 600 }, { 1092, 689, 1092, 689 } },     // small screen
                           Case { 1092.0f, {}, { 1092, 689, 1092, 689 } } })                     // no display
        EXPECT_EQ (limitsFor (c.design, c.area), c.limits) << c.area.toString();
}

TEST (EditorSizeModel, RestoredSizeFromStoredEntries)
{
    const auto wide = limitsFor (1092.0f, { 0, 0, 2560, 1440 });   // max 2304 x 1296
    const auto narrow = limitsFor (372.0f, { 0, 0, 2560, 1440 });
    const auto inf = std::numeric_limits<double>::infinity();
    const auto nan = std::numeric_limits<double>::quiet_NaN();

    struct Case { juce::var w, h; float design; Limits limits; juce::Point<int> size; const char* what; };

    // Width and height are accepted or rejected as a pair: one unusable value brings back the
    // whole design size. Finite values are fitted to the limits instead, keeping the proportions:
    // for 1e9 the height stops at 1296, and 1296 * 1092 / 689 gives width 2054, not the permitted
    // 2304. 1e39 is finite as a double but above the float range, so it counts as unusable.
    for (const auto& c : { Case { "-1", "-1", 1092.0f, wide, { 1092, 689 }, "first open" },
                           Case { 558.0, 1034, 372.0f, narrow, { 558, 1034 }, "stored narrow size" },
                           Case { 1638.0, 1034, 1092.0f, wide, { 1638, 1034 }, "stored wide size" },
                           Case { 1638.9, 1034.7, 1092.0f, wide, { 1638, 1034 }, "truncated" },
                           Case { 0, 1034, 1092.0f, wide, { 1092, 689 }, "zero width" },
                           Case { 1638, "-1", 372.0f, narrow, { 372, 689 }, "missing height" },
                           Case { -500, -300, 1092.0f, wide, { 1092, 689 }, "negative" },
                           Case { nan, 800, 1092.0f, wide, { 1092, 689 }, "NaN" },
                           Case { "abc", "1e3", 1092.0f, wide, { 1092, 689 }, "not a number" },
                           Case { 10, 10, 1092.0f, wide, { 1092, 689 }, "below the minimum" },
                           Case { 1e9, 1e9, 1092.0f, wide, { 2054, 1296 }, "huge" },
                           Case { inf, inf, 372.0f, narrow, { 372, 689 }, "infinite: unusable" },
                           Case { "1e400", 900, 1092.0f, wide, { 1092, 689 }, "overflows: unusable" },
                           Case { "1e39", 900, 1092.0f, wide, { 1092, 689 }, "too large for a float: unusable" },
                           Case { 1638, 1034, 1092.0f, limitsFor (1092.0f, {}), { 1092, 689 }, "no display" } })
    {
        const auto size = restoredSize (c.w, c.h, c.design, c.limits);
        EXPECT_EQ (size, c.size) << c.what;
        // Holds for every row, including the fallbacks: the result never leaves the limits it was
        // given.
        EXPECT_GE (size.x, c.limits.minWidth) << c.what;
        EXPECT_LE (size.x, c.limits.maxWidth) << c.what;
        EXPECT_GE (size.y, c.limits.minHeight) << c.what;
        EXPECT_LE (size.y, c.limits.maxHeight) << c.what;
    }
}
