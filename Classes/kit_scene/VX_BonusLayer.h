#pragma once

#include "kit_scene/TimedBonus.h"
#include "scene/Sprite.h"
#include "widgets/Menu.h"

/// Gives the free gift: three boxes slide in, the one that is tapped opens and pays, and the others show what they
/// held. It then leaves by itself.
class VX_BonusLayer final : public engine::Layer {
  public:
    /// There is a box for each prize, unless fewer are asked for.
    static VX_BonusLayer* create(int boxCount = timed_bonus::kPrizes.size()) {
        return engine::create<VX_BonusLayer>(boxCount);
    }
    /// Both ends included.
    static int createRandomInt(int min, int max);

    explicit VX_BonusLayer(int boxCount) : boxCount(boxCount) {}

    bool init() override;

  private:
    // In the order in which they happen.
    void InitBox();
    void layerEnterActionEnd();
    void OpenBox(engine::Ref* sender);
    static void CountDownAgain();
    void boxMoveEnd();
    void boxOpenEnd();
    void addCoinsMoveEnd();
    void boxLayerMoveEnd();

    void setBoxesEnabled(bool enabled);
    engine::Node* addBadge();

    int boxCount;
    engine::Layer* boxLayer = nullptr;
    std::vector<engine::MenuItemImage*> boxes;
    engine::Sprite* openedBox = nullptr;
    timed_bonus::Prize prize = timed_bonus::kPrizes.front();
    int chosenTag = 0;
};
