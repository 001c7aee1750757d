/*
 * Shows the tools of a finished treatment with their prices, sums up those that were used and pays
 * the sum out. showPopupScrollViewWithDelegate drives it all: it shades the running scene, fills
 * the list, adds the total and starts the glide to the first rows. The earned field links the
 * steps, as reloadData computes it and both the counter and the payment read it. The done button
 * then leads to the hall.
 */
#include "hospital/KP_ToolsResultAlertDialog.h"

#include "core/Coins.h"
#include "core/DesignSize.h"
#include "core/GameKeys.h"
#include "core/GameSharedService.h"
#include "hospital/KP_HallScene.h"
#include "kit_scene/DialogParts.h"
#include "kit_scene/Motions.h"
#include "kit_scene/PXUtilities.h"
#include "kit_sprite/DigitFit.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kShadeZ = 100;
constexpr int kShadeTag = 5555;
constexpr int kPanelTag = 4444;

// Two cells of 274 fill the width of 548 exactly. Three rows need 3 * 132 = 396, which is 8 more
// than the view's height.
constexpr Size kListSize{548, 388};
constexpr Size kCellSize{274, 132};
constexpr int kRowsInView = 3;
constexpr float kCounterRoom = 116;
constexpr float kPricePillLeft = 132; // In the card's picture.

MenuItem* makeCell(const VXTouchableSprite& tool) {
    auto* cell = MenuItemImage::create({"jfdjbar.png"});
    const float middle = cell->height() / 2;
    addSprite(cell, tool.toolIconName, {74, middle});
    const auto* coin = addSprite(cell, "jinbi.png", {184, middle}, {.scale = 0.9F});
    if (tool.isToolUsed) {
        addSprite(cell, "duihao.png", {244, middle});
    }

    auto* value = place(cell, VXImageLabelSprite::node(), {186, middle}, {.scale = 0.55F});
    value->mapDigits("ul_lv-shuzi");
    value->setAnchorPoint(anchor::kRight);
    value->setTextWithSpace(std::to_string(tool.toolCoinValue), -6, GlyphSource::File, GlyphAlignment::Right);
    // The price is read before its coin, in the pill that the card draws for them both: its last digit ends where
    // the coin begins, and a price too long for the room left of the coin is drawn smaller.
    const auto digits = value->children();
    // Without digits there is no front or back to measure.
    if (!digits.empty()) {
        const float start = digits.front()->boundingBox().x;
        const float end = digits.back()->boundingBox().right();
        const float coinLeft = coin->boundingBox().x;
        // With the coin's left edge at 162, the room is 162 - 132 = 30. Digits spanning 60 then
        // get a scale of 30 / 60 = 0.5, while shorter prices keep 0.55.
        value->setScale(std::min(value->scaleX(), (coinLeft - kPricePillLeft) / (end - start)));
        // The last digit's end lies at end * scale from the label's position, so subtracting that
        // puts it on the coin's edge.
        value->setPosition({coinLeft - end * value->scaleX(), middle});
    }
    return cell;
}

} // namespace

PXUI::PXPopLayer* KP_ToolsResultAlertDialog::showPopupScrollViewWithDelegate() {
    auto* shade = addShadedBlocker(director().runningScene(), kShadeZ);
    shade->setTag(kShadeTag);
    auto* panel = addSprite(shade, "jfbar.png", kSizeDevice.at(0.5F, 0.44F), {.z = 1});
    panel->setTag(kPanelTag);

    auto* list = place(panel, createWithSize(kListSize), {48, 344}, {.z = 2});
    // Has to come before the next two calls: addSummary prints the sum found here, and the glide
    // measures the rows laid out here.
    list->reloadData();
    list->addSummary(panel);
    list->glideToFirstRows();

    // Paid here, and not on entering the stage, which happens again whenever a scene above is popped.
    coins::earn(list->earned);
    coins::announce();
    return shade;
}

KP_ToolsResultAlertDialog* KP_ToolsResultAlertDialog::createWithSize(Size viewSize, Node* container) {
    auto* list = engine::create<KP_ToolsResultAlertDialog>(viewSize, container);
    list->initScrollView();
    return list;
}

KP_ToolsResultAlertDialog::KP_ToolsResultAlertDialog(Size viewSize, Node* container)
    : CellGrid(viewSize, container, {.tolerance = 10}) {}

void KP_ToolsResultAlertDialog::initScrollView() {
    resetGrid();
    earned = 0;
}

void KP_ToolsResultAlertDialog::reloadData() {
    const auto& tools = GameSharedService::getGameInstance()->getToolsArray();
    layOutCells({.cellSize = kCellSize, .cellCount = static_cast<int>(tools.size()), .cellsPerRow = 2},
                [&](int index) { return makeCell(*tools.at(index)); });
    // For a view 388 high this is 388 - 396 = -8.
    setContentOffset({0, height() - kRowsInView * kCellSize.height}); // The last rows show first.

    // Starts from zero, so that a reload doesn't count the tools twice. Only used tools count:
    // prices of 30 used, 50 unused and 20 used give 50.
    earned = 0;
    for (const auto& tool : tools) {
        earned += tool->isToolUsed ? tool->toolCoinValue : 0;
    }
}

void KP_ToolsResultAlertDialog::addSummary(Node* panel) {
    const float row = 280;
    addButton(panel, {"done1 2.png", "done2 2.png"}, handler(this, &KP_ToolsResultAlertDialog::removeScrollView),
              {panel->width() / 2, 120}, {.z = 5});
    addSprite(panel, "earned.png", {232, row});
    addSprite(panel, "jinbi.png", {524, row});

    // earned has to be final by now, as both the scale and the text are set from it once.
    auto* counter = place(panel, PXUtilities::font_gk_number(), {408, row},
                          {.scale = digitFitScale(earned, "ul_lv-shuzi0.png", kCounterRoom, 0.8F)});
    counter->setAnchorPoint(anchor::kLeft);
    counter->setText(std::to_string(earned), 0.4F);
}

void KP_ToolsResultAlertDialog::glideToFirstRows() {
    // A drag during the glide would pull against the move, so touches stay off until
    // scrollViewMoveEndCallback.
    setTouchMode(TouchMode::Off);
    // Rows too few to fill the view stand in its middle, rather than leave a band empty under them.
    const float spare = height() - container()->height();
    // Four rows are 528 high, so spare is 388 - 528 = -140 and the move ends with the top row in
    // view. Two rows leave 124 and stop at 62.
    container()->run(wait(0.5F), moveTo(0.5F, {0, spare > 0 ? spare / 2 : spare}),
                     [this] { scrollViewMoveEndCallback(); });
}

void KP_ToolsResultAlertDialog::scrollViewMoveEndCallback() { setTouchMode(TouchMode::Shared); }

void KP_ToolsResultAlertDialog::removeScrollView(Ref* /*sender*/) {
    audio().playEffect(sound::kSubButton);
    // Only announces the balance again; the coins were paid when the dialog opened, so this button
    // adds none.
    coins::announce();
    director().replaceScene(KP_HallScene::scene(), kSceneFade);
}
