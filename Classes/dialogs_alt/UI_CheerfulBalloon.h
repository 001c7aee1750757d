#pragma once

#include "scene/Layer.h"

class UI_CheerfulBalloonDelegate {
  public:
    virtual void cheerfulBalloonFinished() = 0;

  protected:
    ~UI_CheerfulBalloonDelegate() = default;
};

/// A cheer, and four balloons that fly up across the scene, which cannot be touched meanwhile. Afterwards the layer
/// is empty, and its owner's to remove.
class UI_CheerfulBalloon final : public engine::Layer {
  public:
    static UI_CheerfulBalloon* create() { return engine::create<UI_CheerfulBalloon>(); }

    bool init() override;
    void setCheerfulBalloonDelegate(UI_CheerfulBalloonDelegate* owner) { delegate = owner; }

    void cheerfulBalloonActionEndCallback(engine::Node* balloon);

  private:
    engine::RefPtr<engine::Node> blocker;
    int balloonsGone = 0;
    UI_CheerfulBalloonDelegate* delegate = nullptr;
};
