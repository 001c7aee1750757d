/*
 * Lets a brick look each tick for a ball or the flying rocket touching it and report the hit to
 * the scene, which removes it and scores. Only a ball's hit can drop a prop.
 */
#include "arcade_games/break_out/Brick.h"

#include "arcade/MiniGameUtil.h"
#include "arcade_games/break_out/MiniGameBreakOutScene.h"
#include "base/Log.h"

#include <cmath>

Brick::Brick(MiniGameBreakOutScene& game, int pictureNumber, int row)
    : Sprite(MiniGameUtil::getBreakOutPath(engine::format("zhuankuai%d.png", pictureNumber))), game(game), row(row) {
    scheduleUpdate();
}

void Brick::update(float /*seconds*/) {
    if (!game.isPlaying()) {
        return;
    }
    if (hitBall()) {
        CreateProp();
        game.breakBrick(*this);
    } else if (HitRockrt()) {
        game.breakBrick(*this);
    }
}

bool Brick::hitBall() {
    for (Ball* ball : game.getBalls()) {
        if (!ball->touches(*this)) {
            continue;
        }
        // A ball whose centre is beyond the top or bottom edge counts as coming from above or
        // below. With a brick 20 high, a gap of 12 reverses it upwards and a gap of 8 across.
        if (std::abs(ball->y() - y()) > height() / 2) {
            ball->reverseUpwards();
        } else {
            ball->reverseAcross();
        }
        return true;
    }
    return false;
}

bool Brick::HitRockrt() const {
    const PropElement* rocket = game.getRocket();
    return rocket && rocket->isMoving() && rocket->boundingBox().intersects(boundingBox());
}

void Brick::CreateProp() {
    if (row >= break_out::kRowsWithoutProps) {
        game.offerProp(position());
    }
}
