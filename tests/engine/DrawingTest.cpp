#include "rendering/Renderer.h"
#include "screens/Screens.h"
#include "storage/Files.h"
#include "support/StageTest.h"
#include "text/BitmapLabel.h"
#include "text/Label.h"
#include "widgets/ScrollView.h"

#include <fstream>
#include <numeric>

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

class Drawing : public StageTest {
  protected:
    /// The red and the blue of the frame at a point.
    std::pair<int, int> redAndBlueAt(int x, int y) {
        EXPECT_TRUE(driver().runtime().draw());
        const Image frame = driver().runtime().renderer()->readWindow();
        const std::size_t pixel = 4 * (static_cast<std::size_t>(frame.size.height - 1 - y) * frame.size.width + x);
        return {frame.pixels[pixel], frame.pixels[pixel + 2]};
    }
};

TEST_F(Drawing, SpacesFollowAnchorScaleAndClockwiseRotation) {
    auto* sprite = addSprite(stage, "ui_ad.png", {100, 200}, {.anchor = anchor::kLeft, .scale = 0.5F});
    EXPECT_EQ(sprite->boundingBox(), (Rect{100, 175, 320, 50}));
    sprite->setRotation(90);
    EXPECT_NEAR((sprite->toWorld({640, 50}) - Vec2{100, -120}).length(), 0, 1e-3);

    auto* layer = place(stage, Layer::create(), {10, 0}, {.scale = 0.5F});
    EXPECT_EQ(layer->toWorld({}), (Vec2{170, 240})) << "placed by its corner, scaled about its middle";
}

TEST_F(Drawing, OrderClippingOpacityAndCrossFadeReachThePixels) {
    auto* red = stage->addChild(ColorLayer::create(kRed, 255));
    red->addChild(ColorLayer::create(kWhite, 255), -1);
    stage->addChild(create<ScrollView>(Size{100, 100}, ColorLayer::create(kBlue, 51)));
    EXPECT_EQ(redAndBlueAt(99, 99), std::pair(204, 51));
    EXPECT_EQ(redAndBlueAt(100, 99), std::pair(255, 0));

    auto* next = Scene::create();
    next->addChild(ColorLayer::create(kBlue, 255));
    director().replaceScene(next, {1});
    step(48);
    EXPECT_NEAR(redAndBlueAt(300, 300).first, 51, 1);
    EXPECT_NEAR(redAndBlueAt(50, 50).first, 41, 1) << "the old scene is the right way up";
}

TEST_F(Drawing, CuttingAwayWhatIsHiddenChangesNoPixel) {
    open("KP_LevelUpDialog");
    play(3);
    desktop::showOnTop(Sprite::create("pt_renwu1.png"))->setScale(-1.3F, 1.1F);
    const auto frame = [this] {
        driver().runtime().draw();
        return driver().runtime().renderer()->readWindow().pixels;
    };
    const auto cut = frame();
    // Only upright pictures are cut, and this turn is too small to see.
    director().runningScene()->setRotation(1e-6F);
    const auto whole = frame();
    const auto differing = std::transform_reduce(cut.begin(), cut.end(), whole.begin(), 0, std::plus{},
                                                 [](int a, int b) { return std::abs(a - b) > 8 ? 1 : 0; });
    EXPECT_LT(differing, 2000) << "an edge that falls on the middle of a pixel may go either way, but no more";
}

TEST_F(Drawing, ARepeatingStripIsSharpMillionsOfUnitsAlong) {
    auto* texture =
        create<Texture>(Image{{4, 1}, {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255}}, Size{8, 8});
    texture->setRepeat(Texture::Repeat::Across);
    addSprite(stage, {texture, {0, 0, 12'800'000, 8}}, {-8'000'000, 0}, {.anchor = anchor::kBottomLeft});
    EXPECT_EQ(redAndBlueAt(402, 4), std::pair(255, 0));
    EXPECT_EQ(redAndBlueAt(406, 4), std::pair(0, 255));
}

TEST_F(Drawing, PurgingKeepsWhatIsInUse) {
    const auto* kept = addSprite(stage, "jinbi.png")->texture();
    textures().get("icon.png")->setRepeat(Texture::Repeat::Across);
    textures().purgeUnused();
    step();
    EXPECT_EQ(textures().get("jinbi.png"), kept);
    EXPECT_EQ(textures().get("icon.png")->repeat(), Texture::Repeat::None);
}

TEST_F(Drawing, MissingAndBrokenAssetsAreReportedOnceAndTheGameGoesOn) {
    std::ofstream(data / "cut.png") << files().read("jinbi@3x.png")->substr(0, 60);
    std::ofstream(data / "junk") << "<plist><dict>";
    for (int twice = 0; twice < 2; ++twice) {
        addSprite(stage, "absent.png");
        addSprite(stage, data / "cut.png");
        stage->addChild(ParticleSystem::create(data / "junk"));
        stage->addChild(BitmapLabel::create(data / "junk", "12"));
        stage->addChild(Label::createWithFontFile("12", data / "junk", 20));
        audio().playEffect("absent.wav");
        driver().draw(2);
    }
    EXPECT_THAT(takeProblems(), ElementsAre("Missing picture: absent.png", "Broken property list: " + data / "junk",
                                            "Missing or broken font: " + data / "junk", "Broken font: " + data / "junk",
                                            "Missing sound: absent.wav", "Broken picture: " + data / "cut.png"));
}

} // namespace
