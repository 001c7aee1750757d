#pragma once

#include "dialogs_alt/UnlockTip.h"

/// Any value but the first counts as clothing.
enum class UnlockToolType { Tool, Clothing };

class UI_GoToUnlockToolTipLayerDelegate {
  public:
    virtual void toolUnlockFinished(engine::Node* item) = 0;

  protected:
    ~UI_GoToUnlockToolTipLayerDelegate() = default;
};

/// The tip over a locked tool or piece of clothing. It opens the item for one use, so nothing is saved.
class UI_GoToUnlockToolTipLayer final : public UnlockTip {
  public:
    /// The index, 1 to 6, chooses the mini-game.
    static UI_GoToUnlockToolTipLayer* create(engine::Node* item, UnlockToolType type, int index) {
        return engine::create<UI_GoToUnlockToolTipLayer>(item, type, index);
    }

    UI_GoToUnlockToolTipLayer(engine::Node* item, UnlockToolType type, int index)
        : UnlockTip(UnlockOutcome::ToolWon), item(item), isTool(type == UnlockToolType::Tool), index(index) {}
    bool init() override;
    void setGoToUnlockToolTipLayerDelegate(UI_GoToUnlockToolTipLayerDelegate* owner) { delegate = owner; }

    void clickUnLockToolOneTimeByPlayVideoCallback(engine::Ref* /*sender*/) { playVideo(); }
    void clickUnLockToolOneTimeByMiniGamesCallback(engine::Ref* sender);
    void closePanel(engine::Ref* sender);

    void unlockToolOneTimeByVideoOnSucceeded(engine::Ref* /*sender*/) { productUnlockSucceeded(nullptr); }
    /// The whole tip shrinks away, and ends.
    void productUnlockSucceeded(const char* /*name*/);
    void removeSp(engine::Ref* sender) override;

  private:
    void onRunWon() override { productUnlockSucceeded(nullptr); }

    engine::RefPtr<engine::Node> item;
    bool isTool;
    int index;
    UI_GoToUnlockToolTipLayerDelegate* delegate = nullptr;
};
