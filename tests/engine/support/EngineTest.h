#pragma once

#include "Engine.h"
#include "app/Runtime.h"
#include "engine/support/Printers.h"
#include "engine/support/TempDirectory.h"

#include <gmock/gmock.h>

/// The engine alone, on an empty scene: no game and no baked assets. A test puts in `assets` the pictures and
/// files that it needs before the first tick; the frame is 640x960 and can be drawn.
///
/// A test fails when the engine reports a problem that the test has not taken.
class EngineTest : public testing::Test {
  protected:
    using Entries = engine::Journal::Entries;

    /// A view that keeps its pixels still holds the last frame drawn on it when the next is drawn.
    explicit EngineTest(bool viewKeepsItsPixels = false);
    ~EngineTest() override;

    void SetUp() override;
    void TearDown() override;

    engine::Runtime& runtime() { return *runtime_; }

    /// Writes a picture into the assets: a gradient from `from` at the top left to `to` at the bottom right, with
    /// `margin` transparent pixels around it.
    void addPicture(const std::string& name, engine::PixelSize size, engine::Color from, engine::Color to,
                    int margin = 0) const;

    /// Every fourth column is red and the rest black, so that its mean red, as a mipmap shows it, is 64.
    static engine::Image redStripes(int side);

    void step(int ticks = 1);
    void play(float seconds);
    /// Ticks and draws, `frames` times.
    void draw(int frames);
    /// Draws the frame and reads it back.
    engine::Image frame();

    /// A finger cannot come down outside the window.
    void down(engine::Vec2 point, int finger = 0);
    void move(engine::Vec2 point, int finger = 0) { runtime().touchMove(finger, point); }
    void up(engine::Vec2 point, int finger = 0) { runtime().touchUp(finger, point); }
    /// Down and up, and then one tick.
    void tap(engine::Vec2 point);
    /// In a straight line, one move each tick, and then up.
    void drag(engine::Vec2 from, engine::Vec2 to, int ticks = 20);

    /// What has been reported since it was last asked.
    Entries takeProblems();

    TempDirectory assets;
    TempDirectory data;
    /// On stage, and settled: it takes touches from the start of the test.
    engine::Scene* stage = nullptr;

  private:
    bool viewKeepsItsPixels_;
    std::unique_ptr<engine::Runtime> runtime_;
    Entries problems_;
};
