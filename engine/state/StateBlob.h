#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

/** The byte form of the state tree: JUCE's binary XML ("VC2!", length, one-line XML, a zero). */
namespace StateBlob
{
    /** The XML held by a state blob, or null when the bytes are not one: empty, no magic
        number, shorter than their length field says, text that XmlTextCheck refuses, or no
        parsable XML.
        Safe on arbitrary bytes. Bytes after the text (the zero, a host's trailer) are ignored. */
    std::unique_ptr<juce::XmlElement> read (const void* data, size_t sizeInBytes);
    std::unique_ptr<juce::XmlElement> read (const juce::MemoryBlock& data);

    /** The blob for an element, as the host and the preset files store it. Text content,
        which a state never has, is left out. */
    juce::MemoryBlock make (const juce::XmlElement& xml);

    /** True when the element is the root of this plug-in's state (its tag in any letter case). */
    bool hasStateRoot (const juce::XmlElement& xml);
}
