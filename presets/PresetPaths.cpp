#include "presets/PresetPaths.h"

#include "engine/state/PresetFolderStore.h"

#include <filesystem>

namespace PresetPaths
{
juce::File getPresetsRoot()
{
    return PresetFolderStore().presetsRoot;
}

juce::File getFavouritesFolder()
{
    const auto root = getPresetsRoot();
    return root == juce::File() ? juce::File() : root.getChildFile ("FAV");
}

juce::File resolveLinks (const juce::File& file)
{
    if (file == juce::File())
        return {};

    std::error_code error;
    const auto resolved = std::filesystem::weakly_canonical (file.getFullPathName().toStdString(), error);

    if (error)
        return file;

    return juce::File (juce::String (resolved.string()));
}

bool isSameOrInside (const juce::File& file, const juce::File& folder)
{
    if (file == juce::File() || folder == juce::File())
        return false;

    const auto f = resolveLinks (file);
    const auto d = resolveLinks (folder);
    return f == d || f.isAChildOf (d);
}
}
