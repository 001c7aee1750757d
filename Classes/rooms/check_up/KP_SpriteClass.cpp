/*
 * Runs two loops from onEnter: random moves, each starting the next, and a tick that swings the
 * scale between about 0.8 and 1.
 */
#include "rooms/check_up/KP_SpriteClass.h"

#include "Engine.h"

using namespace engine;

void KP_SpriteClass::onEnter() {
    Sprite::onEnter();
    setRotation(static_cast<float>(randomBelow(360)));
    setSpriteAnimation();
    schedule(&KP_SpriteClass::scaleSprite, 0.1F);
}

void KP_SpriteClass::setSpriteAnimation() {
    const float seconds = static_cast<float>(randomBetween(10, 14)) / 10;
    const Vec2 drift{randomBetween(-25, 24), randomBetween(-25, 24)};
    // A drift that would end outside becomes a pause of the same length, so the chain goes on.
    const bool staysInside = parent()->localBox().contains(position() + drift);
    run(moveBy(seconds, staysInside ? drift : Vec2{}), [this] { setSpriteAnimation(); });
}

void KP_SpriteClass::scaleSprite(float /*seconds*/) {
    if (scaleX() > 1 || scaleX() < 0.8F) {
        growing = scaleX() < 1;
    }
    setScale(scaleX() * (growing ? 1.01F : 0.99F));
}
