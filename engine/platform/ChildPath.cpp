/*
 * Builds paths by joining strings; withExtension passes its rebuilt name through childPath.
 */
#include "ChildPath.h"

juce::File childPath (const juce::File& folder, const juce::String& name)
{
    if (folder == juce::File() || name.isEmpty())
        return {};

    const auto base = folder.getFullPathName();
    const auto separator = juce::File::getSeparatorString();
    // The root folder already ends in a separator: "/" and "a" give "/a", not "//a".
    return juce::File (base.endsWith (separator) ? base + name : base + separator + name);
}

juce::File withExtension (const juce::File& file, const juce::String& extension)
{
    if (file == juce::File())
        return {};

    auto name = file.getFileName();

    // Only the last dot counts: "a.b.txt" with ".bak" becomes "a.b.bak".
    if (const int lastDot = name.lastIndexOfChar ('.'); lastDot >= 0)
        name = name.substring (0, lastDot);

    return childPath (file.getParentDirectory(), name + extension);
}
