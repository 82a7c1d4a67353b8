/*
 * Edits the preset in memory and replaces the file only as the last step, so every earlier return
 * leaves it untouched. The size entries and the optional graph entry go through one
 * update-or-append loop.
 */
#include "DefaultSizeWriter.h"

#include "engine/Identifiers.h"
#include "engine/state/SafeFileWriter.h"
#include "engine/state/StateBlob.h"

#include <cmath>
#include <vector>

namespace DefaultSizeWriter
{
juce::String sizeText (float value)
{
    const auto v = (double) value;

    // The finite test and the magnitude limit keep the cast to int64 in range. 1092.0f gives
    // "1092"; 689.5f differs from its floor, 689, and is written as a double.
    if (std::isfinite (v) && juce::exactlyEqual (v, std::floor (v)) && std::abs (v) < 1.0e15)
        return juce::String ((juce::int64) v);

    return juce::String (v);
}

bool write (const PresetFolderStore& store, float width, float height, int graphEntry)
{
    const auto file = store.findDefaultPreset();

    if (file == juce::File())
        return false;

    juce::MemoryBlock content;

    if (! file.loadFileAsData (content) || content.isEmpty())
        return false;

    const auto xml = StateBlob::read (content);

    if (xml == nullptr || ! StateBlob::hasStateRoot (*xml))
        return false;

    std::vector<std::pair<juce::String, juce::String>> entries { { StateKeys::windowWidth, sizeText (width) },
                                                                 { StateKeys::windowHeight, sizeText (height) } };

    // The default of 0 leaves a graph entry already in the preset as it is.
    if (graphEntry > 0)
        entries.emplace_back (ControlOnlyIds::plotter, juce::String (graphEntry));

    for (const auto& [key, text] : entries)
    {
        bool found = false;

        for (auto* child : xml->getChildIterator())
        {
            // The key is matched by position: it must be the value of the element's first
            // attribute. The loop does not stop at a match, so duplicates of an entry all get the
            // new value.
            if (child->getTagName().equalsIgnoreCase (StateKeys::extraType)
                && child->getNumAttributes() > 0 && child->getAttributeValue (0) == key)
            {
                child->setAttribute ("value", text);
                found = true;
            }
        }

        if (! found)
        {
            auto* entry = xml->createNewChildElement (StateKeys::extraType);
            entry->setAttribute ("id", key);
            entry->setAttribute ("value", text);
        }
    }

    return replaceFileSafely (file, StateBlob::make (*xml));
}
}
