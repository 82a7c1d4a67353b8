/*
 * Packs a dragged folder or a list of preset paths into a var and unpacks it again. The "kind"
 * property tells the two forms apart, and each parser returns nothing for the other's form, so a
 * drop target can try them in turn on whatever lands on it.
 */
#include "presets/tree/DragDescription.h"

namespace DragDescription
{
juce::var makeFolderDescription (const juce::File& folder)
{
    auto object = std::make_unique<juce::DynamicObject>();
    object->setProperty ("kind", "dir");
    object->setProperty ("path", folder.getFullPathName());
    // The var takes over the object through its reference count, so the unique_ptr must let go of
    // it here.
    return juce::var (object.release());
}

juce::var makeFilesDescription (const juce::StringArray& paths)
{
    juce::Array<juce::var> list;

    for (auto& p : paths)
        list.add (p);

    auto object = std::make_unique<juce::DynamicObject>();
    object->setProperty ("kind", "files");
    object->setProperty ("paths", list);
    return juce::var (object.release());
}

std::optional<juce::String> parseFolderDescription (const juce::var& description)
{
    auto* object = description.getDynamicObject();

    // A void var or a plain string has no object and ends here.
    if (object == nullptr || ! object->hasProperty ("path") || object->getProperty ("kind").toString() != "dir")
        return {};

    const auto& path = object->getProperty ("path");

    // A path of another type is refused; toString() would turn a number into text that looks like
    // a path.
    if (! path.isString())
        return {};

    return path.toString();
}

std::optional<juce::StringArray> parseFilesDescription (const juce::var& description)
{
    auto* object = description.getDynamicObject();

    if (object == nullptr || object->getProperty ("kind").toString() != "files")
        return {};

    auto* list = object->getProperty ("paths").getArray();

    // A missing "paths" property reads as a void var, for which getArray() gives null.
    if (list == nullptr || list->isEmpty())
        return {};

    juce::StringArray paths;

    for (auto& p : *list)
        paths.add (p.toString());

    return paths;
}
}
