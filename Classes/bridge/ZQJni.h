// One wrapper for each static method of the host's class ZQJni. A host that lacks a method does nothing, and
// answers false or the empty text. Scenes go through the facades ZQAD, ZQSpread and ZQSharers.
#pragma once

#include <string>

extern "C" {

// Analytics
void logFlurryEventJNI(const char* name);
void logFlurryTimedEventJNI(const char* name);
void endFlurryTimedEventJNI(const char* name);

// Ads and videos
void loadADJNI();
void removeADJNI();
void showADJNI(bool shown);
void moveAdTopJNI();
void moveAdDownJNI();
void showMCAdStickeeJNI(bool shown, int place);
void loadInmobiJNI();
void showInmobiJNI(bool shown);
void loadChartBoostJNI();
void showADInterstritialJNI();
void showTJJNI();
bool isCacheRewardedVideoJNI();
void loadRewardVideoJNI();
void showUnityAdsJNI();
bool shouldShowRewardJNI();
void loadRewardRequestJNI(const char* request);
void cancleRewardRequestJNI();

// The application and the device
void showExitConfirmDlgJNI();
void showPrivacyPolicyJNI();
void showMoreAppJNI();
void openzenqoUrlJNI();
void addToScreenJNI();
bool isAppInstalledJNI(const char* bundleId);
bool isChargingBoostOpenJNI();
void showChargingBoostAlertJNI();

// Local notifications
void setLocalNotificationJNI(int id, const char* title, const char* text, int delaySeconds);
void cancelLocalNotificationJNI(int id);
void cancelIssuedNotificationJNI(int id);

// Sharing
bool canShareJNI();
void showNativeShareUIJNI(const char* text, const char* path);
void shareByEmailWithFileJNI(const char* path);
void saveToAlbumWithFileJNI(const char* path);
void showPickPhotoWindowJNI();
void showLoadingIndicatorJNI();
void hideLoadingIndicatorJNI();

/// The host has no method for this, so it does nothing.
void openRewardUrlJNI(const char* iconUrl, const char* appName, const char* appUrl, const char* appId,
                      const char* localUrl);

} // extern "C"

// These two answer a C++ type, so they cannot have C linkage.
std::string getAppVersionJNI();
std::string getAlbumPathJNI();
