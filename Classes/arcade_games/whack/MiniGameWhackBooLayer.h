#pragma once

#include "arcade/MiniGameRun.h"
#include "arcade_games/whack/MiniGameWhackItem.h"
#include "arcade_games/whack/WavePlans.h"

#include <algorithm>

/// One place in a wave: the type to show, and whether it has been handed to an item.
struct whackSelectState {
    whackType type = whackType::None;
    bool taken = false;
};

/// Types set aside for `bTypeSelected`; -1 is an empty place. Each run clears it.
inline std::array<int, 8> spriteTypeArry{};

/// Whack: moles pop out of nine holes in waves. Tap those with coins and clocks, and leave those with bombs.
class MiniGameWhackBooLayer final : public MiniGameRun {
  public:
    /// The items add their points to this, so it stands in for the run's own score. Bombs can take it below 0.
    static inline int score = 0;

    static engine::Scene* scene();
    static MiniGameWhackBooLayer* create() { return engine::create<MiniGameWhackBooLayer>(); }
    /// From 0 to the largest int.
    static int random();

    MiniGameWhackBooLayer() : MiniGameRun(kWhackGame, kUsualTickLimit) {}

    bool init() override;
    void update(float seconds) override;
    /// Never below 0: a run cannot cost coins.
    int getScore() const override { return std::max(score, 0); }

    /// Books a free item, chosen at random. With all nine out, the wave goes without this one.
    void initWhackType(whackType type);
    /// Gives the item the type of one of the wave's places that are not taken yet, chosen at random.
    void initCardInfo(MiniGameWhackItem* item);
    /// Whether one of the wave's first `count` places has that type.
    bool bPicSelected(whackType type, int count) const;
    static bool bTypeSelected(int type) { return std::ranges::count(spriteTypeArry, type) > 0; }
    /// Digs the holes anew.
    void restMenu();
    /// Nothing to do: the head-up display is told the score every tick.
    void updaScore() {}

  private:
    void initAllCardItem();
    void addHole(engine::Vec2 position);
    void selectCardItemMenuCallFunc(engine::Ref* sender);

    void updateTime(float interval);
    void createWhack(float interval);
    void planWave();
    void sendOutBookedItems();

    /// Empties the wave.
    void resetCardTypeInfo();
    /// Fills the wave's first places, and takes its items from the band's rations.
    void resetCardTypeInfo(const whack::Wave& wave);
    /// Counts a wave, and draws the quotas if it is the first of its band.
    void updateCurrentStep(int seconds);
    void resetStepNum() { rations = {}; }

    // The plans of the six bands. The seconds in their names are not those at which they are played: see `bandOf`.
    void init10To20Info() { resetCardTypeInfo(whack::planWarmUp(rations, random)); }
    void init20To30Info() { resetCardTypeInfo(whack::planFirstHelmets(rations, random)); }
    void init30To40Info() { resetCardTypeInfo(whack::planFirstClock(rations, random)); }
    void init40To50Info() { resetCardTypeInfo(whack::planFirstBombs(rations, random)); }
    void init50To60Info() { resetCardTypeInfo(whack::planRush(rations, random)); }
    void init60To70Info() { resetCardTypeInfo(whack::planOvertime(rations, random)); }

    std::vector<MiniGameWhackItem*> items; // Row by row, from the top left.
    std::array<whackSelectState, whack::kHoleCount> places;
    /// Real seconds of play, which clocks and bombs do not move.
    int elapsedSeconds = 0;

    whack::Rations rations;
    /// The next band to draw its quotas. It may do so once `readyBand`, which follows a wave behind, has caught up.
    int nextBand = 1;
    int readyBand = 1;
};
