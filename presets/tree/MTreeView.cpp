#include "presets/tree/MTreeView.h"

#include "presets/tree/MTreeViewItem.h"

namespace
{
constexpr int defaultIndent = 8;
}

MTreeView::MTreeView (const juce::String& name) : juce::TreeView (name)
{
    juce::TreeView::setIndentSize (defaultIndent);
}

MTreeView::~MTreeView() = default;

void MTreeView::setIndentSize (int newIndentSize)
{
    juce::TreeView::setIndentSize (newIndentSize >= 0 ? newIndentSize : defaultIndent);
}

void MTreeView::layOutNow()
{
    if (auto* root = getRootItem())
    {
        // Without a root the content shrinks to nothing, which would scroll back to the top.
        const auto scroll = getViewport()->getViewPosition();

        // A hidden root's rows start at minus the root's height as of the layout before, so a
        // root whose height changed needs a second pass.
        for (int pass = isRootItemVisible() ? 1 : 2; --pass >= 0;)
        {
            setRootItem (nullptr);
            setRootItem (root);
        }

        getViewport()->setViewPosition (scroll);
    }
}

void MTreeView::deleteRootAndNodes (std::unique_ptr<MTreeViewItem> root)
{
    if (root == nullptr)
        return;

    jassert (getRootItem() != root.get() || ! isRootItemVisible());

    if (getRootItem() == root.get())
    {
        root->clearSubItems();
        setRootItem (nullptr);
    }
}

void MTreeView::ParentLayout::handleAsyncUpdate()
{
    if (auto* parent = view.getParentComponent())
        parent->resized();
}

void MTreeView::paint (juce::Graphics& g)
{
    // Always this dark grey on black; the background colour id only decides opacity.
    g.fillAll (juce::Colour (0xff000000));
    g.fillAll (juce::Colour (0xff555555).withAlpha ((juce::uint8) 0x80));
}

void MTreeView::paintOverChildren (juce::Graphics& g)
{
    // The frame runs past the right edge, so the tree meets the list without a line between.
    g.setColour (juce::Colour (0xffd3d3d3).withAlpha ((juce::uint8) 0x80));
    g.drawRect (juce::Rectangle<float> (0.0f, 0.0f, (float) getWidth() * 1.1f, (float) getHeight()), 1.0f);
}

bool MTreeView::keyPressed (const juce::KeyPress& key)
{
    // A key the handler leaves goes on to the browser (Ctrl+S) and then to the host.
    return onKey != nullptr && onKey (key);
}
