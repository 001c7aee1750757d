#pragma once

#include "bridge/ZQJni.h"

/// The host's ads, rewarded videos and analytics. What has an empty body is a service that this game does not use.
class ZQAD {
  public:
    ZQAD() = delete;

    static void logFlurryEvent(const char* name) { logFlurryEventJNI(name); }
    static void logFlurryTimedEvent(const char* name) { logFlurryTimedEventJNI(name); }
    static void endFlurryTimedEvent(const char* name) { endFlurryTimedEventJNI(name); }

    /// The end of a video comes back through the native entry points.
    static bool isCacheRewardedVideo() { return isCacheRewardedVideoJNI(); }
    static void showRewardedVideo() { loadRewardVideoJNI(); }
    static void showUnityAds() { showUnityAdsJNI(); }

    static void loadAD() { loadADJNI(); }
    static void removeAD() { removeADJNI(); }
    static void showAD(bool shown) { showADJNI(shown); }
    static void moveAdToTop() { moveAdTopJNI(); }
    static void moveAdToBottom() { moveAdDownJNI(); }
    static void showStickee(bool shown, int place) { showMCAdStickeeJNI(shown, place); }
    static void showInmobi() { showInmobiJNI(true); }
    static void cacheInterstritial() {}
    static void showInterstritial() {}

    static bool hasMoreApps() { return true; }
};
