#pragma once

#include "arcade/MiniGameBaseLayer.h"
#include "arcade/MiniGameImageLabelSprite.h"
#include "arcade/MiniGameScrollView.h"
#include "scene/Sprite.h"

/// The hub: the coin balance over a grid of games. After a run it counts up the coins won, and until it has, its
/// buttons do nothing.
class MiniGameMainPage final : public MiniGameBaseLayer, public MiniGameScrollViewDelegate {
  public:
    /// Unless `keepsProp`, the prop being played for is forgotten.
    static engine::Scene* scene(int /*unused*/, bool keepsProp);
    static MiniGameMainPage* create() { return engine::create<MiniGameMainPage>(); }
    /// Pops the game on top of the stack, and puts a fresh hub in the place of the one beneath it.
    static void returnFromGame();

    bool init() override;
    void update(float seconds) override;

    int numberOfCellInScrollView(MiniGameScrollView* /*view*/) override { return 8; }
    int numberOfCellInARow(MiniGameScrollView* /*view*/) override { return 2; }
    engine::Size sizeOfCellInScrollView(MiniGameScrollView* /*view*/) override { return {152, 152}; }
    engine::MenuItem* itemInScrollViewAtIndex(MiniGameScrollView* view, int index) override;

  private:
    void addCoinBar();

    void selectCellInScrollItemMenuCallFunc(engine::Ref* sender);
    void closeMainPage(engine::Ref* sender);
    void goBack(float seconds);

    void moveCoinToAim(float seconds);
    void launchCoin();
    void addCoinUpdate(float seconds);

    engine::RefPtr<engine::Layer> topLayer;
    MiniGameImageLabelSprite* coinLabel = nullptr;
    engine::Vec2 aimPoint;
    engine::Sprite* cellCoin = nullptr;
    engine::Sprite* flyingCoin = nullptr;
    int shownCoins = 0;
    bool active = true;
};
