#include "bridge/AppConfigAux.h"

#include "base/Background.h"
#include "base/Entropy.h"
#include "base/Log.h"
#include "base/MainThread.h"

using namespace engine;

namespace {

constexpr const char* kPlatformWord = "android"; // The server also knows "amazon".
constexpr const char* kConfigPath = "/plimbark/projconfig/test";
constexpr const char* kListPath = "/plimbark/ccbconfig/configqv";

constexpr int kQuietSeconds = 90;
constexpr float kRetrySeconds = 45;
constexpr int kMostAttempts = 3;

/// A reply ends its request's wait, whatever it holds.
template <class Callback>
Callback takePending(std::map<HttpRequestId, Callback>& pending, const HttpResponse& response) {
    auto entry = pending.extract(response.request);
    return entry ? std::move(entry.mapped()) : nullptr;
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
    requestWebAppConfigVersion(handler(this, &AppConfigAux::fetchConfigIfNew));
    requestWebCustomCBConfig(getLocalAppConfigData().ccbVersion, Pictures::Fetch);
}

void AppConfigAux::fetchConfigIfNew(const std::string& remoteVersion) {
    const std::string localVersion = getLocalAppConfigVersion();
    logLine(
        format("线上配置版本: %s, 本地配置版本: %s", remoteVersion.c_str(), localVersion.c_str())); // Online, local.
    if (remoteVersion == localVersion) {
        return;
    }
    requestWebAppConfig([this, remoteVersion](const AppConfigData& data, const std::string& text) {
        setLocalAppConfigVersion(remoteVersion);
        setLocalAppConfigData(data, text);
        runOnMainThread(
            [this, listVersion = data.ccbVersion] { requestWebCustomCBConfig(listVersion, Pictures::Leave); });
    });
}

void AppConfigAux::requestWebAppConfigVersion(VersionCallback callback) {
    const auto request = httpGet(getAppConfigVersionURL(), handler(this, &AppConfigAux::webAppConfigVersionCallback));
    versionCallbacks[request] = std::move(callback);
}

void AppConfigAux::requestWebAppConfig(ConfigCallback callback) {
    const auto request = httpGet(getAppConfigURL(), handler(this, &AppConfigAux::webAppConfigCallback));
    configCallbacks[request] = std::move(callback);
}

void AppConfigAux::requestWebCustomCBConfig(const std::string& listVersion, Pictures pictures) {
    const auto request =
        httpGet(getCustomCBConfigURL(listVersion), handler(this, &AppConfigAux::webCustomCBConfigCallback));
    customCBCallbacks[request] = [this, listVersion, pictures](const CustomCBDatas& entries, const std::string& text) {
        // An attempt asks for the list of the configuration it starts with, and then for that of a new one. A slow
        // first reply must not leave the old list beside the new configuration. Both are stored in the background,
        // one after the other, so the configuration cannot move on between this test and the storing.
        if (getLocalAppConfigData().ccbVersion != listVersion) {
            return;
        }
        setLocalCustomCBDatas(entries, text);
        if (pictures == Pictures::Fetch) {
            for (const CustomCBData& entry : entries) {
                entry.getLocalImagePath(); // Starts the download of a missing picture.
            }
        }
    };
}

// Any reply may be as large as a reply can be, and reading it would hold up ticks: each is read in the background.

void AppConfigAux::webAppConfigVersionCallback(HttpResponse response) {
    auto callback = takePending(versionCallbacks, response);
    std::string text = getResponseResult(response);
    if (text.empty()) {
        scheduleOnce(&AppConfigAux::doRefreshConfig, kRetrySeconds);
        return;
    }
    runInBackground([this, callback = std::move(callback), text = std::move(text)] {
        runOnMainThread([this, callback, usable = isUsable(text), version = parseVersion(text)] {
            if (!usable) {
                scheduleOnce(&AppConfigAux::doRefreshConfig, kRetrySeconds);
            } else if (version && callback) {
                callback(*version);
            }
        });
    });
}

/// The configuration callback stores in the background, and asks for the list on the main thread.
void AppConfigAux::webAppConfigCallback(HttpResponse response) {
    auto callback = takePending(configCallbacks, response);
    if (std::string text = getResponseResult(response); callback && !text.empty()) {
        runInBackground([this, callback = std::move(callback), text = std::move(text)] {
            if (AppConfigData data; parseAppConfig(text, data)) {
                callback(data, text);
            }
        });
    }
}

void AppConfigAux::webCustomCBConfigCallback(HttpResponse response) {
    auto callback = takePending(customCBCallbacks, response);
    if (std::string text = getResponseResult(response); callback && !text.empty()) {
        runInBackground([this, callback = std::move(callback), text = std::move(text)] {
            if (isUsable(text)) {
                CustomCBDatas entries;
                parseCustomCBConfig(text, entries); // A document without entries is how the server withdraws them all.
                callback(entries, text);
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
