/*
 * Puts single pieces of the scene kit on a bare stage and checks them by touch, by position and by
 * the calls that reach the host. The pop layer cases are about which touches get through and what
 * leaves the stage on closing; the others cover the background, the badge, two host buttons and
 * the video bar.
 */
#include "kit_scene/PXAutoWarnVideo.h"
#include "kit_scene/PXBgLayer.h"
#include "kit_scene/PXIAPScene.h"
#include "kit_scene/PXMoreAppsSprite.h"
#include "kit_scene/PXPopLayer.h"
#include "kit_scene/PXzenqoSprite.h"
#include "support/StageTest.h"

using namespace engine;
using PXUI::PXPopLayer;
using testing::ElementsAre;

namespace {

using SceneKit = StageTest;

TEST_F(SceneKit, APopLayerBlocksWhatIsBelowOnlyWhileItIsShown) {
    int fired = 0;
    addButton(stage, {"jinbi.png"}, [&](Ref*) { ++fired; }, {100, 100});
    stage->addChild(PXPopLayer::create(Node::create()));
    auto* holder = stage->addChild(Node::create());
    holder->addChild(PXPopLayer::createBlocker());
    tap("jinbi.png");
    tap("jinbi.png");
    EXPECT_EQ(fired, 0);
    // Only the parent is hidden, not the blocker itself, so blocking has to depend on whether the
    // whole branch is visible.
    holder->setVisible(false);
    tap("jinbi.png");
    EXPECT_EQ(fired, 1);
}

TEST_F(SceneKit, AButtonHeldByASecondFingerDoesNotFireFromUnderAPopLayer) {
    int opened = 0;
    const auto openDialog = [&](Ref*) { ++opened, stage->addChild(PXPopLayer::createBlocker()); };
    addButton(stage, {"jinbi.png"}, openDialog, {100, 100});
    addButton(stage, {"jinbi.png"}, openDialog, {400, 100});
    // Finger 1 presses the second button before finger 0 opens the dialog. Its release then comes
    // under the new layer and must not open another.
    down({400, 100}, 1);
    tap(Vec2{100, 100});
    move({401, 100}, 1);
    up({401, 100}, 1);
    EXPECT_EQ(opened, 1);
}

TEST_F(SceneKit, ADecoratedPopLayerLeavesWithItsBackground) {
    stage->addChild(PXPopLayer::create({.background = "pt_beijing.png", .scene = stage}));
    tap(Vec2{5, 5});
    EXPECT_TRUE(stage->children().empty());

    stage->addChild(PXPopLayer::create({.background = "pt_beijing.png",
                                        .scene = stage,
                                        .titleBar = "ui_ad.png",
                                        .closeNormal = "shortcut/ui_gb.png",
                                        .icon = "jinbi.png"}));
    tap("jinbi.png");
    tap("shortcut/ui_gb.png");
    EXPECT_TRUE(stage->children().empty());
}

TEST_F(SceneKit, ABackgroundCoversTheWindowAndKeepsItsSizeWhenSwapped) {
    stage->addChild(PXBgLayer::layerWithFile("icon.png"))->setBackground("jinbi.png");
    // The picture becomes a 960 square centred on a window 640 wide: (640 - 960) / 2 = -160.
    EXPECT_EQ(the("jinbi.png")->worldBox(), (Rect{-160, 0, 960, 960}));
}

TEST_F(SceneKit, TheBadgesLettersPulseInAWaveEveryTwoAndAHalfSeconds) {
    stage->addChild(PXzenqoSprite::create(0, 0, 1.4F));
    const auto scales = [this] { return std::pair(the("zenqo/1.png")->scaleX(), the("zenqo/9.png")->scaleX()); };
    play(1.5F);
    EXPECT_EQ(scales(), std::pair(2.0F, 0.0F));
    // The 2.5 is one whole period, so this looks at the second wave 0.8 s on: the first letter is
    // back to 1 while the ninth is at its peak.
    play(0.8F + 2.5F);
    EXPECT_EQ(scales(), std::pair(1.0F, 2.0F));
}

TEST_F(SceneKit, TheBatteryAndMoreAppsButtonsReachTheHost) {
    auto* screen = stage->addChild(create<PXIAPScene>());
    screen->addBatteryButton(screen)->setPosition({100, 100});
    place(stage, PXMoreAppsSprite::create(), {400, 400});
    takeHostCalls();
    tap("ui_battery_icon.png");
    tap("common/ui_btnn_1.png");
    EXPECT_THAT(takeHostCalls(), ElementsAre("showChargingBoostAlert", "showMoreApp"));
}

TEST_F(SceneKit, TheVideoBarFollowsRequestsInTheOrderMade) {
    auto* bar = PXAutoWarnVideo::getInstance();
    // Here s shows the bar and r removes it, and each row starts from the state the last one left.
    // "rs" begins with the bar up and ends without it: a show request straight after a removal
    // does not bring it back, while one made a second later does.
    for (const auto& [requests, bars] :
         {std::pair{"sr", 0U}, {"rss", 1U}, {"rr", 0U}, {"s", 1U}, {"rs", 0U}, {"s", 1U}}) {
        for (const char request : std::string_view(requests)) {
            request == 's' ? bar->showWarnVideo() : bar->removeWarn();
        }
        play(1);
        EXPECT_EQ(findAll("awv/bar.png").size(), bars) << requests;
    }
    EXPECT_NEAR(the("awv/bar.png")->worldBox().right(), 640, 1e-3);
    // Discards calls made while the bar was shown and removed, so that only the tap's two remain.
    takeHostCalls();
    tap("awv/f1.png");
    EXPECT_THAT(takeHostCalls(), ElementsAre("logFlurryEvent", "loadRewardedVideo"));
}

} // namespace
