#pragma once

#include "scene/Layer.h"

class VXSimpleLevelUpDialogDelegate {
  public:
    /// The banner has already left the scene.
    virtual void simpleLevelUpFinished() = 0;

  protected:
    ~VXSimpleLevelUpDialogDelegate() = default;
};

/// A banner with the current level, which rises into view, rests, and leaves at the top by itself.
class UI_SimpleLevelUpDialog final : public engine::Layer {
  public:
    static UI_SimpleLevelUpDialog* create() { return engine::create<UI_SimpleLevelUpDialog>(); }

    bool init() override;
    void setLevelUpDialogDelegate(VXSimpleLevelUpDialogDelegate* owner) { delegate = owner; }

    void removeAlert();

  private:
    VXSimpleLevelUpDialogDelegate* delegate = nullptr;
};
