#pragma once

#include "arcade/MiniGameRun.h"
#include "arcade_games/fishing/FishingChance.h"
#include "arcade_games/fishing/FishingLine.h"
#include "audio/Audio.h"

/// Fishing: a touch casts the swinging line, and whatever the hook meets is reeled into the boat.
class MiniGameFishingScene final : public MiniGameRun {
  public:
    static engine::Scene* scene();
    static MiniGameFishingScene* create() { return engine::create<MiniGameFishingScene>(); }

    MiniGameFishingScene() : MiniGameRun(kFishingGame, kUsualTickLimit) {}

    bool init() override;
    void update(float seconds) override;
    void onTouchesBegan(engine::Touches /*touches*/) override { line->cast(); }
    void goStart() override;

    // For the fish and the shells.

    const fishing::Waters& getWaters() const { return waters; }
    FishingLine& getLine() const { return *line; }
    void addOneFishToScene();
    /// A catch has landed in the boat.
    void award(int points);
    /// A special fish was hooked at that point.
    void awardTime(engine::Vec2 point);
    /// Starts the sound of the reel ("lagan"), which repeats until it is stopped.
    void playSoundLagan();

  private:
    void addSeaAndSky();
    void addBoat();

    void fishHookUpdate();
    void addShelleToScene();
    void addBubbleToScene();

    void _playSoundLagan(float interval);
    void stopSoundLagan();
    void resumeSoundAfterPause();

    fishing::Waters waters;
    FishingLine* line = nullptr;

    fishing::RandomWait nextSpecial{{5, 15}};
    fishing::RandomWait nextShell{{3, 8}};
    fishing::RandomWait nextBubbles{{3, 6}};

    std::optional<engine::SoundId> reelSound;
    bool pauseNoticed = false;
};
