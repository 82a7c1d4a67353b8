#include "presets/PresetPaths.h"

#include "engine/state/PresetFolderStore.h"

#include <climits>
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
    // Nothing the system can open is longer, and resolving is not free.
    if (file == juce::File() || file.getFullPathName().getNumBytesAsUTF8() >= (size_t) PATH_MAX)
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

    const auto f = resolveLinks (file).getFullPathName();
    const auto d = resolveLinks (folder).getFullPathName();

    // One comparison of the two texts (juce::File::isAChildOf copies the path at every level).
    if (f.isEmpty() || d.isEmpty() || ! f.startsWith (d))
        return false;

    return f.length() == d.length() || d.endsWithChar ('/') || f[d.length()] == '/';
}
}
