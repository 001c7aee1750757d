#pragma once

#include "arcade/MiniGameRun.h"
#include "arcade_games/sorting/SortActor.h"
#include "arcade_games/sorting/SortingRules.h"

#include <deque>
#include <set>

/// Sorting: swipe the bottom toy of the pile towards the box that shows it. More boxes open as the score grows.
class MiniGameSortingScene final : public MiniGameRun {
  public:
    static engine::Scene* scene();
    static MiniGameSortingScene* create() { return engine::create<MiniGameSortingScene>(); }

    MiniGameSortingScene() : MiniGameRun(kSortingGame, kUsualTickLimit) {}

    bool init() override;
    void update(float seconds) override;

    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override { spentFingers.erase(touch.id); }
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

  private:
    /// A judged swipe whose animation has not ended. No other is judged meanwhile.
    struct Verdict {
        bool correct = false;
        int ticksShown = 0;
    };

    /// Draws the kind that each box takes.
    void ConfirmActorId();
    /// Draws the kind of the next toy.
    int confirmNameId() const;
    /// Adds a toy to the pile; slot 0 is the bottom.
    void SortInitOneActor(int slot);
    void InitSortArray();
    void addBoxes();
    void showOpenBoxes();

    void judge(sorting::Side swipe);
    std::size_t boxOfBottomToy() const;
    void GameTimeUpdate() override;
    /// One tick of showing the verdict.
    void ChangeSortArray();
    void dropPile();
    void putBottomToyAway();

    engine::Layer* content = nullptr;
    std::deque<SortActor*> pile; // Bottom first.
    std::vector<int> kinds;      // Of each box.
    std::vector<engine::Sprite*> boxes;
    int lastKind = 0;
    int runLength = 0;

    std::optional<Verdict> verdict;
    std::set<int> spentFingers; // Each touch is judged only once.
};
