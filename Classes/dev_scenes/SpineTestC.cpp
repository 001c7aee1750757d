/*
 * Shows a doll whose dress and debug view both change on each touch.
 */
#include "dev_scenes/SpineTestC.h"

#include "Engine.h"

using namespace engine;

bool SpineTestC::init() {
    addCloseButtonAndTitle(this, handler(this, &SpineTestC::menuCloseCallback));

    doll = addFigure(this, "ipad/armature/skeleton_2.json", "ipad/armature/three.atlas");
    logAnimations(doll);
    doll->setAnimation(kMainTrack, "hug", Playback::Loop);

    setTouchMode(TouchMode::Shared);
    return true;
}

bool SpineTestC::onTouchBegan(const Touch& /*touch*/) {
    constexpr int kDressCount = 4;
    cycleDebugView(doll);
    // The first name is the slot, which stays the same; the second is the dress hung there. The
    // same dress may be drawn twice running.
    doll->setAttachment("dress_5", format("dress_%d", randomBetween(1, kDressCount)));
    return true;
}
