/*
 * Checks the paddle against every ball each tick: a ball whose centre is above its top edge is
 * sent back up, and one that touches it lower down is lost.
 */
#include "arcade_games/break_out/Plate.h"

#include "arcade/MiniGameUtil.h"
#include "arcade_games/break_out/MiniGameBreakOutScene.h"

#include <algorithm>

Plate::Plate(const MiniGameBreakOutScene& game) : Sprite(MiniGameUtil::getBreakOutPath("hengtiao.png")), game(game) {
    scheduleUpdate();
}

void Plate::update(float /*seconds*/) {
    if (!game.isPlaying()) {
        return;
    }
    for (Ball* ball : game.getBalls()) {
        if (!ball->touches(*this)) {
            continue;
        }
        if (ball->y() > y() + height() / 2) {
            ball->reverseUpwards();
            // The lift takes the ball away from the paddle, where a second contact would turn it
            // down again. It comes before wayOutOfALoop, which measures from the ball's position.
            ball->setY(ball->y() + 0.1F * ball->height());
            if (const auto way = game.wayOutOfALoop(*ball)) {
                ball->sendTowards(*way);
            }
        } else {
            ball->lose();
        }
    }
}

void Plate::slideBy(float distance) {
    const break_out::Field& field = game.getField();
    setX(std::clamp(x() + distance, field.left + width() / 2, field.right - width() / 2));
}
