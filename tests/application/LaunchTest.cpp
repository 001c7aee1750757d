#include "core/GameKeys.h"
#include "support/StageTest.h"

using namespace engine;
using testing::Contains;

namespace {

class Launch : public StageTest {
  protected:
    void SetUp() override {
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
    options.startTime = 1'800'000'000;
    launch();
    EXPECT_EQ(settings().getDouble(setting::kBonusStartTime), 1'700'000'000);
}

TEST_F(Launch, EveryFifthLaunchOrLongAbsenceOffersTheShortcut) {
    driver().runtime().enterForeground();
    EXPECT_EQ(sharingEnabled, 0) << "it was never in the background";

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
