#pragma once

#include "presets/tree/MTreeViewItem.h"

/** Where a drag at a point would land: the node offered the drop, the index among its
    children and the point where the insert marker is drawn. */
struct MTreeView::InsertPoint
{
    InsertPoint (MTreeView& view, const juce::StringArray& files, const SourceDetails& details);

    juce::Point<int> pos;
    MTreeViewItem* item = nullptr;
    int insertIndex = 0;
};

/** The insert marker: a small ring and a line. */
class MTreeView::InsertPointHighlight final : public juce::Component
{
public:
    InsertPointHighlight();

    void setTargetPosition (const InsertPoint&, int width) noexcept;
    void paint (juce::Graphics&) override;

    MTreeViewItem* lastItem = nullptr;
    int lastIndex = 0;
};

/** The rounded frame around the node that would take the drop. */
class MTreeView::TargetGroupHighlight final : public juce::Component
{
public:
    TargetGroupHighlight();

    void setTargetPosition (MTreeViewItem*) noexcept;
    void paint (juce::Graphics&) override;

    MTreeViewItem* target = nullptr;
};
