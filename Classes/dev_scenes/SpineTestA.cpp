/*
 * Plays a queued routine on one skeleton and pins a sprite to one of its bones. Setup loads the
 * figure, queues the routine and looks up the bone; each update then copies the bone's position
 * and angle to the sprite. A touch only changes the debug view.
 */
#include "dev_scenes/SpineTestA.h"

#include "Engine.h"

using namespace engine;

namespace {

constexpr float kMixSeconds = 0.2F;
// All six ordered pairs of the three animations, since a mix is set for one direction only. The
// queue below uses every pair.
constexpr std::array<std::pair<const char*, const char*>, 6> kMixes{
    {{"walk", "jump"}, {"jump", "run"}, {"run", "walk"}, {"walk", "run"}, {"run", "jump"}, {"jump", "walk"}}};

} // namespace

bool SpineTestA::init() {
    addCloseButtonAndTitle(this, handler(this, &SpineTestA::menuCloseCallback));

    nurse = addFigure(this, "ipad/armature/spineboy.json", "ipad/armature/spineboy.atlas");
    nurse->setScale(0.5F);
    logAnimations(nurse);
    queueRoutine();

    scheduleUpdate();
    setTouchMode(TouchMode::Shared);
    wandTip = nurse->findBone("gunTip");
    // As a child of the nurse it can take the bone's position unconverted, but it also inherits
    // her scale: 0.5 of 0.5 draws it at a quarter size.
    follower = addSprite(nurse, "HelloWorld.png", {}, {.scale = 0.5F});
    return true;
}

void SpineTestA::queueRoutine() {
    using enum Playback;
    for (const auto& [from, to] : kMixes) {
        nurse->setMix(from, to, kMixSeconds);
    }
    nurse->setAnimation(kMainTrack, "walk", Loop);
    nurse->queueAnimation(kMainTrack, "jump", Once, 3, [](int /*track*/) { logLine("jumped!"); });
    nurse->queueAnimation(kMainTrack, "run", Loop);
    nurse->queueAnimation(kMainTrack, "walk", Once, 5);
    nurse->queueAnimation(kMainTrack, "run", Once);
    nurse->queueAnimation(kMainTrack, "jump", Once);
    nurse->queueAnimation(kMainTrack, "walk", Once);
    nurse->queueAnimation(kMainTrack, "run", Loop);
}

void SpineTestA::update(float /*seconds*/) {
    if (wandTip) {
        follower->setPosition(wandTip->worldPosition());
        // Negated because the bone's angle and the sprite's run in opposite directions.
        follower->setRotation(-wandTip->worldRotation());
    }
}

bool SpineTestA::onTouchBegan(const Touch& /*touch*/) {
    cycleDebugView(nurse);
    return true;
}
