/*
 * Checks the black cover that hides the window's resize: it fades in, runs an action once at full
 * black and fades out. Three timers hand over to one another, for fading in, staying black and
 * fading out, and the tests fire them by hand in that order and read the level after each tick.
 * Drawing is checked separately, by painting the cover over white and measuring how dark a pixel
 * gets.
 */
#include "editor/TransitionComponent.h"
#include "tests/unit/editor/EditorTestSupport.h"

#include <gtest/gtest.h>

namespace
{
/** Alpha of the cover drawn over a white 40 x 20 picture: 0 = untouched, 255 = black. */
int coverAlphaAt (TransitionComponent& cover)
{
    cover.setBounds (0, 0, 40, 20);
    // Black at opacity a over white leaves 255 x (1 - a) in each channel, so the difference from
    // 255 is the cover's alpha: a level of 0.3 leaves about 178 and returns about 77.
    return 255 - editortest::renderOver (cover, juce::Colours::white).getPixelAt (20, 10).getRed();
}

/** Ticks whatever timer runs, in the order its timers would fire, until it goes idle. */
struct Recording
{
    std::vector<float> levels;
    int actionRunsAt = -1;
};

Recording runFade (TransitionComponent& cover)
{
    Recording r;
    // A complete fade takes 21 ticks; the limit of 99 just keeps a fade that never ends from
    // hanging the test.
    editortest::runFadeTicks (cover, 99, [&] { r.levels.push_back (cover.level); });
    return r;
}
} // namespace

TEST (TransitionComponent, StartsClearAndLetsEveryClickThrough)
{
    TransitionComponent cover;
    // Both start as true, so a false below must have been written by the call.
    bool self = true, children = true;
    cover.getInterceptsMouseClicks (self, children);

    EXPECT_FALSE (self);
    EXPECT_FALSE (children);
    EXPECT_FALSE (cover.isOpaque());
    EXPECT_EQ (cover.level, 0.0f);
    EXPECT_EQ (coverAlphaAt (cover), 0);
}

TEST (TransitionComponent, FadesInRunsTheActionOnceAtBlackAndFadesOut)
{
    TransitionComponent cover;
    int runs = 0;
    float levelWhenRun = -1.0f;
    cover.start ([&] { ++runs; levelWhenRun = cover.level; });

    EXPECT_TRUE (cover.isTimerRunning (TransitionComponent::fadeInTimer));
    EXPECT_EQ (cover.getTimerInterval (TransitionComponent::fadeInTimer), 10);

    const auto r = runFade (cover);

    EXPECT_EQ (runs, 1);
    EXPECT_EQ (levelWhenRun, 1.0f);
    // 10 steps up (the last clamped to 1), one tick at black, then 10 steps down.
    ASSERT_EQ (r.levels.size(), 21u);
    EXPECT_NEAR (r.levels[0], 0.1f, 1e-6f);
    // Compared exactly because the last step is clamped: ten additions of 0.1 in float need not
    // add up to exactly 1.
    EXPECT_EQ (r.levels[9], 1.0f);
    // The tick at black runs the action and leaves the level alone, so 1 is recorded twice and the
    // way down begins at index 11.
    EXPECT_EQ (r.levels[10], 1.0f);
    EXPECT_NEAR (r.levels[11], 0.9f, 1e-5f);
    EXPECT_EQ (r.levels.back(), 0.0f);
    EXPECT_FALSE (cover.isFading());
}

TEST (TransitionComponent, TimerIntervalsFollowTheFade)
{
    TransitionComponent cover;
    cover.start ([] {});

    for (int i = 0; i < 10; ++i)
        cover.timerCallback (TransitionComponent::fadeInTimer);

    // Each stage stops its own timer when it starts the next, so one timer runs at a time. In
    // total a fade lasts 10 x 10 + 10 + 10 x 20 = 310 ms.
    EXPECT_FALSE (cover.isTimerRunning (TransitionComponent::fadeInTimer));
    EXPECT_EQ (cover.getTimerInterval (TransitionComponent::blackTimer), 10);

    cover.timerCallback (TransitionComponent::blackTimer);
    EXPECT_FALSE (cover.isTimerRunning (TransitionComponent::blackTimer));
    EXPECT_EQ (cover.getTimerInterval (TransitionComponent::fadeOutTimer), 20);
}

TEST (TransitionComponent, DrawsBlackAtItsLevel)
{
    struct Case { float level; int alpha; };

    // Alphas are 255 times the level, so 0.5 gives 127.5, and the tolerance of 1 absorbs the
    // rounding. A level above 1 draws as plain black.
    for (auto c : { Case { 0.0f, 0 }, Case { 0.5f, 128 }, Case { 0.3f, 77 }, Case { 1.0f, 255 }, Case { 1.2f, 255 } })
    {
        TransitionComponent cover;
        cover.level = c.level;
        EXPECT_NEAR (coverAlphaAt (cover), c.alpha, 1) << "level " << c.level;
    }
}

TEST (TransitionComponent, CancelStopsThePendingActionAndClearsTheCover)
{
    TransitionComponent cover;
    int runs = 0;
    cover.start ([&] { ++runs; });

    for (int i = 0; i < 10; ++i)
        cover.timerCallback (TransitionComponent::fadeInTimer);

    // Called at the latest moment that still matters: the cover is fully black and the action
    // waits for the next tick.
    cover.cancel();

    EXPECT_FALSE (cover.isFading());
    EXPECT_EQ (runs, 0);
    EXPECT_EQ (coverAlphaAt (cover), 0);
}

TEST (TransitionComponent, SecondStartDuringTheFadeOutRunsTheActionAgain)
{
    TransitionComponent cover;
    int runs = 0;
    cover.start ([&] { ++runs; });

    for (int i = 0; i < 10; ++i)
        cover.timerCallback (TransitionComponent::fadeInTimer);
    cover.timerCallback (TransitionComponent::blackTimer);
    cover.timerCallback (TransitionComponent::fadeOutTimer);

    // Adds 10 where the first action adds 1, so the total tells the runs apart: 11 means once
    // each, and 21 would mean the second ran twice.
    cover.start ([&] { runs += 10; });
    // A fade-out timer left running would pull the level down while the new fade raises it.
    EXPECT_FALSE (cover.isTimerRunning (TransitionComponent::fadeOutTimer));
    runFade (cover);

    EXPECT_EQ (runs, 11);
    EXPECT_EQ (cover.level, 0.0f);
}
