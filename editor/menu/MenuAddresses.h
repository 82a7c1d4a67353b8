#pragma once

#include <juce_core/juce_core.h>

/** Addresses chosen when the plug-in is built (CMake cache variables R958_MAKER_LINK_TEXT,
    R958_MAKER_URL and R958_QUICK_GUIDE_URL). */
namespace MenuAddresses
{
    /** Text of the About overlay's link. */
    extern const juce::String makerLinkText;
    /** Web address behind that link; empty when the link should do nothing. */
    extern const juce::String makerWebAddress;
    /** The quick guide's address; empty means the installed English dark user guide. */
    extern const juce::String quickGuideAddress;
}
