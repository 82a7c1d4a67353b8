#pragma once

#include <juce_core/juce_core.h>

/** The one gate in front of JUCE's XML parser for everything read from outside: host state,
    preset files and the browser's settings file.

    JUCE's parser has faults that text it never writes itself can reach: it steps over a lead
    byte's missing continuation and out of its string, loops forever on a processing instruction
    followed by text inside an element, re-parses an unknown entity from the entity's own
    unpadded string, steps past a malformed character reference, and reads the files a document
    type names. Text that passes this check holds only what JUCE's writer produces, so none of
    those paths can be reached. */
namespace XmlTextCheck
{
    /** True when the UTF-8 text is safe to parse: strict UTF-8 without zero bytes, no "<?"
        but at the very start, no "<!" but comments and CDATA sections (so no document type),
        and no reference but "&amp;" "&lt;" "&gt;" "&quot;" "&apos;" and character references
        "&#digits;" / "&#xhex;" to a Unicode character other than zero and the surrogates. */
    bool isSafeToParse (const void* utf8, size_t numBytes) noexcept;

    /** The same check on a whole file's bytes; false for a file that cannot be read. */
    bool isSafeToParse (const juce::File& file);
}
