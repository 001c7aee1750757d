#pragma once

#include "arcade/MiniGameRules.h"
#include "kit_scene/PXIAPScene.h"
#include "widgets/MenuItem.h"

/// What the stage tip and the tool tip share: a board that offers one way to open a lock, which is a video if the
/// host has one ready and a mini-game if not. A tip stays in its scene while the game is played, and learns the
/// outcome when that scene is back on stage.
class UnlockTip : public PXIAPScene {
  public:
    ~UnlockTip() override;

    bool init() override;
    void onEnter() override;
    /// An impatient finger brings the board in at once.
    bool onTouchBegan(const engine::Touch& touch) override;

    void bgDisplayFinishCallBack() { boardShown = true; }
    void lockDisapareCallBack() { removeSp(nullptr); }
    /// Tells the delegate that the lock is open, and leaves.
    virtual void removeSp(engine::Ref* sender) = 0;

  protected:
    /// One way to open the lock.
    struct Offer {
        const char* text;
        engine::MenuCallback accept;
    };
    struct Board {
        Offer video;
        Offer game;
        engine::ButtonPictures button;
        engine::MenuCallback close;
        float delay = 0;
    };

    /// `victory` is how the run that opens this tip's lock ends.
    explicit UnlockTip(UnlockOutcome victory) : victory(victory) {}

    void addBoard(const Board& plan);
    /// Answers false if the board had gone already, so that a lock opens only once.
    bool removeBoard();
    /// Shrinks `node` to nothing, which is the end of the tip.
    void shrinkAway(engine::Node* node, float delay);

    static void playVideo();
    static void playGame(MiniGameId game, int scoreToReach);
    virtual void onRunWon() = 0;

  private:
    UnlockOutcome victory;
    engine::Node* board = nullptr;
    bool boardShown = false;
};
