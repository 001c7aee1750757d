/*
 * Lays a data source's items out in a scrolling grid and keeps a drag from pressing a button.
 * reloadData asks the source for its counts and items, builds new content with one menu, and shows
 * the top row first. After that the view, which is its own scroll delegate, compares each scroll
 * with the offset where the touch began, and switches the menu off once the finger has gone too
 * far.
 */
#include "minigame/MiniGameScrollView.h"

#include "minigame/MiniGameParts.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float kCellDesignWidth = 320;
constexpr float kTapSlack = 5;
/// The room above the first row that the hub's bar takes.
constexpr float kHeadroom = 112;

} // namespace

MiniGameScrollView* MiniGameScrollView::createWithSize(Size viewSize, Node* container) {
    auto* view = engine::create<MiniGameScrollView>(viewSize, container);
    view->initScrollView();
    return view;
}

Layer* MiniGameScrollView::showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* source) {
    auto* layer = director().runningScene()->addChild(Layer::create(), 1);
    MiniGameUtil::scaleLayerToLeftbottom(layer, kMiniGameSizeDevice);

    // As wide as the design size, with the proportions of the window.
    auto* view = createWithSize(windowSize() * (kMiniGameSizeDevice.width / windowSize().width), nullptr);
    view->setPXDelegate(source);
    // This questions the source at once, so the source has to be set first.
    view->reloadData();
    layer->addChild(view);
    return layer;
}

void MiniGameScrollView::reloadData() {
    const Size cell = dataSource->sizeOfCellInScrollView(this) * (windowSize().width / kCellDesignWidth);
    const int count = dataSource->numberOfCellInScrollView(this);
    const int columns = dataSource->numberOfCellInARow(this);
    // Rounds up, so that a part-filled last row counts: 10 items in 3 columns give 12 / 3 = 4
    // rows. The source must answer at least 1 column.
    const int rows = (count + columns - 1) / columns;

    auto* content = Layer::create();
    content->setSize({width(), (rows + 1) * cell.height});
    content->setZOrder(-1);
    setContainer(content);
    scrolls = content->height() > height();

    // One spare row is shared between the ends. On a tall screen the lower end must not take all of it.
    const Vec2 margin{0.02F * kMiniGameSizeDevice.width,
                      std::min(0.2F * kMiniGameSizeDevice.height, cell.height - kHeadroom)};
    menu = addMenu(content);
    for (int index = 0; index < count; ++index) {
        // Y grows upwards, so row 0 gets the highest place. With 4 rows, item 4 of 3 columns is in
        // row 1, column 1: its top edge is 3 cells up and its middle 1.5 cells across, plus the
        // margin.
        const int row = index / columns;
        place(menu, dataSource->itemInScrollViewAtIndex(this, index),
              margin + cell.at(index % columns + 0.5F, rows - row), {.anchor = anchor::kTop});
    }
    // Lines the top of the content up with the top of the view: content 1000 high in a view of 600
    // starts at -400.
    setContentOffset({0, height() - content->height()});
}

bool MiniGameScrollView::onTouchBegan(const Touch& touch) {
    if (!scrolls || !ScrollView::onTouchBegan(touch)) {
        return false;
    }
    dragStart = contentOffset().y;
    return true;
}

void MiniGameScrollView::onTouchEnded(const Touch& touch) {
    ScrollView::onTouchEnded(touch);
    // Cancelled touches come through here too, so a menu that a drag switched off does not stay
    // off.
    menu->setEnabled(true);
}

void MiniGameScrollView::scrollViewDidScroll(ScrollView* /*view*/) {
    // From a start at -400, an offset of -404 still counts as a tap, and -406 does not. Scrolling
    // without a finger down leaves the menu alone.
    if (isDragging() && std::abs(dragStart - contentOffset().y) > kTapSlack) {
        menu->setEnabled(false);
    }
}
