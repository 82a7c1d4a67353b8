#include "PanelPointer.h"

#include <utility>

namespace PanelPointer
{
namespace
{
    Function& current()
    {
        static Function source { [] (const juce::Component& c) { return c.getMouseXYRelative(); } };
        return source;
    }
}

juce::Point<int> positionRelativeTo (const juce::Component& component)
{
    return current() (component);
}

ScopedOverride::ScopedOverride (Function replacement)
    : previous (std::exchange (current(), std::move (replacement)))
{
}

ScopedOverride::~ScopedOverride()
{
    current() = std::move (previous);
}
}
