#include "editor/panel/PanelPointer.h"
#include "tests/unit/presets/PresetTestSupport.h"

#include <gtest/gtest.h>

// The editor's timers ask where the pointer is many times a second; over a window with a
// tracker the answer comes from the events the window received, never from the display server.
namespace
{
const bool windowAtomsMade = presettest::internWindowManagerAtoms();
}

TEST (PanelPointer, ATrackedWindowAnswersFromItsOwnEvents)
{
    ASSERT_TRUE (windowAtomsMade);

    juce::Component window, control, elsewhere;
    window.setBounds (100, 100, 300, 200);
    control.setBounds (50, 50, 100, 50);
    window.addAndMakeVisible (control);
    window.addToDesktop (0);
    window.setVisible (true);
    elsewhere.setBounds (0, 0, 10, 10);
    auto* peer = window.getPeer();
    ASSERT_NE (peer, nullptr);

    const PanelPointer::Tracker tracker (window);
    auto time = juce::Time::currentTimeMillis();
    const auto send = [&] (juce::Point<float> at, juce::ModifierKeys mods = {})
    {
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, mods, 1.0f, 0.0f, time += 20);
    };

    // Before any event the pointer is not over the window.
    EXPECT_EQ (PanelPointer::positionRelativeTo (window), PanelPointer::outside());

    struct Step
    {
        const char* what;
        juce::Point<float> at;   // in the window's coordinates
        juce::ModifierKeys mods;
        bool over;
    };

    const juce::ModifierKeys held (juce::ModifierKeys::leftButtonModifier);
    const Step steps[] {
        { "over the window", { 20.0f, 30.0f }, {}, true },
        { "onto the control", { 60.0f, 70.0f }, {}, true },
        { "back to the window", { 10.0f, 10.0f }, {}, true },
        { "out of the window", { -40.0f, 250.0f }, {}, false },
        { "back onto the control", { 149.0f, 99.0f }, {}, true },
        { "pressed on the control", { 120.0f, 80.0f }, held, true },
        { "dragged out of the window", { 500.0f, -30.0f }, held, true },   // the drag keeps it
        { "released out there", { 500.0f, -30.0f }, {}, false },
    };

    for (const auto& step : steps)
    {
        send (step.at, step.mods);
        const auto expected = step.over ? step.at.roundToInt() : PanelPointer::outside();
        EXPECT_EQ (PanelPointer::positionRelativeTo (window), expected) << step.what;

        if (step.over)
            EXPECT_EQ (PanelPointer::positionRelativeTo (control), expected - control.getPosition()) << step.what;
    }

    // A component outside any tracked window still asks the system.
    EXPECT_EQ (PanelPointer::positionRelativeTo (elsewhere), elsewhere.getMouseXYRelative());

    window.removeFromDesktop();
}
