/*
 * Keeps state that outlasts a scene, loads sound effects on a timer, and turns the host's video
 * news into notifications and coins. News passes through handOver to the main thread, where the
 * payload reads the unlock state and reward type that the game set beforehand.
 */
#include "core/GameSharedService.h"

#include "Engine.h"
#include "core/Coins.h"
#include "core/GameKeys.h"
#include "host/Host.h"

using namespace engine;

namespace {

constexpr float kPreloadInterval = 0.1F;
constexpr int kGiftCoins = 100;

} // namespace

// Answers a pointer to a member, so the getter and the setter share one table and one range check.
// An index outside 0 to 4 gives null.
GameSharedService::FingerSlot GameSharedService::fingerSlot(int index) {
    constexpr std::array kSlots{&GameSharedService::figerFirst, &GameSharedService::figerSecond,
                                &GameSharedService::figerThird, &GameSharedService::figerForth,
                                &GameSharedService::figerFifth};
    return index >= 0 && index < std::ssize(kSlots) ? kSlots.at(index) : nullptr;
}

Node* GameSharedService::getFigerWithIndex(int index) const {
    const FingerSlot slot = fingerSlot(index);
    return slot ? (this->*slot).get() : nullptr;
}

void GameSharedService::setFirgerWithinDex(int index, Node* node) {
    if (const FingerSlot slot = fingerSlot(index)) {
        this->*slot = node;
    }
}

void GameSharedService::preloadSoundEffect() {
    audio().preloadMusic(sound::kMusic);
    schedule(&GameSharedService::_preloadSoundEffect, kPreloadInterval);
}

void GameSharedService::_preloadSoundEffect(float /*seconds*/) {
    // The list ends in a null, which stops the timer. The index stays on that null, so `at` never
    // runs past the array, and a later preload stops at its first tick.
    if (const char* name = soundEffectFileNames.at(soundEffectIndex)) {
        audio().preloadEffect(name);
        ++soundEffectIndex;
    } else {
        unschedule(&GameSharedService::_preloadSoundEffect);
    }
}

// A queue and not a timer: two calls before one tick would share a timer, and a reward would be lost.
void GameSharedService::handOver(void (GameSharedService::*payload)(float)) {
    runOnMainThread([payload] { (getGameInstance()->*payload)(0); });
}

void GameSharedService::_onVideoCompleted(float /*seconds*/) {
    if (unlockStateOnVideoCompleted == kVideoUnlockScene) {
        postNotification(notification::kVideoUnlockedScene);
        // A scene unlock holds for one video; the next unlocks a tool unless the state is set
        // again.
        unlockStateOnVideoCompleted = kVideoUnlockTool;
    } else {
        postNotification(notification::kVideoUnlockedTool);
    }
}

void GameSharedService::_onUnityAdsVideoCompleted(float seconds) {
    // The type is read and not reset, so it holds until the game sets another.
    if (unityAdsRewardType == kRewardNone) {
        _onVideoCompleted(seconds);
    } else if (unityAdsRewardType == kRewardItem) {
        postNotification(notification::kVideoUnlockedItem);
    } else if (unityAdsRewardType == kRewardCoins) {
        _addCoins(seconds);
        coins::announce();
    } else {
        logLine(format("%s:%d: unknown reward type %d", __func__, __LINE__, unityAdsRewardType));
    }
}

void GameSharedService::_addCoins(float /*seconds*/) {
    showMessageBox("Congratulations!", format("You've got %d coins!", kGiftCoins));
    coins::earn(kGiftCoins);
    // `earn` does not announce, so without this the coin bars would keep the old number.
    coins::announce();
}

void GameSharedService::_unlockFitness(float /*seconds*/) { postNotification(notification::kFitnessUnlocked); }
