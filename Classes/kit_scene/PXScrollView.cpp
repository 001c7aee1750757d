/*
 * Shows a grid of buttons over the running scene and takes it down again. Opening puts the view in
 * a shade, sets the delegate and then loads the cells, which start tiny and are scaled up by the
 * opener. Cancelling tells the delegate and then joins the silent way of closing, a shrink and
 * fade whose end removes the shade. The delegate is held as a plain pointer, so it must outlive
 * its use by the view.
 */
#include "kit_scene/PXScrollView.h"

#include "core/DesignSize.h"
#include "core/GameKeys.h"
#include "kit_scene/DialogParts.h"

using namespace engine;

namespace {

constexpr int kShadeZ = 10;
constexpr float kTinyCell = 0.1F;
constexpr float kPopSeconds = 0.3F;

} // namespace

PXUI::PXPopLayer* PXScrollView::showPopupScrollViewWithDelegate(PXScrollViewDelegate* source) {
    auto* shade = addShadedBlocker(director().runningScene(), kShadeZ);
    // The view gets the design width and the window's proportions. If the design width were 640
    // and the window 750 x 1334, the factor would be 0.853 and the view 640 x 1138.
    auto* view = shade->addChild(createWithSize(windowSize() * (kSizeDevice.width / windowSize().width)));
    view->setPXDelegate(source);
    view->reloadData();
    for (MenuItem* cell : view->cells()) {
        cell->run(scaleTo(kPopSeconds, 1));
    }
    return shade;
}

PXScrollView* PXScrollView::createWithSize(Size viewSize, Node* container) {
    auto* view = engine::create<PXScrollView>(viewSize, container);
    view->initScrollView();
    return view;
}

PXScrollView::PXScrollView(Size viewSize, Node* container) : CellGrid(viewSize, container, {.tolerance = 5}) {}

void PXScrollView::initScrollView() {
    resetGrid();
    // Creation clears the delegate, so it must be set afterwards and before reloadData, which
    // calls it at once.
    dataSource = nullptr;
    setTouchMode(TouchMode::Swallow);
}

void PXScrollView::reloadData() {
    const Layout layout{.cellSize = dataSource->sizeOfCellInScrollView(this),
                        .cellCount = dataSource->numberOfCellInScrollView(this),
                        .cellsPerRow = dataSource->numberOfCellInARow(this),
                        .spareRows = 1};
    layOutCells(layout, [this](int index) {
        auto* cell = dataSource->itemInScrollViewAtIndex(this, index);
        cell->setScale(kTinyCell);
        return cell;
    });
    addHeader();
}

void PXScrollView::addHeader() {
    const Size bar = pictureSize("ui_slt.png");
    const Vec2 centre{kSizeDevice.width / 2, container()->height() - bar.height / 2};
    addSprite(container(), "ui_slt.png", centre, {.scale = kSizeDevice.width / bar.width});
    addSprite(container(), "ui_choose.png", centre);

    cancelButton = MenuItemImage::create({"ui_cancel.png"}, [this](Ref*) { removeScrollView(); });
    place(container(), PXMenu::createWithArray({cancelButton}), {kSizeDevice.width - cancelButton->width(), centre.y});
}

void PXScrollView::removeScrollView() {
    audio().playEffect(sound::kSubButton);
    // The delegate hears first, while the view and its cells are still in place.
    dataSource->closeScrollView();
    removePopScrollView();
}

void PXScrollView::removePopScrollView() {
    freeze();
    if (cancelButton) {
        // A second tap during the fade would start the closing again.
        cancelButton->setEnabled(false);
    }
    for (MenuItem* cell : cells()) {
        cell->stopAllActions(); // It may still be popping in.
        cell->run(scaleTo(kPopSeconds, kTinyCell));
    }
    run(fadeOut(kPopSeconds), [this] { removeCallFunc(); });
}

// In a popup the parent is the shade, and the view goes with it.
void PXScrollView::removeCallFunc() { parent()->removeFromParent(); }
