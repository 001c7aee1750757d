#include "engine/support/EngineTest.h"

#include <chrono>
#include <functional>
#include <thread>

using namespace engine;

namespace {

using Frame = Runtime::Frame;

/// A still screen: a picture from a file, and one made by the program, with nothing moving.
class IdleFrames : public EngineTest {
  protected:
    IdleFrames() {
        addPicture("bar.png", {320, 100}, {255, 0, 0}, {0, 0, 255});
        addPicture("coin.png", {64, 64}, kWhite, {0, 200, 0});
    }

    void SetUp() override {
        EngineTest::SetUp();
        sprite = addSprite(stage, "bar.png", {320, 480});
        made = addSprite(stage, madePicture(kWhite), {320, 480}); // Over the middle of the other.
        step();
        ASSERT_EQ(runtime().drawIfChanged(), Frame::Drawn);
    }

    /// Ticks once and draws if anything changed.
    Frame next() {
        step();
        return runtime().drawIfChanged();
    }

    /// Pixels made by the program, as a line of text is.
    static Texture* madePicture(Color color) {
        Image image{{40, 20}, {}};
        for (int i = 0; i < 40 * 20; ++i) {
            image.pixels.insert(image.pixels.end(), {color.red, color.green, color.blue, 255});
        }
        return create<Texture>(std::move(image), Size{40, 20});
    }

    std::vector<std::uint8_t> shown() { return runtime().renderer()->readWindow().pixels; }

    Sprite* sprite = nullptr;
    Sprite* made = nullptr;
};

TEST_F(IdleFrames, AStillScreenIsDrawnOnceUntilItsPixelsAreLost) {
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(next(), Frame::Unchanged);
    }
    runtime().redrawNextFrame();
    EXPECT_EQ(next(), Frame::Drawn);
    EXPECT_EQ(next(), Frame::Unchanged);
}

TEST_F(IdleFrames, EveryKindOfChangeIsDrawn) {
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"moved",
         [this] {
             sprite->setPosition({300, 470});
         }},
        {"a hair moved", [this] { sprite->setX(320.3F); }},
        {"scaled", [this] { sprite->setScale(0.9F); }},
        {"turned", [this] { sprite->setRotation(10); }},
        {"hidden", [this] { sprite->setVisible(false); }},
        {"shown again", [this] { sprite->setVisible(true); }},
        {"faded", [this] { sprite->setOpacity(120); }},
        {"tinted",
         [this] {
             sprite->setColor({255, 128, 0});
         }},
        {"behind", [this] { made->setZOrder(-1); }},
        {"another picture", [this] { sprite->setFrame("coin.png"); }},
        {"a picture made anew",
         [this] {
             made->setTexture(madePicture({0, 255, 0}));
         }},
        {"an action",
         [this] {
             sprite->runAction(moveBy(1, {100, 0}));
         }},
        {"a new scene", [this] { director().replaceScene(stage = Scene::create()); }},
        {"its child",
         [this] {
             stage->addChild(ColorLayer::create({0, 0, 255}, 255));
         }},
        {"a cross fade",
         [] {
             auto* fadingIn = Scene::create();
             fadingIn->addChild(ColorLayer::create({255, 255, 0}, 255));
             director().replaceScene(fadingIn, {0.5F});
         }},
    };
    for (const auto& [change, make] : changes) {
        ASSERT_EQ(next(), Frame::Unchanged) << "before: " << change;
        const auto before = shown();
        make();
        EXPECT_EQ(next(), Frame::Drawn) << change;
        EXPECT_NE(shown(), before) << change;
        while (next() == Frame::Drawn) { // Until what it set going is over.
        }
    }
}

TEST_F(IdleFrames, AFrameDrawnWhereItChangedShowsWhatAWholeFrameWould) {
    auto* coin = addSprite(stage, "coin.png", {100, 200});
    ASSERT_EQ(next(), Frame::Drawn);
    const auto differing = [](const std::vector<std::uint8_t>& one, const std::vector<std::uint8_t>& other) {
        int pixels = 0;
        for (std::size_t i = 0; i < one.size(); i += 4) {
            pixels += !std::equal(&one[i], &one[i] + 3, &other[i]);
        }
        return pixels;
    };
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"moved off what it hid",
         [this] {
             made->setPosition({320, 700});
         }},
        {"moved back over it",
         [this] {
             made->setPosition({330, 470});
         }},
        {"a hair moved", [&] { coin->setX(100.4F); }},
        {"scaled", [&] { coin->setScale(0.5F); }},
        {"faded", [&] { coin->setOpacity(100); }},
        {"hidden", [this] { made->setVisible(false); }},
        {"moving across another",
         [&] {
             coin->runAction(moveBy(0.5F, {300, 280}));
         }},
        {"what lies below",
         [this] {
             sprite->setColor({0, 255, 0});
         }},
    };
    for (const auto& [change, make] : changes) {
        ASSERT_EQ(next(), Frame::Unchanged) << "before: " << change;
        const auto before = shown();
        make();
        ASSERT_EQ(next(), Frame::Drawn) << change;
        EXPECT_GT(differing(shown(), before), 0) << change;
        for (int frame = 0; frame < 60; ++frame) {
            const auto partly = shown();
            ASSERT_TRUE(runtime().draw());
            EXPECT_EQ(differing(partly, shown()), 0) << change << ", frame " << frame;
            if (next() != Frame::Drawn) {
                break;
            }
        }
    }
}

TEST_F(IdleFrames, MipmapsThatArriveWhileNothingMovesAreDrawn) {
    ASSERT_TRUE(redStripes(256).savePng(data / "stripes.png"));
    auto* shrunk = addSprite(stage, data / "stripes.png", {100, 800});
    ASSERT_EQ(next(), Frame::Drawn);
    shrunk->setScale(1.0F / 16);
    ASSERT_EQ(next(), Frame::Drawn) << "at once, without mipmaps";
    const auto redAt = [this] {
        const Image window = runtime().renderer()->readWindow();
        return window.pixels[4 * (static_cast<std::size_t>(window.size.height - 1 - 800) * window.size.width + 100)];
    };
    int red = redAt();
    for (int frame = 0; frame < 300 && std::abs(red - 64) > 2; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        if (next() == Frame::Drawn) {
            red = redAt();
        }
    }
    EXPECT_NEAR(red, 64, 2) << "the mipmaps were drawn once they were made";
}

TEST_F(IdleFrames, AHeldFrameIsDrawnOnceItsPicturesAreReady) {
    Image sheet{{512, 512}, std::vector<std::uint8_t>(std::size_t{4} * 512 * 512, 255)};
    for (int i = 0; i < 8; ++i) {
        const std::string path = data / format("sheet%d.png", i);
        ASSERT_TRUE(sheet.savePng(path));
        addSprite(stage, path, {80.0F * i, 700});
    }
    Frame frame = next();
    for (int held = 0; frame == Frame::Held && held < 1000; ++held) {
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        frame = next();
    }
    EXPECT_EQ(frame, Frame::Drawn);
    EXPECT_EQ(next(), Frame::Unchanged);
}

} // namespace
