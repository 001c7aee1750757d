/*
 * Puts together the title screen and handles its buttons. create() runs init, which fills the
 * separate layers, and scene() then hangs those layers beside the title in their drawing order.
 * Starting replaces the title with the hall, while the mini-games are pushed on top of it. The
 * music switch keeps no state of its own: its pictures and the music both follow the setting in
 * GameSharedService.
 */
#include "hospital/KP_StartScene.h"

#include "Engine.h"
#include "arcade/MiniGameMainPage.h"
#include "bridge/ZQAD.h"
#include "bridge/ZQSpread.h"
#include "core/DesignSize.h"
#include "core/GameKeys.h"
#include "core/GameSharedService.h"
#include "hospital/KP_HallScene.h"
#include "kit_scene/Motions.h"
#include "kit_scene/PXAddShortcutSprite.h"
#include "kit_scene/PXBgLayer.h"
#include "kit_scene/PXUtilities.h"
#include "kit_scene/PXzenqoSprite.h"

using namespace engine;

namespace {

constexpr float kStartButtonMargin = 164; // Keeps it clear of the row of small buttons below.

// Read afresh on each call, so the setting has to be changed before the pictures are asked for.
ButtonPictures musicSwitchPictures() {
    return GameSharedService::getGameInstance()->getIsPlayMusic() ? ButtonPictures{"pt_anniu1.png", "pt_anniu2.png"}
                                                                  : ButtonPictures{"pt_anniu3.png"};
}

} // namespace

Scene* KP_StartScene::scene() {
    auto* scene = Scene::create();
    // The title must be created first: backgroundLayer is empty until init sets it.
    auto* title = scene->addChild(create());
    scene->addChild(title->backgroundLayer);
    scene->addChild(title->leftCharacterLayer, 2);
    scene->addChild(title->rightCharacterLayer, 2);
    scene->addChild(title->gamesLayer, 3);
    scene->addChild(title->badgeLayer, 3);
    scene->addChild(title->soundLayer, 3);
    return scene;
}

bool KP_StartScene::init() {
    if (!PXIAPScene::init()) {
        return false;
    }
    // The layers are added to the scene only later, in scene(), so init can fill them in peace but
    // can't expect them to be on screen.
    backgroundLayer = PXBgLayer::layerWithFile("pt_beijing.png");
    addCharacters();
    addLogo();
    addStartButton();
    addMusicSwitch();
    addCornerButtons();
    return true;
}

void KP_StartScene::addCharacters() {
    addSprite(rightCharacterLayer, "pt_renwu1.png", {kSizeDevice.width, 0}, {.anchor = anchor::kBottomRight});
    addSprite(leftCharacterLayer, "pt_renwu2.png", {}, {.anchor = anchor::kBottomLeft});
}

void KP_StartScene::addLogo() {
    auto* logo = addSprite(badgeLayer, "pt_logo.png", {}, {.scale = 0.01F, .opacity = 0});
    // Placed after creation, because the position depends on the picture's own size.
    logo->setPosition({logo->width() / 2, kSizeDevice.height - 0.6F * logo->height()});
    // Grows from a hundredth of its size while fading in, and stops at 0.8 on screens that use the
    // high-resolution pictures.
    logo->run(together(fadeIn(1), scaleTo(1, PXUtilities::shouldShowHighRetinaImages() ? 0.8F : 1)));
}

void KP_StartScene::addStartButton() {
    auto* start = addButton(rightCharacterLayer, {"pt_start1.png", "pt_start2.png"},
                            handler(this, &KP_StartScene::toStart), {}, {.z = 2});
    const float level = 0.6F * start->height() + kStartButtonMargin;
    // Waits at 1.2 screen widths, then slides to the middle at the same height. On a screen 640
    // wide it goes from x = 768 to 320; a button 100 high travels at y = 60 + 164 = 224.
    start->setPosition({1.2F * kSizeDevice.width, level});
    start->run(wait(0.3F), moveTo(0.5F, {0.5F * kSizeDevice.width, level}));
}

void KP_StartScene::addMusicSwitch() {
    const Vec2 corner = kSizeDevice.at(1, 1);
    musicSwitch = MenuItemImage::create(musicSwitchPictures(), handler(this, &KP_StartScene::toMusic));
    // At 0.6 of its size from the corner, a centred picture 100 wide leaves a gap of 10 to the
    // edge.
    musicSwitch->setPosition(corner - musicSwitch->size().at(0.6F, 0.6F));

    auto* moreApps = MenuItemImage::create({"pt_anniu4.png", "pt_anniu15.png"}, handler(this, &KP_StartScene::toMore));
    // Starts from the corner lowered by the switch's height, so this button lands below the
    // switch.
    moreApps->setPosition(corner - Vec2{0, musicSwitch->height()} - moreApps->size().at(0.6F, 0.65F));
    moreApps->setVisible(false);

    addMenu(soundLayer, {musicSwitch, moreApps}, 3);
}

void KP_StartScene::addCornerButtons() {
    auto* games =
        addButton(gamesLayer, {"pt_play4.png", "pt_play5.png"}, handler(this, &KP_StartScene::toMini), {}, {.z = 3});
    // Half its size from the origin puts it right into the lower left corner.
    games->setPosition(games->size().centre());

    auto* badge = badgeLayer->addChild(PXzenqoSprite::create());
    // Takes its height from the games button, so that the bottom row lines up; the games button
    // must be placed before it.
    badge->setPosition({kSizeDevice.width - badge->getContentSize().width / 2, games->y()});
    place(badgeLayer, PXAddShortcutSprite::create(), badge->position() - Vec2{140, 0});

    auto* privacy = addPrivacyPolicyButton(badgeLayer);
    privacy->setPosition({privacy->width() / 2, windowSize().height - privacy->height() / 2});
}

void KP_StartScene::toStart(Ref* /*sender*/) {
    audio().playEffect(sound::kSubButton);
    // Replacing drops the title, so coming back to it means building a new scene.
    director().replaceScene(KP_HallScene::scene(), kSceneFade);
}

void KP_StartScene::toMusic(Ref* /*sender*/) {
    audio().playEffect(sound::kSubButton);
    auto* shared = GameSharedService::getGameInstance();
    // Flips the setting first. The test below and musicSwitchPictures both read the new value.
    shared->setIsPlayMusic(!shared->getIsPlayMusic());
    if (shared->getIsPlayMusic()) {
        audio().playMusic(sound::kMusic);
    } else {
        audio().stopMusic();
    }
    musicSwitch->setPictures(musicSwitchPictures());
}

void KP_StartScene::toMini(Ref* /*sender*/) {
    audio().playEffect(sound::kSubButton);
    // Pushed, not replaced, so the title waits underneath with its state kept.
    director().pushScene(MiniGameMainPage::scene(6, false));
    ZQAD::logFlurryEvent("MiniGamesFromStart");
    ZQAD::logFlurryTimedEvent("MiniGames");
}

void KP_StartScene::toMore(Ref* /*sender*/) {
    audio().playEffect(sound::kSubButton);
    ZQSpread::showMoreApp();
}

void KP_StartScene::openzenqoClick(Ref* /*sender*/) {
    audio().playEffect(sound::kSubButton);
    ZQSpread::openzenqoUrl();
}
