#pragma once

#include "Engine.h"
#include "driver/Driver.h"
#include "engine/support/Printers.h"
#include "engine/support/TempDirectory.h"

#include <gmock/gmock.h>

/// The screens that everything must work on: a phone, a tablet, and the tall phones from 16:9 to 9:20.
inline constexpr std::array<engine::PixelSize, 5> kScreenShapes{
    {{640, 960}, {720, 960}, {640, 1136}, {640, 1386}, {640, 1422}}};

/// Plays the real game, on the real assets, with a data directory of its own.
///
/// A test fails when the game reports a problem, such as a missing asset. Looking for something that is not on
/// the screen throws, which ends the test with a list of what is.
class GameTest : public testing::Test {
  protected:
    using Entries = engine::Journal::Entries;

    void TearDown() override;

    /// Starts the game on `options`. If it is running, this is a restart: only the data directory is kept.
    void launch();
    /// Shuts the game down, as its host does when it ends. `launch` starts it again on the same data directory.
    void shutDown();
    /// Starts the game if need be, and opens a screen as `--scene` would.
    void open(const std::string& screen);
    desktop::Driver& driver();

    // Time

    void step(int ticks = 1) { driver().step(ticks); }
    void play(float seconds);
    /// Ticks until the condition holds, and throws if it has not within the time given.
    void playUntil(const std::function<bool()>& condition, float mostSeconds = 30);
    /// Ticks until the picture is shown and the game takes input.
    engine::Node* waitFor(const std::string& picture, float mostSeconds = 30);
    template <class T> T* waitFor(float mostSeconds = 30) {
        playUntil([this] { return find<T>() && engine::director().acceptsInput(); }, mostSeconds);
        return find<T>();
    }

    // Looking. Only visible nodes count, and a picture goes by the whole name that the game asked for.

    /// In drawing order.
    std::vector<engine::Node*> findAll(const std::string& picture);
    /// The frontmost, or null.
    engine::Node* find(const std::string& picture);
    /// The frontmost; throws when there is none.
    engine::Node* the(const std::string& picture);
    bool sees(const std::string& picture) { return find(picture) != nullptr; }

    template <class T> std::vector<T*> findAll() {
        std::vector<T*> found;
        for (engine::Node* node : driver().visibleNodes()) {
            if (auto* match = dynamic_cast<T*>(node)) {
                found.push_back(match);
            }
        }
        return found;
    }
    template <class T> T* find() {
        const auto found = findAll<T>();
        return found.empty() ? nullptr : found.back();
    }

    // Touching. A finger cannot come down outside the window. As a child's, it comes down on a screen once it has
    // settled (see `waitUntilSettled`); while the screen changes, it comes down at once and is refused.

    void down(engine::Vec2 point, int finger = 0);
    void move(engine::Vec2 point, int finger = 0) { driver().runtime().touchMove(finger, point); }
    void up(engine::Vec2 point, int finger = 0) { driver().runtime().touchUp(finger, point); }
    /// Down and up, and then one tick.
    void tap(engine::Vec2 point);
    /// The middle of the picture, once it is shown and the game takes input.
    void tap(const std::string& picture) { tap(waitFor(picture)->worldBox().centre()); }
    /// Ticks until a touch that begins now counts: a new screen ignores those of its first moments.
    void waitUntilSettled();
    /// In a straight line, one move each tick, and then up.
    void drag(engine::Vec2 from, engine::Vec2 to, int ticks = 20);

    // What cannot be seen. Each answers what has happened since it was last asked.

    Entries takeSounds() { return take(&engine::Journal::sounds); }
    Entries takeHostCalls() { return take(&engine::Journal::hostCalls); }
    Entries takeLog() { return take(&engine::Journal::log); }
    Entries takeProblems() { return take(&engine::Journal::problems); }

    /// With STORK_SHOTS set to a directory, saves the frame there as NAME-WxH.png, for a person to look at.
    void snap(const std::string& name);

    TempDirectory data;
    desktop::Options options{.dataDirectory = data.path(), .seed = 1, .startTime = 1'700'000'000};

  private:
    Entries take(Entries engine::Journal::*section);
    void collectJournal();
    std::string describeScreen();

    std::unique_ptr<desktop::Driver> driver_;
    engine::Journal journal_;
};

/// A GameTest that runs once for each screen shape. Use TEST_P, and then `ON_EVERY_SCREEN(Suite);`.
class ShapedGameTest : public GameTest, public testing::WithParamInterface<engine::PixelSize> {
  protected:
    ShapedGameTest() { options.size = GetParam(); }
};

#define ON_EVERY_SCREEN(Suite)                                                                                         \
    INSTANTIATE_TEST_SUITE_P(Screens, Suite, testing::ValuesIn(kScreenShapes), [](const auto& shape) {                 \
        return engine::format("%dx%d", shape.param.width, shape.param.height);                                         \
    })
