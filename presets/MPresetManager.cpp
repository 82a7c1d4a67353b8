/*
 * Runs the preset browser: a folder tree, a list of presets, a row of buttons and the question
 * panels over them. A folder chosen in the tree goes through folderSelected into listModel, and a
 * clicked row loads its file. The preset name kept in the processor's state is what the browser
 * reads back to find the current preset. Tree nodes are deleted and rebuilt as a whole, so the raw
 * item pointers hold only until the next rebuild. A timer compares the processor's modified flag
 * with what was last painted to keep the red dot up to date.
 */
#include "MPresetManager.h"

#include "engine/Identifiers.h"
#include "engine/PluginProcessor.h"
#include "presets/BrowserAlert.h"
#include "presets/PresetPaths.h"

namespace
{
const juce::String extraType ("EXTRA");

bool sameFolderIgnoringCase (const juce::File& a, const juce::File& b)
{
    return a.getFullPathName().equalsIgnoreCase (b.getFullPathName());
}

// getIntValue reads a leading number and gives 0 when there is none, so "1.0" becomes 1 and "abc"
// becomes 0.
int leadingInteger (const juce::var& value)
{
    return value.toString().getIntValue();
}
} // namespace

//==============================================================================
void MPresetManager::AskedTarget::set (const juce::File& f, bool folder)
{
    item = f;
    isFolder = folder;
    // The identity is read at the moment of asking, so that isStillTheSame can compare it with
    // what lies at that path when the answer comes.
    identity = PresetOperations::getIdentity (f);
}

bool MPresetManager::AskedTarget::isStillTheSame() const
{
    // An empty identity is refused outright, because two empty ones would compare equal and let an
    // unidentified item through.
    if (item == juce::File() || identity.isEmpty())
        return false;

    // The kind has to match as well: a folder that has taken the place of a file with the same
    // name does not count.
    const bool present = isFolder ? item.isDirectory() : item.existsAsFile();
    return present && PresetOperations::getIdentity (item) == identity;
}

//==============================================================================
MPresetManager::MPresetManager (PluginProcessor& p)
    : ClockedMultiTimer ({ redDotTimer }),
      presetsRoot (PresetPaths::getPresetsRoot()),
      favouritesFolder (PresetPaths::getFavouritesFolder()),
      processor (p)
{
    // Without a documents folder there is nowhere to create: the tree and list stay empty.
    if (presetsRoot != juce::File() && ! presetsRoot.isDirectory())
        presetsRoot.createDirectory();

    tree.setRootItemVisible (true);
    tree.setDefaultOpenness (true);
    tree.setLookAndFeel (&treeLookAndFeel);

    // Has to be assigned before buildTreeTop, which hands this function to the new tree items.
    onFolderSelected = [this] (const juce::File& folder) { folderSelected (folder); };
    buildTreeTop();

    listModel.presetsRoot = presetsRoot;
    listModel.setFolder (presetsRoot);
    fileList.updateContent();

    listModel.onRowClicked = [this] (const juce::File& preset)
    {
        loadPresetFile (preset);

        // folderSelected turns the delete button off on entering the favourites, where there is
        // nothing to delete until a row is chosen; the click turns it on again.
        if (listModel.favouritesMode)
            deleteButton.setEnabled (true);
    };
    listModel.onRowDoubleClicked = [this] (const juce::File& preset)
    {
        loadPresetFile (preset);
        setBrowserVisible (false);
    };
    listModel.listBox = &fileList;
    listModel.onFavouriteChanged = [this] (const juce::File&) { favouriteChanged(); };

    settingsFile = std::make_unique<PresetBrowserSettings>();
    settingsFile->onFavouritesChangedElsewhere = [this] { listModel.showStoredFavourites(); };
    // The model borrows the settings that this class owns, so the destructor detaches it before
    // they are freed.
    listModel.settings = settingsFile.get();
    listModel.loadFavourites();

    addAndMakeVisible (tree);
    fileList.setModel (&listModel);
    addAndMakeVisible (fileList);

    tree.setColour (MTreeView::backgroundColourId, juce::Colour (0xe6000000));
    fileList.setColour (juce::ListBox::backgroundColourId, juce::Colour (0xe6000000));

    fileList.onKey = [this] (const juce::KeyPress& key) { return handleListKey (key); };
    tree.onKey = [this] (const juce::KeyPress& key) { return handleTreeKey (key); };

    wirePanels();

    previousLook.setMomentary();
    nextLook.setMomentary();

    setOpaque (false);
    // Clicks that miss the child components fall through to whatever lies behind. This component
    // stays in place while the browser is closed, so it would otherwise swallow them.
    setInterceptsMouseClicks (false, true);
    addKeyListener (this);

    startTimer (redDotTimer, 500);
    startTimer (markerRearmTimer, 1000);

    setBrowserVisible (false);

    // Only a stored 1 marks the preset. A state that never had the entry (every fresh instance,
    // whose "Default" was made from a state without it) reads as "-1" and is not modified.
    processor.presetModified = leadingInteger (processor.getExtraProperty (StateKeys::redDotState, extraType)) > 0;

    refreshPresetName();
}

// Takes things apart from the outside in: incoming callbacks and timers first, then the list model
// and the tree nodes, then the settings. The look-and-feel pointers are cleared before the member
// objects they refer to are destroyed.
MPresetManager::~MPresetManager()
{
    // Another browser's write must not reach this one while it comes apart.
    if (settingsFile != nullptr)
        settingsFile->onFavouritesChangedElsewhere = nullptr;

    stopTimer (redDotTimer);
    stopTimer (markerRearmTimer);
    removeKeyListener (this);

    if (fileList.getListBoxModel() != nullptr)
    {
        fileList.setModel (nullptr);
        fileList.repaint();
        fileList.updateContent();
    }

    listModel.onRowDoubleClicked = nullptr;

    tree.setLookAndFeel (nullptr);
    // Both pointers lead into the tree that the next call deletes, so they are cleared first.
    presetsRootItem = nullptr;
    favouritesItem = nullptr;
    tree.deleteRootAndNodes (std::move (superRootItem));

    // Pending changes are saved while the settings object still exists. The model's pointer is
    // cleared before the reset, so at no time does it refer to freed settings.
    if (settingsFile != nullptr)
        settingsFile->saveIfNeeded();

    listModel.settings = nullptr;
    settingsFile.reset();

    for (auto* b : { &saveButton, &newFolderButton, &deleteButton, &renameButton, &closeButton, &saveAsButton,
                     &nameButton, &previousButton, &nextButton })
        b->setLookAndFeel (nullptr);

    saveAsPanel.setNameEditorLookAndFeel (nullptr);
    renamePanel.setNameEditorLookAndFeel (nullptr);
}

// Every button set up here also reports to buttonClicked, in addition to its onClick. That
// function acts only on the previous and next buttons, which get no onClick in wirePanels.
void MPresetManager::attachButton (juce::Button& button, LAFs::ButtonLAF& look)
{
    button.setToggleable (true);
    button.setLookAndFeel (&look);
    addAndMakeVisible (button);
    button.addListener (this);
}

void MPresetManager::wirePanels()
{
    saveButton.onClick = [this] { confirmOverwrite(); };
    attachButton (saveButton, saveLook);

    // An info message only closes; a question acts on what it asked about.
    overwritePanel.onConfirm = [this]
    {
        // If the preset vanished or was replaced while the question stood open, the target is
        // forgotten and nothing is written.
        if (overwritePanel.infoOnly || ! overwriteTarget.isStillTheSame())
        {
            overwriteTarget.clear();
            overwritePanel.setVisible (false);
            return;
        }

        writeOverPreset (overwriteTarget.item);
    };
    overwritePanel.onCancel = [this] { overwritePanel.setVisible (false); resized(); };
    // Added without being made visible, so the panel stays hidden until its question is asked.
    addChildComponent (overwritePanel);

    newFolderButton.onClick = [this] { createNewFolder(); };
    attachButton (newFolderButton, newFolderLook);

    deleteButton.onClick = [this] { confirmDelete(); };
    attachButton (deleteButton, deleteLook);
    deletePanel.onConfirm = [this] { deleteSelected(); deletePanel.setVisible (false); };
    deletePanel.onCancel = [this] { deletePanel.setVisible (false); resized(); };
    addChildComponent (deletePanel);

    // Either answer does the same, and takes the rename panel away together with the message.
    infoPanel.onConfirm = infoPanel.onCancel = [this] { renamePanel.setVisible (false); infoPanel.setVisible (false); };
    addChildComponent (infoPanel);

    setWantsKeyboardFocus (true);
    fileList.setRowSelectedOnMouseDown (true);
    fileList.setMouseMoveSelectsRows (false);
    fileList.setMultipleSelectionEnabled (false);

    renameButton.onClick = [this] { renameClicked(); };
    attachButton (renameButton, renameLook);
    // The panel closes after renameSelected returns, whatever came of the rename.
    renamePanel.onSave = [this] (const juce::String& name) { renameSelected (name); renamePanel.setVisible (false); };
    renamePanel.onCancel = [this] { renamePanel.setVisible (false); resized(); };
    renamePanel.setNameEditorLookAndFeel (&textEditorLookAndFeel);
    addChildComponent (renamePanel);

    closeButton.onClick = [this] { setBrowserVisible (false); };
    attachButton (closeButton, closeLook);

    saveAsButton.onClick = [this] { showSaveAsPanel(); };
    attachButton (saveAsButton, saveAsLook);
    saveAsPanel.onSave = [this] (const juce::String& name) { saveAsPreset (name); };
    saveAsPanel.onCancel = [this] { saveAsPanel.setVisible (false); repaint(); };
    saveAsPanel.setNameEditorLookAndFeel (&textEditorLookAndFeel);
    addChildComponent (saveAsPanel);

    nameButton.onClick = [this] { toggleBrowser(); };
    attachButton (nameButton, nameLook);
    attachButton (previousButton, previousLook);
    attachButton (nextButton, nextLook);
}

//==============================================================================
void MPresetManager::resized()
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    // The row height is a fixed share of the component's height, truncated to whole pixels: a
    // height of 500 gives 38.
    const int rowHeight = (int) (h * 19.0f / 246.2963f);

    // x and width are halved and scaled by w / 583.5, so they are pixels at a width of 1167: there
    // the name button starts at 233 and is 515 wide. The look gets the truncated size, so that it
    // matches the real bounds.
    const auto placeTop = [&] (juce::Button& button, LAFs::ButtonLAF& look, float x, float width)
    {
        button.setBounds ((int) (x * 0.5f * w / 583.5f), 0, (int) (width * 0.5f * w / 583.5f), rowHeight);
        look.setScaledSize ((float) button.getWidth(), (float) button.getHeight(), 0, 0, 0, 0);
    };

    placeTop (nameButton, nameLook, 233.0f, 515.0f);
    placeTop (previousButton, previousLook, 180.0f, 44.0f);
    placeTop (nextButton, nextLook, 760.0f, 44.0f);

    const juce::Rectangle<int> panelArea ((int) (w * 0.1f), (int) (getHeight() * 0.3), (int) (w * 0.8f), (int) (h * 0.4f));

    for (juce::Component* panel : { static_cast<juce::Component*> (&overwritePanel), static_cast<juce::Component*> (&deletePanel),
                                    static_cast<juce::Component*> (&infoPanel), static_cast<juce::Component*> (&saveAsPanel),
                                    static_cast<juce::Component*> (&renamePanel) })
        panel->setBounds (panelArea);

    // b is the name button's height, so the top row has to be placed before this. With h = 500 and
    // b = 38 the views are 405 high and end at 443, and the bottom row starts at 450.
    const auto b = (float) nameButton.getHeight();
    const int viewsHeight = (int) (h - b * 2.5f);
    tree.setBounds (0, (int) b, (int) (w * 0.4f), viewsHeight);
    fileList.setBounds ((int) (w * 0.4f), (int) b, (int) (w * 0.6f), viewsHeight);

    if (const int indent = (int) (w * 0.03f); indent != tree.getIndentSize())
        tree.setIndentSize (indent);

    // Runs after the indent is set, because it reads the indent back to work out the row widths.
    sizeTreeRows();

    // Below a height of 12 the product truncates to 0, hence the lower limit of one pixel.
    fileList.setRowHeight (juce::jmax (1, (int) (h * 0.09f)));

    // The two arrays are matched by index: a button and its look must keep the same position in
    // both, and the loop's 6 must follow when one is added or removed.
    juce::Button* bottomRow[] = { &newFolderButton, &saveButton, &saveAsButton, &renameButton, &deleteButton, &closeButton };
    LAFs::ButtonLAF* bottomLooks[] = { &newFolderLook, &saveLook, &saveAsLook, &renameLook, &deleteLook, &closeLook };

    for (int i = 0; i < 6; ++i)
    {
        bottomRow[i]->setBounds ((int) ((w / 6.0f) * (float) i), (int) (h - b * 1.3f), getWidth() / 6, (int) b);
        bottomLooks[i]->setScaledSize ((float) bottomRow[i]->getWidth(), (float) bottomRow[i]->getHeight(), 0, 0, 0, 0);
    }
}

void MPresetManager::sizeTreeRows()
{
    if (superRootItem == nullptr)
        return;

    const auto w = (float) getWidth();
    const int indent = tree.getIndentSize();
    const int nodeHeight = (int) ((float) getHeight() * 0.075f);

    // Depth counts from the hidden super root at 0, so the favourites and the presets root are at
    // depth 1. With a width of 500 and an indent of 15, a node at depth 2 becomes 100 + 2 * 15 =
    // 130 wide.
    std::function<void (MTreeViewItem&, int)> sizeNodes = [&] (MTreeViewItem& node, int depth)
    {
        node.itemHeight = nodeHeight;
        node.itemWidth = (int) (w * 0.2f + (float) (depth * indent));

        for (int i = 0; i < node.getNumSubItems(); ++i)
            if (auto* child = node.getSubNode (i))
                sizeNodes (*child, depth + 1);
    };

    sizeNodes (*superRootItem, 0);
    superRootItem->treeHasChanged();
    tree.parentLaidOut();
}

void MPresetManager::paint (juce::Graphics& g)
{
    // While the browser is closed backgroundAlpha is 0 and the fill leaves no trace. The rectangle
    // starts a tenth of the way down yet has the full height; the part below the component is
    // clipped.
    g.setColour (juce::Colours::black.withAlpha (backgroundAlpha));
    g.fillRect (0, (int) ((float) getHeight() * 0.1f), getWidth(), getHeight());
}

void MPresetManager::paintOverChildren (juce::Graphics& g)
{
    // The close button doubles as the flag for an open browser: setBrowserVisible switches it
    // together with the tree and the list, and toggleBrowser tests it too.
    if (closeButton.isVisible())
    {
        g.setColour (juce::Colour (0xffd3d3d3).withAlpha ((juce::uint8) 0xb2));
        g.drawRect (juce::Rectangle<float> (0.0f, (float) nameButton.getHeight(), (float) getWidth(), (float) getHeight()), 1.0f);
    }

    // redDotPainted records what is on screen, so it is updated only when the clip covers the
    // whole dot. After a partial repaint the timer would otherwise take an outdated dot for a
    // current one.
    if (g.getClipBounds().contains (redDotArea()))
        redDotPainted = processor.presetModified.load();

    if (processor.presetModified.load())
    {
        const auto d = (float) nameButton.getHeight() / 2.5f;
        g.setColour (juce::Colour (0xffff0000));
        g.fillEllipse ((float) nameButton.getX(), (float) nameButton.getY(), d, d);
    }
}

// Uses the same position and size formula as the ellipse in paintOverChildren, truncated to whole
// pixels. The timer repaints only this square, so the two must change together.
juce::Rectangle<int> MPresetManager::redDotArea() const
{
    const int d = (int) ((float) nameButton.getHeight() / 2.5f);
    return { nameButton.getX(), nameButton.getY(), d, d };
}

void MPresetManager::timerCallback (int timerId)
{
    if (timerId == redDotTimer)
    {
        // Only a change of the marker repaints its square (and the panel's picture behind it).
        if (processor.presetModified.load() != redDotPainted)
            repaint (redDotArea());
    }
    else if (timerId == markerRearmTimer)
    {
        // Works as a one-shot: it stops itself and starts the processor's timer 0 again, which
        // clearModifiedMarker had stopped.
        stopTimer (markerRearmTimer);
        processor.startTimer (0, 1000);
    }
}

//==============================================================================
void MPresetManager::clearModifiedMarker()
{
    // The stored entry and the live flag are reset together, because the constructor rebuilds the
    // flag from the entry: clearing only the flag would bring the dot back in the next browser.
    // The processor's timer 0 then pauses for a second, until markerRearmTimer fires.
    processor.setExtraProperty (0, StateKeys::redDotState, extraType);
    processor.presetModified = false;
    processor.stopTimer (0);
    startTimer (markerRearmTimer, 1000);
    processor.presetChangePending = false;
}

// Asks the processor's state and not currentPreset, which is only a copy taken from here or set by
// setCurrentPreset.
juce::File MPresetManager::presetNamedByState() const
{
    return operations.resolveStoredName (processor.getExtraProperty (StateKeys::presetName, extraType).toString());
}

void MPresetManager::refreshPresetName()
{
    const auto file = presetNamedByState();

    // When the stored name leads to no file, the button text and currentPreset both stay as they
    // were.
    if (const auto name = file.getFileNameWithoutExtension(); name.isNotEmpty())
    {
        nameButton.setButtonText (name);
        currentPreset = file;
    }
}

// For a file outside the root, or an empty one, the stored name is left alone, but the marker is
// still cleared and the button and currentPreset become empty.
void MPresetManager::setCurrentPreset (const juce::File& preset, bool resync)
{
    // Only a preset inside the root is ever stored or shown as the current one.
    const bool inside = preset != juce::File() && preset != presetsRoot && operations.isInsideRoot (preset);

    if (inside)
        processor.setExtraProperty (operations.storedNameFor (preset), StateKeys::presetName, extraType);

    if (resync)
        resyncRequested = 1;

    clearModifiedMarker();

    currentPreset = inside ? preset : juce::File();
    nameButton.setButtonText (currentPreset.getFileNameWithoutExtension());
}

void MPresetManager::revealCurrentPreset()
{
    const auto file = presetNamedByState();
    const auto folder = file.getParentDirectory();

    // The tree comes first: selecting a folder's node can call folderSelected, which lists that
    // folder and clears the row selection. A row chosen before the rebuild would be lost.
    rebuildTree (file == juce::File() ? juce::File() : folder);

    if (file != juce::File())
    {
        listModel.setFolder (folder);

        if (const int row = listModel.rowForPath (file.getFullPathName()); row >= 0)
            selectListRow (row, true);
    }

    // Lists the folder once more, which also refreshes the list when no preset was found and the
    // block above was skipped.
    listModel.setFolder (listModel.currentFolder);
    fileList.updateContent();

    setCurrentPreset (file, false);
    repaint();
}

// Unlike revealCurrentPreset, this keeps the existing tree and only opens and selects within it.
// An item that is missing or lies outside the root changes nothing.
void MPresetManager::revealPreset (const juce::File& item)
{
    if (item == juce::File() || ! item.exists() || ! operations.isInsideRoot (item))
        return;

    if (item.isDirectory())
    {
        selectNodeFor (item);
        listModel.setFolder (item);
        fileList.updateContent();
        return;
    }

    const auto folder = item.getParentDirectory();

    if (folder == juce::File() || ! folder.exists())
        return;

    selectNodeFor (folder);
    // Set here as well, because selectNodeFor does nothing when the tree has no node for the
    // folder.
    listModel.setFolder (folder);
    fileList.updateContent();

    if (const int row = listModel.rowForPath (item.getFullPathName()); row >= 0)
    {
        selectListRow (row, true);
        fileList.scrollToEnsureRowIsOnscreen (row);
    }
}

void MPresetManager::buildTreeTop()
{
    superRootItem = std::make_unique<SuperRootItem>();
    // Both items are handed over to the super root below. The members are mere shortcuts, which
    // rebuildTree and the destructor clear before the nodes are deleted.
    favouritesItem = new FavoritesTreeItem (onFolderSelected);
    presetsRootItem = new MTreeViewItem (presetsRoot, onFolderSelected);

    superRootItem->addSubItem (favouritesItem, 0);
    superRootItem->addSubItem (presetsRootItem, 1);
    tree.setRootItem (superRootItem.get());
    // The super root only joins the two visible top entries, so it is hidden itself; this
    // overrides the constructor's earlier setting.
    tree.setRootItemVisible (false);

    superRootItem->itemOpennessChanged (true);
    superRootItem->setSelected (true, true);
    presetsRootItem->itemOpennessChanged (true);
}

// Deletes every node, so no item pointer may be kept across this call. An empty folderToSelect
// leaves the selection that buildTreeTop made.
void MPresetManager::rebuildTree (const juce::File& folderToSelect)
{
    presetsRootItem = nullptr;
    favouritesItem = nullptr;
    tree.deleteRootAndNodes (std::move (superRootItem));

    onFolderSelected = [this] (const juce::File& folder) { folderSelected (folder); };
    buildTreeTop();

    if (folderToSelect != juce::File())
        selectNodeFor (folderToSelect);

    // Only the tree changed: its new rows get their sizes now, so no posted layout is needed.
    sizeTreeRows();
}

void MPresetManager::selectNodeFor (const juce::File& folder)
{
    if (superRootItem == nullptr)
        return;

    if (auto* node = MTreeViewItem::findAndOpenPath (*superRootItem, folder.getFullPathName()))
    {
        // If the selection's callback deletes the node, this reference turns null where the plain
        // pointer would dangle.
        juce::WeakReference<MTreeViewItem> shown (node);
        node->setOpen (true);
        node->setSelected (true, true);

        // The selection's callback may rebuild the tree; opening may have added rows, and the
        // view scrolls by the rows' last layout, so they are sized and laid out first.
        if (shown != nullptr)
        {
            sizeTreeRows();
            tree.layOutNow();
            tree.scrollToKeepItemVisible (shown.get());
        }
    }
}

void MPresetManager::folderSelected (const juce::File& folder)
{
    // The favourites entry is told from real folders by its path alone, ignoring letter case.
    const bool isFolderView = ! sameFolderIgnoringCase (folder, favouritesFolder);

    if (isFolderView)
    {
        // Leaving the favourites lists their folder again; the folder is listed just below anyway.
        if (listModel.favouritesMode)
            listModel.showFavourites (false);

        listModel.setFolder (folder);
    }
    else
    {
        listModel.showFavourites (true);
    }

    fileList.updateContent();
    // Row numbers refer to the previous listing, so a selection carried over would mark an
    // unrelated preset.
    fileList.deselectAllRows();
    newFolderButton.setEnabled (isFolderView);
    deleteButton.setEnabled (isFolderView);
    // Calls sizeTreeRows among other things, so rows that were added by opening a folder get their
    // sizes.
    resized();
    repaint();
}

void MPresetManager::favouriteChanged()
{
    // A folder view lists the same files whether or not they are favourites, so only the
    // favourites view is rebuilt.
    if (! listModel.favouritesMode)
        return;

    fileList.selectRow (fileList.getSelectedRow(), false, true);
    fileList.repaint();
    listModel.setFolder (listModel.currentFolder);
    rebuildTree ({});

    // The rebuild has replaced the item and dropped its selection, so the new one is selected to
    // stay in the favourites.
    if (favouritesItem != nullptr)
        favouritesItem->setSelected (true, true);
}

//==============================================================================
void MPresetManager::setBrowserVisible (bool shouldBeVisible)
{
    // The five question panels are switched along with the views, so whoever opens the browser has
    // to hide them again afterwards, as toggleBrowser does.
    for (juce::Component* c : { static_cast<juce::Component*> (&tree), static_cast<juce::Component*> (&fileList),
                                static_cast<juce::Component*> (&newFolderButton), static_cast<juce::Component*> (&renameButton),
                                static_cast<juce::Component*> (&closeButton), static_cast<juce::Component*> (&saveAsButton),
                                static_cast<juce::Component*> (&saveButton), static_cast<juce::Component*> (&deleteButton),
                                static_cast<juce::Component*> (&saveAsPanel), static_cast<juce::Component*> (&overwritePanel),
                                static_cast<juce::Component*> (&deletePanel), static_cast<juce::Component*> (&renamePanel),
                                static_cast<juce::Component*> (&infoPanel) })
        c->setVisible (shouldBeVisible);

    backgroundAlpha = shouldBeVisible ? 0.7f : 0.0f;
    repaint();
    resized();
}

void MPresetManager::toggleBrowser()
{
    const auto file = presetNamedByState();

    if (const auto name = file.getFileNameWithoutExtension(); name.isNotEmpty())
    {
        nameButton.setButtonText (name);
        currentPreset = file;
    }

    // With an empty file this returns at once, and the browser still opens or closes.
    revealPreset (file);
    setBrowserVisible (! closeButton.isVisible());

    for (juce::Component* panel : { static_cast<juce::Component*> (&overwritePanel), static_cast<juce::Component*> (&deletePanel),
                                    static_cast<juce::Component*> (&infoPanel), static_cast<juce::Component*> (&saveAsPanel),
                                    static_cast<juce::Component*> (&renamePanel) })
        panel->setVisible (false);

    resized();

    // Visible alone does not cover a hidden parent or window; JUCE wants a component to be showing
    // before it takes the keyboard focus.
    if (fileList.isVisible() && fileList.isShowing())
        fileList.grabKeyboardFocus();
}

void MPresetManager::showSaveAsPanel()
{
    // A second click on the button closes the panel. A name typed so far is lost, since the next
    // opening puts the suggestion back.
    if (saveAsPanel.isVisible())
    {
        saveAsPanel.setVisible (false);
        resized();
        return;
    }

    // The false keeps the editor from sending a change message. With the whole text selected, the
    // first key typed replaces the suggestion.
    saveAsPanel.getNameEditor().setText ("New Preset", false);
    saveAsPanel.getNameEditor().selectAll();
    saveAsPanel.setVisible (true);

    if (saveAsPanel.isShowing())
        saveAsPanel.getNameEditor().grabKeyboardFocus();
}

void MPresetManager::showRenamePanel (const juce::String& name)
{
    // Works as a toggle too: asking again while the panel is open closes it without renaming.
    if (! renamePanel.isVisible())
    {
        renamePanel.getNameEditor().setText (name, false);
        renamePanel.getNameEditor().selectAll();
        renamePanel.setVisible (true);

        if (renamePanel.isShowing())
            renamePanel.getNameEditor().grabKeyboardFocus();
    }
    else
    {
        renamePanel.setVisible (false);
    }

    resized();
}

// A delta of 0 filters out the buttons whose onClick does the work. For the other two, the tree
// and the list are first put back on currentPreset, so stepPreset starts with that row selected
// and not with whatever folder was being browsed.
void MPresetManager::buttonClicked (juce::Button* button)
{
    const int delta = button == &previousButton ? -1 : button == &nextButton ? 1 : 0;

    if (delta == 0)
        return;

    const auto folder = currentPreset.getParentDirectory();
    rebuildTree (currentPreset == juce::File() ? juce::File() : folder);

    listModel.setFolder (currentPreset == juce::File() ? juce::File() : folder);
    // A row of -1, for no current preset or one that is not listed, clears the selection.
    selectListRow (currentPreset == juce::File() ? -1 : listModel.rowForPath (currentPreset.getFullPathName()), true);
    fileList.updateContent();

    stepPreset (delta);
    resized();
}

//==============================================================================
bool MPresetManager::keyPressed (const juce::KeyPress& key)
{
    // The key code can arrive in either letter case, so both are accepted.
    if (key.getModifiers().isCtrlDown() && (key.getKeyCode() == 's' || key.getKeyCode() == 'S'))
    {
        overwriteSelectedPreset();
        return true;
    }

    return false;
}

bool MPresetManager::handleTreeKey (const juce::KeyPress& key)
{
    if (tree.getRootItem() == nullptr)
        return false;

    const auto mods = key.getModifiers();

    // Keys with a modifier are left unhandled, so that combinations such as Ctrl+S remain
    // available to other handlers.
    if (mods.isShiftDown() || mods.isCtrlDown() || mods.isAltDown())
        return false;

    const int code = key.getKeyCode();

    if (code == juce::KeyPress::upKey)        { tree.moveSelectedRow (-1); return true; }
    if (code == juce::KeyPress::downKey)      { tree.moveSelectedRow (1); return true; }
    // The step is far larger than any real number of rows, so Home and End reach the ends. At
    // about 2^30 it still leaves room to add a row number without overflowing an int.
    if (code == juce::KeyPress::homeKey)      { tree.moveSelectedRow (-0x3fffffff); return true; }
    if (code == juce::KeyPress::endKey)       { tree.moveSelectedRow (0x3fffffff); return true; }
    if (code == juce::KeyPress::pageUpKey)    { pageStep (true); return true; }
    if (code == juce::KeyPress::pageDownKey)  { pageStep (false); return true; }

    if (code == juce::KeyPress::returnKey)
    {
        auto* node = tree.getSelectedItem (0);

        if (node == nullptr || ! node->mightContainSubItems())
            return false;

        node->setOpen (! node->isOpen());
        return true;
    }

    if (code == juce::KeyPress::rightKey)
    {
        // With no row selected the last row is -1, and the limit turns that into the first row.
        const int row = juce::jmax (0, fileList.getLastRowSelected());
        selectListRow (row, true);

        // Favourites may come from different folders, so the row's own full path is loaded. An
        // empty list leaves no row selected, and then nothing is loaded.
        if (listModel.favouritesMode)
        {
            if (fileList.getSelectedRow() >= 0)
                loadPresetFile (juce::File (listModel.getPathForRow (fileList.getSelectedRow())));

            deleteButton.setEnabled (true);
        }
        else
        {
            stepPreset (0);
        }

        if (fileList.isShowing())
            fileList.grabKeyboardFocus();

        return true;
    }

    return false;
}

void MPresetManager::pageStep (bool up)
{
    auto* start = tree.getSelectedItem (0);

    if (start == nullptr)
        return;

    const auto startPosition = start->getItemPosition (false);
    const int startY = startPosition.getY(), startHeight = startPosition.getHeight();
    int previousRow = start->getRowNumberInTree();

    for (;;)
    {
        tree.moveSelectedRow (up ? -1 : 1);
        auto* now = tree.getSelectedItem (0);

        if (now == nullptr)
            return;

        const int row = now->getRowNumberInTree();

        // The row did not change, so the end of the tree is reached; without this return the loop
        // would never finish on a short tree.
        if (row == previousRow)
            return;

        const int y = now->getItemPosition (false).getY();

        // Stops one row short of a full view, to keep some overlap. With a view of 400 and a row
        // of 30 at y 600, paging down ends at the first row with y >= 970 and paging up at the
        // first with y <= 230.
        if (up ? y <= startY + startHeight - tree.getHeight()
               : y >= startY + tree.getHeight() - startHeight)
            return;

        previousRow = row;
    }
}

bool MPresetManager::handleListKey (const juce::KeyPress& key)
{
    const int code = key.getKeyCode();

    if (code == juce::KeyPress::leftKey)
    {
        if (tree.isShowing())
            tree.grabKeyboardFocus();

        fileList.deselectAllRows();

        // With the rows deselected there is no favourite left to delete.
        if (listModel.favouritesMode)
            deleteButton.setEnabled (false);

        return true;
    }

    if (code == juce::KeyPress::returnKey)
    {
        // Return only closes the browser; it loads nothing itself.
        setBrowserVisible (false);
        repaint();
        return true;
    }

    if (code != juce::KeyPress::upKey && code != juce::KeyPress::downKey)
        return false;

    const int last = fileList.getLastRowSelected();
    int target = 0;

    // With no row selected either key goes to row 0. In a list of 5 rows, Down on row 4 gives
    // min(5, 4) and stays there; the inner limit keeps the target at 0 when the list is empty.
    if (last >= 0)
        target = code == juce::KeyPress::upKey ? juce::jmax (0, last - 1)
                                               : juce::jmin (last + 1, juce::jmax (0, listModel.getNumRows() - 1));

    selectListRow (target, true);

    if (listModel.favouritesMode)
    {
        if (fileList.getSelectedRow() >= 0)
            loadPresetFile (juce::File (listModel.getPathForRow (fileList.getSelectedRow())));
    }
    else
    {
        stepPreset (0);
    }

    return true;
}

//==============================================================================
void MPresetManager::selectListRow (int row, bool scroll)
{
    // A negative row means not found and clears the selection. The list box's second argument asks
    // it not to scroll, hence the inverted flag, and the third deselects the other rows.
    if (row < 0)
        fileList.deselectAllRows();
    else
        fileList.selectRow (row, ! scroll, true);
}

juce::File MPresetManager::selectedPath() const
{
    const int row = fileList.getSelectedRow();
    // Both no selection and a row without a path end in an empty File, so callers have a single
    // case to test.
    const auto path = row < 0 ? juce::String() : listModel.getPathForRow (row);
    return path.isEmpty() ? juce::File() : juce::File (path);
}

juce::File MPresetManager::currentFolder() const
{
    return listModel.currentFolder;
}

bool MPresetManager::isPresetsRoot (const juce::File& folder) const
{
    // Ignores letter case, so the root is recognised even when its path is spelt differently.
    return sameFolderIgnoringCase (folder, presetsRoot);
}

void MPresetManager::showAlert (const juce::String& title, const juce::String& message)
{
    // Goes through BrowserAlert, so an installed handler receives these messages in place of the
    // window.
    BrowserAlert::show (title, message);
}
