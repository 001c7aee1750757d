/*
 * Loops one swimming animation at a time and switches it by button. A single table pairs each
 * button with its animation, and the tag of the tapped button finds the row again.
 */
#include "dev_scenes/SpineTestB.h"

#include "Engine.h"

using namespace engine;

namespace {

struct Stroke {
    TextButton button;
    const char* animation;
};

// Tags must stay unique, as the callback plays every row whose tag matches.
constexpr std::array<Stroke, 4> kStrokes{{
    {{"自由泳", 0}, "swim_ziyouyong"}, // Front crawl
    {{"蛙泳", 1}, "swim_wayong"},      // Breaststroke
    {{"仰泳", 2}, "swim_yangyong"},    // Backstroke
    {{"蝶泳", 3}, "swim_dieyong"},     // Butterfly
}};
constexpr const char* kTreadingWater = "yongyi_0_normal";

} // namespace

bool SpineTestB::init() {
    swimmer = addFigure(this, "Skeletal_animation/swim/skeleton.json", "Skeletal_animation/swim/swim.atlas", 300);
    logAnimations(swimmer);
    swimmer->setSkin("rw1");
    swimmer->setAnimation(kMainTrack, kTreadingWater, Playback::Loop);
    // Applies the first frame at once, so that she is not first drawn in the set-up pose.
    swimmer->update(0);
    swimmer->scheduleUpdate();

    std::array<TextButton, kStrokes.size()> buttons{};
    // Copies just the button half of each row, because addTextButtons takes a span of plain
    // TextButton.
    std::ranges::transform(kStrokes, buttons.begin(), &Stroke::button);
    addTextButtons(this, buttons, handler(this, &SpineTestB::menuChangeClothesCallback), 140, 1);
    return true;
}

void SpineTestB::menuChangeClothesCallback(Ref* sender) {
    // Clears what the last stroke left on bones and slots that the next one does not animate.
    swimmer->setToSetUpPose();
    for (const Stroke& stroke : kStrokes) {
        if (stroke.button.tag == static_cast<Node*>(sender)->tag()) {
            swimmer->setAnimation(kMainTrack, stroke.animation, Playback::Loop);
            swimmer->update(0); // A frame may be drawn before the next tick, and must not catch her standing.
        }
    }
}
