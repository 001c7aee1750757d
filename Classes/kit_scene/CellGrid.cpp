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

    auto* content = Layer::create();
    content->setSize({width(), (rows + layout.spareRows) * cell.height});
    setContainer(content);
    scrolls = content->height() > height();

    cellMenu = place(content, PXMenu::createWithArray({}), {});
    for (int index = 0; index < layout.cellCount; ++index) {
        const int row = index / perRow;
        const Vec2 top{(index % perRow + 0.5F) * cell.width, (rows - row) * cell.height};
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

bool CellGrid::onTouchBegan(const Touch& touch) { return scrolls && !frozen && ScrollView::onTouchBegan(touch); }

void CellGrid::onTouchEnded(const Touch& touch) {
    ScrollView::onTouchEnded(touch);
    setCellsEnabled(true);
}

void CellGrid::onTouchCancelled(const Touch& touch) {
    ScrollView::onTouchCancelled(touch);
    setCellsEnabled(true);
}
