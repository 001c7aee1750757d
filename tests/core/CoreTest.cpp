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
    void listenFor(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            stage->observe(name, [this, name] { posted.emplace_back(name); });
        }
    }

    std::vector<std::string> posted;
};

TEST(DesignSize, GrowsOneSideToTheFramesAspect) {
    EXPECT_EQ(designSizeFor({1280, 1920}), (Size{640, 960}));
    EXPECT_EQ(designSizeFor({1536, 2048}), (Size{720, 960}));
    EXPECT_EQ(designSizeFor({1080, 2160}), (Size{640, 1280}));
}

TEST_F(Core, EachVideoIsActedOnOnceEvenTwoFromAnotherThreadBeforeOneTick) {
    listenFor({notification::kVideoUnlockedScene, notification::kVideoUnlockedTool});
    auto* shared = GameSharedService::getGameInstance();
    shared->setUnlockStateOnVideoCompleted(kVideoUnlockScene);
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
    const auto reminder = [](int id, int delay) {
        return format(R"(host: setLocalNotification %d "" "Your Daily Bonus is ready! Get it Now!" %d)", id, delay);
    };
    EXPECT_THAT(takeLog(), ElementsAre("host: cancelLocalNotification 1", "host: cancelLocalNotification 2",
                                       "host: cancelLocalNotification 3", reminder(1, 60), reminder(2, 86460),
                                       reminder(3, 172860)));
}

} // namespace
