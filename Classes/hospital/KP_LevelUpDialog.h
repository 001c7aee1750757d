#pragma once

#include "scene/Layer.h"

/// Both calls come after the dialog has left the scene.
class VXLevelUpDialogDelegate {
  public:
    /// The new level and balance are already saved.
    virtual void upLevelSuccess() = 0;
    virtual void closeUpLevelDialog() = 0;

  protected:
    ~VXLevelUpDialogDelegate() = default;
};

/// Sells the hospital's next level, which opens another door.
class KP_LevelUpDialog final : public engine::Layer {
  public:
    static KP_LevelUpDialog* create() { return engine::create<KP_LevelUpDialog>(); }

    bool init() override;
    void setLevelUpDialogDelegate(VXLevelUpDialogDelegate* owner) { delegate = owner; }

    /// The price of the next level, or -1 when there is none.
    int getUpLevelCoinsNum() const;

    /// The buy button.
    void doneAlert(engine::Ref* sender);
    void closeAlert(engine::Ref* sender);
    /// The end of the celebration.
    void removeAlert();

  private:
    void addLevelStep(int from);
    void addBuyButton();
    void celebrate();

    int level = 1;
    bool bought = false;
    VXLevelUpDialogDelegate* delegate = nullptr;
    engine::Layer* popLayer = nullptr;
    engine::RefPtr<engine::Node> panel;
};
