#pragma once

#include "arcade/MiniGameRun.h"
#include "arcade_games/break_out/Ball.h"
#include "arcade_games/break_out/BrickLevels.h"
#include "arcade_games/break_out/Plate.h"
#include "arcade_games/break_out/PropElement.h"

#include <optional>

/// Break-out: slide the paddle to keep a ball in play, for a point a brick. It starts at once, and has no clock.
class MiniGameBreakOutScene final : public MiniGameRun {
  public:
    static engine::Scene* scene();
    static MiniGameBreakOutScene* create() { return engine::create<MiniGameBreakOutScene>(); }

    MiniGameBreakOutScene() : MiniGameRun(kBreakOutGame) {}

    bool init() override;
    void update(float seconds) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;

    const break_out::Field& getField() const { return field; }
    const Plate& getPaddle() const { return *paddle; }
    /// The lost ones too.
    const std::vector<Ball*>& getBalls() const { return balls; }
    bool hasBallInPlay() const;
    /// Null while there is none.
    const PropElement* getRocket() const { return rocket; }
    /// Where a ball leaving the paddle should go instead, when no brick has been broken for too long: straight or
    /// off a side wall at a launch angle, to the centre of a brick still standing. Empty while bricks are broken.
    std::optional<engine::Vec2> wayOutOfALoop(const Ball& ball) const;

    /// Launches a ball from the paddle.
    void AddBallToScene();
    void breakBrick(engine::Node& brick);
    /// Leaves it to chance whether a prop falls from that point, and which.
    void offerProp(engine::Vec2 point);
    /// Sets a rocket on the paddle.
    void addRocket();
    void removeRocket();

  private:
    void measureField();
    /// Draws a brick picture that no colour class has yet.
    int confirmColorId() const;
    /// The number of the picture for that cell, or 0 where there is no brick.
    int getColorMatrixId(int level, int row, int column) const;
    void InitBrickMatrix();
    void addWalls();
    engine::Sprite* addThickWall(engine::Vec2 position, float length);

    break_out::Field field;
    Plate* paddle = nullptr;
    std::vector<Ball*> balls;
    std::array<int, break_out::kColorClasses> colorMap{};
    int brickCount = 0;
    float secondsWithoutABrick = 0;
    PropElement* extraBallProp = nullptr;
    PropElement* rocketProp = nullptr;
    PropElement* rocket = nullptr;
};
