/*
 * Feeds random input, drawn from one set of dice, straight into the game's runtime. In the wild
 * mode each finger is a small state machine: begin puts it down with a goal and a number of ticks,
 * carryOn brings it nearer once a tick, and the last tick lifts or cancels it. The calmer mode
 * works through the buttons on show, least tried first, and calmDown clears away what the wild
 * mode left behind. Replay depends on the order and number of dice rolls, so one roll more or less
 * changes everything that follows it.
 */
#include "playthrough/Monkey.h"

#include "Engine.h"
#include "kit_sprite/VXTouchableSprite.h"

using namespace engine;

namespace {

Rect partInWindow(const Node& node) { return node.worldBox().intersection({Vec2{}, windowSize()}); }

bool isButton(const Node& node) {
    const auto* item = dynamic_cast<const MenuItem*>(&node);
    return item && item->isEnabled();
}

bool isTool(const Node& node) {
    const auto* tool = dynamic_cast<const VXTouchableSprite*>(&node);
    return tool && tool->isTouchEnabled();
}

/// Markers, prompts and the things in mini-games are all small.
bool isSmallPicture(const Node& node) { return !node.picture().empty() && node.width() < 300 && node.height() < 300; }

} // namespace

// The braces matter for replay: a braced list is evaluated from left to right, so x takes the
// first roll with every compiler.
Vec2 Monkey::anywhere() { return {within(windowSize().width), within(windowSize().height)}; }

Vec2 Monkey::on(const std::function<bool(const Node&)>& suits) {
    auto nodes = driver_.visibleNodes();
    std::erase_if(nodes, [&](const Node* node) { return !suits(*node) || partInWindow(*node).isEmpty(); });
    if (nodes.empty()) {
        return anywhere();
    }
    const Rect box = partInWindow(*nodes[dice_() % nodes.size()]);
    return box.origin() + Vec2{within(box.width), within(box.height)};
}

Vec2 Monkey::onAnyPartOfATool() {
    auto nodes = driver_.visibleNodes();
    std::erase_if(nodes, [](const Node* node) { return !isTool(*node) || node->worldBox().isEmpty(); });
    if (nodes.empty()) {
        return anywhere();
    }
    const Rect box = nodes[dice_() % nodes.size()]->worldBox();
    return box.origin() + Vec2{within(box.width), within(box.height)};
}

void Monkey::tap(Vec2 point, int finger) {
    driver_.runtime().touchDown(finger, point);
    driver_.runtime().touchUp(finger, point);
}

void Monkey::swipe() {
    Runtime& game = driver_.runtime();
    Vec2 at = windowSize().at(0.5F, oneIn(2) ? 0.2F : 0.8F);
    // A sixth of the way to mid-height, so a start at 0.2 of the height moves 0.05 a tick and ends
    // at 0.5.
    const Vec2 step{0, (windowSize().at(0.5F, 0.5F).y - at.y) / 6};
    game.touchDown(0, at);
    for (int ticks = 0; ticks < 6; ++ticks) {
        game.touchMove(0, at += step);
        game.tick();
    }
    game.touchUp(0, at);
}

void Monkey::begin(int id, Finger& finger) {
    if (oneIn(2)) {
        const Vec2 point = oneIn(3) ? on(isButton) : on(isSmallPicture);
        // Both taps of a pair fall within one tick, and the finger stays marked as up, free to
        // begin again on the next.
        for (int taps = oneIn(3) ? 2 : 1; taps > 0; --taps) {
            tap(point, id);
        }
        return;
    }
    const bool holds = oneIn(5);
    // The nested rolls give a hold, a small picture and any part of a tool about one chance in
    // five each, and leave two in five for the visible part of a tool.
    const Vec2 start = holds      ? on(isButton)
                       : oneIn(4) ? on(isSmallPicture)
                       : oneIn(3) ? onAnyPartOfATool()
                                  : on(isTool);
    finger = {.isDown = true, .at = start};
    // The scaled point runs from a quarter of a window before the near edges to a quarter beyond
    // the far ones, so some drags leave the window.
    finger.goal = holds ? finger.at : oneIn(3) ? anywhere() * 1.5F - windowSize().at(0.25F, 0.25F) : on(isSmallPicture);
    // At least 1, because carryOn divides by it.
    finger.ticksLeft = 1 + static_cast<int>(within(holds ? 90 : 25));
    driver_.runtime().touchDown(id, finger.at);
}

void Monkey::carryOn(int id, Finger& finger) {
    Runtime& game = driver_.runtime();
    // Dividing by the ticks left makes even steps: with 4 left it moves a quarter of the rest,
    // then a third, a half and all of it.
    finger.at += (finger.goal - finger.at) * (1 / static_cast<float>(finger.ticksLeft));
    game.touchMove(id, finger.at);
    if (--finger.ticksLeft == 0) {
        finger.isDown = false;
        oneIn(8) ? game.touchCancel(id) : game.touchUp(id, finger.at);
    }
}

void Monkey::misbehave() {
    Runtime& game = driver_.runtime();
    for (int id = 0; id < std::ssize(fingers_); ++id) {
        if (Finger& finger = fingers_.at(id); finger.isDown) {
            carryOn(id, finger);
        } else if (oneIn(25)) {
            begin(id, finger);
        }
    }
    if (oneIn(40)) {
        game.setAcceleration({within(4) - 2, within(4) - 2, within(4) - 2});
    }
    if (oneIn(400)) {
        game.pressKey(Key::Back);
    }
    // Leaving is rare and coming back is quick, about ten ticks on average, so most of the run is
    // played in the foreground.
    if (oneIn(inBackground_ ? 10 : 900)) {
        inBackground_ = !inBackground_;
        inBackground_ ? game.enterBackground() : game.enterForeground();
    }
    game.tick();
}

void Monkey::calmDown() {
    for (int id = 0; id < std::ssize(fingers_); ++id) {
        // Sent for fingers that are already up as well; the exchange empties the slot and hands
        // over its last position.
        driver_.runtime().touchUp(id, std::exchange(fingers_.at(id), {}).at);
    }
    driver_.runtime().setAcceleration({});
    driver_.runtime().enterForeground();
    inBackground_ = false;
}

void Monkey::tryAButton() {
    // Of those tried as little, the frontmost, so that a dialog's buttons are tried before those that it covers.
    const Node* choice = nullptr;
    // Counted by picture, so buttons that share one share a count, which also lasts from screen to
    // screen.
    const auto tries = [this](const Node* node) -> int& { return tries_[std::string(node->picture())]; };
    for (const Node* node : driver_.visibleNodes()) {
        if (isButton(*node) && !partInWindow(*node).isEmpty() && (!choice || tries(node) <= tries(choice))) {
            choice = node;
        }
    }
    if (choice && !oneIn(5)) {
        ++tries(choice);
        // Half the time a random button is tapped instead, yet the choice is still counted as
        // tried.
        tap(oneIn(2) ? partInWindow(*choice).centre() : on(isButton), 0);
    } else if (oneIn(2)) {
        swipe(); // What is scrolled out of sight is brought back.
    } else {
        tap(anywhere(), 0);
    }
    driver_.step(20);
}
