/*
 * Runs the game for the tests: starts and stops the driver, advances time in ticks, finds visible
 * pictures, sends touches and gathers the journal. The driver is made on first use, so a test may
 * begin with any call that goes through driver(). Journal entries are moved into the fixture
 * before a driver is destroyed, and so survive a relaunch until they are taken.
 */
#include "support/GameTest.h"

#include "engine/support/Fingers.h"

#include <set>

using namespace engine;

void GameTest::TearDown() { EXPECT_THAT(takeProblems(), testing::IsEmpty()); }

void GameTest::launch() {
    // The old driver must go first. Assignment alone would build the new one while the old still
    // lived.
    shutDown();
    driver_ = std::make_unique<desktop::Driver>(options, true);
}

void GameTest::shutDown() {
    collectJournal();
    driver_.reset();
}

void GameTest::open(const std::string& screen) { driver().open(screen); }

desktop::Driver& GameTest::driver() {
    if (!driver_) {
        launch();
    }
    return *driver_;
}

void GameTest::play(float seconds) { step(static_cast<int>(std::ceil(toTicks(seconds)))); }

// The condition is tested before the first step, so one that already holds costs no time. With a
// limit of three ticks it is tested four times before the throw.
void GameTest::playUntil(const std::function<bool()>& condition, float mostSeconds) {
    for (int tick = 0; !condition(); ++tick) {
        if (tick >= toTicks(mostSeconds)) {
            throw std::runtime_error("Waited in vain. " + describeScreen());
        }
        step();
    }
}

Node* GameTest::waitFor(const std::string& picture, float mostSeconds) {
    try {
        // Being visible is not enough: input must be accepted as well, so that a touch may follow
        // directly.
        playUntil([&] { return sees(picture) && director().acceptsInput(); }, mostSeconds);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(picture + ": " + error.what());
    }
    return the(picture);
}

std::vector<Node*> GameTest::findAll(const std::string& picture) {
    auto nodes = driver().visibleNodes();
    std::erase_if(nodes, [&](const Node* node) { return node->picture() != picture; });
    return nodes;
}

Node* GameTest::find(const std::string& picture) {
    const auto nodes = findAll(picture);
    return nodes.empty() ? nullptr : nodes.back();
}

Node* GameTest::the(const std::string& picture) {
    Node* node = find(picture);
    return node ? node : throw std::runtime_error(picture + " is not shown. " + describeScreen());
}

// Waits only while input is accepted. During a transition the touch is sent at once, which lets
// tests prove that it does nothing.
void GameTest::down(Vec2 point, int finger) {
    if (director().acceptsInput()) {
        waitUntilSettled();
    }
    fingers::down(driver().runtime(), point, finger);
}

void GameTest::tap(Vec2 point) {
    down(point);
    up(point);
    step();
}

void GameTest::waitUntilSettled() {
    playUntil([] { return director().acceptsNewTouches(); });
}

void GameTest::drag(Vec2 from, Vec2 to, int ticks) {
    if (director().acceptsInput()) {
        waitUntilSettled();
    }
    fingers::drag(driver().runtime(), from, to, ticks, [this] { step(); });
}

void GameTest::snap(const std::string& name) {
    // Without the environment variable no picture is written. The frame size in the name keeps the
    // shots of different screen shapes apart.
    if (const char* directory = std::getenv("STORK_SHOTS")) {
        const PixelSize size = driver().runtime().view()->frameSize();
        driver().shot(format("%s/%s-%dx%d.png", directory, name.c_str(), size.width, size.height));
    }
}

GameTest::Entries GameTest::take(Entries Journal::*section) {
    collectJournal();
    // Hands over the entries and leaves the section empty, so the next call returns only what has
    // happened since.
    return std::exchange(journal_.*section, {});
}

void GameTest::collectJournal() {
    const Journal fresh = Journal::take();
    for (const auto section : {&Journal::sounds, &Journal::hostCalls, &Journal::problems, &Journal::log}) {
        std::ranges::copy(fresh.*section, std::back_inserter(journal_.*section));
    }
}

std::string GameTest::describeScreen() {
    // The set names each picture once, in alphabetical order. Its views point into the nodes, so
    // no step may run before the text is built.
    std::set<std::string_view> pictures;
    for (const Node* node : driver().visibleNodes()) {
        pictures.insert(node->picture());
    }
    std::string description = "On the screen:";
    for (const std::string_view picture : pictures) {
        (description += ' ') += picture;
    }
    return description;
}
