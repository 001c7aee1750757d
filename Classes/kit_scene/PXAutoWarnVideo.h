#pragma once

#include "base/Singleton.h"
#include "kit_scene/OverlayPopUp.h"
#include "scene/Sprite.h"

/// The bar that slides in from the right edge, above every scene, when the host has a rewarded video to offer.
class PXAutoWarnVideo final : public OverlayPopUp {
  public:
    static PXAutoWarnVideo* getInstance() { return m_pInstance.get(); }

    /// The host's requests, from any thread. They take effect at the next tick, in the order made.
    void showWarnVideo();
    void removeWarn();

    /// While this is set, no bar is shown.
    bool getManuallyCloseWarn() const { return manuallyCloseWarn; }
    void setManuallyCloseWarn(bool closed) { manuallyCloseWarn = closed; }

    void menuPlayVideoCallback(engine::Ref* sender);
    void menuCloseCallback(engine::Ref* sender);

  private:
    enum class State { Hidden, Shown, SlidingOut };

    void _showWarnVideo(float seconds);
    void _removeWarnSchedule(float seconds);
    void _removeWarn();

    static inline engine::Singleton<PXAutoWarnVideo> m_pInstance;

    State state = State::Hidden;
    engine::Node* barRootNode = nullptr;
    engine::Sprite* barSprite = nullptr;
    bool manuallyCloseWarn = false;
};
