#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

class MTreeViewItem;

/** The preset browser's folder tree: a juce::TreeView with its own look and key handling.

    Selection, the open/close click zone, drag start, drop targets and their highlights,
    scrolling, the deferred re-layout, focus, accessibility and the openness state are
    juce::TreeView's. Ours: the indent is 8 until the owner sets one (the look-and-feel is never
    asked), a fixed dark background with a frame open on the right, and every key goes to onKey.
    Row sizes and the absence of connecting lines belong to the nodes (MTreeViewItem).

    The view does not own its root node. Message thread only. */
class MTreeView : public juce::TreeView
{
public:
    /** What a look-and-feel may answer for this tree; the view itself asks none of it. */
    struct LookAndFeelMethods
    {
        virtual ~LookAndFeelMethods() = default;
        virtual void drawTreeviewPlusMinusBox (juce::Graphics&, const juce::Rectangle<float>& area,
                                               juce::Colour backgroundColour, bool isItemOpen, bool isMouseOver) = 0;
        virtual bool areLinesDrawnForTreeView (MTreeView&) = 0;
        virtual int getTreeViewIndentSize (MTreeView&) = 0;
    };

    explicit MTreeView (const juce::String& componentName = {});
    ~MTreeView() override;

    /** Every key press goes here; keyPressed reports the key as used only when this says so. */
    std::function<bool (const juce::KeyPress&)> onKey;

    /** A negative size means the default of 8, never the look-and-feel's. */
    void setIndentSize (int newIndentSize);

    /** Lays the rows out before this returns. juce::TreeView does that only when a root is set,
        so the root is set again: its itemOpennessChanged runs (closed, then open), which the
        browser's root ignores. Use before measuring rows that were just added or sized. */
    void layOutNow();

    /** Takes the root away and deletes it with every node. The nodes go while they still belong
        to the view, so their rows go with them, a row under a running drag included
        (juce::TreeView keeps that row while the mouse drags it, and would paint it from a
        deleted node). The root must be hidden, as the browser's is: it has no row then. */
    void deleteRootAndNodes (std::unique_ptr<MTreeViewItem> root);

    /** Nodes that were added ask the view's parent to give them their sizes. Any number of
        requests before the message loop comes round make one call of the parent's resized. */
    void requestParentLayout()                              { parentLayout.triggerAsyncUpdate(); }
    /** The parent has just sized every node: a pending request is not needed any more. */
    void parentLaidOut()                                    { parentLayout.cancelPendingUpdate(); }

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;

private:
    struct ParentLayout final : public juce::AsyncUpdater
    {
        explicit ParentLayout (MTreeView& v) : view (v) {}
        void handleAsyncUpdate() override;
        MTreeView& view;
    };

    ParentLayout parentLayout { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MTreeView)
};
