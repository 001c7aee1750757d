#pragma once

#include "scene/Layer.h"

class UI_WelcomePeopleTalkDelegate {
  public:
    virtual void welcomeTalkFinished() = 0;

  protected:
    ~UI_WelcomePeopleTalkDelegate() = default;
};

/// A patient slides in and says a few words, until a touch anywhere sends her off again.
class UI_WelcomePeopleTalk final : public engine::Layer {
  public:
    /// She invites the child to play, or else greets her, or else asks for her help.
    static UI_WelcomePeopleTalk* create(int person, bool greets, bool invites) {
        return engine::create<UI_WelcomePeopleTalk>(person, greets, invites);
    }

    UI_WelcomePeopleTalk(int person, bool greets, bool invites);
    bool onTouchBegan(const engine::Touch& touch) override;

    void setWelcomePlepleTalkDelegate(UI_WelcomePeopleTalkDelegate* owner) { delegate = owner; }
    /// Kept for the owner; nothing here moves a key.
    void setKeyMovePosition(engine::Vec2 position) { keyMovePosition = position; }

    void setLayerTouchEnableTrue() { setTouchMode(engine::TouchMode::Shared); }
    void setLayerTouchEnableFalse() { setTouchMode(engine::TouchMode::Off); }

    /// She has arrived, and speaks.
    void afterWelcomePeopleMoveToTargetCallBack();
    /// She falls silent, and leaves.
    void welcomePlepleCompleteCallBack(engine::Ref* sender);
    void removeSp(engine::Ref* sender);

  private:
    engine::Node* patient = nullptr;
    engine::Node* speechBox = nullptr;
    engine::Vec2 keyMovePosition;
    UI_WelcomePeopleTalkDelegate* delegate = nullptr;
    bool leaving = false;
};
