#include "arcade/MiniGameMainPage.h"

#include "arcade/MiniGameParts.h"
#include "arcade/MiniGameReminder.h"
#include "arcade/MiniGameRules.h"
#include "arcade/MiniGameSharedService.h"
#include "core/Coins.h"

#include <algorithm>

using namespace engine;
using namespace minigame;

namespace {

/// How far along the holder its coin is drawn.
constexpr float kCoinInHolder = 0.18F;

/// Keeps a touch on its parent from the cells that have scrolled out of sight beneath it.
class TouchCover final : public Node {
  public:
    TouchCover() { setTouchMode(TouchMode::Swallow); }

    bool onTouchBegan(const Touch& touch) override { return parent()->worldBox().contains(touch.location); }
};

/// One coin a step for up to 30 coins, and one more for each further 20, so that no count takes long.
constexpr int countUpStep(int coinsWon) { return std::clamp((coinsWon - 11) / 20 + 1, 1, 10); }

static_assert(countUpStep(30) == 1 && countUpStep(31) == 2 && countUpStep(190) == 9 && countUpStep(191) == 10);

} // namespace

Scene* MiniGameMainPage::scene(int /*unused*/, bool keepsProp) {
    if (!keepsProp) {
        MiniGameSharedService::getGameInstance()->setPropInfoNode(nullptr);
    }
    auto* page = create();
    return pageScene("bg.png", page, page->topLayer);
}

void MiniGameMainPage::returnFromGame() {
    director().popScene();
    director().replaceScene(scene(6, false));
}

bool MiniGameMainPage::init() {
    isMiniGamePractice = true;
    getCoin = std::max(getCoin, 0);
    active = getCoin == 0;
    shownCoins = coins::balanceWith(-getCoin);

    topLayer = createTopLayer();
    addCoinBar();
    scheduleUpdate();
    return MiniGameBaseLayer::init();
}

void MiniGameMainPage::addCoinBar() {
    auto* bar = addBar(topLayer, "bar1.png", 0, 5);
    bar->addChild(engine::create<TouchCover>(), -1);
    auto* holder = addBarPicture(bar, "goldbar 2.png", bar->size().centre());
    aimPoint = topLayer->toLocal(holder->toWorld(holder->size().at(kCoinInHolder, 0.5F)));
    coinLabel = addNumber(holder, "score_", shownCoins, holder->size().at(0.3F, 0.2F), GlyphAlignment::Left);
    coinLabel->setScale(0.6F);
    addBarButton(bar, buttonPictures("guanbi1.png", "guanbi2.png"), handler(this, &MiniGameMainPage::closeMainPage),
                 bar->height() / 2);
}

// The grid goes onto the scene on stage, so it has to wait for the hub's first tick.
void MiniGameMainPage::update(float /*seconds*/) {
    unscheduleUpdate();
    MiniGameScrollView::showPopupScrollViewWithDelegate(this);
    if (!active) {
        scheduleOnce(&MiniGameMainPage::moveCoinToAim, 0.3F);
    }
}

MenuItem* MiniGameMainPage::itemInScrollViewAtIndex(MiniGameScrollView* /*view*/, int index) {
    const int id = index + 1;
    auto* cell = MenuItemImage::create(buttonPictures("gbar1.png", "gbar2.png"),
                                       handler(this, &MiniGameMainPage::selectCellInScrollItemMenuCallFunc));
    cell->setTag(id);
    addPicture(cell, format("game%d.png", id), cell->size().centre());
    if (getCoin > 0 && id == globle_GameId) {
        cellCoin = addPicture(cell, "jinbi1.png", cell->size().centre());
    }
    return cell;
}

void MiniGameMainPage::selectCellInScrollItemMenuCallFunc(Ref* sender) {
    if (active) {
        playButtonSound();
        chooseMiniGame(static_cast<MenuItem*>(sender)->tag());
        director().pushScene(MiniGameReminder::scene(globle_GameId));
    }
}

void MiniGameMainPage::closeMainPage(Ref* /*sender*/) {
    if (active) {
        playButtonSound();
        director().expectSceneChange();
        scheduleOnce(&MiniGameMainPage::goBack, 0.6F);
    }
}

void MiniGameMainPage::goBack(float /*seconds*/) { director().popScene(); }

void MiniGameMainPage::moveCoinToAim(float /*seconds*/) {
    // A game without a cell has nowhere for the coin to fly from, but its coins are counted all the same.
    if (cellCoin) {
        launchCoin();
    }
    schedule(&MiniGameMainPage::addCoinUpdate, 0.6F);
}

void MiniGameMainPage::launchCoin() {
    const float drop = pictureSize(MiniGameUtil::getUICommonPath("gbar3.png")).height / 2;
    cellCoin->setVisible(false);
    flyingCoin = addPicture(topLayer, "jinbi1.png", cellCoin->worldBox().centre() - Vec2{0, drop}, {.z = 30});
    place(flyingCoin, ParticleSystem::create("gold.plist"), flyingCoin->size().centre(), {.z = 200})
        ->removeWhenFinished();
    flyingCoin->run(moveTo(0.5F, aimPoint));
}

void MiniGameMainPage::addCoinUpdate(float /*seconds*/) {
    const int balance = coins::balance();
    shownCoins += std::min(countUpStep(getCoin), balance - shownCoins);
    coinLabel->showNumber(shownCoins);
    if (shownCoins < balance) {
        schedule(&MiniGameMainPage::addCoinUpdate, 0.05F);
        return;
    }
    unschedule(&MiniGameMainPage::addCoinUpdate);
    if (flyingCoin) {
        flyingCoin->setVisible(false);
    }
    active = true;
    getCoin = 0;
}
