#pragma once

#include "base/Actor.h"
#include "base/Singleton.h"
#include "bridge/AppConfigData.h"
#include "bridge/CustomCBData.h"
#include "network/Http.h"

#include <cstdint>
#include <map>
#include <optional>

/// Fetches the remote configuration and the cross-promotion list, and serves them: from memory, else from the cache
/// in the settings store, else from the files that came with the game.
///
/// Fetching belongs to the main thread. What is stored may be read, and an entry chosen, from any.
class AppConfigAux final : public engine::Actor {
  public:
    using CustomCBDatas = std::vector<CustomCBData>;

    static AppConfigAux* getInstance() { return m_pInstance.get(); }

    // Fetching: AppConfigAux.cpp

    /// Scheme, host and port of a server to use in place of the one that the library was built for.
    void setOrigin(const std::string& url) { origin = url.substr(0, url.find_last_not_of('/') + 1); }
    /// Without a server, nothing is fetched, and what is stored or bundled serves.
    void setHasServer(bool has) { hasServer = has; }
    std::string getAppVersion() const { return appVersion; }
    void setAppVersion(const std::string& version) { appVersion = version; }

    std::string getAppConfigVersionURL() const;
    std::string getAppConfigURL() const;
    std::string getCustomCBConfigURL(const std::string& listVersion) const;

    /// Starts an attempt, unless the last was at most 90 seconds ago. A refresh makes three attempts at most.
    void refreshConfig();
    /// Requests that have been sent and not yet answered.
    std::size_t awaitedReplies() const {
        return versionCallbacks.size() + configCallbacks.size() + customCBCallbacks.size();
    }

    // What is stored: AppConfigAuxStore.cpp

    std::string getLocalAppConfigVersion() const;
    void setLocalAppConfigVersion(const std::string& version);
    AppConfigData getLocalAppConfigData() const;
    void setLocalAppConfigData(const AppConfigData& data, const std::string& text);
    CustomCBDatas getLocalCustomCBDatas() const;
    void setLocalCustomCBDatas(const CustomCBDatas& entries, const std::string& text);

    /// Gives the entries a new order, and forgets which were shown.
    void randomCustomCBWeight() const;
    /// The heaviest available entry. When none is left, they are shuffled and offered again.
    CustomCBData getShowingCustomCBData();
    void setCurrentCustomCBShowed();

    // The documents: AppConfigAuxFormats.cpp. One that fails leaves the target as it was.

    bool parseAppConfig(const std::string& text, AppConfigData& data) const;
    bool parseCustomCBConfig(const std::string& text, CustomCBDatas& entries) const;

  private:
    using VersionCallback = std::function<void(const std::string& version)>;
    using ConfigCallback = std::function<void(const AppConfigData& data, const std::string& text)>;
    using CustomCBCallback = std::function<void(const CustomCBDatas& entries, const std::string& text)>;

    void doRefreshConfig(float seconds);
    void fetchConfigIfNew(const std::string& remoteVersion);
    void requestWebAppConfigVersion(VersionCallback callback);
    void requestWebAppConfig(ConfigCallback callback);
    /// Whether the pictures of a list that has come are to be fetched.
    enum class Pictures { Fetch, Leave };
    void requestWebCustomCBConfig(const std::string& listVersion, Pictures pictures);
    void webAppConfigVersionCallback(engine::HttpResponse response);
    void webAppConfigCallback(engine::HttpResponse response);
    void webCustomCBConfigCallback(engine::HttpResponse response);
    /// The body of a good reply, else the empty text.
    static std::string getResponseResult(engine::HttpResponse& response);
    std::string configBaseUrl() const;

    std::string cachedOrBundled(const char* key, const char* file, const std::string& error) const;
    /// A hook for when there is neither a cache nor a bundled file. The defaults serve, so it does nothing.
    void handleError(const std::string& /*error*/) const {}
    std::optional<CustomCBData> firstAvailable() const;

    /// JSON, and not null.
    static bool isUsable(const std::string& text);
    static std::optional<std::string> parseVersion(const std::string& text);

    static inline engine::Singleton<AppConfigAux> m_pInstance;

    std::string origin;
    bool hasServer = true;
    std::string appVersion;
    std::map<engine::HttpRequestId, VersionCallback> versionCallbacks;
    std::map<engine::HttpRequestId, ConfigCallback> configCallbacks;
    std::map<engine::HttpRequestId, CustomCBCallback> customCBCallbacks;
    std::int64_t lastRequestTime = 0;
    int requestCount = 0;

    // Loaded when first asked for.
    mutable std::recursive_mutex storeMutex;
    mutable std::string localAppConfigVersion;
    mutable AppConfigData localAppConfigData;
    mutable CustomCBDatas localCustomCBDatas;
};
