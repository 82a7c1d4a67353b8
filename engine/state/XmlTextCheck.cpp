/*
 * Decides in two passes over the raw bytes whether a text may reach JUCE's XML parser. isCleanUtf8
 * checks the whole buffer first; then a walk stops only at '&' and '<', which cannot occur inside
 * a multi-byte sequence of valid UTF-8, so it may advance byte by byte. The file overload loads
 * the bytes and applies the same test.
 */
#include "XmlTextCheck.h"

#include <cstring>

namespace XmlTextCheck
{
namespace
{
bool isContinuation (juce::uint8 b) noexcept { return (b & 0xc0) == 0x80; }

bool isCleanUtf8 (const juce::uint8* text, size_t length) noexcept
{
    for (size_t i = 0; i < length;)
    {
        const auto lead = text[i];

        if (lead == 0)
            return false;

        if (lead < 0x80)
        {
            ++i;
            continue;
        }

        size_t extra = 0;
        juce::uint8 secondMin = 0x80, secondMax = 0xbf;

        // The narrowed second-byte ranges refuse overlong forms after e0 and f0, surrogates after
        // ed and values above 10ffff after f4. For example e0 80 80 fails because 80 is below a0.
        if (lead >= 0xc2 && lead <= 0xdf)       extra = 1;
        else if (lead == 0xe0)                  { extra = 2; secondMin = 0xa0; }
        else if (lead == 0xed)                  { extra = 2; secondMax = 0x9f; }
        else if (lead >= 0xe1 && lead <= 0xef)  extra = 2;
        else if (lead == 0xf0)                  { extra = 3; secondMin = 0x90; }
        else if (lead >= 0xf1 && lead <= 0xf3)  extra = 3;
        else if (lead == 0xf4)                  { extra = 3; secondMax = 0x8f; }
        else                                    return false;

        // The length test has to come first, so that text[i + 1] is not read past the end: with
        // one byte left, length - i is 1 and an extra of 1 already fails.
        if (length - i <= extra || text[i + 1] < secondMin || text[i + 1] > secondMax)
            return false;

        for (size_t k = 2; k <= extra; ++k)
            if (! isContinuation (text[i + k]))
                return false;

        i += extra + 1;
    }

    return true;
}

// Needs at <= length, otherwise the unsigned subtraction wraps and memcmp reads beyond the buffer.
bool startsWith (const juce::uint8* text, size_t length, size_t at, const char* prefix) noexcept
{
    const auto n = std::strlen (prefix);
    return length - at >= n && std::memcmp (text + at, prefix, n) == 0;
}

/** The length of the reference at text[at] ('&'), or 0 when it is not one JUCE writes. */
size_t plainReferenceLength (const juce::uint8* text, size_t length, size_t at) noexcept
{
    for (const char* named : { "&amp;", "&lt;", "&gt;", "&quot;", "&apos;" })
        if (startsWith (text, length, at, named))
            return std::strlen (named);

    if (! startsWith (text, length, at, "&#"))
        return 0;

    auto i = at + 2;
    const bool hex = i < length && (text[i] == 'x' || text[i] == 'X');

    if (hex)
        ++i;

    juce::uint32 code = 0;
    size_t digits = 0;

    for (; i < length && text[i] != ';'; ++i, ++digits)
    {
        const int value = hex ? juce::CharacterFunctions::getHexDigitValue ((juce::juce_wchar) text[i])
                              : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);

        // Seven digits hold every code point, and keep the sum far from overflowing.
        if (value < 0 || digits >= 7)
            return 0;

        code = code * (hex ? 16u : 10u) + (juce::uint32) value;
    }

    // Reaching the end means the semicolon is missing. "&#x41;" gives code 65 and a length of 6,
    // while "&#;" has no digits and is refused.
    if (i >= length || digits == 0 || code == 0 || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return 0;

    return i + 1 - at;
}
} // namespace

bool isSafeToParse (const void* utf8, size_t numBytes) noexcept
{
    if (utf8 == nullptr)
        return false;

    const auto* text = static_cast<const juce::uint8*> (utf8);

    if (! isCleanUtf8 (text, numBytes))
        return false;

    for (size_t i = 0; i < numBytes;)
    {
        if (text[i] == '&')
        {
            const auto n = plainReferenceLength (text, numBytes, i);

            if (n == 0)
                return false;

            i += n;
            continue;
        }

        if (text[i] == '<' && i + 1 < numBytes)
        {
            if (text[i + 1] == '?' && i > 0)
                return false;

            // The walk continues inside comments and CDATA sections, so a bare '&' in there is
            // refused too.
            if (text[i + 1] == '!' && ! startsWith (text, numBytes, i, "<!--") && ! startsWith (text, numBytes, i, "<![CDATA["))
                return false;
        }

        ++i;
    }

    return true;
}

bool isSafeToParse (const juce::File& file)
{
    juce::MemoryBlock content;

    if (! file.existsAsFile() || ! file.loadFileAsData (content))
        return false;

    return isSafeToParse (content.getData(), content.getSize());
}
}
