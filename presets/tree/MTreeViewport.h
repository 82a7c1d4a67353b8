#pragma once

#include "presets/tree/MTreeViewContent.h"

#include <optional>

/** Scrolls the content and performs the deferred re-layout. */
class MTreeView::MTreeViewport final : public juce::Viewport,
                                       private juce::AsyncUpdater
{
public:
    explicit MTreeViewport (MTreeView& owner);

    void visibleAreaChanged (const juce::Rectangle<int>&) override;
    bool keyPressed (const juce::KeyPress&) override;
    ContentComponent* getContentComp() const noexcept;

    /** Marks the layout stale; async runs it from the message loop, else now. */
    void recalculatePositions (bool async, std::optional<juce::Point<int>> viewPositionAfter);
    /** Runs a pending layout now (tests and callers that need positions at once). */
    void flushPendingLayout()                             { handleUpdateNowIfNeeded(); }

private:
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;
    void handleAsyncUpdate() override;
    void refreshRows (bool relayoutContent);

    MTreeView& owner;
    int lastX = -1;
    bool structureChanged = false, needsRecalculating = false;
    std::optional<juce::Point<int>> viewPositionAfterRecalculation;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MTreeViewport)
};
