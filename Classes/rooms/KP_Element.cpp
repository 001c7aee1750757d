/*
 * Fades by a scheduled step that takes 1 off the opacity, and removes the sprite on the step that
 * finds it at 0.
 */
#include "rooms/KP_Element.h"

using namespace engine;

KP_Element* KP_Element::create(const std::string& picture) { return engine::create<KP_Element>(SpriteFrame(picture)); }

void KP_Element::startFadeout() { schedule(&KP_Element::reduceOpacity, 0.01F); }

void KP_Element::pauseFadeout() { unschedule(&KP_Element::reduceOpacity); }

void KP_Element::reduceOpacity(float /*seconds*/) {
    if (opacity() > 0) {
        setOpacity(opacity() - 1);
    } else {
        removeFromParent();
    }
}
