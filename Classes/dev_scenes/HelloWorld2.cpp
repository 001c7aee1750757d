/*
 * Drives a figure's animation from a property list and logs touches that land on its balloon. The
 * list maps a state and a condition to the next state, whose own entry names the animation to
 * play. A change of state takes two steps: the request fills nextState, and the start of the
 * animation makes it current.
 */
#include "dev_scenes/HelloWorld2.h"

#include "Engine.h"
#include "kit_scene/PXUtilities.h"

using namespace engine;

namespace {

// Recurses through nested entries, so a = 1 beside a b that holds c = 2 comes out as {a = 1, b =
// {c = 2}}. A value without entries is written as its bare text.
std::string describe(const PropertyList& value) {
    std::string entries;
    for (const PropertyList& entry : value.items()) {
        entries += (entries.empty() ? "" : ", ") + entry.key() + " = " + describe(entry);
    }
    return entries.empty() ? value.text() : '{' + entries + '}';
}

// The points (1, 5) and (4, 2) give origin (1, 2) and size 3 by 3. The empty case must leave
// early, because minmax needs at least one element.
Rect boxAround(const std::vector<Vec2>& points) {
    if (points.empty()) {
        return {};
    }
    const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Vec2::y);
    return {left.x, bottom.y, right.x - left.x, top.y - bottom.y};
}

} // namespace

bool HelloWorld2::init() {
    addCloseButtonAndTitle(this, handler(this, &HelloWorld2::menuCloseCallback));
    loadStateTable();

    figure = addFigure(this, "ipad/armature/corvelle_1.json", "ipad/armature/corvelle_1.atlas");
    figure->setListeners({.start = [this](int /*track*/) { currentState = nextState; }});
    figure->setShowsSlots(true);

    scheduleUpdate();
    setTouchMode(TouchMode::Shared);
    addDraggableSprite();
    return true;
}

void HelloWorld2::loadStateTable() {
    stateTable = PropertyList::load("StateChange.plist");
    for (const PropertyList& state : stateTable.items()) {
        logLine(format("%s: %s", state.key().c_str(), describe(state).c_str()));
    }
}

void HelloWorld2::addDraggableSprite() {
    auto* sprite = VXTouchableSprite::create("CloseNormal.png");
    place(this, sprite, {windowSize().width * 0.1F, 50}, {.z = 100, .scale = 2});
    sprite->setDelegate(this);
    sprite->setTouchEnabled(true);
}

bool HelloWorld2::onTouchBegan(const Touch& touch) {
    if (const Attachment* balloon = figure->attachmentIn("one_balloon_body")) {
        const Rect inFigure = boxAround(figure->worldVertices(*balloon));
        // Only the origin is converted and the size is kept, so the box fits as long as the figure
        // is neither scaled nor turned against the layer.
        const Rect inLayer{toLocal(figure->toWorld(inFigure.origin())), inFigure.size()};
        if (inLayer.contains(getLocationByTouchesInNode(touch, this))) {
            logLine(format("------  Touche Attachment %s", balloon->name.c_str()));
        }
    }
    return true;
}

void HelloWorld2::changeStateWithCondition(const std::string& condition) {
    const PropertyList& destination = stateTable[currentState][condition];
    if (destination.isEmpty()) {
        return;
    }
    // Must be set before setAnimation, because the start listener copies it into currentState. An
    // unknown state is still stored here, but starts nothing.
    nextState = destination.text();
    if (const PropertyList& state = stateTable[nextState]; !state.isEmpty()) {
        const Playback playback = state["loop"].number() != 0 ? Playback::Loop : Playback::Once;
        figure->setAnimation(kMainTrack, state["animation_name"].text(), playback);
    }
}

Vec2 HelloWorld2::getLocationByTouchesInNode(const Touch& touch, const Node* node) {
    return PXUtilities::getPointInParentNode(touch, node);
}
