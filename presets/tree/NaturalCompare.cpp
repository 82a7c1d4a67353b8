#include "presets/tree/NaturalCompare.h"

namespace
{
bool isDigit (juce::juce_wchar c) noexcept
{
    return c >= '0' && c <= '9';
}

juce::juce_wchar lowerCased (juce::juce_wchar c) noexcept
{
    // Taken as a 16-bit value, as the stored sort orders were made.
    return juce::CharacterFunctions::toLowerCase ((juce::juce_wchar) (c & 0xffff));
}

/** Skips leading zeros, then returns the digit run that follows and moves past it. */
juce::String::CharPointerType readDigitRun (juce::String::CharPointerType& p, int& length)
{
    while (*p == '0')
        ++p;

    auto start = p;
    length = 0;

    while (isDigit (*p))
    {
        ++p;
        ++length;
    }

    return start;
}
}

int compareNatural (const juce::String& a, const juce::String& b)
{
    auto pa = a.getCharPointer();
    auto pb = b.getCharPointer();

    for (;;)
    {
        const auto ca = *pa, cb = *pb;

        if (ca == 0 || cb == 0)
            return ca == cb ? 0 : (ca == 0 ? -1 : 1);

        if (isDigit (ca) && isDigit (cb))
        {
            int lengthA = 0, lengthB = 0;
            auto runA = readDigitRun (pa, lengthA);
            auto runB = readDigitRun (pb, lengthB);

            // Without leading zeros the longer run is the larger number.
            if (lengthA != lengthB)
                return lengthA < lengthB ? -1 : 1;

            for (int i = 0; i < lengthA; ++i, ++runA, ++runB)
                if (*runA != *runB)
                    return *runA < *runB ? -1 : 1;

            continue;
        }

        const auto la = lowerCased (ca), lb = lowerCased (cb);

        if (la != lb)
            return la < lb ? -1 : 1;

        ++pa;
        ++pb;
    }
}
