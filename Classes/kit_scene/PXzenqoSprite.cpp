/*
 * Builds an animated word from nine letter pictures, on an arc or in a row, and can add a button
 * behind it. The create functions set the delay and radius before initSprite reads them, so
 * changing either on a finished badge does not move its letters or retime them.
 */
#include "kit_scene/PXzenqoSprite.h"

#include "Engine.h"
#include "bridge/ZQSpread.h"
#include "core/GameKeys.h"

#include <cmath>
#include <numbers>

using namespace engine;

namespace {

constexpr int kLetterCount = 9;
constexpr float kAdvance = 0.8F; // Letters overlap by a fifth of their width.
constexpr float kPulseSeconds = 0.1F;

} // namespace

PXzenqoSprite* PXzenqoSprite::create() {
    // The delay matches the length of the pop-in in initMenu, 1 + 0.2 + 0.2 = 1.4 seconds, so the
    // first letter starts as the badge settles.
    auto* badge = create(0, 72, 1.4F);
    badge->initMenu();
    return badge;
}

PXzenqoSprite* PXzenqoSprite::create(float offsetAlpha, float radius, float animStartDelay) {
    auto* badge = engine::create<PXzenqoSprite>();
    badge->setAnimStartDelay(animStartDelay);
    badge->setOffsetAlpha(offsetAlpha);
    badge->setRadius(radius);
    badge->setAnchor(anchor::kCentre);
    badge->initSprite();
    return badge;
}

void PXzenqoSprite::initSprite() {
    for (int i = 0; i < kLetterCount; ++i) {
        // Scale 0 hides a letter until its first pulse. A round lasts the delay plus 1.1 seconds
        // for every letter: beyond the delay, the first waits 0 before its pulse and 0.9 after,
        // the last 0.8 and 0.1.
        auto* letter = letters.emplace_back(addSprite(this, format("zenqo/%d.png", i + 1), {}, {.scale = 0}));
        // Each letter starts a pulse later than its neighbour and rests a pulse less, so the wave keeps its shape.
        letter->run(forever(wait(animStartDelay + kPulseSeconds * i), scaleTo(kPulseSeconds, 2),
                            scaleTo(kPulseSeconds, 1), wait(kPulseSeconds * (kLetterCount - i))));
    }
    if (radius == 0) {
        layOutInRow();
    } else {
        layOutOnArc();
    }
}

float PXzenqoSprite::wordWidth() const {
    float total = 0;
    for (const Sprite* letter : letters) {
        total += letter->width() * kAdvance;
    }
    return total;
}

void PXzenqoSprite::layOutInRow() {
    float left = -wordWidth() / 2;
    for (Sprite* letter : letters) {
        letter->setPosition({left + letter->width() / 2, 0});
        left += letter->width() * kAdvance;
    }
}

void PXzenqoSprite::layOutOnArc() {
    float along = -wordWidth() / 2; // Distance on the arc from its top, to the right.
    const Sprite* previous = nullptr;
    for (Sprite* letter : letters) {
        // Steps from centre to centre. With nine letters 20 wide the word measures 144, so the
        // first centre is at -72 + 10 = -62 and the next at -46.
        along += previous ? (previous->width() + letter->width()) / 2 * kAdvance : letter->width() / 2;
        const float lean = along / radius;
        // A lean of 0 is the top of the arc, which is centred on the node's origin. At -62 along a
        // radius of 72 the lean is -0.861 radians, or -49.3 degrees for the rotation.
        letter->setPosition(Vec2{std::sin(lean), std::cos(lean)} * radius);
        letter->setRotation(lean * 180 / std::numbers::pi_v<float>);
        previous = letter;
    }
}

void PXzenqoSprite::initMenu() {
    startButton = addButton(this, {"zenqo/ui_start.png", "zenqo/ui_start1.png"},
                            handler(this, &PXzenqoSprite::openzenqoClick), {}, {.z = -1});
    setScale(0);
    run(wait(1), scaleTo(0.2F, 1), scaleTo(0.2F, 0.8F));
}

void PXzenqoSprite::openzenqoClick(Ref* /*sender*/) {
    audio().playEffect(sound::kKitButton);
    ZQSpread::openzenqoUrl();
}
