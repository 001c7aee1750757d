#pragma once

#include "scene/Sprite.h"

/// A complaint on a patient's body: a rash, a drip of snot, the gunk on an eye.
class KP_Element final : public engine::Sprite {
  public:
    using Sprite::Sprite;

    static KP_Element* create(const std::string& picture);

    /// Whether it is still to be treated.
    bool getShow() const { return show; }
    void setShow(bool untreated) { show = untreated; }
    /// Kept for the owner.
    bool getHaveChild() const { return hasChild; }
    void setHaveChild(bool has) { hasChild = has; }

    /// Fades by one step of opacity at a time, then leaves its parent.
    void startFadeout();
    void pauseFadeout();
    void reduceOpacity(float seconds);

  private:
    bool show = true;
    bool hasChild = false;
};
