#pragma once

#include "base/Actor.h"
#include "base/Singleton.h"
#include "bridge/AppConfigData.h"
#include "bridge/AppConfigShared.h"
#include "bridge/CustomCBData.h"
#include "bridge/CustomCBImageDownload.h"
#include "network/Http.h"

#include <cstdint>
#include <map>

/// Fetches the remote configuration and the cross-promotion list, stores them, and has the pictures folder follow
/// the list. What is stored is served from memory, else from the cache in the settings store, else from the files
/// that came with the game.
///
/// Threads: fetching and storing run on the main thread, where the HTTP client delivers its replies and the
/// scheduler calls; a reply is read in the background, which hands what it read back to the main thread, where the
/// reply's callback runs. What the host reads, on whichever thread it calls, is `shared()`: the calls marked "any
/// thread" go there.
class AppConfigAux final : public engine::Actor {
  public:
    using CustomCBDatas = std::vector<CustomCBData>;

    static AppConfigAux* getInstance() { return m_pInstance.get(); }

    /// Scheme, host and port of a server to use in place of the one that the library was built for.
    void setOrigin(const std::string& url) { origin = url.substr(0, url.find_last_not_of('/') + 1); }
    /// Without a server, nothing is fetched, and what is stored or bundled serves.
    void setHasServer(bool has) { hasServer = has; }
    std::string getAppVersion() const { return appVersion; }
    void setAppVersion(const std::string& version) { appVersion = version; }

    std::string getAppConfigVersionURL() const;
    std::string getAppConfigURL() const;
    std::string getCustomCBConfigURL(const std::string& listVersion) const;

    /// Has the pictures folder follow the stored list, and starts an attempt, unless the last was at most 90
    /// seconds ago. A refresh makes three attempts at most.
    void refreshConfig();
    /// Requests that have been sent and not yet answered.
    std::size_t awaitedReplies() const {
        return versionCallbacks.size() + configCallbacks.size() + customCBCallbacks.size();
    }

    /// The version of the stored configuration.
    std::string getLocalAppConfigVersion();
    /// Any thread.
    AppConfigData getLocalAppConfigData() const { return shared_.config(); }
    /// Any thread.
    CustomCBDatas getLocalCustomCBDatas() const { return shared_.entries(); }
    /// Shuffles a list, stores it and its text, and has the pictures folder follow it.
    void setLocalCustomCBDatas(CustomCBDatas entries, std::string text);

    /// Any thread: gives the entries a new order, and forgets which were shown.
    void randomCustomCBWeight() const { shared_.shuffle(); }
    /// Any thread: the heaviest available entry. When none is left, they are shuffled and offered again.
    CustomCBData getShowingCustomCBData() { return shared_.showing(); }
    /// Any thread.
    void setCurrentCustomCBShowed() { shared_.markShowing(); }

    /// Any thread. A document that fails leaves the target as it was.
    bool parseAppConfig(const std::string& text, AppConfigData& data) const;
    bool parseCustomCBConfig(const std::string& text, CustomCBDatas& entries) const;

    AppConfigShared& shared() { return shared_; }

  private:
    using VersionCallback = std::function<void(const std::string& version)>;
    using ConfigCallback = std::function<void(const AppConfigData& data, std::string text)>;
    /// A list as it came, ready to be stored: read, shuffled, and with the pictures that it names.
    struct ListReply {
        CustomCBDatas entries;
        std::string text;
        std::vector<CustomCBImageDownload::Picture> pictures;
    };
    using CustomCBCallback = std::function<void(ListReply reply)>;

    void doRefreshConfig(float seconds);
    void requestWebAppConfigVersion(VersionCallback callback);
    void requestWebAppConfig(ConfigCallback callback);
    void requestWebCustomCBConfig(const std::string& listVersion);
    void webAppConfigVersionCallback(engine::HttpResponse response);
    void webAppConfigCallback(engine::HttpResponse response);
    void webCustomCBConfigCallback(engine::HttpResponse response);
    /// The body of a good reply, else the empty text.
    static std::string getResponseResult(engine::HttpResponse& response);
    std::string configBaseUrl() const;

    /// Any thread: what a list's reply is to be stored as.
    static ListReply prepareList(CustomCBDatas entries, std::string text);
    void storeList(ListReply reply);
    /// The version and the configuration, in one commit: the one is never stored without the other.
    void storeConfig(const std::string& version, const AppConfigData& data, const std::string& text);

    static inline engine::Singleton<AppConfigAux> m_pInstance;

    std::string origin;
    bool hasServer = true;
    std::string appVersion;
    std::map<engine::HttpRequestId, VersionCallback> versionCallbacks;
    std::map<engine::HttpRequestId, ConfigCallback> configCallbacks;
    std::map<engine::HttpRequestId, CustomCBCallback> customCBCallbacks;
    std::int64_t lastRequestTime = 0;
    int requestCount = 0;
    /// Read from the store when first asked for.
    std::string localAppConfigVersion;
    /// Lists stored since the start.
    std::uint64_t listsStored = 0;
    mutable AppConfigShared shared_;
};
