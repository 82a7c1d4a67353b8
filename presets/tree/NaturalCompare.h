#pragma once

#include <juce_core/juce_core.h>

/** Compares names as people read them: letter case ignored, runs of digits by their value
    (leading zeros skipped, so "a01" equals "a1" and "take 2" comes before "Take 10").
    Digit runs of any length compare by length and then digit by digit, so no run overflows.
    Returns -1, 0 or 1. */
int compareNatural (const juce::String& a, const juce::String& b);
