/*
 * Drives the runtime one tick at a time and checks when it draws, and whether the area it reports
 * as changed is enough to keep a view right. The fixture plays the host: `next` ticks, asks for a
 * drawing and copies the reported boxes from the window into an image that lasts from frame to
 * frame. The tests compare that image before and after a change, or with a second drawing of the
 * same state. The bool parameter picks the kind of view, so the suite runs once for a view that
 * keeps its pixels and once for one that loses them.
 */
#include "engine/support/EngineTest.h"
#include "rendering/Renderer.h"

#include <GLES3/gl3.h>

#include <chrono>
#include <functional>
#include <thread>

using namespace engine;

namespace {

using Frame = Runtime::Frame;

/// A still screen: a picture from a file, and one made by the program, with nothing moving. On a view that keeps its
/// pixels, or on one that does not.
class IdleFrames : public EngineTest, public testing::WithParamInterface<bool> {
  protected:
    IdleFrames() : EngineTest(GetParam()) {
        addPicture("bar.png", {320, 100}, {255, 0, 0}, {0, 0, 255});
        addPicture("coin.png", {64, 64}, kWhite, {0, 200, 0});
    }

    void SetUp() override {
        EngineTest::SetUp();
        sprite = addSprite(stage, "bar.png", {320, 480});
        made = addSprite(stage, madePicture(kWhite), {320, 480}); // Over the middle of the other.
        // Uses up the first drawing, so that a test starts with nothing left to draw.
        ASSERT_EQ(next(), Frame::Drawn);
    }

    /// Ticks once, draws if anything changed, and shows what was drawn.
    Frame next() {
        step();
        const Frame frame = runtime().drawIfChanged();
        // On Unchanged or Held nothing is copied, and the image keeps the last frame shown, as a
        // screen would.
        if (frame == Frame::Drawn) {
            show();
        }
        return frame;
    }

    /// As a host does: from a view that keeps its pixels, only what changed; from any other, all of it, after which
    /// the view's pixels may be anything.
    void show() {
        const Image drawn = runtime().renderer()->readWindow();
        if (shown_.pixels.empty()) { // A first frame shown only in part would leave this.
            shown_ = Image{drawn.size, {}};
            for (int i = 0; i < drawn.size.width * drawn.size.height; ++i) {
                shown_.pixels.insert(shown_.pixels.end(), {255, 0, 255, 255});
            }
        }
        const auto rowBytes = 4 * static_cast<std::size_t>(drawn.size.width);
        for (const PixelBox& box : runtime().changedArea()) {
            // Boxes are measured from the bottom of the window, but the image's rows run from the
            // top, so the box's top gives the first row. In a window of 640 by 960, a box from
            // bottom 800 to top 850 covers rows 110 to 159; with its left at 100, the first byte
            // copied is 110 * 2560 + 400 = 282000. The top and right edges are exclusive.
            for (int row = drawn.size.height - box.top; row < drawn.size.height - box.bottom; ++row) {
                const std::size_t from = row * rowBytes + 4 * static_cast<std::size_t>(box.left);
                std::copy_n(&drawn.pixels[from], 4 * (box.right - box.left), &shown_.pixels[from]);
            }
        }
        // Cyan stands for the lost pixels: a later frame that relied on the old ones would bring
        // it into the image. The scissor test goes off first because glClear obeys it and would
        // spare what lies outside the scissor box.
        if (!GetParam()) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glDisable(GL_SCISSOR_TEST);
            glClearColor(0, 1, 1, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
    }

    /// Pixels made by the program, as a line of text is.
    static Texture* madePicture(Color color, PixelSize size = {40, 20}) {
        Image image{size, {}};
        for (int i = 0; i < size.width * size.height; ++i) {
            // The alpha is 255 whatever alpha the colour has, so the picture is opaque.
            image.pixels.insert(image.pixels.end(), {color.red, color.green, color.blue, 255});
        }
        return create<Texture>(std::move(image), Size{static_cast<float>(size.width), static_cast<float>(size.height)});
    }

    const std::vector<std::uint8_t>& shown() const { return shown_.pixels; }

    Sprite* sprite = nullptr;
    Sprite* made = nullptr;

  private:
    // Not cleared between frames: a changed place that the reported area leaves out keeps its old
    // colours here, which is how the comparisons find it.
    Image shown_;
};

TEST_P(IdleFrames, AStillScreenIsDrawnOnceUntilItsPixelsAreLost) {
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(next(), Frame::Unchanged);
    }
    // Nothing in the scene differs, so the drawing comes from this request alone, and one drawing
    // uses it up.
    runtime().redrawNextFrame();
    EXPECT_EQ(next(), Frame::Drawn);
    EXPECT_EQ(next(), Frame::Unchanged);
}

TEST_P(IdleFrames, EveryKindOfChangeIsDrawn) {
    // Run in order on one scene, each on top of what the earlier ones left: "shown again" needs
    // "hidden" before it, and "its child" needs the new scene.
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
        // A copy, since `auto` drops the reference; otherwise the image would be compared with
        // itself.
        const auto before = shown();
        make();
        EXPECT_EQ(next(), Frame::Drawn) << change;
        EXPECT_NE(shown(), before) << change;
        // The action and the cross fade go on for many ticks. They must end here, or the next
        // change would not start from an unchanged screen and its drawing would prove nothing.
        while (next() == Frame::Drawn) { // Until what it set going is over.
        }
    }
}

TEST_P(IdleFrames, AFrameDrawnWhereItChangedShowsWhatAWholeFrameWould) {
    auto* coin = addSprite(stage, "coin.png", {100, 200});
    ASSERT_EQ(next(), Frame::Drawn);
    const auto differing = [](const std::vector<std::uint8_t>& one, const std::vector<std::uint8_t>& other) {
        int pixels = 0;
        for (std::size_t i = 0; i < one.size(); i += 4) {
            // Compares red, green and blue and leaves out the alpha.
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
             // From (100.4, 200) to (400.4, 480), which ends on the bar, so the coin crosses from
             // the bare background onto another picture.
             coin->runAction(moveBy(0.5F, {300, 280}));
         }},
        {"what lies below",
         [this] {
             // The coin now rests on the bar, still faded, so the tint also alters the pixels
             // where the two are blended.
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
            // The image as built up from changed areas is set against a full drawing of the same
            // state: no tick comes between them, so any difference is something the partial
            // drawing missed. The loop ends at the first frame that `next` does not draw.
            const auto partly = shown();
            ASSERT_TRUE(runtime().draw());
            show();
            EXPECT_EQ(differing(partly, shown()), 0) << change << ", frame " << frame;
            if (next() != Frame::Drawn) {
                break;
            }
        }
    }
}

/// On a view that loses its pixels, all of it is shown again.
TEST_P(IdleFrames, WhatMovesIsDrawnAgainWithoutWhatItPassesOverOrWhatMovesFarFromIt) {
    // Large enough to hide what lies behind it from the drawing, which cuts that into other pieces as it moves.
    auto* block = addSprite(stage, madePicture({0, 0, 255}, {100, 100}), {250, 480});
    auto* far = addSprite(stage, "coin.png", {500, 850});
    ASSERT_EQ(next(), Frame::Drawn);
    block->runAction(moveBy(0.25F, {40, 0}));
    far->runAction(moveBy(0.25F, {0, -20}));
    // Tells whether a box lies wholly within a moved area, give or take 3 pixels on each side.
    const auto near = [](const PixelBox& box, const Rect& moved) {
        return box.left >= moved.x - 3 && box.right <= moved.right() + 3 && box.bottom >= moved.y - 3 &&
               box.top <= moved.top() + 3;
    };
    for (int frame = 0; frame < 10; ++frame) {
        // Taken before the tick, because the place a sprite leaves must be drawn again as well as
        // the one it reaches. The union of both is all that a frame may touch.
        const Rect blockWas = block->boundingBox();
        const Rect farWas = far->boundingBox();
        ASSERT_EQ(next(), Frame::Drawn);
        const Rect blockSwept = blockWas.unionWith(block->boundingBox());
        const Rect farSwept = farWas.unionWith(far->boundingBox());
        if (!GetParam()) {
            EXPECT_THAT(runtime().changedArea(), testing::ElementsAre(PixelBox{0, 0, 640, 960})) << "frame " << frame;
            continue;
        }
        for (const PixelBox& box : runtime().changedArea()) {
            // The bar reaches from x 160 to 480 and the block starts at 200 to 300, so a box as
            // wide as the bar fails here. So does one box around both moving sprites, as it must
            // fit one of the two areas.
            EXPECT_TRUE(near(box, blockSwept) || near(box, farSwept)) << "frame " << frame << ": " << box;
        }
    }
}

TEST_P(IdleFrames, MipmapsThatArriveWhileNothingMovesAreDrawn) {
    ASSERT_TRUE(redStripes(256).savePng(data / "stripes.png"));
    auto* shrunk = addSprite(stage, data / "stripes.png", {100, 800});
    ASSERT_EQ(next(), Frame::Drawn);
    shrunk->setScale(1.0F / 16);
    ASSERT_EQ(next(), Frame::Drawn) << "at once, without mipmaps";
    // The red byte of the pixel at (100, 800), the middle of the sprite: row 959 - 800 = 159 from
    // the top, so pixel 159 * 640 + 100 = 101860.
    const auto redAt = [this] { return shown()[4 * (static_cast<std::size_t>(960 - 1 - 800) * 640 + 100)]; };
    int red = redAt();
    // The test changes nothing in the scene here, so a new value can come only from the runtime
    // drawing of its own accord. The sleeps give it real time, 300 * 16 ms = 4.8 s at least,
    // before the test gives up.
    for (int frame = 0; frame < 300 && std::abs(red - 64) > 2; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        if (next() == Frame::Drawn) {
            red = redAt();
        }
    }
    EXPECT_NEAR(red, 64, 2) << "the mipmaps were drawn once they were made";
}

TEST_P(IdleFrames, AHeldFrameIsDrawnOnceItsPicturesAreReady) {
    Image sheet{{512, 512}, std::vector<std::uint8_t>(std::size_t{4} * 512 * 512, 255)};
    for (int i = 0; i < 8; ++i) {
        const std::string path = data / format("sheet%d.png", i);
        ASSERT_TRUE(sheet.savePng(path));
        addSprite(stage, path, {80.0F * i, 700});
    }
    Frame frame = next();
    // The first frame may be Held or already Drawn, and both are accepted. A frame held for good
    // ends the loop after 1000 rounds, at least 16 s, and fails the check below.
    for (int held = 0; frame == Frame::Held && held < 1000; ++held) {
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        frame = next();
    }
    EXPECT_EQ(frame, Frame::Drawn);
    EXPECT_EQ(next(), Frame::Unchanged);
}

INSTANTIATE_TEST_SUITE_P(Views, IdleFrames, testing::Bool(), [](const testing::TestParamInfo<bool>& view) {
    return view.param ? "ThatKeepItsPixels" : "ThatLoseThem";
});

} // namespace
