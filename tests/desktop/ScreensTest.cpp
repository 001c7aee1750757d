#include "screens/Screens.h"
#include "support/GameTest.h"

#include <algorithm>
#include <cmath>

using namespace engine;

using Screens = ShapedGameTest;
ON_EVERY_SCREEN(Screens);

namespace {

/// How much more the sprite's picture is widened than heightened on its way to the screen: 1 keeps its shape. A
/// sprite is laid out and touched by its size, so a size of another shape than its picture's counts as well.
float stretchOf(const Sprite& sprite) {
    const Affine toWorld = sprite.toWorldTransform();
    const Size laidOut = sprite.size();
    const Size picture = sprite.frame().rect.size();
    const float across = std::hypot(toWorld.a, toWorld.b) * laidOut.width / picture.width;
    const float up = std::hypot(toWorld.c, toWorld.d) * laidOut.height / picture.height;
    return across / up;
}

/// A strip as wide as the window, a backdrop, a bar: anything of that breadth shows plainly when it is stretched.
bool spansHalfTheWindow(const Sprite& sprite) { return sprite.worldBox().width > windowSize().width / 2; }

} // namespace

TEST_P(Screens, EveryOneOpensWithNothingMissing) {
    for (const desktop::Screen& screen : desktop::allScreens()) {
        open(screen.name);
        play(3);
        snap(screen.name);
        EXPECT_THAT(takeProblems(), testing::IsEmpty()) << screen.name;
    }
}

TEST_P(Screens, NoBroadPictureIsStretched) {
    for (const desktop::Screen& screen : desktop::allScreens()) {
        open(screen.name);
        play(3);
        for (const Sprite* sprite : findAll<Sprite>()) {
            const Size frame = sprite->frame().rect.size();
            // A part of a picture less than two units across is a patch of one colour, with no shape to lose.
            if (frame.width >= 2 && frame.height >= 2 && spansHalfTheWindow(*sprite)) {
                EXPECT_NEAR(stretchOf(*sprite), 1, 0.01) << screen.name << " stretches " << sprite->picture();
            }
        }
    }
}

TEST_P(Screens, TheCoinBarsPlusIsBigEnoughForAFingerWhereverItIsShown) {
    // The hall shows its coin bar at less than full size.
    for (const char* screen : {"KP_HallScene", "KP_CheckUpScene", "KP_BornScene", "KP_BabyCareScene"}) {
        open(screen);
        play(1);
        const Rect plus = the("jia1.png")->worldBox();
        EXPECT_GE(std::min(plus.width, plus.height), 80) << screen;
    }
}
