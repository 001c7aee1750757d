// The frame that the three rooms share: its set-up, its notebook, its tools with their locks and hints, and the way
// out.
#include "rooms/TreatmentRoom.h"

#include "bridge/ZQAD.h"
#include "core/DesignSize.h"
#include "core/GameKeys.h"
#include "hospital/KP_ToolsResultAlertDialog.h"
#include "hospital/TopStrip.h"
#include "kit_scene/PXBgLayer.h"
#include "kit_scene/PXUtilities.h"
#include "rooms/RoomEffects.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kCongratulationsZ = 12;

// A level of 0.73 less 20 on a screen 1000 high gives y = 730 - 20 = 710; x stays a tenth of the
// width in from the left.
Vec2 inNotebookColumn(TreatmentRoom::Level level) { return kSizeDevice.at(0.1F, level.fraction) - Vec2{0, level.less}; }

} // namespace

// The layers go in as siblings of the room, not as its children, so each takes its own place in
// the drawing order. Equal z-orders fall back on the order of these calls: with the coin bar and
// the buttons both at 5, the buttons are drawn over the bar.
Scene* TreatmentRoom::sceneFor(TreatmentRoom* room) {
    const LayerOrder& z = room->plan.layers;
    auto* scene = Scene::create();
    scene->addChild(PXBgLayer::layerWithFile(room->plan.background));
    scene->addChild(room, 1);
    scene->addChild(room->patientLayer, z.patient);
    scene->addChild(room->toolLayer, z.tools);
    scene->addChild(room->giftLayer, z.gift);
    scene->addChild(room->notebookLayer, z.notebook);
    scene->addChild(room->coinBarLayer, z.coinBar);
    scene->addChild(room->buttonLayer, z.buttons);
    return scene;
}

// The order matters. addTopStrip sets belowStrip, from which the coin bar, the buttons and the
// hints are placed; the coin bar must stand before furnish, where a room may ask belowPlus; and
// bookInit reads the tools that furnish adds. Since init is final, a room puts its own set-up into
// furnish, which is virtual and so can be called here but not from the constructor.
bool TreatmentRoom::init() {
    if (!PXIAPScene::init()) {
        return false;
    }
    ZQAD::logFlurryEvent(plan.analyticsEvent);
    addTopStrip();
    uiTopCoinBarInit();
    initMenu();
    furnish();
    bookInit();
    addGift();
    setTouchMode(TouchMode::Shared);
    return true;
}

void TreatmentRoom::onEnter() {
    PXIAPScene::onEnter();
    observe(notification::kCoinsChanged, [this] { updateMyCoinsLabel(); });
    // The balance may have changed while nothing was observed, so the label is refreshed once by
    // hand.
    updateMyCoinsLabel();
}

void TreatmentRoom::onExit() {
    stopObserving(notification::kCoinsChanged);
    PXIAPScene::onExit();
}

void TreatmentRoom::addTopStrip() { belowStrip = addAcrossTop(coinBarLayer, kAwning, 1)->boundingBox().y; }

void TreatmentRoom::uiTopCoinBarInit() {
    // The hall's top bar is not shown here, but the plate still stands on its line.
    const auto* topBar = addSprite(coinBarLayer, kTopBar, {0, belowStrip - plan.coinBarGap},
                                   {.anchor = anchor::kTopLeft, .z = 1, .visible = false});
    // The hidden sprite serves only as a ruler: lineOf takes the bar's height from it. At x = -10
    // with a left anchor, the bar begins ten units to the left of the layer's origin.
    coinBar = CoinBar::create(plan.coinBar, handler(this, &TreatmentRoom::topbarByCoinsClickCallback));
    place(coinBarLayer, coinBar, {-10, CoinBar::lineOf(topBar)}, {.anchor = anchor::kLeft, .z = 1});
}

float TreatmentRoom::belowPlus() const { return coinBar->plusButton()->worldBox().y; }

void TreatmentRoom::initMenu() {
    nextButton = MenuItemImage::create({"next1_1.png", "next1_2.png"}, handler(this, &TreatmentRoom::toNext));
    skipButton = MenuItemImage::create({"skip1.png", "skip2.png"}, handler(this, &TreatmentRoom::toSkip));
    for (MenuItem* button : {nextButton, skipButton}) {
        // Stepping back by half the size puts the button's top right corner on the point. With a
        // width of 640, a strip foot at 900, a gap of 10 and a button of 100 by 60, the centre is
        // at (590, 860). Both buttons use the same corner, as offerNext swaps one for the other.
        button->setPosition(Vec2{kSizeDevice.width, belowStrip - plan.buttonGap} - button->size().centre());
    }
    nextButton->setVisible(false);
    addMenu(buttonLayer, {nextButton, skipButton}, 7);
}

void TreatmentRoom::bookInit() {
    const Notebook::Layout layout{inNotebookColumn(plan.notebookHome), plan.firstRow, plan.tickPicture};
    notebook = engine::create<Notebook>(layout, handler(this, &TreatmentRoom::bookItemClickCallback),
                                        handler(this, &TreatmentRoom::bookCloseItemCallback));
    // Steps are added in the order of the tools, which keeps step i and tool i together; a tool
    // added after this would have no step.
    for (const auto& tool : tools) {
        notebook->addStep(tool->toolIconName);
    }
    addMenu(notebookLayer, {notebook}, 10);
}

void TreatmentRoom::addGift() {
    giftButton = addMiniGameButton(giftLayer);
    const Vec2 half = giftButton->size().centre();
    const float x = plan.gift == Side::Left ? half.x : kSizeDevice.width - half.x;
    // The button's parent is moved and carries the button along. Half the height above trayEdge
    // rests the gift's foot on that line; a gift 80 wide on a screen of 640 stands at x = 40 or x
    // = 600.
    giftButton->parent()->setPosition({x, trayEdge() + half.y});
}

void TreatmentRoom::topbarByCoinsClickCallback(Ref* /*sender*/) { KP_PurchaseCoinsLayer::openFor(this); }

// Exchange returns the old flag, so a repeated step wiggles and sparkles again but is not ticked
// twice. The flag is set before isFinishedBy looks, or the last step would not count itself. A
// step outside the tools makes at() throw.
void TreatmentRoom::bookPlayAnimation(int step) {
    if (!std::exchange(tools.at(step)->isToolUsed, true)) {
        notebook->tick(step);
    }
    notebook->wiggle();
    addSparkle(notebookLayer, inNotebookColumn(plan.tickSparkle));
    if (isFinishedBy(step)) {
        offerNext();
    }
}

// areTicked(0, 3) looks at tools 0, 1 and 2. An empty range counts as ticked, and end must not
// exceed the number of tools, since the iterators are not checked.
bool TreatmentRoom::areTicked(int first, int end) const {
    return std::all_of(tools.begin() + first, tools.begin() + end, [](const auto& tool) { return tool->isToolUsed; });
}

void TreatmentRoom::offerNext() {
    skipButton->setVisible(false);
    nextButton->setVisible(true);
    nextButton->setEnabled(true);
}

void TreatmentRoom::closeVisit(Exit exit) {
    audio().playEffect(sound::kMainButton);
    // The tools are handed over before the dialog goes up, so the list is already in place when
    // its OK leads on to the results.
    handOverTools();
    congratulate(exit);
}

void TreatmentRoom::handOverTools() const { GameSharedService::getGameInstance()->setToolsArray(tools); }

void TreatmentRoom::congratulate(Exit exit) {
    auto* dialog = KP_Congratulations::create(exit == Exit::Skip);
    dialog->setCongratulationsDelegate(this);
    // The dialog hangs on the running scene, beside the layers, because a child of the room would
    // be drawn at the room's z-order of 1, beneath them.
    director().runningScene()->addChild(dialog, kCongratulationsZ);
}

void TreatmentRoom::okCongratulationsAlert() { KP_ToolsResultAlertDialog::showPopupScrollViewWithDelegate(); }

// The frame's tools, with their locks and hints.

float TreatmentRoom::trayEdge() { return kToolLine * kSizeDevice.height + 8; }

Sprite* TreatmentRoom::layTray(float foot, float width, int z) {
    auto* tray =
        addSprite(toolLayer, "tuopan1.png", {kSizeDevice.width / 2, foot}, {.anchor = anchor::kBottom, .z = z});
    const Rect whole = tray->frame().rect; // Counted down from its top edge.
    // Cuts the middle of the picture, measured from its top. With a screen 1000 high, trayEdge is
    // 208; a foot at 0 and a width of 960 from a picture 2000 wide give a cut starting 520 in, 960
    // by 208. The bottom anchor holds the foot in place, so the top edge lands on trayEdge.
    tray->setTextureRect({whole.x + (whole.width - width) / 2, whole.y, width, trayEdge() - foot});
    return tray;
}

VXTouchableSprite* TreatmentRoom::addTool(const char* picture, const char* icon, int coins, Vec2 home,
                                          const Placement& placement) {
    auto* tool = place(toolLayer, VXTouchableSprite::create(picture), home, placement);
    tool->setDelegate(this);
    tool->toolIconName = icon;
    tool->toolCoinValue = coins;
    // Both lists grow together, so the index from stepOf fits either of them. The order of the
    // addTool calls is thus the order of the notebook's steps.
    tools.emplace_back(tool);
    homes.push_back(home);
    return tool;
}

int TreatmentRoom::stepOf(const Node* tool) const {
    const auto found = std::ranges::find(tools, tool, [](const auto& held) -> const Node* { return held.get(); });
    return found == tools.end() ? -1 : static_cast<int>(found - tools.begin());
}

void TreatmentRoom::playToolAnimation(Node* tool, Vec2 sparkleAt) {
    tool->run(forever(scaleTo(0.3F, 1), wait(0.1F), scaleTo(0.3F, 0.7F)));
    // The sparkle is a child of the tool, so it moves and pulses with it.
    addSparkle(tool, tool->size().at(sparkleAt.x, sparkleAt.y));
}

bool TreatmentRoom::isTouchOn(const Touch& touch, const Node* node) {
    return node->boundingBox().contains(PXUtilities::getPointInParentNode(touch, node->parent()));
}

bool TreatmentRoom::isTaken(const Node* tool, const Rect& workingPart, const Node* target, const Rect& tried,
                            const std::optional<Rect>& area) {
    const Rect drawn = target->boundingBox();
    const Rect aimedAt = area.value_or(drawn);
    const Size size = tool->size();
    const Rect painted{size.at(workingPart.x, workingPart.y),
                       {size.width * workingPart.width, size.height * workingPart.height}};
    // Tool and target may hang on different parents, so the painted part goes from the tool's
    // space to the world and from there into the space of the target's parent, where boundingBox
    // is measured too.
    const Rect working = (target->parent()->toWorldTransform().inverse() * tool->toWorldTransform()).apply(painted);
    return tried.intersects(aimedAt) || working.intersects(aimedAt) || working.intersects(drawn);
}

bool TreatmentRoom::isOffTheWindow(const Node* tool) { return !tool->worldBox().intersects({Vec2{}, windowSize()}); }

bool TreatmentRoom::refusesDrag(VXTouchableSprite* tool) {
    if (!isOffTheWindow(tool)) {
        return false;
    }
    tool->setTouchEnabled(false); // Ends the drag, with no callback.
    tool->setTouchEnabled(true);
    return true;
}

void TreatmentRoom::toolsAddLockItem(VXTouchableSprite* tool, const Lock& lock, Vec2 position) {
    // A tool bought on an earlier visit gets neither padlock nor entry, so isLocked is false for
    // it from the start.
    if (!settings().getBool(lock.key)) {
        addSprite(tool, "suo.png", position, {.z = 2})->setTag(lock.tag);
        lockedTools.push_back({tool, lock});
    }
}

bool TreatmentRoom::isLocked(const Node* tool) const {
    return std::ranges::find(lockedTools, tool, &LockedTool::tool) != lockedTools.end();
}

bool TreatmentRoom::offerTouchedLock(const Touch& touch) {
    // Searched from the back, so that where two locked tools overlap, the one locked later is
    // offered.
    const auto touched = std::find_if(lockedTools.rbegin(), lockedTools.rend(), [&](const LockedTool& locked) {
        return !isOffTheWindow(locked.tool) && isTouchOn(touch, locked.tool);
    });
    if (touched == lockedTools.rend()) {
        return false;
    }
    toolsUnLockMenuCallback(touched->tool);
    return true;
}

void TreatmentRoom::toolsUnLockMenuCallback(VXTouchableSprite* tool) {
    const auto locked = std::ranges::find(lockedTools, tool, &LockedTool::tool);
    if (notebookOpen || locked == lockedTools.end()) {
        return;
    }
    const Lock& lock = locked->lock;
    auto* dialog = KP_CoinsNotEnoughDialog::create(false, lock.price, lock.dialogPicture, lock.toolId);
    dialog->setToolPurchaseDelegate(this);
    director().runningScene()->addChild(dialog, lock.dialogZ);
}

void TreatmentRoom::onToolPurchaseSucceeded(int toolId) {
    updateMyCoinsLabel();
    const auto bought = std::ranges::find(lockedTools, toolId, [](const auto& locked) { return locked.lock.toolId; });
    if (bought == lockedTools.end()) {
        return;
    }
    // The entry is copied, not referenced, because the erase on the next line would leave a
    // reference dangling.
    const auto [tool, lock] = *bought;
    lockedTools.erase(bought);
    tool->childWithTag(lock.tag)->removeFromParent();
    settings().save(lock.key, true); // The dialog commits it together with the price.
    // Called last, when the entry and the padlock are gone, so isLocked already answers false
    // inside the room's handler.
    onToolBought(tool);
}

void TreatmentRoom::replaceIconPicture(const Node* tool) {
    removeIconPicture();
    hint = addSprite(buttonLayer, hintPictureFor(tool), {}, {.z = 7, .scale = 0, .opacity = 0});
    // Placed only after creation, since the position needs the picture's size. A hint 100 wide on
    // a screen of 640 is centred at x = 590, flush with the right edge.
    hint->setPosition({kSizeDevice.width - hint->width() / 2, belowStrip - hintDrop(hint->height())});
    hint->run(together(scaleTo(0.3F, 1), fadeIn(0.3F)));
}

void TreatmentRoom::removeIconPicture() { dismiss(hint); }
