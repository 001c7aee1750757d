/*
 * Routes touches, keys and accelerometer readings to scene nodes. touchDown offers a new finger to
 * the listeners from front to back and stores those that claim it as its owners; later moves, ends
 * and cancels go to these owners alone. Handlers may change the scene, a node's touch mode or the
 * set of fingers, so conditions are asked again before each delivery, and a finger is copied or
 * taken out of fingers_ before its owners hear of it.
 */
#include "input/Input.h"

#include "scene/Director.h"

#include <algorithm>

namespace engine {
namespace {

/// The nodes on stage that `listens` picks, front to back.
template <class Predicate> std::vector<Node*> listeners(Predicate listens) {
    std::vector<Node*> nodes;
    for (Node* root : director().roots()) {
        root->walk(Node::Walk::All, [&](Node& node) {
            if (node.isOnStage() && listens(node)) {
                nodes.push_back(&node);
            }
        });
    }
    // Nodes of equal order stay as walked, and the reversal then turns them round: A and B at 0
    // and C at 1, walked as A, C, B, sort to A, B, C and come out as C, B, A.
    std::ranges::stable_sort(nodes, {}, &Node::globalZOrder);
    std::ranges::reverse(nodes);
    return nodes;
}

bool hearsTouches(const Node& node) { return node.isOnStage() && node.touchMode() != TouchMode::Off; }

bool isClippedAway(const Node& node, Vec2 location) {
    // Starts at the parent, because a node's own clipping affects only its children.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->clipsChildren() && !above->worldBox().contains(location)) {
            return true;
        }
    }
    return false;
}

/// A drag that starts on a button inside a scroll view must still scroll.
bool seesPast(const Node& node, const Node& swallower) { return node.clipsChildren() && swallower.isInside(&node); }

/// The handlers of one phase of a touch: for one finger at a time, and for all at once.
struct Phase {
    void (Node::*one)(const Touch&);
    void (Node::*all)(Touches);
};

constexpr Phase kMoved{&Node::onTouchMoved, &Node::onTouchesMoved};
constexpr Phase kEnded{&Node::onTouchEnded, &Node::onTouchesEnded};
constexpr Phase kCancelled{&Node::onTouchCancelled, &Node::onTouchesCancelled};

void deliver(Node& owner, const Touch& touch, Phase phase) {
    // An owner that has left the stage or switched its touches off since it claimed the finger
    // hears nothing more, not even a cancel.
    if (!hearsTouches(owner)) {
        return;
    }
    if (owner.touchMode() == TouchMode::AllAtOnce) {
        (owner.*phase.all)({&touch, 1});
    } else {
        (owner.*phase.one)(touch);
    }
}

} // namespace

bool Input::isHeldBy(const Node* node) const {
    return std::ranges::any_of(fingers_, [&](const auto& entry) {
        return std::ranges::any_of(entry.second.owners, [&](const Node* owner) { return owner == node; });
    });
}

void Input::touchDown(int id, Vec2 location) {
    // An id may come down again without having gone up. The owners of the earlier touch then get
    // their cancel first.
    touchCancel(id);
    Finger finger{.touch = {id, location, location, location}};
    const auto candidates = listeners(hearsTouches);
    const auto mayOffer = [&](const Node& node) {
        return director().acceptsNewTouches() && hearsTouches(node) && !isClippedAway(node, location);
    };

    const Node* swallower = nullptr;
    for (Node* node : candidates) {
        const TouchMode mode = node->touchMode();
        const bool hidden = swallower && !seesPast(*node, *swallower);
        if (mode != TouchMode::AllAtOnce && !hidden && mayOffer(*node) && node->onTouchBegan(finger.touch)) {
            finger.owners.emplace_back(node);
            // A clipping ancestor that claims after the first swallower, and swallows too, takes
            // its place, so nodes further back are measured against the ancestor.
            swallower = mode == TouchMode::Swallow ? node : swallower;
        }
    }
    // All-at-once listeners come second and are not asked whether they claim the touch. A
    // swallower shuts them out, but a claim in another mode does not.
    for (Node* node : candidates) {
        if (!swallower && node->touchMode() == TouchMode::AllAtOnce && mayOffer(*node)) {
            finger.owners.emplace_back(node);
            node->onTouchesBegan({&finger.touch, 1});
        }
    }
    // Stored only after the handlers have run, so isHeldBy does not count this finger during them.
    fingers_[id] = std::move(finger);
}

// Any owner may ask for a change of scene, so each is checked for in its turn.
void Input::touchMove(int id, Vec2 location) {
    if (const Finger* moved = moveFinger(id, location)) {
        // A copy, because a handler may cancel the touch, which erases the entry that `moved`
        // points to.
        const Finger finger = *moved;
        for (Node* owner : finger.owners) {
            if (director().acceptsInput()) {
                deliver(*owner, finger.touch, kMoved);
            }
        }
    }
}

void Input::touchUp(int id, Vec2 location) {
    // Comes first, so that the owners learn where the finger was lifted. For an unknown id neither
    // this nor the extraction finds anything.
    moveFinger(id, location);
    if (const auto finger = fingers_.extract(id)) {
        for (Node* owner : finger.mapped().owners) {
            // Asked for each owner: if the first one's handler starts a change of scene, the rest
            // get a cancel in place of an end.
            deliver(*owner, finger.mapped().touch, director().acceptsInput() ? kEnded : kCancelled);
        }
    }
}

void Input::touchCancel(int id) {
    if (const auto finger = fingers_.extract(id)) {
        for (Node* owner : finger.mapped().owners) {
            deliver(*owner, finger.mapped().touch, kCancelled);
        }
    }
}

void Input::cancelAllTouches() {
    // Looks up the first finger afresh each time, since handlers may change the map and no
    // iterator is kept across them.
    while (!fingers_.empty()) {
        touchCancel(fingers_.begin()->first);
    }
}

void Input::pressKey(Key key) {
    const auto nodes = listeners([](const Node& node) { return node.hearsKeys(); });
    if (!nodes.empty() && director().acceptsInput()) {
        nodes.front()->onKeyPressed(key);
    }
}

void Input::tick() {
    if (!accelerometerEnabled_) {
        return;
    }
    const auto hears = [](const Node& node) { return node.isOnStage() && node.hearsAcceleration(); };
    for (Node* node : listeners(hears)) {
        if (hears(*node) && director().acceptsInput()) {
            node->onAcceleration(acceleration_);
        }
    }
}

Input::Finger* Input::moveFinger(int id, Vec2 location) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) {
        return nullptr;
    }
    Touch& touch = found->second.touch;
    touch.previousLocation = std::exchange(touch.location, location);
    return &found->second;
}

} // namespace engine
