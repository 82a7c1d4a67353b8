#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** The description a drag inside the browser carries: {"kind": "dir", "path": folder} for a
    tree folder, {"kind": "files", "paths": [presets]} for rows of the file list. */
namespace DragDescription
{
    juce::var makeFolderDescription (const juce::File& folder);
    juce::var makeFilesDescription (const juce::StringArray& paths);

    /** The folder path of a "dir" description; nothing for any other value. */
    std::optional<juce::String> parseFolderDescription (const juce::var& description);
    /** The paths of a "files" description with at least one path; nothing otherwise. */
    std::optional<juce::StringArray> parseFilesDescription (const juce::var& description);
}
