#pragma once

#include "scene/Layer.h"

/// The menu keeps its delegate, and has nothing to tell it.
class UI_PauseMenuDelegate {
  protected:
    ~UI_PauseMenuDelegate() = default;
};

/// A menu with a home button and a share button. It keeps touches from the scene below, but does not stop it.
class UI_PauseMenuLayer final : public engine::Layer {
  public:
    static UI_PauseMenuLayer* create(UI_PauseMenuDelegate* delegate) {
        return engine::create<UI_PauseMenuLayer>(delegate);
    }

    explicit UI_PauseMenuLayer(UI_PauseMenuDelegate* delegate) : delegate(delegate) {}
    bool init() override;

    void goBack(engine::Ref* sender);
    /// Only clicks: the menu does not know where home is.
    void clickHomeCallback(engine::Ref* sender);
    /// Photographs GameSharedService's `shareScreenNodes`, and hands the picture to the host's share sheet.
    void clickShareCallback(engine::Ref* sender);

  private:
    [[maybe_unused]] UI_PauseMenuDelegate* delegate;
};
