/*
 * Turns a folder or the stored favourites into a sorted array of full paths, shownPaths, and
 * paints, clicks and drags rows as indexes into it. setFolder and showFavourites rebuild that
 * array; after setFolder the caller has to refresh the list box, while switching favourites on
 * refreshes it here. A change to the favourites runs as reload from the settings, edit in memory,
 * save, because the save writes the whole list and would otherwise put back outdated entries.
 * Painting and clicking both take the star's place from getStarBox, so the drawn star and its
 * click area coincide.
 */
#include "presets/list/MListBoxModel.h"

#include "engine/Identifiers.h"
#include "presets/PresetBrowserSettings.h"
#include "presets/PresetPaths.h"
#include "presets/tree/DragDescription.h"

#include <algorithm>
#include <vector>

namespace
{
bool hasPresetExtension (const juce::File& f)
{
    return f.hasFileExtension (PresetExtension);
}
}

MListBoxModel::MListBoxModel() : presetsRoot (PresetPaths::getPresetsRoot()) {}

// Only the last dot ends the name, and a leading dot does not count: "/p/Bass.v2.x" gives
// "Bass.v2", while "/p/.x" stays ".x".
juce::String MListBoxModel::getDisplayName (const juce::String& path)
{
    const auto name = path.fromLastOccurrenceOf ("/", false, false);
    const auto dot = name.lastIndexOfChar ('.');
    return dot > 0 ? name.substring (0, dot) : name;
}

// Works on indexes and reorders the paths only at the end. For names b, a, B the ranks are 1, 0, 1
// and the two passes give a, b, B.
juce::StringArray MListBoxModel::sortByName (juce::StringArray paths)
{
    const auto n = paths.size();

    // Each name is compared once up front and ranked (equal names, equal rank), so the passes
    // below compare whole numbers: a folder of thousands of presets lists in milliseconds. The
    // passes are the full ones that also swap equal names, which decides how those end up.
    std::vector<juce::String> names;
    std::vector<int> byName, rank ((size_t) n), order;

    for (int i = 0; i < n; ++i)
    {
        names.push_back (getDisplayName (paths[i]));
        byName.push_back (i);
        order.push_back (i);
    }

    std::sort (byName.begin(), byName.end(), [&names] (int a, int b)
    {
        return names[(size_t) a].compareIgnoreCase (names[(size_t) b]) < 0;
    });

    // A run of equal names shares the position of its first member, so a, b, B rank 0, 1, 1.
    // std::sort may leave equal names in either order, and the shared rank keeps that from
    // reaching the result.
    for (size_t k = 0; k < byName.size(); ++k)
        rank[(size_t) byName[k]] = k > 0 && names[(size_t) byName[k - 1]].compareIgnoreCase (names[(size_t) byName[k]]) == 0
                                     ? rank[(size_t) byName[k - 1]]
                                     : (int) k;

    // The ranks travel with the entries, so each step reads two neighbouring numbers.
    std::vector<int> ranked ((size_t) n);

    for (size_t i = 0; i < ranked.size(); ++i)
        ranked[i] = rank[(size_t) order[i]];

    // Each pass runs to the end, even over the part already sorted, so equal names keep swapping:
    // three equal entries 0, 1, 2 become 1, 2, 0 and then 2, 0, 1. Stopping early or shortening
    // the passes would change that order. An empty list makes the limit -1 and no pass runs.
    for (int pass = 0; pass < n - 1; ++pass)
    {
        for (size_t j = 1; j < ranked.size(); ++j)
        {
            if (ranked[j - 1] >= ranked[j])
            {
                std::swap (ranked[j - 1], ranked[j]);
                std::swap (order[j - 1], order[j]);
            }
        }
    }

    juce::StringArray sorted;

    for (auto i : order)
        sorted.add (paths[i]);

    return sorted;
}

// With an empty presetsRoot this is false for every file: no favourite is shown and linked presets
// drop out of folders, while plain files are still listed.
bool MListBoxModel::isInsidePresetsRoot (const juce::File& f) const
{
    return PresetPaths::isSameOrInside (f, presetsRoot);
}

void MListBoxModel::setFolder (const juce::File& folder)
{
    // Set before the directory check, so a missing folder also ends favourites mode and leaves an
    // empty list.
    favouritesMode = false;
    currentFolder = folder;
    shownPaths.clear();

    if (! folder.isDirectory())
        return;

    const auto files = folder.findChildFiles (juce::File::findFiles, false, "*", juce::File::FollowSymlinks::no);

    auto isListed = [this] (const juce::File& f)
    {
        // A linked preset is listed only when it stays inside the presets.
        return ! f.getFileName().startsWithChar ('.') && hasPresetExtension (f)
            && (! f.isSymbolicLink() || isInsidePresetsRoot (f));
    };

    for (auto& f : files)
        if (isListed (f) && ! getDisplayName (f.getFullPathName()).equalsIgnoreCase ("Default"))
            shownPaths.add (f.getFullPathName());

    shownPaths = sortByName (shownPaths);

    // Inserted after sorting, since the sort would place it among the other names. If two files
    // match in different letter case, the one found later ends up on top.
    for (auto& f : files)
        if (isListed (f) && getDisplayName (f.getFullPathName()).equalsIgnoreCase ("Default"))
            shownPaths.insert (0, f.getFullPathName());
}

void MListBoxModel::showFavourites (bool on)
{
    favouritesMode = on;
    shownPaths.clear();

    if (! on)
    {
        // Clears favouritesMode once more and fills the rows from the folder last given to
        // setFolder.
        setFolder (currentFolder);
        return;
    }

    for (auto& path : favourites.getPaths())
    {
        // Stored text is outside input: only absolute paths that stay inside the presets.
        if (path.isEmpty() || ! juce::File::isAbsolutePath (path) || path.contains ("/../") || path.endsWith ("/.."))
            continue;

        const juce::File f (path);

        // The row keeps the stored text unchanged, so that isFavourite and removeFavourite work
        // with the same text that was saved. A favourite whose file is missing gets no row but
        // stays in the favourites.
        if (f.existsAsFile() && hasPresetExtension (f) && isInsidePresetsRoot (f))
            shownPaths.add (path);
    }

    shownPaths = sortByName (shownPaths);

    if (listBox != nullptr)
        listBox->updateContent();
}

//==============================================================================
void MListBoxModel::reloadBeforeChange()
{
    // Without settings the list in memory stands, whereas loadFavourites empties it.
    if (settings != nullptr)
        favourites = Favourites::fromStoredText (settings->readFreshValue (Favourites::settingsKey));
}

void MListBoxModel::addFavourite (const juce::String& path)
{
    reloadBeforeChange();
    favourites.add (path);
    saveFavourites();
}

void MListBoxModel::removeFavourite (const juce::String& path)
{
    reloadBeforeChange();
    favourites.remove (path);
    saveFavourites();
}

void MListBoxModel::loadFavourites()
{
    favourites.clear();

    if (settings != nullptr)
        favourites = Favourites::fromStoredText (settings->readFreshValue (Favourites::settingsKey));
}

void MListBoxModel::saveFavourites()
{
    if (settings != nullptr)
        settings->setSharedValue (Favourites::settingsKey, favourites.toStoredText());
}

void MListBoxModel::followMove (const juce::File& from, const juce::File& to)
{
    reloadBeforeChange();

    // Saved only when the move is reported to have changed an entry, so other moves write nothing
    // to the settings.
    if (favourites.followMove (from, to))
        saveFavourites();
}

void MListBoxModel::showStoredFavourites()
{
    if (settings == nullptr)
        return;

    favourites = Favourites::fromStoredText (settings->getValue (Favourites::settingsKey));

    if (favouritesMode && listBox != nullptr)
    {
        // Taken as a path before the rows are rebuilt, because the same row number may then mean
        // another preset. With nothing selected the row is -1, which gives an empty path.
        const auto selected = getPathForRow (listBox->getSelectedRow());
        showFavourites (true);

        // A selected preset that has left the favourites must be deselected, or the highlight
        // would pass to whichever preset now has its row number.
        if (const int row = selected.isEmpty() ? -1 : rowForPath (selected); row >= 0)
            listBox->selectRow (row, true, true);
        else
            listBox->deselectAllRows();
    }

    // In folder mode the rows stay the same and only their stars may differ, so a repaint is
    // enough.
    if (listBox != nullptr)
        listBox->repaint();
}

//==============================================================================
juce::Rectangle<int> MListBoxModel::getStarBox (int rowHeight)
{
    // For a row of 24 the margin is 3 and the side 18; for a row of 12 the minimums apply, 2 and
    // 14.
    const auto margin = juce::jmax (2, rowHeight / 8);
    const auto side = juce::jmax (14, rowHeight - 2 * margin);
    return { margin, margin, side, side };
}

int MListBoxModel::getNameX (int rowHeight)
{
    // For a row of 24 this is 18 + 6 + 3 = 27, which leaves a gap of 6 after the star.
    const auto box = getStarBox (rowHeight);
    return box.getWidth() + juce::jmax (6, rowHeight / 6) + box.getX();
}

void MListBoxModel::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool rowIsSelected)
{
    if (rowIsSelected)
    {
        g.setColour (juce::Colour (0xff555555));
        g.fillRect (0, 0, width, height);
    }

    if (! juce::isPositiveAndBelow (row, shownPaths.size()))
        return;

    const auto& path = shownPaths.getReference (row);
    const auto box = getStarBox (height);
    const auto favourite = isFavourite (path);

    g.setColour (favourite ? juce::Colour (0xffffff00) : juce::Colours::white);
    g.setFont (juce::Font (juce::FontOptions ((float) box.getWidth() * 0.9f)));
    g.drawFittedText (favourite ? juce::String::charToString ((juce::juce_wchar) 0x2605)
                                : juce::String::charToString ((juce::juce_wchar) 0x2606),
                      box, juce::Justification::centred, 1);

    const auto x = getNameX (height);
    g.setColour (juce::Colours::white);
    g.setFont (juce::Font (juce::FontOptions ((float) height * 0.8f)));
    g.drawText (getDisplayName (path), x, 0, juce::jmax (0, width - x - 4), height, juce::Justification::centredLeft, true);
}

void MListBoxModel::listBoxItemClicked (int row, const juce::MouseEvent& e)
{
    if (! juce::isPositiveAndBelow (row, shownPaths.size()) || listBox == nullptr)
        return;

    // A copy, because the callbacks below may rebuild shownPaths.
    const auto path = shownPaths[row];
    const juce::File file (path);
    auto* viewport = listBox->getViewport();

    if (viewport == nullptr || e.eventComponent == nullptr)
        return;

    const auto rowHeight = listBox->getRowHeight();
    const auto x0 = viewport->getX();
    // The row's top in list box coordinates, less what is scrolled away: row 5 of height 24,
    // scrolled by 100 in a viewport at 0, starts at 20. A click at 30 is then 10 down in the row.
    const auto y0 = viewport->getY() + row * rowHeight - viewport->getViewPositionY();
    const auto click = listBox->getLocalPoint (e.eventComponent, e.getPosition());
    const auto box = getStarBox (rowHeight);

    if (box.contains (click.x - x0, click.y - y0))
    {
        // One path a line: a path with a line break cannot be stored, so it takes no star.
        if (! Favourites::canHold (path))
            return;

        // Must come before the isFavourite test: another browser may have changed this star, and
        // the stored state decides whether the click adds or removes it.
        reloadBeforeChange();

        if (isFavourite (path))
        {
            favourites.remove (path);
            saveFavourites();
        }
        else
        {
            addFavourite (path);
        }

        listBox->updateContent();
        listBox->repaint (x0, y0, viewport->getViewedComponent() != nullptr ? viewport->getViewedComponent()->getWidth() : listBox->getWidth(), rowHeight);

        if (onFavouriteChanged)
            onFavouriteChanged (file);

        // A click on the star ends here, so it neither selects the row nor calls onRowClicked.
        return;
    }

    // The row's own list box, found from the clicked component; nothing when it is gone.
    auto* owner = e.eventComponent->findParentComponentOfClass<juce::ListBox>();

    if (owner == nullptr)
        return;

    // Selects without scrolling and drops any other selection, before the callback so that it
    // already sees the new row selected.
    owner->selectRow (row, true, true);

    if (onRowClicked)
        onRowClicked (file);
}

void MListBoxModel::listBoxItemDoubleClicked (int row, const juce::MouseEvent&)
{
    if (juce::isPositiveAndBelow (row, shownPaths.size()) && onRowDoubleClicked)
        onRowDoubleClicked (juce::File (shownPaths[row]));
}

juce::var MListBoxModel::getDragSourceDescription (const juce::SparseSet<int>& rowsToDescribe)
{
    juce::StringArray paths;

    for (int i = 0; i < rowsToDescribe.size(); ++i)
    {
        const auto row = rowsToDescribe[i];

        if (juce::isPositiveAndBelow (row, shownPaths.size()))
            paths.add (shownPaths[row]);
    }

    if (paths.isEmpty())
        return {};

    // One path with another extension cancels the whole drag, since an empty description tells the
    // list box not to start one.
    for (auto& p : paths)
        if (! juce::File (p).hasFileExtension (PresetExtension))
            return {};

    return DragDescription::makeFilesDescription (paths);
}
