/*
 * Routes each open request through one replaceable function object, which a ScopedReplacement
 * swaps out and its destructor puts back.
 */
#include "ExternalOpener.h"

#include "engine/platform/OpenWithSystem.h"

namespace ExternalOpener
{
namespace
{
    Function& currentOpener()
    {
        static Function opener { [] (const juce::String& target) { return openWithSystem (target); } };
        return opener;
    }
}

bool open (const juce::String& fileOrUrl)
{
    return currentOpener() (fileOrUrl);
}

ScopedReplacement::ScopedReplacement (Function replacement)
    : previous (std::exchange (currentOpener(), std::move (replacement)))
{
}

ScopedReplacement::~ScopedReplacement()
{
    // Nested replacements have to end in reverse order, as each restores the opener it found.
    currentOpener() = std::move (previous);
}
}
