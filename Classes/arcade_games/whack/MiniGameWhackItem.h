#pragma once

#include "arcade_games/whack/WhackRules.h"
#include "widgets/MenuItem.h"

/// The mole of one hole. It rises with something in its paws, waits for a tap, and sinks again.
class MiniGameWhackItem final : public engine::MenuItemImage {
  public:
    enum class State { Risen, Hidden, Moving };

    static MiniGameWhackItem* createCardItem(const std::string& normal, const std::string& selected,
                                             const std::string& disabled, engine::MenuCallback callback);
    using MenuItemImage::MenuItemImage;

    /// Puts it back in its hole, empty-handed and free.
    void initSprite();
    /// Where it rests in the hole.
    void setInitPosition(engine::Vec2 position) { initialPosition = position; }
    /// Books it for a wave.
    void initCardPicType(whackType newType);
    /// By its name in the game's folder.
    void showPicture(const std::string& name);

    State getState() const { return state; }
    whackType getType() const { return type; }
    bool isInUse() const { return type != whackType::None; }
    bool isPair(const MiniGameWhackItem* other) const { return type == other->type; }
    /// This game's distances are given at full size.
    static float dynamicValue(float value) { return value; }

    void goOut(engine::Vec2 offset, int elapsedSeconds);
    void goIn(engine::Vec2 offset);

    bool wearsHelmet() const { return type == whackType::GuardedCoin && firstTapPending; }
    void loseHelmet();
    /// The hit: it swells and fades, or goes off if it holds a bomb.
    void bSelectedAndFadeOut();
    /// Adds its points to the run's score, and floats up what the tap has brought.
    void displayScore();

  private:
    void goOutCallBack() { state = State::Risen; }
    void goOutCallBackEnd() { goIn({0, -whack::kRise}); }
    void goInCallBack() { initSprite(); }

    void displayBoomAction();
    void swellAndFade(float scale);
    void addPoints(engine::Node* popUp, int points) const;
    void addSeconds(engine::Node* popUp, int seconds) const;

    void bSelectedAndFadeOutCallBack();
    void displayScoreEndCallBack(engine::Node* popUp);
    void hideOnceAllIsShown();

    engine::Vec2 initialPosition;
    State state = State::Hidden;
    whackType type = whackType::None;
    bool firstTapPending = true;
    bool pointsShown = true;
    bool hitAnimationDone = true;
};
