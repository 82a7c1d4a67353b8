#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "editor/looks/ButtonLAF.h"
#include "engine/ClockedMultiTimer.h"
#include "presets/PresetBrowserSettings.h"
#include "presets/PresetMoves.h"
#include "presets/PresetOperations.h"
#include "presets/list/MListBox.h"
#include "presets/list/MListBoxModel.h"
#include "presets/panels/LookAndFeel_MTree.h"
#include "presets/panels/SaveAsInlinePanel.h"
#include "presets/panels/TreeEditorLAF.h"
#include "presets/panels/WarningInlinePanel.h"
#include "presets/tree/FavoritesTreeItem.h"
#include "presets/tree/MTreeView.h"
#include "presets/tree/MTreeViewItem.h"
#include "presets/tree/SuperRootItem.h"

#include <functional>
#include <memory>

class PluginProcessor;

/** The preset browser at the top of the control panel.

    Closed, it shows the current preset's name (a button that opens the browser), the arrows
    that step through the presets of its folder and a red dot while the settings differ from
    the last loaded or saved preset. Open, it adds the folder tree, the preset list, the row of
    "New Fldr", "Save", "Save as", "Rename", "Delete" and "Close", and in-panel questions.

    Everything runs on the message thread. Files are touched only inside the presets root; a
    question that is confirmed acts on the file or folder it asked about, and only while that
    is still the same one. The components are public so that the panel's owner and its tests
    can reach them. */
class MPresetManager : public juce::Component,
                       public juce::DragAndDropContainer,
                       public juce::Button::Listener,
                       public juce::Slider::Listener,
                       public juce::KeyListener,
                       public ClockedMultiTimer
{
public:
    using WarningInlinePanel = ::WarningInlinePanel;
    using SaveAsInlinePanel = ::SaveAsInlinePanel;

    /** Timer 0 repaints the red dot; timer 3 re-arms the processor's modified marker. */
    static constexpr int redDotTimer = 0, markerRearmTimer = 3;

    explicit MPresetManager (PluginProcessor&);
    ~MPresetManager() override;

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;
    void sliderValueChanged (juce::Slider*) override {}
    bool keyPressed (const juce::KeyPress&, juce::Component*) override { return false; }
    void timerCallback (int timerId) override;

    //==============================================================================
    /** Clears the red dot, and ignores parameter changes for the next second. */
    void clearModifiedMarker();
    /** Shows the preset that the state names ("zk_r958_presetname"). */
    void refreshPresetName();
    /** Shows the preset that the state names in tree and list, after the A/B switch. */
    void revealCurrentPreset();
    /** Makes a preset inside the root the current one; resync asks the editor to follow. */
    void setCurrentPreset (const juce::File& preset, bool resync);

    void revealPreset (const juce::File& fileOrFolder);
    /** Lists the folder tree again and, unless folder is empty, selects its node. */
    void rebuildTree (const juce::File& folderToSelect);
    void setBrowserVisible (bool shouldBeVisible);
    void toggleBrowser();
    void showRenamePanel (const juce::String& name);
    void showSaveAsPanel();
    bool handleTreeKey (const juce::KeyPress&);
    bool handleListKey (const juce::KeyPress&);

    //==============================================================================
    void loadPresetFile (const juce::File& preset);
    /** Loads the preset delta rows from the selected one (no wrap-around). */
    void stepPreset (int delta);
    void confirmOverwrite();
    /** Ctrl+S: overwrites the selected preset without asking. */
    void overwriteSelectedPreset();
    void saveAsPreset (const juce::String& typedName);
    void renameClicked();
    void beginRename();
    /** The rename panel's confirmation: renames what the panel was opened for. */
    void renameSelected (const juce::String& typedName);
    void confirmDelete();
    /** The delete panel's confirmation: removes what the panel asked about. */
    void deleteSelected();
    void createNewFolder();

    //==============================================================================
    /** Set when a preset was loaded, saved or renamed; the editor's paint follows and clears it. */
    int resyncRequested = 0;
    juce::File currentPreset;
    std::unique_ptr<PresetBrowserSettings> settingsFile;
    LookAndFeel_MTree treeLookAndFeel;
    std::function<void (const juce::File&)> onFolderSelected;
    const juce::File presetsRoot, favouritesFolder;
    const PresetOperations operations { presetsRoot };
    MTreeView tree;
    MTreeViewItem* presetsRootItem = nullptr;
    FavoritesTreeItem* favouritesItem = nullptr;
    std::unique_ptr<SuperRootItem> superRootItem;
    MListBoxModel listModel;
    MListBox fileList;
    LAFs::ButtonLAF newFolderLook { 33, false };
    juce::ToggleButton newFolderButton { "New Fldr" };
    LAFs::ButtonLAF deleteLook { 33, false };
    juce::ToggleButton deleteButton { "Delete" };
    LAFs::ButtonLAF renameLook { 33, false };
    juce::ToggleButton renameButton { "Rename" };
    LAFs::ButtonLAF closeLook { 33, false };
    juce::ToggleButton closeButton { "Close" };
    LAFs::ButtonLAF previousLook { 21, false };
    juce::ToggleButton previousButton;
    LAFs::ButtonLAF nextLook { 22, false };
    juce::ToggleButton nextButton;
    PluginProcessor& processor;
    LAFs::ButtonLAF nameLook { 33, false };
    juce::ToggleButton nameButton;
    float backgroundAlpha = 0.0f;
    LAFs::ButtonLAF saveLook { 33, false };
    juce::ToggleButton saveButton { "Save" };
    WarningInlinePanel overwritePanel, deletePanel, infoPanel;
    LAFs::ButtonLAF saveAsLook { 33, false };
    juce::ToggleButton saveAsButton { "Save as" };
    TreeEditorLAF textEditorLookAndFeel;
    SaveAsInlinePanel saveAsPanel, renamePanel;

private:
    /** The red dot's square, in this component's coordinates. */
    juce::Rectangle<int> redDotArea() const;
    // The marker as last painted; timer 0 repaints its square only when the marker changed.
    bool redDotPainted = false;

    /** What a question was about: the path and the file system's identity of the file or
        folder, so that a confirmation never acts on something that replaced it. */
    struct AskedTarget
    {
        juce::File item;
        juce::String identity;
        bool isFolder = false;

        void set (const juce::File& f, bool folder);
        void clear() { *this = {}; }
        bool isStillTheSame() const;
    };

    void folderSelected (const juce::File& folder);
    void buildTreeTop();
    void selectNodeFor (const juce::File& folder);
    /** Gives every node of the tree its row height and width for the panel's size. */
    void sizeTreeRows();
    void attachButton (juce::Button&, LAFs::ButtonLAF&);
    void wirePanels();
    void selectListRow (int row, bool scroll);
    void favouriteChanged();
    void pageStep (bool up);
    juce::File selectedPath() const;
    juce::File currentFolder() const;
    bool isPresetsRoot (const juce::File&) const;
    juce::File presetNamedByState() const;

    /** Reads and restores a preset; nothing changes when the file is not a preset. */
    bool applyPresetFile (const juce::File& preset);
    /** Writes the live state to the file; the current preset changes only when that worked. */
    bool writePresetTo (const juce::File& target);
    void writeOverPreset (const juce::File& preset);
    void renamePresetTo (const juce::File& preset, const juce::String& typedName);
    void renameFolderTo (const juce::File& folder, const juce::String& typedName);
    /** A file or folder moved (here or in another browser): favourites, the current-preset
        entry and currentPreset that name it or lie inside it move with it. */
    void followMovedItem (const juce::File& from, const juce::File& to);
    void showAlert (const juce::String& title, const juce::String& message);

    AskedTarget overwriteTarget, deleteTarget, renameTarget;
    PresetMoves::Subscription moves { [this] (const juce::File& from, const juce::File& to) { followMovedItem (from, to); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MPresetManager)
};
