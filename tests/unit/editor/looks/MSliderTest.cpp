#include "LooksTestSupport.h"

#include "editor/looks/MSlider.h"
#include "editor/looks/MToggleButton.h"

#include <gtest/gtest.h>

namespace
{
struct HitCase
{
    int x, y;
    bool hit;
};

void expectHits (juce::Component& c, std::initializer_list<HitCase> cases)
{
    for (auto& h : cases)
        EXPECT_EQ (c.hitTest (h.x, h.y), h.hit) << "at " << h.x << ", " << h.y;
}
} // namespace

TEST (MSliderHitTest, WholeBoundsUnlessAModeSaysOtherwise)
{
    MSlider slider ("knob");
    slider.setBounds (0, 0, 100, 100);
    EXPECT_EQ (slider.getName(), "knob");

    for (auto mode : { 0, 3, 5, -1 })
    {
        slider.hitMode = mode;
        expectHits (slider, { { 0, 0, true }, { 99, 99, true }, { 50, 50, true } });
    }
}

TEST (MSliderHitTest, RectangleModeUsesItsFractions)
{
    MSlider slider ("knob");
    slider.setBounds (0, 0, 200, 100);
    slider.hitMode = 1;
    slider.hitRect = { 0.1f, 0.2f, 0.5f, 0.5f }; // x 20..120, y 20..70

    expectHits (slider, { { 20, 20, true }, { 119, 69, true }, { 120, 50, false }, { 50, 70, false },
                          { 19, 50, false }, { 50, 19, false } });
}

TEST (MSliderHitTest, CircleModeIgnoresCornersButTakesTheValueBoxStrip)
{
    // The band frequency knob's circle: centre (1.0, 0.816) of the half sizes, radius 1.0
    // of the smaller whole-pixel half. 177 x 219: centre (88.5, 89.352), radius 88.
    MSlider slider ("knob");
    slider.setBounds (0, 0, 177, 219);
    slider.hitMode = 2;
    slider.circleCentreX = 1.0f;
    slider.circleCentreY = 0.816f;
    slider.circleRadius = 1.0f;

    expectHits (slider, {
        { 88, 89, true },     // centre
        { 1, 89, true },      // 87.5 left of the centre: inside
        { 0, 89, false },     // 88.5: outside
        { 88, 177, true },    // 87.6 below
        { 5, 5, false },      // the corners
        { 172, 5, false },
        { 5, 215, false },
        { 172, 215, false },
        { 18, 200, true },    // value-box strip: x 17.7..159.3, y 175.2..219
        { 159, 218, true },
        { 17, 200, false },   // just left of the strip and outside the circle
        { 160, 200, false },
    });

    // A smaller radius factor shrinks the circle: the small knobs use 0.8.
    slider.circleRadius = 0.8f;
    expectHits (slider, { { 88 - 69, 89, true }, { 88 - 71, 89, false } });
}

TEST (MSliderHitTest, BandModeFollowsTheCurveOfEachShape)
{
    struct Case
    {
        int shape;
        juce::Point<float> start, control1, control2, end; // fractions, as the curves are written
    };

    const Case shapes[] = {
        { 0, { 0.8f, 0.05f }, { 0.3f, 0.2f }, { 0.3f, 0.6f }, { 0.7f, 0.85f } },
        { 1, { 0.2f, 0.05f }, { 0.7f, 0.2f }, { 0.7f, 0.6f }, { 0.3f, 0.85f } },
        { 2, { 0.1f, 0.15f }, { 0.3f, 0.55f }, { 0.7f, 0.55f }, { 0.93f, 0.2f } },
    };

    const float w = 200.0f, h = 300.0f;

    for (auto& c : shapes)
    {
        SCOPED_TRACE ("shape " + std::to_string (c.shape));
        MSlider slider ("arc");
        slider.setBounds (0, 0, (int) w, (int) h);
        slider.hitMode = 4;
        slider.strokeShape = c.shape;
        slider.valueBoxRect = { 0.0f, 0.0f, 0.0f, 0.0f }; // the band alone

        const auto at = [&] (juce::Point<float> f) { return juce::Point<float> (f.x * w, f.y * h); };

        // Points along the centre line of the cubic are inside, at both ends too.
        for (auto t : { 0.02f, 0.25f, 0.5f, 0.75f, 0.98f })
        {
            const auto u = 1.0f - t;
            const auto p = at (c.start) * (u * u * u) + at (c.control1) * (3.0f * u * u * t)
                         + at (c.control2) * (3.0f * u * t * t) + at (c.end) * (t * t * t);
            EXPECT_TRUE (slider.hitTest ((int) std::round (p.x), (int) std::round (p.y))) << "t " << t;
        }

        // The band is 20 pixels thick: 25 pixels across the curve's middle is outside.
        const auto middle = at (c.start) * 0.125f + at (c.control1) * 0.375f + at (c.control2) * 0.375f + at (c.end) * 0.125f;
        const auto tangent = (at (c.end) + at (c.control2) - at (c.control1) - at (c.start)).toFloat();
        const auto normal = juce::Point<float> (-tangent.y, tangent.x) / tangent.getDistanceFromOrigin();

        EXPECT_TRUE (slider.hitTest ((int) std::round (middle.x + normal.x * 7.0f), (int) std::round (middle.y + normal.y * 7.0f)));
        EXPECT_FALSE (slider.hitTest ((int) std::round (middle.x + normal.x * 25.0f), (int) std::round (middle.y + normal.y * 25.0f)));
        EXPECT_FALSE (slider.hitTest ((int) std::round (middle.x - normal.x * 25.0f), (int) std::round (middle.y - normal.y * 25.0f)));

        // Butt ends: nothing beyond the end points along the curve's direction.
        const auto startDirection = (at (c.start) - at (c.control1)) / at (c.start).getDistanceFrom (at (c.control1));
        const auto beyondStart = at (c.start) + startDirection * 6.0f;
        EXPECT_FALSE (slider.hitTest ((int) std::round (beyondStart.x), (int) std::round (beyondStart.y)));

        const auto endDirection = (at (c.end) - at (c.control2)) / at (c.end).getDistanceFrom (at (c.control2));
        const auto beyondEnd = at (c.end) + endDirection * 6.0f;
        EXPECT_FALSE (slider.hitTest ((int) std::round (beyondEnd.x), (int) std::round (beyondEnd.y)));

        // The corners far from every band.
        EXPECT_FALSE (slider.hitTest (2, (int) h - 2));
        EXPECT_FALSE (slider.hitTest ((int) w - 2, (int) h - 2) && c.shape != 0);

        // The value box still takes clicks.
        slider.valueBoxRect = { 0.1f, 0.8f, 0.8f, 0.2f };
        EXPECT_TRUE (slider.hitTest (100, 290));
        EXPECT_FALSE (slider.hitTest (10, 290));
    }
}

TEST (MSliderSnap, AnIntervalOverrideTakesEffectAtTheNextMouseAction)
{
    struct Case
    {
        float override_;
        double expectedInterval;
    };

    for (auto c : { Case { 0.5f, 0.5 }, Case { 0.01f, 0.01 }, Case { -1.0f, 0.01 } })
    {
        MSlider slider ("gain");
        slider.setRange (-12.0, 12.0, 0.01);
        slider.setValue (3.0);
        slider.intervalOverride = c.override_;

        // Nothing changes before the slider is touched.
        EXPECT_DOUBLE_EQ (slider.getInterval(), 0.01);

        EXPECT_DOUBLE_EQ (slider.snapValue (1.234, juce::Slider::absoluteDrag), 1.234);
        EXPECT_DOUBLE_EQ (slider.getInterval(), c.expectedInterval) << c.override_;
        EXPECT_DOUBLE_EQ (slider.getMinimum(), -12.0);
        EXPECT_DOUBLE_EQ (slider.getMaximum(), 12.0);
    }

    // The mouse actions that reach snapValue: a click, a drag and a wheel turn.
    enum class Action { click, drag, wheel };

    for (auto action : { Action::click, Action::drag, Action::wheel })
    {
        MSlider slider ("gain");
        slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        slider.setBounds (0, 0, 100, 100);
        slider.setRange (-12.0, 12.0, 0.01);
        slider.intervalOverride = 0.5f;
        juce::Component& asComponent = slider;

        const auto at = looks_test::mouseEventAt (slider, { 50, 50 });

        if (action == Action::wheel)
        {
            const auto released = looks_test::mouseEventAt (slider, { 50, 50 }, {});
            juce::MouseWheelDetails wheel { 0.0f, 0.5f, false, false, false };
            asComponent.mouseWheelMove (released, wheel);
        }
        else
        {
            asComponent.mouseDown (at);

            if (action == Action::drag)
                asComponent.mouseDrag (looks_test::mouseEventAt (slider, { 50, 30 }));

            asComponent.mouseUp (at);
        }

        EXPECT_DOUBLE_EQ (slider.getInterval(), 0.5) << (int) action;
    }

    // A stepped gain lands exactly on 0 dB, not a hair off it.
    MSlider slider ("gain");
    slider.setRange (-12.0, 12.0, 0.5);
    slider.intervalOverride = 0.01f;
    slider.snapValue (0.0, juce::Slider::notDragging);
    slider.setValue (0.0);
    EXPECT_EQ (slider.getValue(), 0.0);
    EXPECT_EQ (slider.getTextFromValue (slider.getValue()), slider.getTextFromValue (0.0));
}

TEST (MToggleButtonHitTest, ClicksCountOnlyInsideTheHitRectangle)
{
    MToggleButton unnamed;
    EXPECT_TRUE (unnamed.getName().isEmpty());

    MToggleButton button ("zk_r958_eq1act_btn");
    EXPECT_EQ (button.getName(), "zk_r958_eq1act_btn");
    button.setBounds (0, 0, 120, 54);
    expectHits (button, { { 0, 0, true }, { 119, 53, true } });

    // The LB on/off switch: (0.1, 0.2, 0.7, 0.6) -> x 12..96, y 10.8..43.2.
    button.hitRect = { 0.1f, 0.2f, 0.7f, 0.6f };
    expectHits (button, { { 12, 11, true }, { 95, 43, true }, { 11, 20, false }, { 96, 20, false },
                          { 50, 10, false }, { 50, 44, false } });
}
