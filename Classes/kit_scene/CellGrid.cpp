#include "kit_scene/CellGrid.h"

#include "Engine.h"

#include <algorithm>
#include <cmath>

using namespace engine;

CellGrid::CellGrid(Size viewSize, Node* container, DragGuard guard) : ScrollView(viewSize, container), guard(guard) {}

void CellGrid::resetGrid() {
    setDelegate(this);
    cellMenu = nullptr;
    referenceOffset = 0;
    scrolls = true;
    frozen = false;
}

void CellGrid::layOutCells(const Layout& layout, const std::function<MenuItem*(int)>& makeCell) {
    resetGrid();
    const Size cell = layout.cellSize;
    const int perRow = std::max(layout.cellsPerRow, 1);
    const int rows = (layout.cellCount + perRow - 1) / perRow;

    const float fullHeight = static_cast<float>(rows + layout.spareRows) * cell.height;
    scrolls = fullHeight > height();
    // Shown from the top, the cells end `shift.y` above the content's foot. When that is in the view every row is
    // seen, and the content is cut down to the view, so that a drag only stretches it and it springs back.
    const float beyond = fullHeight - height();
    const float cut = scrolls && layout.shift.y >= beyond ? beyond : 0;

    auto* content = Layer::create();
    content->setSize({width(), fullHeight - cut});
    setContainer(content);

    cellMenu = place(content, PXMenu::createWithArray({}), {});
    for (int index = 0; index < layout.cellCount; ++index) {
        const int row = index / perRow;
        const Vec2 top{(index % perRow + 0.5F) * cell.width, (rows - row) * cell.height - cut};
        auto* item = cellMenu->addChild(makeCell(index));
        item->setAnchor(anchor::kTop);
        item->setPosition(top + layout.shift);
    }
    setContentOffset({0, height() - content->height()});
}

std::vector<MenuItem*> CellGrid::cells() const { return cellMenu ? cellMenu->items() : std::vector<MenuItem*>{}; }

void CellGrid::freeze() {
    setCellsEnabled(false);
    frozen = true;
}

void CellGrid::setCellsEnabled(bool enabled) {
    if (!cellMenu || frozen) {
        return;
    }
    cellMenu->setEnabled(enabled);
    for (MenuItem* cell : cells()) {
        cell->setEnabled(enabled);
    }
}

void CellGrid::scrollViewDidScroll(ScrollView* /*view*/) {
    if (isDragging() && std::abs(contentOffset().y - referenceOffset) > guard.tolerance) {
        setCellsEnabled(false);
    }
    if (guard.measure == DragGuard::Measure::EachStep || !isDragging()) {
        referenceOffset = contentOffset().y;
    }
}

bool CellGrid::onTouchBegan(const Touch& touch) {
    travel = 0;
    return scrolls && !frozen && ScrollView::onTouchBegan(touch);
}

void CellGrid::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    // Past an end the content follows the finger only in part, and a grid that is cut to its view hardly at all, so
    // the finger too says what is a drag.
    const float step = toLocal(touch.location).y - toLocal(touch.previousLocation).y;
    travel = guard.measure == DragGuard::Measure::SinceTouchBegan ? travel + step : step;
    if (std::abs(travel) > guard.tolerance) {
        setCellsEnabled(false);
    }
}

void CellGrid::onTouchEnded(const Touch& touch) {
    ScrollView::onTouchEnded(touch);
    setCellsEnabled(true);
}

void CellGrid::onTouchCancelled(const Touch& touch) {
    ScrollView::onTouchCancelled(touch);
    setCellsEnabled(true);
}
