// What the Java host calls. Every entry is safe from any thread, and at any time: before launch the configuration
// has its defaults and offers nothing.

#include "app/Runtime.h"
#include "base/Log.h"
#include "bridge/AppConfig.h"
#include "bridge/ZQSharers.h"
#include "bridge/ZQSpread.h"
#include "core/GameSharedService.h"
#include "java/JavaHost.h"
#include "kit_scene/PXAutoWarnVideo.h"
#include "storage/Files.h"

using namespace engine;

namespace {

// Answers one setting: through the getter while the game runs, and otherwise from the same field
// of a fresh AppConfigData. T is deduced from both arguments, so a getter and a field of different
// types do not compile together.
template <class T> T configured(T (AppConfig::*getter)() const, T AppConfigData::*field) {
    // The default goes in first, because the block below may not run. That block writes to this
    // local by reference, so it has to be finished before whileRunning returns.
    T value = AppConfigData{}.*field;
    whileRunning([&] { value = (AppConfig::getInstance()->*getter)(); });
    return value;
}

/// Something of the entry to offer now. Each call makes the choice anew.
template <class T, class Part> T offered(Part part, T otherwise) {
    whileRunning([&] {
        // `otherwise` is both the fallback and the result: it is overwritten only when an entry is
        // available, so a game that is not running and a configuration with no offer give the same
        // answer.
        if (const CustomCBData entry = AppConfig::getInstance()->getCustomCBData(); entry.isAvailable()) {
            // std::invoke takes a pointer to a field as well as one to a method, which lets `id`
            // and `getLocalImagePath` share this code.
            otherwise = std::invoke(part, entry);
        }
    });
    return otherwise;
}

// Having no offer gives an empty Java string and not null. The text is copied out first, and the
// Java string is made after the block has ended.
jstring offeredText(JNIEnv* env, auto part) { return toJavaString(env, offered(part, std::string())); }

} // namespace

extern "C" {

// The virtual machine calls this when it loads the library, so the host is set before the entries
// below are called. The answer is the JNI version that the library needs; a version unknown to the
// machine makes the load fail.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    setHost(std::make_shared<JavaHost>(vm));
    return JNI_VERSION_1_6;
}

// The host's class AppConfig

JNIEXPORT jboolean Java_com_ludokit_vorta_template_AppConfig_getIsStickee(JNIEnv*, jobject) {
    // Java finds each entry by its exported name, which spells out the package, the class and the
    // method. Renaming either side alone breaks the call at run time, not at build time.
    return configured(&AppConfig::getIsStickee, &AppConfigData::stickee);
}

JNIEXPORT jboolean Java_com_ludokit_vorta_template_AppConfig_getIsFriendGame(JNIEnv*, jobject) {
    return configured(&AppConfig::getIsFriendGame, &AppConfigData::friendGame);
}

JNIEXPORT jboolean Java_com_ludokit_vorta_template_AppConfig_getIsMoreGame(JNIEnv*, jobject) {
    return configured(&AppConfig::getIsMoreGame, &AppConfigData::moreGame);
}

JNIEXPORT jfloat Java_com_ludokit_vorta_template_AppConfig_getFriendGameRate(JNIEnv*, jobject) {
    return configured(&AppConfig::getFriendGameRate, &AppConfigData::friendGameRate);
}

JNIEXPORT jfloat Java_com_ludokit_vorta_template_AppConfig_getShowCBRateMiniGame(JNIEnv*, jobject) {
    return configured(&AppConfig::getShowCBRateMiniGame, &AppConfigData::showCBRateMiniGame);
}

JNIEXPORT jfloat Java_com_ludokit_vorta_template_AppConfig_getShowCBRateGame(JNIEnv*, jobject) {
    return configured(&AppConfig::getShowCBRateGame, &AppConfigData::showCBRateGame);
}

JNIEXPORT jfloat Java_com_ludokit_vorta_template_AppConfig_getHBannerShowTime(JNIEnv*, jobject) {
    return configured(&AppConfig::getHBannerShowTime, &AppConfigData::HBannerShowTime);
}

JNIEXPORT jint Java_com_ludokit_vorta_template_AppConfig_getCustomCBDataTheId(JNIEnv*, jobject) {
    // kNoId tells the host that there is nothing to offer.
    return offered(&CustomCBData::id, CustomCBData::kNoId);
}

JNIEXPORT jstring Java_com_ludokit_vorta_template_AppConfig_getCustomCBDataName(JNIEnv* env, jobject) {
    return offeredText(env, &CustomCBData::name);
}

JNIEXPORT jstring Java_com_ludokit_vorta_template_AppConfig_getCustomCBDataBundleId(JNIEnv* env, jobject) {
    return offeredText(env, &CustomCBData::bundleId);
}

JNIEXPORT jstring Java_com_ludokit_vorta_template_AppConfig_getCustomCBDataStoreURL(JNIEnv* env, jobject) {
    return offeredText(env, &CustomCBData::storeURL);
}

JNIEXPORT jstring Java_com_ludokit_vorta_template_AppConfig_getCustomCBDataLocalImagePath(JNIEnv* env, jobject) {
    // This part is a method, so the path is worked out from the chosen entry at each call.
    return offeredText(env, &CustomCBData::getLocalImagePath);
}

JNIEXPORT void Java_com_ludokit_vorta_template_AppConfig_setCurrentCustomCBShowed(JNIEnv*, jobject) {
    whileRunning([] { AppConfig::getInstance()->setCurrentCustomCBShowed(); });
}

// The host's class PubShareService

JNIEXPORT void Java_com_ludokit_vorta_template_PubShareService_pictureDidSave(JNIEnv*, jobject, jint result) {
    ZQSharers::pictureDidSave(result);
}

// The empty body still matters: a Java call to a native method with no entry throws
// UnsatisfiedLinkError.
JNIEXPORT void Java_com_ludokit_vorta_template_PubShareService_changeTotalMoney(JNIEnv*, jobject, jint) {}

JNIEXPORT void Java_com_ludokit_vorta_template_PubShareService_didReceiveRewardResponse(JNIEnv*, jobject, jboolean,
                                                                                        jstring, jstring, jstring,
                                                                                        jstring, jstring) {
    // The response's arguments are left unread; the log line is the only effect.
    logLine(">>>>>>Response1");
}

JNIEXPORT void Java_com_ludokit_vorta_template_PubShareService_didFailToReceiveRewardResponse(JNIEnv*, jobject) {
    logLine(">>>>>>Response3");
}

JNIEXPORT void Java_com_ludokit_vorta_template_PubShareService_didCompleteVideo(JNIEnv*, jobject) {
    // The service queues the news for the main thread, so the notification is not posted from the
    // host's own thread.
    whileRunning([] { GameSharedService::getGameInstance()->onVideoCompleted(); });
}

// Pays what the game asked this video for; a video asked for no reward unlocks, as one from didCompleteVideo does.
JNIEXPORT void Java_com_ludokit_vorta_template_PubShareService_onUnityAdsVideoCompleted(JNIEnv*, jobject) {
    whileRunning([] { GameSharedService::getGameInstance()->onUnityAdsVideoCompleted(); });
}

JNIEXPORT void Java_com_ludokit_vorta_template_PubShareService_showWarnVideo(JNIEnv*, jobject) {
    whileRunning([] { PXAutoWarnVideo::getInstance()->showWarnVideo(); });
}

JNIEXPORT void Java_com_ludokit_vorta_template_PubShareService_removeWarnVideo(JNIEnv*, jobject) {
    whileRunning([] { PXAutoWarnVideo::getInstance()->removeWarn(); });
}

JNIEXPORT void Java_com_ludokit_vorta_template_PubShareService_endDirector(JNIEnv*, jobject) {
    logLine("---endDirector");
    ZQSpread::scheduleCorvelleNotification();
}

JNIEXPORT void Java_com_ludokit_vorta_template_PubShareService_setWritablePaht(JNIEnv* env, jobject, jstring path) {
    // This is not wrapped in whileRunning, so a path that arrives before launch is taken too.
    files().setWritablePath(fromJavaString(env, path));
}

} // extern "C"
