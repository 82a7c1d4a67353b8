/*
 * Tells the live subscriptions of this process that a preset or folder has moved, and works out
 * the new form of stored paths; a Subscription is in the shared list from construction to
 * destruction.
 */
#include "presets/PresetMoves.h"

namespace PresetMoves
{
namespace
{
juce::Array<Subscription*>& subscriptions()
{
    static juce::Array<Subscription*> all;
    return all;
}
}

Subscription::Subscription (Callback c) : callback (std::move (c))
{
    subscriptions().add (this);
}

Subscription::~Subscription()
{
    subscriptions().removeFirstMatchingValue (this);
}

void announce (const juce::File& from, const juce::File& to)
{
    if (from == juce::File() || to == juce::File() || from == to)
        return;

    // A callback may end a subscription (a browser closing): walk a copy, skip the gone ones.
    const auto current = subscriptions();

    for (auto* s : current)
        if (subscriptions().contains (s) && s->callback)
            s->callback (from, to);
}

juce::String pathAfterMove (const juce::String& path, const juce::File& from, const juce::File& to)
{
    const auto old = from.getFullPathName();

    if (path == old)
        return to.getFullPathName();

    // The added separator keeps longer names apart: when /p/Bass moves to /p/Low, /p/Bass/a
    // becomes /p/Low/a, but /p/Bass2/a stays as it is.
    if (path.startsWith (old + juce::File::getSeparatorString()))
        return to.getFullPathName() + path.substring (old.length());

    return path;
}
} // namespace PresetMoves
