/*
 * Drives a launched game through saved values, absences, video rewards, coins and reminders, and
 * checks the plain arithmetic of the design size beside it. The fixture gathers notifications by
 * name in the order they arrive, and the tests compare that list, the settings and the log with
 * what the events should leave behind. Taking the log or the problems also empties them, so a test
 * takes them first where earlier entries would spoil its check.
 */
#include "bridge/ZQSpread.h"
#include "core/DesignSize.h"
#include "core/GameDataService.h"
#include "core/GameKeys.h"
#include "core/GameSharedService.h"
#include "support/StageTest.h"

#include <thread>

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

namespace {

class Core : public StageTest {
  protected:
    // The closures keep the bare pointer and not a copy of the text, so pass names that outlive
    // the observers, as the notification constants do.
    void listenFor(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            stage->observe(name, [this, name] { posted.emplace_back(name); });
        }
    }
    // The seconds pass while the game is in the background, and the last step gives whatever the
    // return sets off a tick to happen in.
    void leaveFor(int seconds) {
        driver().runtime().enterBackground();
        play(static_cast<float>(seconds));
        driver().runtime().enterForeground();
        step();
    }

    std::vector<std::string> posted;
};

TEST(DesignSize, GrowsOneSideToTheFramesAspect) {
    EXPECT_EQ(designSizeFor({1280, 1920}), (Size{640, 960}));
    // At 3:4 a height of 960 needs a width of 720, and below, at 1:2, a width of 640 needs a
    // height of 1280. Neither side falls under 640 by 960.
    EXPECT_EQ(designSizeFor({1536, 2048}), (Size{720, 960}));
    EXPECT_EQ(designSizeFor({1080, 2160}), (Size{640, 1280}));
}

TEST_F(Core, TheBonusClockStartsAtTheFirstLaunchOnly) {
    // This launch is 100'000'000 seconds later than the time expected below, so a launch that
    // wrote the start again would show.
    options.startTime = 1'800'000'000;
    launch();
    EXPECT_EQ(settings().getDouble(setting::kBonusStartTime), 1'700'000'000);
}

TEST_F(Core, AValueThatTheGameCannotHaveSavedIsReportedAndMendedAtLaunch) {
    struct Case {
        const char* key;
        Settings::Value saved;
        Settings::Value read;
    };
    // Amounts below zero read as 0, the level is held between 1 and 3, and a text is refused for a
    // number even when it consists of digits.
    const std::vector<Case> damaged{
        {setting::kCoins, -6687, 0}, {setting::kHospitalLevel, -84, 1}, {setting::kHospitalLevel, 9, 3},
        {setting::kGems, -1, 0},     {setting::kMiniGameCoins, -5, 0},  {setting::kCoins, std::string("4321"), 0},
    };
    const std::vector<Case> whole{
        {setting::kCoins, 4321, 4321},
        {setting::kHospitalLevel, 2, 2},
        {setting::kGems, 0, 0},
        {"unlock_taixin", true, true},
    };
    for (const bool isDamaged : {true, false}) {
        for (const auto& [key, saved, read] : isDamaged ? damaged : whole) {
            SCOPED_TRACE(key);
            settings().save(key, saved);
            // Leaves only the launch's own reports to count. The cases share the settings, so a
            // value left unmended would be reported again in the next case.
            takeProblems();
            launch();
            const auto problems = takeProblems();
            EXPECT_EQ(settings().get(key), read);
            EXPECT_EQ(problems.size(), isDamaged ? 1U : 0U);
            if (isDamaged && !problems.empty()) {
                EXPECT_THAT(problems.front(), testing::HasSubstr(key));
            }
        }
    }
}

TEST_F(Core, EveryFifthLaunchOrLongAbsenceOffersTheShortcut) {
    listenFor({notification::kShareButtonEnable});
    driver().runtime().enterForeground();
    EXPECT_TRUE(posted.empty()) << "it was never in the background";

    // An absence counts from 46 seconds on, so these add three to the launch's one and make four.
    // The next long one is the fifth.
    for (const int seconds : {46, 45, 46, 46}) {
        leaveFor(seconds);
    }
    EXPECT_EQ(posted.size(), 4U);
    EXPECT_FALSE(sees("shortcut/ui_tkt.png"));
    leaveFor(46);
    EXPECT_TRUE(sees("shortcut/ui_tkt.png"));
    EXPECT_THAT(takeLog(), Contains("host: logFlurryEvent \"AutoDisplayzenqoInterstitial\""));
    leaveFor(46);
    EXPECT_EQ(settings().getInt("UDK_RESUME_APP_NUM"), 5) << "an ask while it is open does not count";
}

TEST_F(Core, EachVideoIsActedOnOnceEvenTwoFromAnotherThreadBeforeOneTick) {
    listenFor({notification::kVideoUnlockedScene, notification::kVideoUnlockedTool});
    auto* shared = GameSharedService::getGameInstance();
    shared->setUnlockStateOnVideoCompleted(kVideoUnlockScene);
    // The thread has ended before the check that follows, so an empty list shows that the
    // notifications wait for a tick.
    std::jthread([shared] {
        shared->onVideoCompleted();
        shared->onVideoCompleted();
    }).join();
    EXPECT_TRUE(posted.empty());
    step(3);
    EXPECT_THAT(posted, ElementsAre(notification::kVideoUnlockedScene, notification::kVideoUnlockedTool));
}

TEST_F(Core, CoinsAreAnnouncedOnlyWhenTheyChange) {
    listenFor({notification::kCoinsChanged});
    auto* store = GameDataService::getGameInstance();
    store->setCurrentCoins(0);
    store->levelUpInMiniGameUpLoadData();
    EXPECT_TRUE(posted.empty());

    // The 30 coins from the game are announced once and the video's 100 twice, which makes 130
    // coins and three notifications.
    store->setCurrentMiniGameGetCoins(30);
    store->levelUpInMiniGameUpLoadData();
    GameSharedService::getGameInstance()->unityAdsRewardType = GameSharedService::kRewardCoins;
    GameSharedService::getGameInstance()->onUnityAdsVideoCompleted();
    step();
    EXPECT_EQ(store->getCurrentCoins(), 130);
    EXPECT_EQ(posted.size(), 3U) << "a video's coins are announced twice";
    EXPECT_THAT(takeLog(), Contains("Congratulations! You've got 100 coins!"));
}

TEST_F(Core, BonusRemindersReplaceTheEarlierOnes) {
    takeLog();
    ZQSpread::scheduleBonusNotification(60);
    // The three reminders are a day of 86400 seconds apart: 60, 60 + 86400 and 60 + 2 * 86400.
    const auto reminder = [](int id, int delay) {
        return format(R"(host: setLocalNotification %d "" "Your Daily Bonus is ready! Get it Now!" %d)", id, delay);
    };
    EXPECT_THAT(takeLog(), ElementsAre("host: cancelLocalNotification 1", "host: cancelLocalNotification 2",
                                       "host: cancelLocalNotification 3", reminder(1, 60), reminder(2, 86460),
                                       reminder(3, 172860)));
}

} // namespace
