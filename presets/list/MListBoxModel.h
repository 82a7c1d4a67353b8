#pragma once

#include "presets/Favourites.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class PresetBrowserSettings;

/** The rows of the preset list: the presets of one folder ("Default" first, then by name) or
    the favourites. Each row has a star box that marks and unmarks a favourite; clicks, double
    clicks and favourite changes are reported through the callbacks; selected rows drag as a
    preset-files description.

    Favourites are read again from the settings before each change, so browsers sharing the
    file never drop each other's entries. Only favourites inside the presets root are shown.
    Message thread only. */
class MListBoxModel : public juce::ListBoxModel
{
public:
    MListBoxModel();

    std::function<void (const juce::File&)> onRowDoubleClicked;
    std::function<void (const juce::File&)> onRowClicked;
    juce::StringArray shownPaths;
    juce::File currentFolder;
    std::function<void (const juce::File&)> onFavouriteChanged;
    juce::ListBox* listBox = nullptr;
    Favourites favourites;
    bool favouritesMode = false;
    PresetBrowserSettings* settings = nullptr;

    /** Favourites and links must resolve inside this folder to be shown; the presets root by default. */
    juce::File presetsRoot;

    //==============================================================================
    /** Lists the folder's presets; the caller refreshes the list box. */
    void setFolder (const juce::File& folder);
    /** On: rows are the favourites (list box refreshed). Off: the current folder again (not refreshed). */
    void showFavourites (bool on);

    bool isFavourite (const juce::String& path) const     { return favourites.contains (path); }
    void addFavourite (const juce::String& path);
    void removeFavourite (const juce::String& path);
    void loadFavourites();
    void saveFavourites();
    /** Rewrites the favourites under a moved file or folder to its new place (saved). */
    void followMove (const juce::File& from, const juce::File& to);
    /** Takes the favourites that the settings hold now (another browser changed them) and
        shows their stars; in favourites mode the rows follow, the selected preset stays selected. */
    void showStoredFavourites();

    /** The first row whose path is exactly this one, or -1. */
    int rowForPath (const juce::String& path) const       { return shownPaths.indexOf (path); }
    /** The row's full path; empty for a row out of range. */
    juce::String getPathForRow (int row) const            { return shownPaths[row]; }

    /** Star box of a row of this height: margin max (2, h / 8), side max (14, h - 2 margin). */
    static juce::Rectangle<int> getStarBox (int rowHeight);
    /** Where the name starts in a row of this height. */
    static int getNameX (int rowHeight);

    /** The name shown for a preset path: the file name without its extension. */
    static juce::String getDisplayName (const juce::String& path);

    /** A bubble sort by display name ignoring letter case (equal names are swapped too). */
    static juce::StringArray sortByName (juce::StringArray paths);

    //==============================================================================
    int getNumRows() override                             { return shownPaths.size(); }
    void paintListBoxItem (int row, juce::Graphics&, int width, int height, bool rowIsSelected) override;
    void listBoxItemClicked (int row, const juce::MouseEvent&) override;
    void listBoxItemDoubleClicked (int row, const juce::MouseEvent&) override;
    juce::var getDragSourceDescription (const juce::SparseSet<int>& rowsToDescribe) override;

private:
    bool isInsidePresetsRoot (const juce::File&) const;
    /** Reads the favourites stored now, before a change is made on top of them. */
    void reloadBeforeChange();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MListBoxModel)
};
