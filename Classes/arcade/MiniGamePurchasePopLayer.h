#pragma once

#include "arcade/MiniGameDelegates.h"
#include "arcade/MiniGamePopLayer.h"

/// A pop-up that sells an unlock for gems, or sends the player to the mini-games.
class MiniGamePurchasePopLayer final : public engine::Layer {
  public:
    static engine::Scene* scene(int price, MiniGamePurchaseFinishedDelegate* delegate);
    static MiniGamePurchasePopLayer* create() { return engine::create<MiniGamePurchasePopLayer>(); }

    bool init() override;
    /// Takes away the node that `scene` made, and the pop-up with it.
    void close();

  private:
    void initInfo();
    void addButtons(engine::Sprite* panel);

    void closeCallback(engine::Ref* /*sender*/) { close(); }
    void playCallback(engine::Ref* sender);
    void unlockCallback(engine::Ref* sender);

    MINIGAMEUI::MiniGamePopLayer* shade = nullptr;
    int price = 0;
    int gems = 0;
    MiniGamePurchaseFinishedDelegate* delegate = nullptr;
};
