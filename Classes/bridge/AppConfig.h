#pragma once

#include "bridge/AppConfigAux.h"

/// The remote configuration, as the launch and the host reach it.
class AppConfig final {
  public:
    static AppConfig* getInstance() { return m_pInstance.get(); }

    /// Main thread only, as is `refreshConfig`.
    void doGetConfig(const std::string& appVersion) {
        client().setAppVersion(appVersion);
        refreshConfig();
    }
    void refreshConfig() { client().refreshConfig(); }

    bool getIsFriendGame() const { return data().friendGame; }
    bool getIsMoreGame() const { return data().moreGame; }
    bool getIsRatingPage() const { return data().ratingPage; }
    bool getIsStickee() const { return data().stickee; }
    float getShowCBRateMiniGame() const { return data().showCBRateMiniGame; }
    float getShowCBRateGame() const { return data().showCBRateGame; }
    float getHBannerShowTime() const { return data().HBannerShowTime; }
    float getFriendGameRate() const { return data().friendGameRate; }

    /// The cross-promotion entry to offer now.
    CustomCBData getCustomCBData() const { return client().getShowingCustomCBData(); }
    void setCurrentCustomCBShowed() const { client().setCurrentCustomCBShowed(); }

  private:
    static AppConfigAux& client() { return *AppConfigAux::getInstance(); }
    static AppConfigData data() { return client().getLocalAppConfigData(); }

    static inline engine::Singleton<AppConfig> m_pInstance;
};
