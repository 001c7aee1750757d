/*
 * Plays the hospital's hall, where a patient comes in, speaks of a door in her bubble and is sent
 * through it, and where coins buy the next level. A template holds the helpers, so that the same
 * steps serve the tests run on every screen shape and those run once. A test usually stores a
 * level and a balance, opens the hall, waits for the patient to speak and then taps. The checks
 * cover the way in and out, the top bar and its layout, and how patients and doors are drawn.
 */
#include "core/Coins.h"
#include "core/GameKeys.h"
#include "core/GameSharedService.h"
#include "hospital/CoinBar.h"
#include "hospital/KP_CoinsNotEnoughDialog.h"
#include "hospital/KP_HallScene.h"
#include "hospital/KP_SelectLevelTipLayer.h"
#include "hospital/KP_StartScene.h"
#include "hospital/LevelBar.h"
#include "kit_scene/PXAutoWarnVideo.h"
#include "support/GameTest.h"
#include "support/Painted.h"

#include <set>

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::IsEmpty;
using testing::Lt;

namespace {

// One picture serves two buttons, so sees() cannot tell them apart; goInButton() and backButton()
// go by their order in findAll().
constexpr const char* kGoInAndBack = "next1.png";
constexpr const char* kArrow = "ts_tishijiantou.png";

// The base depends on the template's argument, so its members are found only through `this->`.
template <class Base> class InTheHall : public Base {
  protected:
    void openHall(int level, int balance) {
        // The order matters: the settings belong to the launched game, and the hall shows the
        // level and the balance that it finds when it opens.
        this->launch();
        settings().set(setting::kHospitalLevel, level);
        settings().save(setting::kCoins, balance);
        this->open("KP_HallScene");
    }

    /// Waits for the patient to speak, and answers the door in her bubble.
    int hearPatient() {
        this->waitFor(kGoInAndBack);
        for (int door = 1; door <= hospital::kTopLevel; ++door) {
            if (this->sees(format("qipao%d.png", door))) {
                return door;
            }
        }
        // No door has the number 0, so a patient with no known bubble fails the comparison in the
        // test.
        return 0;
    }

    Vec2 goInButton() { return this->findAll(kGoInAndBack).at(1)->worldBox().centre(); }
    Vec2 backButton() { return this->findAll(kGoInAndBack).at(0)->worldBox().centre(); }

    // Ends with the tap on the price, whether or not the coins suffice. buyLevel() goes on to wait
    // for a new hall, which comes only after a purchase.
    void tryToBuyLevel() {
        this->tap("lu1.png");
        this->play(0.3F);
        this->tap("enniu1.png");
    }

    /// Plays on until the celebration is over and a new hall has opened.
    void buyLevel() {
        // The serial number tells the scenes apart even if the new one were to be allocated at the
        // old one's address.
        const int oldScene = director().runningScene()->serial();
        tryToBuyLevel();
        this->playUntil([&] { return director().runningScene()->serial() != oldScene; });
    }

    /// What the level bar paints of the pictures whose names begin so, as one box.
    Rect paintedOnTheLevelBar(std::string_view picture) {
        const Node* bar = this->template find<LevelBar>();
        std::optional<Rect> box;
        // Climbs from each visible node to see whether the level bar is among its ancestors, as
        // the same digits may be shown elsewhere. The boxes of several digits are joined into one;
        // if nothing matches, value() throws and the test fails.
        for (Node* node : this->driver().visibleNodes()) {
            const Node* above = node->parent();
            while (above && above != bar) {
                above = above->parent();
            }
            if (above && node->picture().starts_with(picture)) {
                box = box ? box->unionWith(paintedBox(*node)) : paintedBox(*node);
            }
        }
        return box.value();
    }

    static int patient() { return GameSharedService::getGameInstance()->getPeopleIndex(); }
    // For patient 2, "zui1" gives nv2_zui1.png.
    static std::string patientPicture(const char* part) { return format("nv%d_%s.png", patient(), part); }
};

using Hall = InTheHall<GameTest>;
using HallOnScreen = InTheHall<ShapedGameTest>;
ON_EVERY_SCREEN(HallOnScreen);

} // namespace

TEST_P(HallOnScreen, FirstPatientAsksForACheckUpAndIsSentIn) {
    play(1);
    tap("pt_start1.png");
    waitFor<KP_HallScene>();
    EXPECT_EQ(settings().getInt(setting::kHospitalLevel), 1);
    EXPECT_FALSE(sees(kGoInAndBack)) << "she has not spoken yet";

    EXPECT_EQ(hearPatient(), 1);
    snap("hall");
    EXPECT_TRUE(sees("men1.png") && sees("LV2.png") && sees("LV3.png"));
    EXPECT_EQ(findAll(kArrow).size(), 1U) << "go-in only: there are no coins for a level";

    // The place of the back button is noted now, so that it can be tapped after the patient has
    // been sent in.
    const Vec2 back = backButton();
    tap(goInButton());
    EXPECT_TRUE(sees("zuomen2.png") && sees(patientPicture("zui1")));
    EXPECT_FALSE(sees("qipao1.png") || sees("men1.png") || sees(kArrow));

    // Drops what the way here has caused. From the go-in tap until the scene changes, the hall's
    // other buttons and the Back key must do nothing, which would show as a sound or a call to the
    // host.
    takeSounds();
    takeHostCalls();
    tap(back);
    tap("jia1.png");
    tap("lu1.png");
    driver().runtime().pressKey(Key::Back);
    EXPECT_THAT(takeSounds(), IsEmpty());
    EXPECT_THAT(takeHostCalls(), IsEmpty());

    waitFor<KP_SelectLevelTipLayer>();
    EXPECT_TRUE(sees("s1.png"));
}

TEST_P(HallOnScreen, EachBoughtLevelSendsTheNextPatientThroughItsDoorAndIsKept) {
    // Enough for both levels with 7 to spare: 567 - 60 - 500. The bar has to show that 7 after the
    // new launch below.
    openHall(1, 567);
    EXPECT_TRUE(sees(kArrow));
    buyLevel();
    EXPECT_EQ(hearPatient(), 2);
    EXPECT_EQ(GameSharedService::getGameInstance()->getNewDoorIndex(), 0);
    // The sign on a door goes when its level is bought: the second is open now and the third still
    // shut.
    EXPECT_TRUE(sees("LV3.png") && !sees("LV2.png"));
    EXPECT_EQ(the("logo2.png")->color(), kWhite);
    EXPECT_NE(the("logo3.png")->color(), kWhite);
    snap("hall-level-2");

    buyLevel();
    EXPECT_EQ(hearPatient(), 3);
    EXPECT_TRUE(sees(patientPicture("dating1")));
    snap("hall-level-3");
    tap(goInButton());
    EXPECT_TRUE(sees("youmen2.png"));
    waitFor("s3.png");

    launch();
    open("KP_HallScene");
    EXPECT_EQ(find<CoinBar>()->text(), "7");
    EXPECT_TRUE(sees("level_max.png"));
    EXPECT_FALSE(sees("lu1.png") || sees("LV2.png") || sees("LV3.png"));
}

TEST_P(HallOnScreen, TheLevelAndItsPriceStandWholeOnTheirPlatesBesideEachOther) {
    // Clear of a plate's outline, which is about 3 units wide there, by a little more.
    constexpr float kRoom = 5;
    for (int level = 1; level <= hospital::kTopLevel; ++level) {
        SCOPED_TRACE(format("level %d", level));
        openHall(level, 0);
        hearPatient();
        snap(format("top-bar-level-%d", level));
        const Node& levelPlate = *find<LevelBar>();
        const Node& coinPlate = *find<CoinBar>();
        const Rect levelBox = paintedBox(levelPlate);
        const Rect coinBox = paintedBox(coinPlate);
        const Rect plus = paintedBox(*the("jia1.png"));
        const auto backAndGoIn = findAll(kGoInAndBack);
        // From left to right the bar must run back, coins, plus, level, go in, with no two of them
        // touching.
        EXPECT_LT(paintedBox(*backAndGoIn.at(0)).right(), coinBox.x) << describe(coinBox);
        EXPECT_LT(std::max(coinBox.right(), plus.right()), levelBox.x)
            << "the coins, " << describe(coinBox) << ", their plus, " << describe(plus) << ", and "
            << describe(levelBox);
        EXPECT_LT(levelBox.right(), paintedBox(*backAndGoIn.at(1)).x) << describe(levelBox);

        // At the top level there is nothing left to buy, so the price and its button are absent
        // and only one picture is measured.
        if (level == hospital::kTopLevel) {
            const Rect top = paintedBox(*the("level_max.png"));
            EXPECT_TRUE(standsOn(top, levelPlate, kRoom)) << describe(top) << " on " << describe(levelBox);
            continue;
        }
        const Rect caption = paintedBox(*the("levelx.png"));
        const Rect number = paintedOnTheLevelBar("ul_lv-shuzi");
        const Node& key = *the("lu1.png");
        const Rect pill = paintedBox(key);
        const Rect price = paintedOnTheLevelBar("up_");
        for (const auto& [what, box] : {std::pair{"the caption", caption}, std::pair{"the number", number}}) {
            EXPECT_TRUE(standsOn(box, levelPlate, kRoom))
                << what << ", " << describe(box) << ", on " << describe(levelBox);
            // The box grown by the margin on all four sides, so that merely not touching the price
            // is not enough.
            const Rect room{box.x - kRoom, box.y - kRoom, box.width + 2 * kRoom, box.height + 2 * kRoom};
            EXPECT_FALSE(overlaps(room, pill)) << what << ", " << describe(box) << ", beside " << describe(pill);
            // Here the key's whole box counts and not just what it paints, since that is where a
            // finger would be taken for a purchase.
            EXPECT_FALSE(overlaps(box, key.worldBox())) << "a finger on " << what << " buys a level";
        }
        EXPECT_FALSE(overlaps(caption, number)) << describe(caption) << " and " << describe(number);
        EXPECT_TRUE(standsOn(price, key, kRoom)) << describe(price) << " on " << describe(pill);
        EXPECT_GE(pill.width, 80) << "a finger's width";
    }
}

TEST_F(Hall, TooFewCoinsChangeNothing) {
    // One coin below the price of 60.
    openHall(1, 59);
    EXPECT_FALSE(sees(kArrow));
    tryToBuyLevel();
    waitFor<KP_CoinsNotEnoughDialog>();
    EXPECT_EQ(coins::balance(), 59);
    EXPECT_EQ(hospital::savedLevel(), 1);
    EXPECT_EQ(hearPatient(), 1);
}

TEST_F(Hall, TopBarFollowsTheBalance) {
    openHall(1, 58);
    // Earning alone does not promise a new figure on the bar; announce() asks for it. At 59 the
    // arrow must still be hidden.
    coins::earn(1);
    coins::announce();
    EXPECT_EQ(find<CoinBar>()->text(), "59");
    EXPECT_FALSE(sees(kArrow));

    tap("jia1.png");
    // This coin is earned behind the open dialog and not announced by the test: closing the dialog
    // has to bring the bar up to date. With 60 the level can be paid, so the arrow appears.
    coins::earn(1);
    tap("x1.png");
    EXPECT_EQ(find<CoinBar>()->text(), "60");
    EXPECT_TRUE(sees(kArrow));
}

TEST_F(Hall, BackLeadsToTheTitle) {
    openHall(1, 0);
    hearPatient();
    tap(backButton());
    waitFor<KP_StartScene>();
}

TEST_F(Hall, APopUpOnTheOverlayKeepsItsButtonsAfterGoIn) {
    openHall(1, 0);
    hearPatient();
    // Going in silences the hall's own buttons, but this pop-up is not one of them and must still
    // answer.
    PXAutoWarnVideo::getInstance()->showWarnVideo();
    play(0.5F);
    tap(goInButton());
    ASSERT_TRUE(sees("zuomen2.png"));

    play(0.5F);
    tap("awv/f1.png");
    EXPECT_THAT(takeHostCalls(), testing::Contains("loadRewardedVideo"));
}

TEST_F(Hall, AllFourPatientsComeAndEachTalksAndBlinks) {
    launch();
    std::set<int> met;
    // Who comes is left to chance, so the hall is opened until all four have been met, 40 times at
    // the most. insert() reports true only at a first meeting, so nobody is watched twice.
    for (int visit = 0; visit < 40 && met.size() < hospital::kPatientCount; ++visit) {
        open("KP_HallScene");
        if (met.insert(patient()).second) {
            waitFor(patientPicture("zui3"), 3);
            waitFor(patientPicture("yanyou2"), 5);
            EXPECT_TRUE(sees(patientPicture("yanzuo2")));
        }
    }
    EXPECT_THAT(met, ElementsAre(1, 2, 3, 4));
}

TEST_F(Hall, AStoredLevelOutOfRangeIsHeldToTheNearestOne) {
    // Below the range the hall behaves as at level 1, and above it, with 99, as at the top level.
    openHall(-4, 0);
    EXPECT_EQ(hearPatient(), 1);
    EXPECT_TRUE(sees("lu1.png"));
    openHall(99, 0);
    EXPECT_TRUE(sees("level_max.png"));
    // The second launch found the level of -4 saved, which the game cannot have saved, and said so.
    EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr(setting::kHospitalLevel)));
}

TEST_F(Hall, DoorsAreDrawnFromThoseThatTheLevelOpens) {
    launch();
    const auto visitsInAThousand = [](int level) {
        std::array<int, hospital::kTopLevel> visits{};
        for (int draw = 0; draw < 1000; ++draw) {
            // Doors count from 1 and the array from 0; at() throws if a door outside the range is
            // ever drawn.
            ++visits.at(hospital::drawDoor(level) - 1);
        }
        return visits;
    };
    // Accepts 441 to 559 for 500. An even draw repeated 1000 times has a standard deviation of
    // about 16, so chance alone hardly ever strays by 60.
    const auto about = [](int count) { return AllOf(Gt(count - 60), Lt(count + 60)); };
    EXPECT_THAT(visitsInAThousand(1), ElementsAre(1000, 0, 0));
    EXPECT_THAT(visitsInAThousand(2), ElementsAre(about(500), about(500), 0));
    EXPECT_THAT(visitsInAThousand(3), ElementsAre(about(255), about(255), about(490)));
}
