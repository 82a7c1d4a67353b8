/*
 * Builds the tree, the list and the inline panels by hand, without a processor or the browser
 * around them, and writes a PNG of each state at both scales. The test sets no expectations on the
 * pictures: it is skipped unless R958_PREVIEW_DIR is set, and a person judges the result. Each
 * view is set up, painted off screen by snapshot and written by save. Views, models and looks are
 * joined by plain pointers, so the links are undone before the objects behind them go away.
 */
#include "editor/looks/EmbeddedTypeface.h"
#include "presets/list/MListBox.h"
#include "presets/list/MListBoxModel.h"
#include "presets/panels/LookAndFeel_MTree.h"
#include "presets/panels/SaveAsInlinePanel.h"
#include "presets/panels/TreeEditorLAF.h"
#include "presets/panels/WarningInlinePanel.h"
#include "presets/tree/DragDescription.h"
#include "presets/tree/FavoritesTreeItem.h"
#include "presets/tree/SuperRootItem.h"
#include "tests/unit/presets/PresetTestSupport.h"

#include <gtest/gtest.h>

// Renders the browser's views at their sizes in the 372 x 689 design and at twice that, to
// look at them: R958_PREVIEW_DIR=/tmp/previews r958_unit_tests --gtest_filter='BrowserViewsPreview.*'
namespace
{
void save (const juce::Image& image, const juce::File& file)
{
    // A juce::FileOutputStream appends to an existing file, so a picture from an earlier run has
    // to go first.
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat().writeImageToStream (image, out);
}

// Paints in layers, the dark fill first, then the background, then the component, so that
// translucent colours such as 0xe6000000 blend as they would over a dark panel. The component must
// already have its size, because the image takes its dimensions from it.
juce::Image snapshot (juce::Component& c, juce::Component& background)
{
    juce::Image image (juce::Image::ARGB, c.getWidth(), c.getHeight(), true);
    juce::Graphics g (image);
    g.fillAll (juce::Colour (0xff2a3036));   // the control panel's dark picture behind the browser
    background.paintEntireComponent (g, false);
    c.paintEntireComponent (g, false);
    return image;
}
}

TEST (BrowserViewsPreview, RendersTreeListAndPanels)
{
    const auto* dir = std::getenv ("R958_PREVIEW_DIR");

    if (dir == nullptr)
        GTEST_SKIP() << "set R958_PREVIEW_DIR to render";

    const juce::File out (dir);
    out.createDirectory();
    // This changes the default look shared by the whole process; the last line of the test takes
    // it back so that later tests do not inherit the typeface.
    juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypeface (getEmbeddedTypeface());

    presettest::PresetsFolder presets;

    for (auto* f : { "Bass/Round", "Bass/Sub Punch", "Drums/Kick/Tight", "Drums/Snare", "Mix Bus/Glue", "Vocals", "Very long folder name for a band/x" })
        presets.folder (f);

    // The names are picked for their edge cases: lower case among capitals, 2 against 10 in the
    // sort order, and one too long for its row.
    for (auto* p : { "Default", "Warm Master", "Air Lift", "bright guitar", "Dark Keys", "Kick Knock", "Mid Scoop 2", "Mid Scoop 10",
                     "A name long enough to need shortening here", "Pad Wide", "Tape Hiss Cut" })
        presets.preset (p);

    for (auto scale : { 1, 2 })
    {
        const auto W = 372 * scale, H = 241 * scale;
        // The cast cuts off the fraction: 372 * 0.03 = 11.16 gives 11 pixels, and 744 gives 22.
        const auto indent = (int) ((float) W * 0.03f);
        juce::Component behind;

        // Tree, as the browser sets it up.
        LookAndFeel_MTree treeLook;
        MTreeView tree;
        auto* superRoot = new SuperRootItem();
        auto* favourites = new FavoritesTreeItem ({});
        auto* rootItem = new MTreeViewItem (presets.root(), {});
        superRoot->addSubItem (favourites, 0);
        superRoot->addSubItem (rootItem, 1);
        tree.setRootItemVisible (true);
        tree.setDefaultOpenness (true);
        tree.setLookAndFeel (&treeLook);
        tree.setColour (MTreeView::backgroundColourId, juce::Colour (0xe6000000));
        tree.setRootItem (superRoot);
        // With superRoot hidden, the favourites and the presets root appear as the top rows.
        tree.setRootItemVisible (false);
        rootItem->itemOpennessChanged (true);
        tree.setIndentSize (indent);

        // A std::function is needed because the lambda calls itself through the captured name. At
        // scale 1 a row is 18 pixels high (241 * 0.075), and its width grows with depth: 74 at
        // depth 0, 85 at depth 1, 96 at depth 2.
        std::function<void (MTreeViewItem&, int)> size = [&] (MTreeViewItem& n, int depth)
        {
            n.itemHeight = (int) ((float) H * 0.075f);
            n.itemWidth = (int) ((float) W * 0.2f + (float) (depth * indent));

            for (int i = 0; i < n.getNumSubItems(); ++i)
                size (*n.getSubNode (i), depth + 1);
        };
        size (*superRoot, 0);
        tree.setBounds (0, 0, (int) ((float) W * 0.4f), 196 * scale);
        presettest::pumpMessages();
        // Selecting Drums and closing Bass puts a selected, an open and a closed folder into one
        // picture.
        MTreeViewItem::findAndOpenPath (*superRoot, presets.root().getChildFile ("Drums").getFullPathName())->setSelected (true, true);
        MTreeViewItem::findAndOpenPath (*superRoot, presets.root().getChildFile ("Bass").getFullPathName())->setOpen (false);
        presettest::pumpMessages();
        save (snapshot (tree, behind), out.getChildFile ("tree-x" + juce::String (scale) + ".png"));

        // A folder dragged over a childless folder: both drop highlights.
        auto* snare = MTreeViewItem::findAndOpenPath (*superRoot, presets.root().getChildFile ("Drums/Snare").getFullPathName());
        // The position is asked for relative to the tree's visible area, since the drag position
        // below is in the tree component's own coordinates. Half the item height puts the pointer
        // in the middle of the row.
        const auto snareRow = snare->getItemPosition (true);
        tree.itemDragMove ({ DragDescription::makeFolderDescription (presets.root().getChildFile ("Vocals")), &tree,
                             { snareRow.getX() + 10, snareRow.getY() + snare->itemHeight / 2 } });
        save (snapshot (tree, behind), out.getChildFile ("tree-drag-x" + juce::String (scale) + ".png"));
        // The drag ends and the tree lets go of its root before superRoot is deleted; the tree
        // lives until the end of this pass and would otherwise keep a dangling pointer.
        tree.itemDragExit ({ {}, &tree, {} });
        tree.setRootItem (nullptr);
        delete superRoot;

        // List.
        MListBoxModel model;
        MListBox list;
        list.setModel (&model);
        // The link goes both ways: the list asks the model for its rows, and the model holds a
        // pointer back to the list.
        model.listBox = &list;
        list.setColour (juce::ListBox::backgroundColourId, juce::Colour (0xe6000000));
        // jmax keeps the height at 1 or more; here it is 21 at scale 1 (241 * 0.09 = 21.69).
        list.setRowHeight (juce::jmax (1, (int) ((float) H * 0.09f)));
        list.setBounds (0, 0, (int) ((float) W * 0.6f), 196 * scale);
        model.setFolder (presets.root());
        model.addFavourite (presets.root().getChildFile ("Air Lift" + PresetExtension).getFullPathName());
        // The folder and the favourite were changed through the model, so the list has to count
        // its rows again before one is selected.
        list.updateContent();
        list.selectRow (2);
        save (snapshot (list, behind), out.getChildFile ("list-x" + juce::String (scale) + ".png"));
        list.setModel (nullptr);

        // Panels.
        TreeEditorLAF editorLook;
        WarningInlinePanel question, info;
        SaveAsInlinePanel saveAs;
        const auto pw = (int) ((float) W * 0.8f), ph = (int) ((float) H * 0.4f);

        question.setSize (pw, ph);
        question.setInfoOnly (false);
        // Character 13 is a carriage return, which shows how the panel lays out a question that
        // has a line break.
        question.show (juce::String ("Delete folder 'Drums'? ") + juce::String::charToString (13) + " It is not empty");
        save (snapshot (question, behind), out.getChildFile ("question-x" + juce::String (scale) + ".png"));

        info.setSize (pw, ph);
        info.setInfoOnly (true);
        info.show ("Cannot rename the Default Preset!");
        save (snapshot (info, behind), out.getChildFile ("info-x" + juce::String (scale) + ".png"));

        saveAs.setSize (pw, ph);
        saveAs.getNameEditor().setLookAndFeel (&editorLook);
        saveAs.getNameEditor().setText ("New Preset", false);
        saveAs.setVisible (true);
        save (snapshot (saveAs, behind), out.getChildFile ("saveas-x" + juce::String (scale) + ".png"));
        // The second picture shows the same panel with no name entered.
        saveAs.getNameEditor().setText ({}, false);
        save (snapshot (saveAs, behind), out.getChildFile ("saveas-empty-x" + juce::String (scale) + ".png"));
        // The looks are detached while both sides still exist, because a component keeps just a
        // plain pointer to its look.
        saveAs.getNameEditor().setLookAndFeel (nullptr);
        tree.setLookAndFeel (nullptr);
    }

    juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypeface (nullptr);
}
