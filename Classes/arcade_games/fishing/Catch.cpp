/*
 * Takes a catch from free to hooked to carried, one state at a time, with the scene's line
 * deciding when it moves on. Subclasses supply live(), which runs only while the catch is free and
 * calls bite() to try the hook.
 */
#include "arcade_games/fishing/Catch.h"

#include "Engine.h"
#include "arcade/MiniGameUtil.h"
#include "arcade_games/fishing/MiniGameFishingScene.h"

using namespace engine;

namespace {

Action* tumbleTo(Vec2 point, float scale, float degrees) {
    return together(moveTo(1, point), scaleTo(1, scale), rotateBy(1, degrees));
}

} // namespace

Catch::Catch(MiniGameFishingScene& game, const std::string& picture, fishing::Prize prize, float landingScale)
    : Sprite(MiniGameUtil::getFishingPath(picture)), game(game), prize(prize), landingScale(landingScale) {}

void Catch::update(float /*seconds*/) {
    switch (state) {
    case State::Free:
        live();
        break;
    case State::Hooked:
        followHook();
        break;
    case State::Carried:
        // An exact comparison works because the last move ends on boatPoint itself. The points
        // come before leave(), which takes the object out of the game.
        if (position() == game.getWaters().boatPoint) {
            game.award(prize.points);
            leave();
        }
        break;
    }
}

bool Catch::bite() {
    if (!game.getLine().canHook(boundingBox())) {
        return false;
    }
    state = State::Hooked;
    // Marks the line as catching, so canHook refuses every other catch until this one is up.
    game.getLine().reelInCatch(prize.reelSpeed);
    game.playSoundLagan();
    return true;
}

void Catch::followHook() {
    if (const FishingLine& line = game.getLine(); line.isReeling()) {
        setPosition(line.getHook()->position() - Vec2{0, dropBelowHook()});
        return;
    }
    // The line has stopped reeling, so the catch lets go of the hook and flies by its own actions:
    // up to liftPoint, then down to boatPoint.
    state = State::Carried;
    setRotation(0);
    run(tumbleTo(game.getWaters().liftPoint, 0.6F, 360), tumbleTo(game.getWaters().boatPoint, landingScale, 480));
}
