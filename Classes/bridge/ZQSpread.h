#pragma once

#include "bridge/ZQJni.h"

/// The host's other services. What has an empty body is a service that this game does not use.
class ZQSpread {
  public:
    ZQSpread() = delete;

    static std::string getAppVersion() { return getAppVersionJNI(); }
    static std::string getAlbumPath() { return getAlbumPathJNI(); }
    static bool isAppInstalled(const char* bundleId) { return isAppInstalledJNI(bundleId); }

    static void showPrivacyPolicy() { showPrivacyPolicyJNI(); }
    static void showMoreApp() { showMoreAppJNI(); }
    /// Opens the maker's portal page.
    static void openzenqoUrl() { openzenqoUrlJNI(); }
    /// Puts a shortcut to the portal on the home screen.
    static void addToScreen() { addToScreenJNI(); }
    static bool isChargingBoostOpen() { return isChargingBoostOpenJNI(); }
    static void showChargingBoostAlert() { showChargingBoostAlertJNI(); }

    static void setLocalNotification(const char* text, int id, double delaySeconds, int badge);
    static void cancelLocalNotification(int id) { cancelLocalNotificationJNI(id); }
    /// Reminds the player of the daily bonus on three days running, in place of earlier reminders.
    static void scheduleBonusNotification(int firstDelaySeconds);
    static void cancelBonusNotification();
    static void scheduleCorvelleNotification() {}
    static void cancelCorvelleNotification() {}

    static bool shouldShowReward() { return shouldShowRewardJNI(); }
    static void loadRewardRequest(const char* request) { loadRewardRequestJNI(request); }
    static void cancleRewardRequest() { cancleRewardRequestJNI(); }
    static void openUrl(const char* iconUrl, const char* appName, const char* appUrl, const char* appId,
                        const char* localUrl);
    static void showRewardDownloadView1() {}
    static void showRewardDownloadView2() {}
    static void showRewardDownloadView3() {}
    static void showRewardDownloadView4() {}
    static void showRewardDownloadView5() {}
    static void showRewardDownloadView6() {}
    static void showRewardDownloadView7() {}
    static void showRewardDownloadView8() {}

    static void loadChartBoost(bool /*shown*/) {}
    static void saveStartGameFlurryEvent() {}
    static void saveDrawEvent() {}
};
