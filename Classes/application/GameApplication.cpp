#include "application/GameApplication.h"

#include "Engine.h"
#include "app/Runtime.h"
#include "application/AllMiniGames.h"
#include "arcade/MiniGameMainPage.h"
#include "arcade/MiniGameRules.h"
#include "bridge/AppConfig.h"
#include "bridge/ZQAD.h"
#include "bridge/ZQSpread.h"
#include "core/DesignSize.h"
#include "core/GameKeys.h"
#include "core/GameSharedService.h"
#include "core/SavedValues.h"
#include "hospital/KP_SelectLevelTipLayer.h"
#include "hospital/KP_StartScene.h"
#include "kit_scene/PXAddShortcut.h"
#include "kit_scene/PXUtilities.h"
#include "rooms/baby_care/KP_BabyCareScene.h"
#include "rooms/check_up/KP_CheckUpScene.h"
#include "rooms/delivery/KP_BornScene.h"
#include "storage/Files.h"

using namespace engine;

namespace {

constexpr int kShortAbsenceSeconds = 45;
constexpr float kMusicVolume = 0.2F;

/// The lower parts of the game reach the higher ones only through what they are given here.
void connectTheParts() {
    setMiniGameCatalogue(allMiniGames());
    PXIAPScene::setMiniGameHub(&MiniGameMainPage::scene);
    KP_SelectLevelTipLayer::setRooms(&KP_CheckUpScene::scene, &KP_BornScene::scene, &KP_BabyCareScene::scene);
}

void startBonusClockAtFirstLaunch() {
    if (settings().getDouble(setting::kBonusStartTime) < 1) {
        settings().save(setting::kBonusStartTime, static_cast<double>(currentTime()));
    }
}

void setUpDisplay() {
    if (!runtime().view()) {
        runtime().setView(std::make_unique<View>("HelloWorld"));
    }
    const PixelSize frame = runtime().view()->frameSize();
    kSizeDevice = kMiniGameSizeDevice = designSizeFor({frame.width, frame.height});
    director().setDesignSize(kSizeDevice);

    if (PXUtilities::isShowHighRetinaImages()) {
        files().addSearchPath("ipad");
    } else {
        textures().setContentScale(0.5F);
    }
}

void installOverlay() {
    auto* overlay = Node::create();
    director().setOverlay(overlay);
    GameSharedService::getGameInstance()->setNotificationRootNode(overlay);
}

void startSound() {
    GameSharedService::getGameInstance()->preloadSoundEffect();
    audio().playMusic(sound::kMusic);
    audio().setMusicVolume(kMusicVolume);
}

} // namespace

std::unique_ptr<Application> createGameApplication() {
    logTrace("Creating the application");
    return std::make_unique<GameApplication>();
}

SurfaceFormat GameApplication::surfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApplication::onLaunch() {
    settings().checkValues(saved::mended); // Before anything reads what was saved.
    connectTheParts();
    ZQAD::cacheInterstritial();
    ZQSpread::saveStartGameFlurryEvent();
    AppConfig::getInstance()->doGetConfig(ZQSpread::getAppVersion());
    CustomCBData::setInstalledChecker(WeakListener::checkAppIsInstall);
    weakListener = WeakListener::create();
    startBonusClockAtFirstLaunch();
    forgetMiniGameRun();
    setUpDisplay();
    installOverlay();
    startSound();
    director().replaceScene(KP_StartScene::scene());
    showAddShortcutDialog();
    return true;
}

void GameApplication::onEnterBackground() {
    director().stopAnimation();
    logLine("---applicationDidEnterBackground");
    lastBackgroundTime = currentTime();
    isInBackground = true;
}

void GameApplication::onEnterForeground() {
    if (!isInBackground) {
        return;
    }
    isInBackground = false;
    director().startAnimation();
    postNotification(notification::kShareButtonEnable);
    logLine("---applicationWillEnterForeground");
    showAddShortcutDialog();
    weakListener->refreshConfig();
}

void GameApplication::showAddShortcutDialog() const {
    if (currentTime() - lastBackgroundTime > kShortAbsenceSeconds) {
        PXAddShortcut::getInstance()->showDialog(false);
    }
}
