/*
 * Forwards each call of the game to a static-looking set of host methods through `callZQJni`,
 * which fixes the class and leaves the method name and arguments to the caller. Nothing is stored
 * or checked here, so values reach `callHost` just as the game gave them.
 */
#include "bridge/ZQJni.h"

#include "host/Host.h"

namespace {

// `Answer` cannot be deduced from the arguments, so a wrapper that returns something must name it,
// as in `callZQJni<bool>`; the others take `void`. Arguments are taken by value, which for a text
// copies the pointer and not the characters.
template <class Answer = void> Answer callZQJni(const char* method, auto... arguments) {
    return engine::callHost<Answer>("com/ludokit/vorta/template/ZQJni", method, arguments...);
}

} // namespace

// Analytics
void logFlurryEventJNI(const char* name) { callZQJni("logFlurryEvent", name); }
void logFlurryTimedEventJNI(const char* name) { callZQJni("logFlurryTimedEvent", name); }
void endFlurryTimedEventJNI(const char* name) { callZQJni("endFlurryTimedEvent", name); }

// Ads and videos
void loadADJNI() { callZQJni("loadAD"); }
void removeADJNI() { callZQJni("removeAD"); }
void showADJNI(bool shown) { callZQJni("showAD", shown); }
void moveAdTopJNI() { callZQJni("moveAdTop"); }
void moveAdDownJNI() { callZQJni("moveAdDown"); }
void showMCAdStickeeJNI(bool shown, int place) { callZQJni("showMCAdStickee", shown, place); }
void loadInmobiJNI() { callZQJni("loadInmobi"); }
void showInmobiJNI(bool shown) { callZQJni("showInmobi", shown); }
void loadChartBoostJNI() { callZQJni("loadChartBoost"); }
void showADInterstritialJNI() { callZQJni("showADInterstritial"); }
void showTJJNI() { callZQJni("showTJ"); }
bool isCacheRewardedVideoJNI() { return callZQJni<bool>("isCacheRewardedVideo"); }
// The host's method name differs from the wrapper's here. The string is what is passed on, so
// renaming the C++ function does not affect the call, but editing the string does.
void loadRewardVideoJNI() { callZQJni("loadRewardedVideo"); }
void showUnityAdsJNI() { callZQJni("showUnityAds"); }
bool shouldShowRewardJNI() { return callZQJni<bool>("shouldShowReward"); }
void loadRewardRequestJNI(const char* request) { callZQJni("loadRewardRequest", request); }
// The spelling is part of the name passed to the host, so correcting it on this side alone would
// ask for a different method.
void cancleRewardRequestJNI() { callZQJni("cancleRewardRequest"); }

// The application and the device
void showExitConfirmDlgJNI() { callZQJni("showExitConfirmDlg"); }
void showPrivacyPolicyJNI() { callZQJni("showPrivacyPolicy"); }
void showMoreAppJNI() { callZQJni("showMoreApp"); }
void openzenqoUrlJNI() { callZQJni("openzenqoUrl"); }
void addToScreenJNI() { callZQJni("addToScreen"); }
bool isAppInstalledJNI(const char* bundleId) { return callZQJni<bool>("isAppInstalled", bundleId); }
bool isChargingBoostOpenJNI() { return callZQJni<bool>("isChargingBoostOpen"); }
void showChargingBoostAlertJNI() { callZQJni("showChargingBoostAlert"); }

// Local notifications
void setLocalNotificationJNI(int id, const char* title, const char* text, int delaySeconds) {
    // The id is the only handle on a notification: the same number must be given to the cancel
    // calls below.
    callZQJni("setLocalNotification", id, title, text, delaySeconds);
}
void cancelLocalNotificationJNI(int id) { callZQJni("cancelLocalNotification", id); }
void cancelIssuedNotificationJNI(int id) { callZQJni("cancelIssuedNotification", id); }

// Sharing
bool canShareJNI() { return callZQJni<bool>("canShare"); }
// Both texts go on as plain pointers, so the caller must keep them alive during the call.
void showNativeShareUIJNI(const char* text, const char* path) { callZQJni("showNativeShareUI", text, path); }
void shareByEmailWithFileJNI(const char* path) { callZQJni("shareByEmailWithFile", path); }
void saveToAlbumWithFileJNI(const char* path) { callZQJni("saveToAlbumWithFile", path); }
void showPickPhotoWindowJNI() { callZQJni("showPickPhotoWindow"); }
void showLoadingIndicatorJNI() { callZQJni("showLoadingIndicator"); }
void hideLoadingIndicatorJNI() { callZQJni("hideLoadingIndicator"); }

// Does nothing, and leaves its parameters unnamed so that they raise no warnings about being
// unused.
void openRewardUrlJNI(const char* /*iconUrl*/, const char* /*appName*/, const char* /*appUrl*/, const char* /*appId*/,
                      const char* /*localUrl*/) {}

// Answers a string of its own, so the caller has no host memory to release.
std::string getAppVersionJNI() { return callZQJni<std::string>("getAppVersion"); }
std::string getAlbumPathJNI() { return callZQJni<std::string>("getAlbumPath"); }
