#include "presets/tree/MTreeViewItem.h"

#include "presets/tree/MTreeViewport.h"

namespace
{
int nextItemUID = 0;
}

MTreeViewItem::MTreeViewItem (const juce::File& f, std::function<void (const juce::File&)> callback)
    : folder (f), onFolderSelected (std::move (callback)), uid (nextItemUID++)
{
}

MTreeViewItem::~MTreeViewItem()
{
    if (ownerView != nullptr)
        if (auto* content = ownerView->getContent())
            content->itemBeingDeleted (this);
}

//==============================================================================
void MTreeViewItem::addSubItem (MTreeViewItem* newItem, int insertPosition)
{
    if (newItem == nullptr)
        return;

    // The owner's itemHeight stays: only the node's bookkeeping is reset.
    newItem->parentItem = nullptr;
    newItem->setOwnerView (ownerView);
    newItem->y = 0;
    newItem->totalHeight = 0;
    newItem->itemWidth = newItem->getItemWidth();
    newItem->totalWidth = 0;
    newItem->parentItem = this;

    subItems.insert (insertPosition, newItem);

    if (ownerView != nullptr)
        treeHasChanged();

    if (newItem->isOpen())
        newItem->itemOpennessChanged (true);
}

void MTreeViewItem::removeSubItem (int index, bool deleteItem)
{
    auto* child = subItems[index];

    if (child == nullptr)
        return;

    child->parentItem = nullptr;
    subItems.remove (index, deleteItem);
    treeHasChanged();
}

void MTreeViewItem::removeAllSubItemsFromList()
{
    for (int i = subItems.size(); --i >= 0;)
    {
        subItems.getUnchecked (i)->parentItem = nullptr;
        subItems.remove (i, true);
    }
}

void MTreeViewItem::clearSubItems()
{
    if (subItems.isEmpty())
        return;

    removeAllSubItemsFromList();
    treeHasChanged();
}

//==============================================================================
bool MTreeViewItem::isOpen() const noexcept
{
    if (openness == Openness::byDefault)
        return ownerView != nullptr && ownerView->defaultOpenness;

    return openness == Openness::open;
}

void MTreeViewItem::setOpenness (Openness newOpenness)
{
    const auto wasOpen = isOpen();
    openness = newOpenness;
    const auto nowOpen = isOpen();

    if (wasOpen != nowOpen)
    {
        treeHasChanged();
        itemOpennessChanged (nowOpen);
    }
}

void MTreeViewItem::setOpen (bool shouldBeOpen)
{
    if (isOpen() != shouldBeOpen)
        setOpenness (shouldBeOpen ? Openness::open : Openness::closed);
}

void MTreeViewItem::restoreToDefaultOpenness()
{
    setOpenness (Openness::byDefault);
}

bool MTreeViewItem::isFullyOpen() const noexcept
{
    if (! isOpen())
        return false;

    for (auto* child : subItems)
        if (! child->isFullyOpen())
            return false;

    return true;
}

//==============================================================================
void MTreeViewItem::deselectAllRecursively (MTreeViewItem* itemToIgnore)
{
    if (this != itemToIgnore)
        setSelected (false, false);

    for (auto* child : subItems)
        child->deselectAllRecursively (itemToIgnore);
}

void MTreeViewItem::setSelected (bool shouldBeSelected, bool deselectOtherItemsFirst, juce::NotificationType notify)
{
    if (shouldBeSelected && ! canBeSelected())
        return;

    if (deselectOtherItemsFirst)
        getTopLevelItem()->deselectAllRecursively (this);

    if (shouldBeSelected == selected)
        return;

    selected = shouldBeSelected;

    if (ownerView != nullptr)
    {
        ownerView->repaint();

        if (selected)
            if (auto* row = ownerView->getItemComponent (this))
                if (auto* handler = row->getAccessibilityHandler())
                    handler->grabFocus();

        if (auto* handler = ownerView->getAccessibilityHandler())
            handler->notifyAccessibilityEvent (juce::AccessibilityEvent::rowSelectionChanged);
    }

    if (notify != juce::dontSendNotification)
        itemSelectionChanged (shouldBeSelected);
}

int MTreeViewItem::countSelectedItemsRecursively (int depth) const noexcept
{
    auto total = selected ? 1 : 0;

    if (depth != 0)
        for (auto* child : subItems)
            total += child->countSelectedItemsRecursively (depth - 1);

    return total;
}

MTreeViewItem* MTreeViewItem::getSelectedItemWithIndex (int index) noexcept
{
    if (selected)
    {
        if (index == 0)
            return this;

        --index;
    }

    if (index >= 0)
    {
        for (auto* child : subItems)
        {
            if (auto* found = child->getSelectedItemWithIndex (index))
                return found;

            index -= child->countSelectedItemsRecursively (-1);
        }
    }

    return nullptr;
}

//==============================================================================
void MTreeViewItem::setOwnerView (MTreeView* newOwner) noexcept
{
    ownerView = newOwner;

    for (auto* child : subItems)
    {
        child->setOwnerView (newOwner);
        child->ownerViewChanged (newOwner);
    }
}

int MTreeViewItem::getIndentX() const noexcept
{
    if (ownerView == nullptr)
        return 0;

    auto x = ownerView->rootItemVisible ? 1 : 0;

    if (! ownerView->openCloseButtonsVisible)
        --x;

    for (auto* p = parentItem; p != nullptr; p = p->parentItem)
        ++x;

    return x * ownerView->getIndentSize();
}

juce::Rectangle<int> MTreeViewItem::getItemPosition (bool relativeToTreeViewTopLeft) const noexcept
{
    const auto indentX = getIndentX();
    auto width = itemWidth;

    if (ownerView != nullptr && width < 0)
        width = ownerView->viewport->getViewWidth() - indentX;

    juce::Rectangle<int> r (indentX, y, juce::jmax (0, width), totalHeight);

    if (relativeToTreeViewTopLeft && ownerView != nullptr)
        r -= ownerView->viewport->getViewPosition();

    return r;
}

void MTreeViewItem::updatePositions (int newY)
{
    // The owner's sizes are used as they are; the indent is part of itemWidth, not added here.
    y = newY;
    totalHeight = itemHeight;
    itemWidth = getItemWidth();
    totalWidth = juce::jmax (itemWidth, 0);

    if (! isOpen())
        return;

    newY += totalHeight;

    for (auto* child : subItems)
    {
        child->updatePositions (newY);
        newY += child->totalHeight;
        totalHeight += child->totalHeight;
        totalWidth = juce::jmax (totalWidth, child->totalWidth);
    }
}

const MTreeViewItem* MTreeViewItem::getDeepestOpenParentItem() const noexcept
{
    auto* result = this;

    for (auto* item = parentItem; item != nullptr; item = item->parentItem)
        if (! item->isOpen())
            result = item;

    return result;
}

void MTreeViewItem::treeHasChanged() const noexcept
{
    if (ownerView != nullptr)
        ownerView->updateVisibleItems();
}

void MTreeViewItem::repaintItem() const
{
    if (ownerView != nullptr && areAllParentsOpen())
        if (auto* row = ownerView->getItemComponent (this))
            row->repaint();
}

bool MTreeViewItem::areAllParentsOpen() const noexcept
{
    return parentItem == nullptr || (parentItem->isOpen() && parentItem->areAllParentsOpen());
}

bool MTreeViewItem::isLastOfSiblings() const noexcept
{
    return parentItem == nullptr || parentItem->subItems.getLast() == this;
}

int MTreeViewItem::getIndexInParent() const noexcept
{
    return parentItem == nullptr ? 0 : parentItem->subItems.indexOf (this);
}

MTreeViewItem* MTreeViewItem::getTopLevelItem() noexcept
{
    return parentItem == nullptr ? this : parentItem->getTopLevelItem();
}

int MTreeViewItem::getNumRows() const noexcept
{
    auto num = 1;

    if (isOpen())
        for (auto* child : subItems)
            num += child->getNumRows();

    return num;
}

MTreeViewItem* MTreeViewItem::getItemOnRow (int index) noexcept
{
    if (index == 0)
        return this;

    if (index > 0 && isOpen())
    {
        --index;

        for (auto* child : subItems)
        {
            if (index == 0)
                return child;

            const auto rows = child->getNumRows();

            if (rows > index)
                return child->getItemOnRow (index);

            index -= rows;
        }
    }

    return nullptr;
}

int MTreeViewItem::getRowNumberInTree() const noexcept
{
    if (parentItem == nullptr || ownerView == nullptr)
        return 0;

    if (! parentItem->isOpen())
        return parentItem->getRowNumberInTree();

    auto n = 1 + parentItem->getRowNumberInTree();

    for (auto index = parentItem->subItems.indexOf (this); --index >= 0;)
        n += parentItem->subItems.getUnchecked (index)->getNumRows();

    if (parentItem->parentItem == nullptr && ! ownerView->rootItemVisible)
        --n;

    return n;
}

void MTreeViewItem::setLinesDrawnForSubItems (bool shouldDrawLines) noexcept
{
    drawLinesInside = shouldDrawLines;
    drawLinesSet = true;
}

//==============================================================================
std::unique_ptr<juce::XmlElement> MTreeViewItem::getOpennessState() const
{
    return getOpennessState (true);
}

std::unique_ptr<juce::XmlElement> MTreeViewItem::getOpennessState (bool canReturnNull) const
{
    const auto name = getUniqueName();

    if (name.isEmpty())
        return {};

    std::unique_ptr<juce::XmlElement> e;

    if (isOpen())
    {
        if (canReturnNull && ownerView != nullptr && ownerView->defaultOpenness && isFullyOpen())
            return {};

        e = std::make_unique<juce::XmlElement> ("OPEN");

        for (int i = subItems.size(); --i >= 0;)
            if (auto child = subItems.getUnchecked (i)->getOpennessState (true))
                e->prependChildElement (child.release());
    }
    else
    {
        if (canReturnNull && ownerView != nullptr && ! ownerView->defaultOpenness)
            return {};

        e = std::make_unique<juce::XmlElement> ("CLOSED");
    }

    e->setAttribute ("id", name);
    return e;
}

void MTreeViewItem::restoreOpennessState (const juce::XmlElement& e)
{
    if (e.hasTagName ("CLOSED"))
    {
        setOpen (false);
        return;
    }

    if (! e.hasTagName ("OPEN"))
        return;

    setOpen (true);

    juce::Array<MTreeViewItem*> unnamed;
    unnamed.addArray (subItems);

    for (auto* child : e.getChildIterator())
    {
        const auto id = child->getStringAttribute ("id");

        for (int i = 0; i < unnamed.size(); ++i)
        {
            if (unnamed.getUnchecked (i)->getUniqueName() == id)
            {
                unnamed.getUnchecked (i)->restoreOpennessState (*child);
                unnamed.remove (i);
                break;
            }
        }
    }

    for (auto* child : unnamed)
        child->restoreToDefaultOpenness();
}

//==============================================================================
void MTreeViewItem::paintOpenCloseButton (juce::Graphics& g, const juce::Rectangle<float>& area,
                                          juce::Colour backgroundColour, bool isMouseOver)
{
    if (ownerView != nullptr)
        ownerView->getLookAndFeel().drawTreeviewPlusMinusBox (g, area, backgroundColour, isOpen(), isMouseOver);
}

void MTreeViewItem::paintHorizontalConnectingLine (juce::Graphics& g, const juce::Line<float>& line)
{
    if (ownerView != nullptr)
    {
        g.setColour (ownerView->findColour (MTreeView::linesColourId));
        g.drawLine (line);
    }
}

void MTreeViewItem::paintVerticalConnectingLine (juce::Graphics& g, const juce::Line<float>& line)
{
    paintHorizontalConnectingLine (g, line);
}

juce::String MTreeViewItem::getAccessibilityName()
{
    const auto tip = getTooltip();

    if (tip.isNotEmpty())
        return tip;

    auto depth = ownerView != nullptr && ownerView->isRootItemVisible() ? 0 : -1;

    for (auto* p = parentItem; p != nullptr; p = p->parentItem)
        ++depth;

    return "Level " + juce::String (ownerView != nullptr ? depth : 0) + " row " + juce::String (getIndexInParent());
}

void MTreeViewItem::draw (juce::Graphics& g, int width, bool isMouseOverButton)
{
    if (ownerView == nullptr)
        return;

    const auto indent = getIndentX();

    {
        juce::Graphics::ScopedSaveState saved (g);
        g.setOrigin (indent, 0);

        if (g.reduceClipRegion (0, 0, width, itemHeight))
        {
            if (isSelected())
                g.fillAll (ownerView->findColour (MTreeView::selectedItemBackgroundColourId));
            else
                g.fillAll (ownerView->findColour (getRowNumberInTree() % 2 == 0 ? MTreeView::oddItemsColourId
                                                                                 : MTreeView::evenItemsColourId));

            paintItem (g, itemWidth < 0 ? width - indent : itemWidth, itemHeight);
        }
    }

    const auto indentWidth = ownerView->getIndentSize();
    auto depth = ownerView->isRootItemVisible() ? 0 : -1;

    for (auto* p = parentItem; p != nullptr; p = p->parentItem)
        ++depth;

    if (depth < 0 || ! ownerView->openCloseButtonsVisible)
        return;

    const auto halfH = (float) itemHeight * 0.5f;
    auto x = ((float) depth + 0.5f) * (float) indentWidth;
    const auto parentLines = parentItem != nullptr && parentItem->areLinesDrawn();

    if (parentLines)
        paintVerticalConnectingLine (g, { x, 0.0f, x, isLastOfSiblings() ? halfH : (float) itemHeight });

    if (parentLines || (parentItem == nullptr && areLinesDrawn()))
        paintHorizontalConnectingLine (g, { x, halfH, x + (float) indentWidth * 0.5f, halfH });

    auto d = depth;

    for (auto* p = parentItem; p != nullptr && --d >= 0; p = p->parentItem)
    {
        x -= (float) indentWidth;

        if ((p->parentItem == nullptr || p->parentItem->areLinesDrawn()) && ! p->isLastOfSiblings())
            p->paintVerticalConnectingLine (g, { x, 0.0f, x, (float) itemHeight });
    }

    if (mightContainSubItems())
    {
        const auto background = ownerView->findColour (MTreeView::backgroundColourId);
        paintOpenCloseButton (g, { (float) (depth * indentWidth), 0.0f, (float) indentWidth, (float) itemHeight },
                              background.isTransparent() ? juce::Colours::white : background, isMouseOverButton);
    }
}
