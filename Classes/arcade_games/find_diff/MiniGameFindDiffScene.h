#pragma once

#include "arcade/MiniGameRun.h"
#include "arcade_games/find_diff/Picture.h"

/// Find the difference: tap the one picture of a grid that is not like the others. The grid grows with the hits.
class MiniGameFindDiffScene final : public MiniGameRun {
  public:
    static engine::Scene* scene();
    static MiniGameFindDiffScene* create() { return engine::create<MiniGameFindDiffScene>(); }

    MiniGameFindDiffScene() : MiniGameRun(kFindDiffGame, kUsualTickLimit) {}

    bool init() override;
    void update(float seconds) override;
    bool onTouchBegan(const engine::Touch& touch) override;

  private:
    /// Draws a set of look-alikes other than the last one.
    int getPairId();
    /// Draws the odd cell.
    void confirmRuleDifId();
    void InitPicMatrix(int rows, int columns);
    /// Replaces the grid with the next one.
    void ChangMatrixStyle();
    void judge(const Picture* cell);

    engine::Sprite* mark = nullptr;
    std::vector<Picture*> cells; // Column by column, from the bottom left.
    int oddIndex = 0;
    int lastPair = -1;
    int hits = 0;
    int ticksUntilNextGrid = 0; // Above 0 while a tapped grid fades.
};
