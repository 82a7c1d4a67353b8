/*
 * Gives the pointer position relative to a component through a replaceable function. The default
 * looks for a Tracker whose window holds the component and converts that tracker's last screen
 * position; with no tracker it asks JUCE. Trackers enter themselves in a shared list when built
 * and leave it when destroyed, and mouse events keep their position fresh. List and function are
 * unlocked statics, so everything here stays on the message thread.
 */
#include "PanelPointer.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace PanelPointer
{
namespace
{
    // The list does not own its trackers; each pointer is valid because the destructor removes it.
    std::vector<const Tracker*>& trackers()
    {
        static std::vector<const Tracker*> all;
        return all;
    }

    // If tracked windows are nested, the tracker registered first wins.
    const Tracker* trackerFor (const juce::Component& component)
    {
        for (auto* tracker : trackers())
            if (&tracker->getWindow() == &component || tracker->getWindow().isParentOf (&component))
                return tracker;

        return nullptr;
    }

    juce::Point<int> fromEventsOrSystem (const juce::Component& component)
    {
        // Asking the display server (a round trip on X11) only where no window follows its events.
        if (const auto* tracker = trackerFor (component))
        {
            if (const auto screen = tracker->getScreenPosition())
                return component.getLocalPoint (nullptr, *screen).roundToInt();

            // A tracked window whose pointer has left, or that has had no mouse event yet, answers
            // with the far point and does not fall back to the system.
            return outside();
        }

        return component.getMouseXYRelative();
    }

    Function& current()
    {
        static Function source { [] (const juce::Component& c) { return fromEventsOrSystem (c); } };
        return source;
    }
}

juce::Point<int> positionRelativeTo (const juce::Component& component)
{
    return current() (component);
}

juce::Point<int> outside() noexcept
{
    return { -1000000, -1000000 };
}

//==============================================================================
Tracker::Tracker (juce::Component& windowToFollow)
    : window (windowToFollow)
{
    // The true also delivers events of nested children, so the pointer stays known while it is
    // over a control.
    window.addMouseListener (this, true);
    trackers().push_back (this);
}

Tracker::~Tracker()
{
    // This touches the window, which is why the window must outlive the tracker.
    window.removeMouseListener (this);
    auto& all = trackers();
    all.erase (std::remove (all.begin(), all.end(), this), all.end());
}

std::optional<juce::Point<float>> Tracker::getScreenPosition() const noexcept
{
    // lastPosition keeps its old value after an exit and is the origin before the first event, so
    // it means nothing without this flag.
    if (! overWindow)
        return std::nullopt;

    return lastPosition;
}

// A move from one child to another arrives as an exit from the first, then an enter on the
// second; leaving the window ends with the exit.
void Tracker::mouseEnter (const juce::MouseEvent& e) { follow (e, true); }
void Tracker::mouseMove (const juce::MouseEvent& e)  { follow (e, true); }
void Tracker::mouseDrag (const juce::MouseEvent& e)  { follow (e, true); }
void Tracker::mouseDown (const juce::MouseEvent& e)  { follow (e, true); }
void Tracker::mouseUp (const juce::MouseEvent& e)    { follow (e, true); }
void Tracker::mouseExit (const juce::MouseEvent& e)  { follow (e, false); }

void Tracker::follow (const juce::MouseEvent& e, bool over)
{
    // Touch and pen input is ignored, since it does not tell where the mouse is.
    if (! e.source.isMouse() || e.eventComponent == nullptr)
        return;

    // The event's position is relative to the child that received it. Screen coordinates give
    // positions from different children one common basis.
    lastPosition = e.eventComponent->localPointToGlobal (e.position);
    overWindow = over;
}

//==============================================================================
ScopedOverride::ScopedOverride (Function replacement)
    : previous (std::exchange (current(), std::move (replacement)))
{
}

// Restores the function found at construction, so nested overrides must end innermost first.
ScopedOverride::~ScopedOverride()
{
    current() = std::move (previous);
}
}
