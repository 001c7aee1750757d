#pragma once

#include "base/Singleton.h"
#include "kit_scene/OverlayPopUp.h"
#include "kit_scene/PXAddShortcutLayer.h"

/// Decides when the home-screen shortcut is offered, and owns the dialog that offers it.
class PXAddShortcut final : public OverlayPopUp, public PXAddShortcutLayerDelegate {
  public:
    /// Set once the player has accepted.
    static constexpr const char* kAcceptedKey = "UDK_HAS_ZENQO_SHORTCUT";

    static PXAddShortcut* getInstance() { return m_pInstance.get(); }

    /// Counts an ask, and shows the dialog at every fifth or when forced. Never once it has been accepted.
    void showDialog(bool force);
    bool hasShortcut() const;
    /// Ends the offers, without flushing the store.
    void turnoffShortcut();

    void onRemoveDialog() override;

  private:
    void _showDialog(float seconds);

    static inline engine::Singleton<PXAddShortcut> m_pInstance;

    engine::Node* dialogRootNode = nullptr;
    PXAddShortcutLayer* dialogLayer = nullptr;
};
