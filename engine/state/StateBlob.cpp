#include "StateBlob.h"

#include "../Identifiers.h"

#include <limits>

namespace StateBlob
{
namespace
{
constexpr juce::uint32 magicNumber = 0x21324356; // "VC2!"
constexpr size_t headerSize = 8;

bool isContinuation (juce::uint8 b) noexcept { return (b & 0xc0) == 0x80; }

/** Strict UTF-8 without zero bytes. JUCE keeps invalid bytes in its strings as they are, and
    its XML parser then steps over a lead byte's missing continuation, past the terminating zero
    and out of the string; a zero inside the text would end the parse early. */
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

        if (lead >= 0xc2 && lead <= 0xdf)       extra = 1;
        else if (lead == 0xe0)                  { extra = 2; secondMin = 0xa0; }
        else if (lead == 0xed)                  { extra = 2; secondMax = 0x9f; }
        else if (lead >= 0xe1 && lead <= 0xef)  extra = 2;
        else if (lead == 0xf0)                  { extra = 3; secondMin = 0x90; }
        else if (lead >= 0xf1 && lead <= 0xf3)  extra = 3;
        else if (lead == 0xf4)                  { extra = 3; secondMax = 0x8f; }
        else                                    return false;

        if (length - i <= extra || text[i + 1] < secondMin || text[i + 1] > secondMax)
            return false;

        for (size_t k = 2; k <= extra; ++k)
            if (! isContinuation (text[i + k]))
                return false;

        i += extra + 1;
    }

    return true;
}
/** True when "<?" stands anywhere but at the very start. JUCE's parser loops forever on a
    processing instruction followed by text inside an element; a state written by JUCE has only
    the declaration, and writes a '<' in a value as "&lt;". */
bool hasInstructionAfterTheStart (const juce::uint8* text, size_t length) noexcept
{
    for (size_t i = 1; i + 1 < length; ++i)
        if (text[i] == '<' && text[i + 1] == '?')
            return true;

    return false;
}

bool hasTextContent (const juce::XmlElement& element)
{
    for (auto* child : element.getChildIterator())
        if (child->isTextElement() || hasTextContent (*child))
            return true;

    return false;
}

void removeTextContent (juce::XmlElement& element)
{
    element.deleteAllTextElements();

    for (auto* child : element.getChildIterator())
        removeTextContent (*child);
}
} // namespace

std::unique_ptr<juce::XmlElement> read (const void* data, size_t sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= headerSize || sizeInBytes > (size_t) std::numeric_limits<int>::max())
        return {};

    const auto* bytes = static_cast<const juce::uint8*> (data);

    if (juce::ByteOrder::littleEndianInt (bytes) != magicNumber)
        return {};

    // A blob cut short is not read at all: JUCE would parse whatever is left of its text.
    const auto textLength = (size_t) juce::ByteOrder::littleEndianInt (bytes + 4);

    if (textLength == 0 || textLength > sizeInBytes - headerSize || ! isCleanUtf8 (bytes + headerSize, textLength))
        return {};

    if (hasInstructionAfterTheStart (bytes + headerSize, textLength))
        return {};

    // JUCE's parser steps one character past a malformed character reference ("&#x2" at the
    // very end would skip the terminating zero). Spaces after the text, which mean nothing
    // after the root element, keep that step inside the string.
    const auto text = juce::String::fromUTF8 (reinterpret_cast<const char*> (bytes + headerSize), (int) textLength)
                      + juce::String::repeatedString (" ", 8);
    return juce::parseXML (text);
}

std::unique_ptr<juce::XmlElement> read (const juce::MemoryBlock& data)
{
    return read (data.getData(), data.getSize());
}

juce::MemoryBlock make (const juce::XmlElement& xml)
{
    juce::MemoryBlock blob;

    // JUCE's one-line writer crashes on an element that follows text, and a state has no text
    // (a restore drops it), so a file that came with some is written without it.
    if (hasTextContent (xml))
    {
        juce::XmlElement copy (xml);
        removeTextContent (copy);
        juce::AudioProcessor::copyXmlToBinary (copy, blob);
    }
    else
    {
        juce::AudioProcessor::copyXmlToBinary (xml, blob);
    }

    return blob;
}

bool hasStateRoot (const juce::XmlElement& xml)
{
    return xml.getTagName().equalsIgnoreCase (StateType);
}
}
