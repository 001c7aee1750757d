/*
 * Lays out the hub's cells in a scrolling grid, with sizes and contents supplied by a data source.
 * The pop-up builder creates the view, gives it its source and then loads it, in that order,
 * because loading asks the source for everything.
 */
#include "arcade/MiniGameScrollView.h"

#include "arcade/MiniGameParts.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kCellDesignWidth = 320;
constexpr float kTapSlack = 5;
/// The room above the first row that the hub's bar takes.
constexpr float kHeadroom = 112;

} // namespace

MiniGameScrollView::MiniGameScrollView(Size viewSize, Node* container)
    : CellGrid(viewSize, container, {kTapSlack, DragGuard::Measure::SinceTouchBegan}) {}

MiniGameScrollView* MiniGameScrollView::createWithSize(Size viewSize, Node* container) {
    auto* view = engine::create<MiniGameScrollView>(viewSize, container);
    view->initScrollView();
    return view;
}

void MiniGameScrollView::initScrollView() {
    resetGrid();
    // A new view has no source, so reloadData must wait until one is set.
    dataSource = nullptr;
}

Layer* MiniGameScrollView::showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* source) {
    auto* layer = director().runningScene()->addChild(Layer::create(), 1);
    MiniGameUtil::scaleLayerToLeftbottom(layer, kMiniGameSizeDevice);

    // The window's shape is kept while its width becomes the design width: a 640 by 1136 window
    // and a design width of 768 give 768 by 1363.2.
    auto* view = createWithSize(windowSize() * (kMiniGameSizeDevice.width / windowSize().width), nullptr);
    view->setPXDelegate(source);
    view->reloadData();
    layer->addChild(view);
    return layer;
}

void MiniGameScrollView::reloadData() {
    // Cell sizes are given for a width of 320, so a 640 wide window doubles them.
    const Size cell = dataSource->sizeOfCellInScrollView(this) * (windowSize().width / kCellDesignWidth);
    // One spare row is shared between the two ends. On a tall screen the lower end must not take all of it.
    const float footroom = std::min(0.2F * kMiniGameSizeDevice.height, cell.height - kHeadroom);
    // With cells 300 high and a design height of 1000, the foot gets min(200, 300 - 112) = 188,
    // which leaves the bar its 112.
    layOutCells({.cellSize = cell,
                 .cellCount = dataSource->numberOfCellInScrollView(this),
                 .cellsPerRow = dataSource->numberOfCellInARow(this),
                 .spareRows = 1,
                 .shift = {0.02F * kMiniGameSizeDevice.width, footroom}},
                [this](int index) { return dataSource->itemInScrollViewAtIndex(this, index); });
}
