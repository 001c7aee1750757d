#include "bridge/AppConfigAux.h"

#include "base/Background.h"
#include "base/Entropy.h"
#include "base/Log.h"
#include "base/MainThread.h"
#include "bridge/AppConfigFormats.h"
#include "bridge/CustomCBImageDownload.h"
#include "storage/Settings.h"

using namespace engine;

namespace {

constexpr const char* kPlatformWord = "android"; // The server also knows "amazon".
constexpr const char* kConfigPath = "/plimbark/projconfig/test";
constexpr const char* kListPath = "/plimbark/ccbconfig/configqv";

constexpr const char* kVersionKey = "kAppConfigVersionCache";

constexpr int kQuietSeconds = 90;
constexpr float kRetrySeconds = 45;
constexpr int kMostAttempts = 3;

/// A reply ends its request's wait, whatever it holds.
template <class Callback>
Callback takePending(std::map<HttpRequestId, Callback>& pending, const HttpResponse& response) {
    auto entry = pending.extract(response.request);
    return entry ? std::move(entry.mapped()) : nullptr;
}

/// Commits what the main thread has set, without keeping it waiting for the disk.
void flushInBackground() {
    runInBackground([] { settings().flush(); });
}

} // namespace

std::string AppConfigAux::configBaseUrl() const {
    return (origin.empty() ? "http://" STORK_CONFIG_HOST : origin) + kConfigPath;
}

// The host's version is a word for people ("2.1 beta"), and must not be able to steer the request either.
std::string AppConfigAux::getAppConfigVersionURL() const {
    return format("%s/%s/config/%s.ver.json", configBaseUrl().c_str(), kPlatformWord,
                  encodePathSegment(appVersion).c_str());
}

std::string AppConfigAux::getAppConfigURL() const {
    return format("%s/%s/config/%s.json", configBaseUrl().c_str(), kPlatformWord,
                  encodePathSegment(appVersion).c_str());
}

std::string AppConfigAux::getCustomCBConfigURL(const std::string& listVersion) const {
    const std::string base = (origin.empty() ? "https://" STORK_CONFIG_HOST : origin) + kListPath;
    // The version is the server's word, and must not be able to steer the request.
    return format("%s/%s/%s.json", base.c_str(), kPlatformWord, encodePathSegment(listVersion).c_str());
}

void AppConfigAux::refreshConfig() {
    // The stored list may be long, and is read in the background. Should a new one be stored meanwhile, the folder
    // follows that one already.
    runInBackground([this, stored = listsStored] {
        runOnMainThread([this, stored, pictures = CustomCBImageDownload::picturesOf(shared_.entries())] {
            if (listsStored == stored) {
                CustomCBImageDownload::getInstance()->follow(pictures);
            }
        });
    });
    if (!hasServer) {
        return;
    }
    requestCount = 0;
    if (currentTime() - lastRequestTime > kQuietSeconds) {
        unschedule(&AppConfigAux::doRefreshConfig);
        doRefreshConfig(0);
    }
}

void AppConfigAux::doRefreshConfig(float /*seconds*/) {
    if (requestCount >= kMostAttempts) {
        return;
    }
    ++requestCount;
    lastRequestTime = currentTime();
    requestWebAppConfigVersion([this](const std::string& remoteVersion) {
        const std::string localVersion = getLocalAppConfigVersion();
        logLine(format("线上配置版本: %s, 本地配置版本: %s", remoteVersion.c_str(),
                       localVersion.c_str())); // Online, local.
        if (remoteVersion == localVersion) {
            return;
        }
        requestWebAppConfig([this, remoteVersion](const AppConfigData& data, const std::string& text) {
            storeConfig(remoteVersion, data, text);
            requestWebCustomCBConfig(data.ccbVersion);
        });
    });
    requestWebCustomCBConfig(getLocalAppConfigData().ccbVersion);
}

void AppConfigAux::requestWebAppConfigVersion(VersionCallback callback) {
    const auto request = httpGet(getAppConfigVersionURL(), handler(this, &AppConfigAux::webAppConfigVersionCallback));
    versionCallbacks[request] = std::move(callback);
}

void AppConfigAux::requestWebAppConfig(ConfigCallback callback) {
    const auto request = httpGet(getAppConfigURL(), handler(this, &AppConfigAux::webAppConfigCallback));
    configCallbacks[request] = std::move(callback);
}

void AppConfigAux::requestWebCustomCBConfig(const std::string& listVersion) {
    const auto request =
        httpGet(getCustomCBConfigURL(listVersion), handler(this, &AppConfigAux::webCustomCBConfigCallback));
    customCBCallbacks[request] = [this, listVersion](ListReply reply) {
        // An attempt asks for the list of the configuration it starts with, and then for that of a new one. A slow
        // first reply must not leave the old list beside the new configuration.
        if (getLocalAppConfigData().ccbVersion == listVersion) {
            storeList(std::move(reply));
        }
    };
}

// Any reply may be as large as a reply can be, and reading it would hold up ticks: each is read in the background,
// which hands what it read back to the main thread.

void AppConfigAux::webAppConfigVersionCallback(HttpResponse response) {
    auto callback = takePending(versionCallbacks, response);
    std::string text = getResponseResult(response);
    if (text.empty()) {
        scheduleOnce(&AppConfigAux::doRefreshConfig, kRetrySeconds);
        return;
    }
    runInBackground([this, callback = std::move(callback), text = std::move(text)] {
        runOnMainThread(
            [this, callback, usable = config_formats::isUsable(text), version = config_formats::parseVersion(text)] {
                if (!usable) {
                    scheduleOnce(&AppConfigAux::doRefreshConfig, kRetrySeconds);
                } else if (version && callback) {
                    callback(*version);
                }
            });
    });
}

void AppConfigAux::webAppConfigCallback(HttpResponse response) {
    auto callback = takePending(configCallbacks, response);
    if (std::string text = getResponseResult(response); callback && !text.empty()) {
        runInBackground([callback = std::move(callback), text = std::move(text)]() mutable {
            if (AppConfigData data; config_formats::parseAppConfig(text, data)) {
                runOnMainThread([callback = std::move(callback), data, text = std::move(text)]() mutable {
                    callback(data, std::move(text));
                });
            }
        });
    }
}

void AppConfigAux::webCustomCBConfigCallback(HttpResponse response) {
    auto callback = takePending(customCBCallbacks, response);
    if (std::string text = getResponseResult(response); callback && !text.empty()) {
        runInBackground([callback = std::move(callback), text = std::move(text)]() mutable {
            if (config_formats::isUsable(text)) {
                CustomCBDatas entries;
                // A document without entries is how the server withdraws them all.
                config_formats::parseCustomCBConfig(text, entries);
                runOnMainThread([callback = std::move(callback),
                                 reply = prepareList(std::move(entries), std::move(text))]() mutable {
                    callback(std::move(reply));
                });
            }
        });
    }
}

std::string AppConfigAux::getResponseResult(HttpResponse& response) {
    logLine(format("HTTP Status Code: %ld, tag = %s", response.status, ""));
    if (!response.succeeded || response.status != 200) {
        logLine("network data read fail!");
        logLine(format("error buffer: %s", response.error.c_str()));
        return {};
    }
    return std::move(response.body);
}

std::string AppConfigAux::getLocalAppConfigVersion() {
    if (localAppConfigVersion.empty()) {
        // A longer one is none that the server gave, and is as good as none.
        if (std::string stored = settings().getString(kVersionKey); stored.size() <= config_formats::kLongestVersion) {
            localAppConfigVersion = std::move(stored);
        }
    }
    return localAppConfigVersion;
}

void AppConfigAux::storeConfig(const std::string& version, const AppConfigData& data, const std::string& text) {
    // Set one after the other on this thread, and committed by one flush. Should another thread's flush come
    // between, the configuration goes first: stored without its version, it is asked for again at the next launch.
    shared_.setConfig(data, text);
    localAppConfigVersion = version;
    settings().set(kVersionKey, version);
    flushInBackground();
}

void AppConfigAux::setLocalCustomCBDatas(CustomCBDatas entries, std::string text) {
    storeList(prepareList(std::move(entries), std::move(text)));
}

AppConfigAux::ListReply AppConfigAux::prepareList(CustomCBDatas entries, std::string text) {
    AppConfigShared::drawWeights(entries);
    auto pictures = CustomCBImageDownload::picturesOf(entries);
    return {.entries = std::move(entries), .text = std::move(text), .pictures = std::move(pictures)};
}

void AppConfigAux::storeList(ListReply reply) {
    ++listsStored;
    runInBackground([old = shared_.setEntries(std::move(reply.entries), std::move(reply.text))] {});
    flushInBackground();
    CustomCBImageDownload::getInstance()->follow(reply.pictures);
}

bool AppConfigAux::parseAppConfig(const std::string& text, AppConfigData& data) const {
    return config_formats::parseAppConfig(text, data);
}

bool AppConfigAux::parseCustomCBConfig(const std::string& text, CustomCBDatas& entries) const {
    return config_formats::parseCustomCBConfig(text, entries);
}
