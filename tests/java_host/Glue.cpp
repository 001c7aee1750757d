// What a Java host needs beside the game library: a way to launch and tick it. The rest serves the test.

#include "Engine.h"
#include "app/Runtime.h"
#include "application/GameApplication.h"
#include "bridge/AppConfigAux.h"
#include "bridge/ZQAD.h"
#include "bridge/ZQSharers.h"
#include "bridge/ZQSpread.h"
#include "core/Coins.h"
#include "core/GameKeys.h"
#include "dialogs_alt/UI_PurchaseCoinsLayer.h"
#include "java/JavaHost.h"

#include <thread>

using namespace engine;

namespace {

// Owned here from launch to shutDown. The entry points that tick or look into the game need a
// launch before them.
std::unique_ptr<Runtime> game;
// Neither launch nor shutDown resets it, so it adds up over all launches in one process.
int videosFinished = 0;

/// Answers what the host's questions came back with.
std::string callEveryWrapper() {
    // Mixes a two-byte character, a four-byte one and a lone FF byte. JNI's own string format
    // writes four-byte characters as surrogate pairs, and FF occurs nowhere in valid UTF-8, so
    // plain copying of the bytes would not do.
    ZQAD::logFlurryEvent("caf\xC3\xA9 \xF0\x9F\x91\xB6 \xFF");
    ZQAD::logFlurryTimedEvent("begin");
    ZQAD::endFlurryTimedEvent(nullptr);
    ZQAD::showStickee(true, 7);
    ZQAD::showAD(false);
    ZQSpread::loadRewardRequest("reward");
    ZQSpread::setLocalNotification("text", 7, 90.9, 0);
    ZQSpread::cancelLocalNotification(2);
    cancelIssuedNotificationJNI(3);
    ZQSharers::saveToAlbumWithFile("a.png");
    ZQSharers::shareByEmailWithFile("b.png");
    ZQSharers::showNativeShareUI("look", "c.png");
    // The braced list compiles only if all its entries have one function type, so a wrapper that
    // takes arguments has to be called on its own, as above.
    for (const auto call : {ZQAD::showRewardedVideo,
                            ZQAD::showInmobi,
                            ZQAD::loadAD,
                            ZQAD::removeAD,
                            ZQAD::moveAdToTop,
                            ZQAD::moveAdToBottom,
                            ZQAD::showUnityAds,
                            ZQSpread::showChargingBoostAlert,
                            ZQSpread::showMoreApp,
                            ZQSpread::cancleRewardRequest,
                            ZQSpread::openzenqoUrl,
                            ZQSpread::addToScreen,
                            ZQSpread::showPrivacyPolicy,
                            ZQSharers::showPickPhotoWindow,
                            ZQSharers::showLoadingIndicator,
                            ZQSharers::hideLoadingIndicator,
                            showExitConfirmDlgJNI,
                            loadInmobiJNI,
                            showTJJNI,
                            loadChartBoostJNI,
                            showADInterstritialJNI}) {
        call();
    }
    std::string answers;
    // The order of this list fixes the order of the words in the result: the first four answers
    // come from here, then two more yes or no, then three bracketed strings.
    for (const auto ask :
         {ZQAD::isCacheRewardedVideo, ZQSpread::isChargingBoostOpen, ZQSpread::shouldShowReward, canShareJNI}) {
        answers += ask() ? "yes " : "no ";
    }
    answers += ZQSpread::isAppInstalled("installed") ? "yes " : "no ";
    answers += callHost<bool>("com/ludokit/vorta/template/ZQJni", "noSuchMethod") ? "yes " : "no ";
    // Brackets keep an empty string visible, as [], and show where one answer ends and the next
    // begins.
    answers += '[' + callHost<std::string>("no/such/Class", "getAppVersion") + ']';
    answers += '[' + ZQSpread::getAppVersion() + ']';
    return answers + '[' + ZQSpread::getAlbumPath() + ']';
}

} // namespace

extern "C" {

JNIEXPORT void Java_com_ludokit_vorta_template_HostTest_launch(JNIEnv* env, jclass, jstring assets) {
    // If a game is still held, the new Runtime is constructed first and the old one is destroyed
    // by the assignment.
    game = std::make_unique<Runtime>(RuntimeOptions{.assetDirectory = fromJavaString(env, assets)});
    // Both settings are stored ahead of game->launch, so that the application finds them when it
    // starts.
    settings().save("kAppConfigCache",
                    R"({"ads":{"stickee":true,"moreGame":true,"showCBRateGame":0.25,"HBannerShowTime":9}})");
    // The bytes in the first name are not well-formed UTF-8, and the second entry has neither name
    // nor storeURL. Its bundleId is the same word that callEveryWrapper passes to isAppInstalled.
    settings().save("kCustomCBCache",
                    "[{\"id\":12,\"name\":\"bad "
                    "\xC0\xAF\xED\xA0\x80\",\"bundleId\":\"one\",\"storeURL\":\"shop\",\"imageURL\":\"x/ad.png\"},"
                    "{\"id\":13,\"bundleId\":\"installed\",\"imageURL\":\"x/ad.png\"}]");
    // Also set before the launch, so the application starts with an origin on this very machine.
    AppConfigAux::getInstance()->setOrigin("http://127.0.0.1:1");
    game->launch(createGameApplication());
    // Has to follow the launch, which provides the running scene that the observer is attached to.
    director().runningScene()->observe(notification::kVideoUnlockedTool, [] { ++videosFinished; });
}

JNIEXPORT void Java_com_ludokit_vorta_template_HostTest_tick(JNIEnv*, jclass) { game->tick(); }

JNIEXPORT void Java_com_ludokit_vorta_template_HostTest_shutDown(JNIEnv*, jclass) { game.reset(); }

JNIEXPORT jint Java_com_ludokit_vorta_template_HostTest_videosFinished(JNIEnv*, jclass) { return videosFinished; }

JNIEXPORT jint Java_com_ludokit_vorta_template_HostTest_coins(JNIEnv*, jclass) { return coins::balance(); }

/// The coins dialog's video button, as a child presses it.
JNIEXPORT void Java_com_ludokit_vorta_template_HostTest_askForCoinsVideo(JNIEnv*, jclass) {
    // The handler is called directly, so no touch has to find the button; the dialog joins the
    // running scene first.
    auto* dialog = UI_PurchaseCoinsLayer::create(nullptr);
    director().runningScene()->addChild(dialog, 110);
    dialog->clickGetByVideoCallback(nullptr);
}

JNIEXPORT jint Java_com_ludokit_vorta_template_HostTest_popUpsShown(JNIEnv*, jclass) {
    return static_cast<jint>(director().roots().back()->children().size());
}

/// From a thread that the VM has never seen.
JNIEXPORT jstring Java_com_ludokit_vorta_template_HostTest_callEveryWrapper(JNIEnv* env, jclass) {
    std::string answers;
    // The join comes before answers is read and before the captured reference goes out of scope.
    // The Java string is made afterwards on the calling thread, because a JNIEnv is valid only on
    // its own thread.
    std::thread([&] { answers = callEveryWrapper(); }).join();
    return toJavaString(env, answers);
}

} // extern "C"
