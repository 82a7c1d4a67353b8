/*
 * Builds the guide paths in a fixed entry order and maps menu item ids onto it. The suffix table
 * and the switch have to keep the same order, because PluginEditor indexes the paths with the
 * switch's result.
 */
#include "UserGuides.h"

#include "engine/Identifiers.h"
#include "engine/state/DocumentsFolder.h"

namespace UserGuides
{
juce::String guideFolderBelowDocuments()
{
    return MakerFolderName + ProductFolderName + "/User Guides/";
}

juce::String guideFileName (int entry)
{
    static const char* const suffixes[numGuides] { "EN_D.pdf", "DE_D.pdf", "JA_D.pdf", "EN.pdf", "DE.pdf", "JA.pdf" };
    jassert (juce::isPositiveAndBelow (entry, numGuides));
    // Clamping keeps the index inside the table where jassert is compiled out: 9 gives the name of
    // entry 5.
    return ProductFolderName + " User Guide-" + suffixes[juce::jlimit (0, numGuides - 1, entry)];
}

juce::StringArray buildGuidePaths()
{
    juce::StringArray paths;

    for (int entry = 0; entry < numGuides; ++entry)
    {
        const auto documents = getCommonDocumentsFolder();
        // An empty path makes PluginEditor::openGuide show the missing-file warning.
        paths.add (documents == juce::File() ? juce::String()
                                             : documents.getChildFile (guideFolderBelowDocuments() + guideFileName (entry)).getFullPathName());
    }

    return paths;
}

int guideEntryForItem (int itemId)
{
    // Ids run print before dark, entries dark before print: id 6 is entry 0, id 3 is entry 3.
    switch (itemId)
    {
        case printEnglishItem: return 3;
        case printGermanItem: return 4;
        case printJapaneseItem: return 5;
        case darkEnglishItem: return 0;
        case darkGermanItem: return 1;
        case darkJapaneseItem: return 2;
        default: return -1;
    }
}
}
