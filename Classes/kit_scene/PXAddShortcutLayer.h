#pragma once

#include "scene/Layer.h"

class PXAddShortcutLayerDelegate {
  public:
    /// The dialog has been answered, and asks its owner to remove it.
    virtual void onRemoveDialog() = 0;

  protected:
    ~PXAddShortcutLayerDelegate() = default;
};

/// The dialog that offers a home-screen shortcut.
class PXAddShortcutLayer final : public engine::Layer {
  public:
    static PXAddShortcutLayer* create() { return engine::create<PXAddShortcutLayer>(); }
    static engine::Scene* scene();

    bool init() override;
    void setDelegate(PXAddShortcutLayerDelegate* owner) { delegate = owner; }
    /// Touches follow the drawing order, so there is nothing to set.
    void setTouchPriority() {}

  private:
    void menuCloseCallback(engine::Ref* sender);
    void menuDoneCallback(engine::Ref* sender);

    PXAddShortcutLayerDelegate* delegate = nullptr;
};
