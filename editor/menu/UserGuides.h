#pragma once

#include <juce_core/juce_core.h>

/** The six user-guide PDF files and the settings menu's item ids. */
namespace UserGuides
{
    constexpr int numGuides = 6;

    /** Menu item ids, in the order of the ids. */
    enum MenuItem
    {
        aboutItem = 1,
        printEnglishItem = 3,
        printGermanItem = 4,
        printJapaneseItem = 5,
        darkEnglishItem = 6,
        darkGermanItem = 7,
        darkJapaneseItem = 8,
        quickGuidesItem = 9,
        setDefaultSizeItem = 10,
        labelsItem = 11,
        tooltipItem = 12
    };

    /** The guide files below the documents folder: dark EN, DE, JA, then print EN, DE, JA.
        Entries are empty when the documents folder is unknown. */
    juce::StringArray buildGuidePaths();

    /** The guide file's name, e.g. "R958 Zerafine User Guide-EN_D.pdf" for entry 0. */
    juce::String guideFileName (int entry);

    /** The folder the guides are installed in, relative to the documents folder. */
    juce::String guideFolderBelowDocuments();

    /** The entry of buildGuidePaths that a guide item opens, or -1 for other items. */
    int guideEntryForItem (int itemId);
}
