#pragma once

#include "arcade/MiniGamePropInfo.h"
#include "base/Singleton.h"

/// What the mini-games keep from one scene to the next.
class MiniGameSharedService final : public engine::Ref {
  public:
    static MiniGameSharedService* getGameInstance() { return m_pInstance.get(); }

    /// The most that one run can earn.
    static constexpr int getMaxCoins() { return 50; }

    /// The prop being played for, or null.
    MiniGamePropInfo* getPropInfoNode() const { return propInfoNode; }
    void setPropInfoNode(MiniGamePropInfo* prop) { propInfoNode = prop; }

  private:
    static inline engine::Singleton<MiniGameSharedService> m_pInstance;

    engine::RefPtr<MiniGamePropInfo> propInfoNode;
};
