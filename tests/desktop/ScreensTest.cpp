#include "screens/Screens.h"
#include "support/GameTest.h"

using Screens = ShapedGameTest;
ON_EVERY_SCREEN(Screens);

TEST_P(Screens, EveryOneOpensWithNothingMissing) {
    for (const desktop::Screen& screen : desktop::allScreens()) {
        open(screen.name);
        play(3);
        snap(screen.name);
        EXPECT_THAT(takeProblems(), testing::IsEmpty()) << screen.name;
    }
}
