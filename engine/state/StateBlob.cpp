#include "StateBlob.h"

#include "../Identifiers.h"
#include "XmlTextCheck.h"

#include <limits>

namespace StateBlob
{
namespace
{
constexpr juce::uint32 magicNumber = 0x21324356; // "VC2!"
constexpr size_t headerSize = 8;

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

    if (textLength == 0 || textLength > sizeInBytes - headerSize
        || ! XmlTextCheck::isSafeToParse (bytes + headerSize, textLength))
        return {};

    return juce::parseXML (juce::String::fromUTF8 (reinterpret_cast<const char*> (bytes + headerSize), (int) textLength));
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
