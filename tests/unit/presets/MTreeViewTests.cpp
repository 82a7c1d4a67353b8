/*
 * Builds small trees of in-memory nodes, drives an MTreeView with made-up presses, keys and drags,
 * and checks the layout, state and pixels that result. TreeFixture sets up a four-row tree, and
 * PlainNode records the clicks and drops that reach it, so a test can compare what it sent with
 * what a node was told. Layout is brought up to date through the message loop, so tests that
 * change sizes, indent or children call pumpMessages before they read positions again. Nodes
 * belong to their parent node, while the view merely points at the root.
 */
#include "presets/tree/MTreeViewItem.h"
#include "tests/unit/presets/PresetTestSupport.h"

#include <gtest/gtest.h>

using presettest::pumpMessages;

namespace
{
/** A node with children made by the test, not read from disk; it records what the view asks. */
class PlainNode : public MTreeViewItem
{
public:
    explicit PlainNode (juce::String nodeName) : MTreeViewItem (juce::File(), {}), name (std::move (nodeName)) {}

    bool mightContainSubItems() override                 { return getNumSubItems() > 0; }
    juce::String getUniqueName() const override          { return name; }
    void itemOpennessChanged (bool) override             {}
    void paintItem (juce::Graphics& g, int, int) override { g.fillAll (juce::Colours::white); }
    void itemClicked (const juce::MouseEvent& e) override { clicks.add (e.getPosition()); }
    // Accepts whatever is dragged, so the drop tests depend on the pointer position alone.
    bool isInterestedInDragSource (const juce::DragAndDropTarget::SourceDetails&) override { return true; }
    void itemDropped (const juce::DragAndDropTarget::SourceDetails&, int index) override  { drops.add (index); }

    // Returns a plain pointer for the test's use; the parent node deletes the child, so the
    // pointer dies with it.
    PlainNode* add (const juce::String& childName)
    {
        auto* child = new PlainNode (childName);
        addSubItem (child);
        return child;
    }

    juce::String name;
    juce::Array<juce::Point<int>> clicks;
    juce::Array<int> drops;
};

/** A look-and-feel that would ask for connecting lines and a large indent. */
struct LinesLookAndFeel : public juce::LookAndFeel_V4
{
    bool areLinesDrawnForTreeView (juce::TreeView&) override { return true; }
    int getTreeViewIndentSize (juce::TreeView&) override     { return 40; }
};

/** root (hidden) -> top, second; top -> child -> grandchild. Laid out at the browser's size. */
struct TreeFixture
{
    // Gives four rows of 20 pixels: top at y 0, child at 20, grandchild at 40 and second at 60.
    // The content ends at y 80 and the height below it stays empty.
    TreeFixture()
    {
        top = root.add ("top");
        second = root.add ("second");
        child = top->add ("child");
        grandchild = child->add ("grandchild");

        // Opens nodes that nobody opened or closed by hand; without it child and grandchild would
        // have no rows.
        tree.setDefaultOpenness (true);
        tree.setRootItem (&root);
        tree.setRootItemVisible (false);
        tree.setBounds (0, 0, 148, 196);
        tree.setVisible (true);
        pumpMessages();
    }

    ~TreeFixture() { tree.setRootItem (nullptr); }

    juce::Component* content() const { return tree.getViewport()->getViewedComponent(); }

    /** Where a node's row lies in the content. */
    static int rowY (const MTreeViewItem& node) { return node.getItemPosition (false).getY(); }

    int highlightPixelsIn (juce::Rectangle<int> area) { return presettest::dropHighlightPixels (tree, area); }

    // Target and origin are the same component, and the current and mouse-down positions are the
    // same point, which makes it a press without a drag.
    juce::MouseEvent eventAt (juce::Component& c, juce::Point<float> p, int clicks = 1,
                              juce::ModifierKeys mods = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier)) const
    {
        const auto now = juce::Time::getCurrentTime();
        return { juce::Desktop::getInstance().getMainMouseSource(), p, mods, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                 &c, &c, now, p, now, clicks, false };
    }

    /** A mouse-down on the content at a point in content coordinates. */
    void pressAt (int x, int y) { content()->mouseDown (eventAt (*content(), { (float) x, (float) y })); }

    // Declared before tree and so destroyed after it; the view does not outlive the nodes it
    // points at.
    PlainNode root { "root" };
    PlainNode *top, *second, *child, *grandchild;
    MTreeView tree;
};
}

TEST (MTreeView, IndentIsEightUnlessSetAndTheLookAndFeelIsNeverAsked)
{
    TreeFixture f;
    LinesLookAndFeel laf;
    // The look-and-feel is declared after the fixture and so dies first; it has to be taken off
    // the view again before the test ends.
    f.tree.setLookAndFeel (&laf);

    EXPECT_EQ (f.tree.getIndentSize(), 8);
    // (ancestors + 1 for the box - 1 for the hidden root) x indent: the root's grandchild is at 16.
    EXPECT_EQ (f.child->getItemPosition (false).getX(), 16);
    // Three ancestors with the hidden root: (3 + 1 - 1) x 8 = 24.
    EXPECT_EQ (f.grandchild->getItemPosition (false).getX(), 24);

    f.tree.setIndentSize (12);
    pumpMessages();
    EXPECT_EQ (f.child->getItemPosition (false).getX(), 24);
    f.tree.setLookAndFeel (nullptr);
}

TEST (MTreeView, TheOpenCloseZoneIsTheIndentWideStripLeftOfTheNode)
{
    TreeFixture f;

    // child is at x 16, its box spans 8..16; row 1 is y 20..40.
    const auto rowY = f.rowY (*f.child) + 10;
    ASSERT_EQ (f.child->getRowNumberInTree(), 1);

    f.pressAt (7, rowY);
    EXPECT_TRUE (f.child->isOpen());
    // The first pixel of the strip closes the node. Row 1 keeps its place when its own children
    // vanish, so rowY stays right for the next presses.
    f.pressAt (8, rowY);
    EXPECT_FALSE (f.child->isOpen());
    EXPECT_FALSE (f.child->isSelected());
    f.pressAt (15, rowY);
    EXPECT_TRUE (f.child->isOpen());
    EXPECT_TRUE (f.child->clicks.isEmpty());

    // The first pixel of the node itself selects it and passes the click on: 16 - 16 = 0 across
    // and 30 - 20 = 10 down.
    f.pressAt (16, rowY);
    EXPECT_TRUE (f.child->isSelected());
    ASSERT_EQ (f.child->clicks.size(), 1);
    EXPECT_EQ (f.child->clicks[0], juce::Point<int> (0, 10));   // relative to the node's row

    // child now starts at 2 x 12 = 24, so the strip covers 12 to 23 and x 11 is a miss.
    f.tree.setIndentSize (12);
    pumpMessages();
    const auto y2 = f.rowY (*f.child) + 10;
    f.pressAt (11, y2);
    EXPECT_TRUE (f.child->isOpen());
    f.pressAt (12, y2);
    EXPECT_FALSE (f.child->isOpen());
}

TEST (MTreeView, RowsUseTheOwnersHeightsAndTheContentIsAsWideAsTheWidestItemPlusFifty)
{
    TreeFixture f;
    f.grandchild->itemHeight = 33;
    f.grandchild->itemWidth = 300;

    // Moving the node under another parent keeps the owner's height.
    const std::unique_ptr<PlainNode> moved (new PlainNode ("moved"));
    moved->itemHeight = 27;
    // second takes the node as its child while the unique_ptr still owns it. It is released at the
    // end with false, meaning not deleted, or it would be deleted twice.
    f.second->addSubItem (moved.get());
    pumpMessages();

    EXPECT_EQ (moved->itemHeight, 27);
    EXPECT_EQ (f.grandchild->getItemPosition (false).getHeight(), 33);
    // For an open node the height spans its visible descendants too: top, child and grandchild
    // make 73.
    EXPECT_EQ (f.top->getItemPosition (false).getHeight(), 20 + 20 + 33);
    EXPECT_EQ (f.rowY (*moved), 20 + 20 + 33 + 20);

    // The owner's width already counts the indent: 300 + 50, not 300 + 24 + 50.
    EXPECT_EQ (f.content()->getWidth(), 350);

    f.grandchild->itemWidth = 10;
    // No node is added this time, so the view has to be told that a size changed.
    f.grandchild->treeHasChanged();
    pumpMessages();
    EXPECT_EQ (f.content()->getWidth(), f.tree.getViewport()->getMaximumVisibleWidth());

    f.second->removeSubItem (0, false);
}

TEST (MTreeView, KeysGoToTheHandlerAndOnlyThoseItUsesAreReportedAsUsed)
{
    TreeFixture f;
    f.top->setSelected (true, true);

    // Without a handler no key is used and nothing moves.
    EXPECT_FALSE (f.tree.keyPressed (juce::KeyPress (juce::KeyPress::downKey)));
    EXPECT_TRUE (f.top->isSelected());

    juce::Array<int> keys;
    // Records each key but claims the down key alone, so being offered a key can be told apart
    // from using it.
    f.tree.onKey = [&] (const juce::KeyPress& k) { keys.add (k.getKeyCode()); return k.getKeyCode() == juce::KeyPress::downKey; };
    EXPECT_TRUE (f.tree.keyPressed (juce::KeyPress (juce::KeyPress::downKey)));
    EXPECT_FALSE (f.tree.keyPressed (juce::KeyPress ('x')));
    EXPECT_FALSE (f.tree.keyPressed (juce::KeyPress (juce::KeyPress::leftKey)));
    EXPECT_EQ (keys, juce::Array<int> ({ juce::KeyPress::downKey, 'x', juce::KeyPress::leftKey }));
    EXPECT_TRUE (f.top->isSelected());

    // Keys reaching the viewport go to the tree as well.
    EXPECT_TRUE (f.tree.getViewport()->keyPressed (juce::KeyPress (juce::KeyPress::downKey)));
    EXPECT_EQ (keys.size(), 4);
}

TEST (MTreeView, MoveSelectedRowSelectsByRowAndClampsAtBothEnds)
{
    TreeFixture f;
    EXPECT_EQ (f.tree.getNumRowsInTree(), 4);

    // With nothing selected the move counts from row 0, so 1 leads to row 1, which is child.
    f.tree.moveSelectedRow (1);
    EXPECT_TRUE (f.child->isSelected());
    // 1 + 0x3fffffff stays within an int and is clamped to the last row, 3.
    f.tree.moveSelectedRow (0x3fffffff);
    EXPECT_TRUE (f.second->isSelected());
    EXPECT_EQ (f.tree.getNumSelectedItems(), 1);
    f.tree.moveSelectedRow (-0x3fffffff);
    EXPECT_TRUE (f.top->isSelected());
    EXPECT_EQ (f.tree.getSelectedItem (0), f.top);

    f.top->setOpen (false);
    pumpMessages();
    f.tree.moveSelectedRow (1);
    EXPECT_TRUE (f.second->isSelected());
}

TEST (MTreeView, OpennessStateNamesOpenAndClosedNodesById)
{
    TreeFixture f;
    EXPECT_EQ (f.top->getOpennessState(), nullptr);   // all open as by default: nothing to keep

    // One node that differs from the default is enough for the state to list the path from the
    // root to it; second, still at its default, is left out.
    f.child->setOpen (false);
    const auto state = f.root.getOpennessState();
    ASSERT_NE (state, nullptr);
    EXPECT_EQ (state->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()),
               "<OPEN id=\"root\"><OPEN id=\"top\"><CLOSED id=\"child\"/></OPEN></OPEN>");

    f.child->setOpen (true);
    f.root.restoreOpennessState (*state);
    EXPECT_FALSE (f.child->isOpen());
    EXPECT_TRUE (f.top->isOpen());
}

TEST (MTreeView, PaintsDarkGreyOnBlackWithAFrameOpenOnTheRightAndNoConnectingLines)
{
    TreeFixture f;
    LinesLookAndFeel laf;
    f.tree.setLookAndFeel (&laf);
    f.tree.setColour (MTreeView::backgroundColourId, juce::Colours::red);
    f.tree.setColour (MTreeView::linesColourId, juce::Colour (0xff00ff00));

    const auto image = f.tree.createComponentSnapshot (f.tree.getLocalBounds(), true, 1.0f);
    const auto background = image.getPixelAt (100, 150);   // below the rows
    EXPECT_EQ (background.getAlpha(), 255);
    // Grey 0x55 at half opacity over black: 85 x 128 / 255 is 42 in whole numbers, with 2 allowed
    // for rounding.
    EXPECT_NEAR (background.getRed(), 0x55 * 0x80 / 255, 2);
    EXPECT_EQ (background.getRed(), background.getBlue());
    // The left and bottom edges are clearly brighter than the background, while the right edge, x
    // 147, matches it because the frame is open there.
    EXPECT_GT (image.getPixelAt (0, 150).getRed(), background.getRed() + 20);
    EXPECT_GT (image.getPixelAt (100, 195).getRed(), background.getRed() + 20);
    EXPECT_NEAR (image.getPixelAt (147, 150).getRed(), background.getRed(), 2);

    // Counts pixels strong in green and weak in red; white node areas have full red and are not
    // taken for lines.
    int linePixels = 0;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (const auto c = image.getPixelAt (x, y); c.getGreen() > 150 && c.getRed() < 100)
                ++linePixels;

    EXPECT_EQ (linePixels, 0);

    // Rows: the node paints white right of its x only.
    EXPECT_EQ (image.getPixelAt (30, f.rowY (*f.child) + 10), juce::Colours::white);
    EXPECT_NE (image.getPixelAt (3, f.rowY (*f.child) + 10), juce::Colours::white);
    f.tree.setLookAndFeel (nullptr);
}

TEST (MTreeView, DropsBelowTheLastRowGoToTheRootAndInsideARowToThatNode)
{
    TreeFixture f;
    const juce::var description ("anything");

    // y 190 is far below the last row, which ends at 80; index 2 places the drop after the root's
    // two children.
    f.tree.itemDropped ({ description, &f.tree, { 50, 190 } });
    EXPECT_EQ (f.root.drops, juce::Array<int> ({ 2 }));

    // The middle half of a closed, childless row drops into that node.
    f.tree.itemDropped ({ description, &f.tree, { 50, f.rowY (*f.second) + 10 } });
    // second covers y 60 to 80, so y 70 lies in its middle half, 65 to 75, and the drop becomes
    // its first child.
    EXPECT_EQ (f.second->drops, juce::Array<int> ({ 0 }));

    // The top quarter of a row is between rows: the drop goes to the parent.
    f.tree.itemDropped ({ description, &f.tree, { 50, f.rowY (*f.second) + 2 } });
    // y 62 is in the top quarter, 60 to 65, so the root gets index 1, the place second holds now.
    EXPECT_EQ (f.root.drops, juce::Array<int> ({ 2, 1 }));

    // While dragging over it, that row is framed; nothing is highlighted after the drag leaves.
    const juce::Rectangle<int> secondRow (0, f.rowY (*f.second), 148, 20), topRow (0, f.rowY (*f.top), 148, 20);
    EXPECT_EQ (f.highlightPixelsIn (f.tree.getLocalBounds()), 0);
    f.tree.itemDragMove ({ description, &f.tree, { 50, f.rowY (*f.second) + 10 } });
    EXPECT_GT (f.highlightPixelsIn (secondRow), 40);
    EXPECT_EQ (f.highlightPixelsIn (topRow), 0);
    f.tree.itemDragExit ({ description, &f.tree, {} });
    EXPECT_EQ (f.highlightPixelsIn (f.tree.getLocalBounds()), 0);
}

TEST (MTreeView, ScreenReadersSeeATableWithOneCellPerRow)
{
    // Handlers are made directly: JUCE hands them out only for components in a window.
    TreeFixture f;
    const auto handler = f.tree.createAccessibilityHandler();
    ASSERT_NE (handler, nullptr);
    EXPECT_EQ (handler->getRole(), juce::AccessibilityRole::tree);
    ASSERT_NE (handler->getTableInterface(), nullptr);
    EXPECT_EQ (handler->getTableInterface()->getNumRows(), 4);
    EXPECT_EQ (handler->getTableInterface()->getNumColumns(), 1);

    auto* rowComponent = f.tree.getItemComponent (f.child);
    ASSERT_NE (rowComponent, nullptr);
    const auto row = rowComponent->createAccessibilityHandler();
    EXPECT_EQ (row->getRole(), juce::AccessibilityRole::treeItem);
    // The row number counts among siblings: child is row 1 of the tree but the first node under
    // top, hence row 0. The hidden root adds no level.
    EXPECT_EQ (row->getTitle(), "Level 1 row 0");
    ASSERT_NE (row->getCellInterface(), nullptr);
    EXPECT_EQ (row->getCellInterface()->getDisclosureLevel(), 1);
    EXPECT_TRUE (row->getCurrentState().isExpandable());
    EXPECT_TRUE (row->getCurrentState().isExpanded());
    EXPECT_TRUE (f.tree.getWantsKeyboardFocus());
    EXPECT_TRUE (f.tree.isFocusContainer());
}

TEST (MTreeView, DeletingANodeRemovesItsRowAndTheViewLeavesItsRootAlone)
{
    auto tree = std::make_unique<MTreeView>();
    PlainNode root ("root");
    auto* a = root.add ("a");
    root.add ("b");
    tree->setDefaultOpenness (true);
    tree->setRootItem (&root);
    tree->setBounds (0, 0, 148, 196);
    pumpMessages();

    ASSERT_NE (tree->getItemComponent (a), nullptr);
    // Deletes the node, so a must not be used after this line.
    root.removeSubItem (0, true);
    // This root is visible, unlike the fixture's, so the two rows are root and b.
    EXPECT_EQ (tree->getNumRowsInTree(), 2);
    pumpMessages();

    // Destroying the view clears the root's link to it but deletes no nodes, so b is still there.
    tree.reset();
    EXPECT_EQ (root.getOwnerView(), nullptr);
    EXPECT_EQ (root.getNumSubItems(), 1);
}
