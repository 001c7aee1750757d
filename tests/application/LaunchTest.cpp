/*
 * Checks what the game does at launch and on returning from the background: the bonus clock, the
 * repair of damaged settings, and the shortcut offer. Each test drives the real start-up or the
 * runtime's background calls, then reads settings, reported problems and the screen.
 */
#include "core/GameKeys.h"
#include "support/StageTest.h"

using namespace engine;
using testing::Contains;

namespace {

class Launch : public StageTest {
  protected:
    void SetUp() override {
        // The base class goes first, since the observer below needs the stage.
        StageTest::SetUp();
        stage->observe(notification::kShareButtonEnable, [this] { ++sharingEnabled; });
    }
    void leaveFor(int seconds) {
        driver().runtime().enterBackground();
        play(static_cast<float>(seconds));
        driver().runtime().enterForeground();
        step();
    }

    int sharingEnabled = 0;
};

} // namespace

TEST_F(Launch, TheBonusClockStartsAtTheFirstLaunchOnly) {
    // This clock is later than the value expected below, so a launch that overwrote the stored
    // start would fail.
    options.startTime = 1'800'000'000;
    launch();
    EXPECT_EQ(settings().getDouble(setting::kBonusStartTime), 1'700'000'000);
}

TEST_F(Launch, AValueThatTheGameCannotHaveSavedIsReportedAndMendedAtLaunch) {
    struct Case {
        const char* key;
        Settings::Value saved;
        Settings::Value read;
    };
    // Levels are pulled to the nearer end of 1 to 3, negative amounts become 0, and a text where a
    // number belongs reads as 0.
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
            // Empties the list, so that the count below covers this launch alone.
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

TEST_F(Launch, EveryFifthLaunchOrLongAbsenceOffersTheShortcut) {
    driver().runtime().enterForeground();
    EXPECT_EQ(sharingEnabled, 0) << "it was never in the background";

    // An absence of 45 seconds enables sharing just as the longer ones do, hence four notices for
    // four returns.
    for (const int seconds : {46, 45, 46, 46}) {
        leaveFor(seconds);
    }
    EXPECT_EQ(sharingEnabled, 4);
    EXPECT_FALSE(sees("shortcut/ui_tkt.png"));
    leaveFor(46);
    EXPECT_TRUE(sees("shortcut/ui_tkt.png"));
    EXPECT_THAT(takeLog(), Contains("host: logFlurryEvent \"AutoDisplayzenqoInterstitial\""));
    leaveFor(46);
    EXPECT_EQ(settings().getInt("UDK_RESUME_APP_NUM"), 5) << "an ask while it is open does not count";
}
