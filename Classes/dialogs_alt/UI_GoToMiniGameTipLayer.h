#pragma once

#include "dialogs_alt/UnlockTip.h"
#include "scene/Sprite.h"

class UI_GoToMiniGameTipLayerDelegate {
  public:
    virtual void stageUnlockFinished() = 0;

  protected:
    ~UI_GoToMiniGameTipLayerDelegate() = default;
};

/// The tip over a locked stage, 3 to 6. What it opens stays open for this patient.
class UI_GoToMiniGameTipLayer final : public UnlockTip {
  public:
    static UI_GoToMiniGameTipLayer* create(int /*unused*/, int stage) {
        return engine::create<UI_GoToMiniGameTipLayer>(stage);
    }
    /// Stage 3 has the index 1.
    static bool bMiniGameLevelUnlocked(int patient, int stageIndex);

    explicit UI_GoToMiniGameTipLayer(int stage);
    bool init() override;
    void setGoToMiniGameTipDelegate(UI_GoToMiniGameTipLayerDelegate* owner) { delegate = owner; }

    void clickUnLockStageByVideoCallback(engine::Ref* sender);
    void clickUnLockStageByPlayCallback(engine::Ref* sender);
    void goBack(engine::Ref* sender);

    /// The padlock springs open, and the tip ends.
    void purchaseSucceededByVideoOrMiniGames(engine::Ref* sender);
    void removeSp(engine::Ref* sender) override;

  private:
    void onRunWon() override { purchaseSucceededByVideoOrMiniGames(nullptr); }

    int stageIndex;
    UI_GoToMiniGameTipLayerDelegate* delegate = nullptr;
    engine::Sprite* lock = nullptr;
    bool videoRequested = false;
};
