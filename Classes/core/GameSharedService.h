#pragma once

#include "base/Singleton.h"
#include "kit_sprite/VXTouchableSprite.h"

#include <array>

/// Which notification a finished video posts.
enum UnlockStateOnVideoCompleted { kVideoUnlockScene, kVideoUnlockTool };

/// What a won unlock run of a mini-game unlocks.
enum UnlockStateOnPlayMiniGames { kMiniGamesUnlockScene, kMiniGamesUnlockTool, kMiniGamesUnlockCloth };

/// Preloaded after launch, in this order.
inline constexpr std::array<const char*, 12> soundEffectFileNames{
    "chuifeng.mp3", "main_button.mp3", "penwu.mp3",    "sub_button.mp3", "shower.mp3",     "jianzi.mp3",
    "cheer.mp3",    "babycry.mp3",     "icemaker.mp3", "xintiao.mp3",    "pour_water.mp3", nullptr};

/// What outlives a scene but not the process. Nothing here is saved.
class GameSharedService final : public engine::Actor {
  public:
    using Tools = std::vector<engine::RefPtr<VXTouchableSprite>>;

    /// Values of `unityAdsRewardType`: what the game asked the video for.
    static constexpr int kRewardNone = 0;
    static constexpr int kRewardItem = 1;
    static constexpr int kRewardCoins = 2;

    static GameSharedService* getGameInstance() { return m_pInstance.get(); }

    /// The overlay, for pop-ups that stay above every scene.
    engine::Node* getNotificationRootNode() const { return notificationRootNode; }
    void setNotificationRootNode(engine::Node* node) { notificationRootNode = node; }

    bool getIsPlayMusic() const { return isPlayMusic; }
    void setIsPlayMusic(bool play) { isPlayMusic = play; }

    /// The patient of this visit, 1 to 4.
    int getPeopleIndex() const { return peopleIndex; }
    void setPeopleIndex(int index) { peopleIndex = index; }

    /// The door that a level-up has just opened, or 0.
    int getNewDoorIndex() const { return newDoorIndex; }
    void setNewDoorIndex(int door) { newDoorIndex = door; }

    /// The tools of the room just finished, for the dialog that pays for them.
    const Tools& getToolsArray() const { return toolsArray; }
    void setToolsArray(const Tools& tools) { toolsArray = tools; }

    int getMiniGameLevelIndex() const { return miniGameLevelIndex; }
    void setMiniGameLevelIndex(int index) { miniGameLevelIndex = index; }
    UnlockStateOnPlayMiniGames getUnlockStateOnPlayMiniGames() const { return unlockStateOnPlayMiniGames; }
    void setUnlockStateOnPlayMiniGames(UnlockStateOnPlayMiniGames state) { unlockStateOnPlayMiniGames = state; }
    void setUnlockStateOnVideoCompleted(UnlockStateOnVideoCompleted state) { unlockStateOnVideoCompleted = state; }

    /// Five kept nodes, one for each finger ("figer") of a hand. Other indexes hold nothing.
    engine::Node* getFigerWithIndex(int index) const;
    void setFirgerWithinDex(int index, engine::Node* node);
    engine::Node* getFigerFirst() const { return figerFirst; }
    engine::Node* getFigerSecond() const { return figerSecond; }
    engine::Node* getFigerThird() const { return figerThird; }
    engine::Node* getFigerForth() const { return figerForth; }
    engine::Node* getFigerFifth() const { return figerFifth; }
    void setFigerFirst(engine::Node* node) { figerFirst = node; }
    void setFigerSecond(engine::Node* node) { figerSecond = node; }
    void setFigerThird(engine::Node* node) { figerThird = node; }
    void setFigerForth(engine::Node* node) { figerForth = node; }
    void setFigerFifth(engine::Node* node) { figerFifth = node; }

    /// Loads the effects one at a time, so that the launch does not wait for them.
    void preloadSoundEffect();

    /// The host's news, from any thread. Each call is acted on once, at the next tick.
    void onVideoCompleted() { handOver(&GameSharedService::_onVideoCompleted); }
    void onUnityAdsVideoCompleted() { handOver(&GameSharedService::_onUnityAdsVideoCompleted); }
    void addCoins() { handOver(&GameSharedService::_addCoins); }
    void unlockFitness() { handOver(&GameSharedService::_unlockFitness); }

    /// What the share button photographs.
    std::vector<engine::RefPtr<engine::Node>> shareScreenNodes;
    /// What the video being watched will pay. With none asked for, it unlocks as `onVideoCompleted` does.
    int unityAdsRewardType = kRewardNone;

  private:
    using FingerSlot = engine::RefPtr<engine::Node> GameSharedService::*;

    static FingerSlot fingerSlot(int index);
    static void handOver(void (GameSharedService::*payload)(float));

    void _preloadSoundEffect(float seconds);
    void _onVideoCompleted(float seconds);
    void _onUnityAdsVideoCompleted(float seconds);
    void _addCoins(float seconds);
    void _unlockFitness(float seconds);

    static inline engine::Singleton<GameSharedService> m_pInstance;

    engine::Node* notificationRootNode = nullptr;
    std::size_t soundEffectIndex = 0;
    bool isPlayMusic = true;
    int peopleIndex = 1;
    int newDoorIndex = 0;
    int miniGameLevelIndex = 0;
    UnlockStateOnVideoCompleted unlockStateOnVideoCompleted = kVideoUnlockTool;
    UnlockStateOnPlayMiniGames unlockStateOnPlayMiniGames = kMiniGamesUnlockTool;
    engine::RefPtr<engine::Node> figerFirst, figerSecond, figerThird, figerForth, figerFifth;
    Tools toolsArray;
};
