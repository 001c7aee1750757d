/*
 * Drives the title screen through the shared test driver: inputs go in as taps and keys, and
 * results are read from three places, the sounds played, the calls made to the host and the
 * pictures in sight. The title cases run on every screen shape, while the badge case runs once.
 */
#include "support/GameTest.h"

#include <cmath>

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

using Title = ShapedGameTest;
ON_EVERY_SCREEN(Title);

TEST_P(Title, MusicSwitchStopsAndRestartsTheTune) {
    play(3);
    snap("title");
    EXPECT_THAT(takeSounds(), ElementsAre("game.mp3"));

    tap("pt_anniu1.png");
    EXPECT_FALSE(audio().isMusicPlaying());
    open("KP_StartScene");
    tap("pt_anniu3.png");
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_TRUE(sees("pt_anniu1.png"));
    EXPECT_THAT(takeSounds(), ElementsAre("sub_button.wav", "sub_button.wav", "game.mp3"));
}

TEST_P(Title, ButtonsThatLeadOutOfTheGameReachTheHost) {
    play(2);
    // Clears calls recorded so far, because ElementsAre accepts exactly the calls listed. The four
    // inputs below give three calls, so one of the keys passes nothing to the host.
    takeHostCalls();
    tap("common/privacy.png");
    tap("zenqo/ui_start.png");
    driver().runtime().pressKey(Key::Menu);
    driver().runtime().pressKey(Key::Back);
    EXPECT_THAT(takeHostCalls(), ElementsAre("showPrivacyPolicy", "openzenqoUrl", "showExitConfirmDlg"));
}

TEST_P(Title, ShortcutOfferBlocksTheTitleAndEndsOnceAccepted) {
    play(1);
    tap("shortcut/add_2_screen.png");
    play(0.5F);
    snap("shortcut");
    // The music button lies under the offer; music that still plays proves that the tap did not
    // get through.
    tap("pt_anniu1.png");
    EXPECT_TRUE(audio().isMusicPlaying());
    tap("shortcut/ui_gb.png");
    EXPECT_FALSE(sees("shortcut/ui_tkt.png"));
    EXPECT_THAT(takeHostCalls(), Not(Contains("addToScreen")));

    tap("shortcut/add_2_screen.png");
    play(0.5F);
    tap("shortcut/ui_btn_1.png");
    play(3);
    EXPECT_THAT(takeHostCalls(), IsSupersetOf({"addToScreen"}));
    EXPECT_EQ(the("shortcut/add_2_screen.png")->scaleX(), 0);

    launch();
    EXPECT_FALSE(sees("shortcut/add_2_screen.png"));
    EXPECT_EQ(settings().getInt("UDK_RESUME_APP_NUM"), 3) << "one launch and two taps; then the count stops";
}

using PortalBadge = GameTest;

TEST_F(PortalBadge, ItsWordArchesOverTheTopWithNoLetterOnItsSide) {
    play(3);
    for (int letter = 1; letter <= 9; ++letter) {
        // The limit holds both ways, from -60 to 60 degrees.
        EXPECT_LE(std::abs(the(format("zenqo/%d.png", letter))->rotation()), 60) << "letter " << letter;
    }
}
