/*
 * Draws small generated pictures through the engine and compares the pixels read back with values
 * worked out by hand. The fixture writes its pictures first; the tests place them on the stage,
 * and redAndBlueAt samples a newly drawn frame. Tests of loading call drawUnlessLoading until it
 * returns true, sleeping in between so that the decoding threads can get on. The rest check
 * placing, clipping, shrinking, the choice of file by density, purging, and the reports on damaged
 * files.
 */
#include "engine/support/EngineTest.h"
#include "rendering/Renderer.h"
#include "storage/Files.h"
#include "text/BitmapLabel.h"
#include "text/Label.h"
#include "widgets/ScrollView.h"

#include <chrono>
#include <fstream>
#include <numeric>
#include <thread>

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

class Drawing : public EngineTest {
  protected:
    Drawing() {
        addPicture("bar.png", {640, 100}, kRed, kBlue);
        addPicture("coin.png", {64, 64}, kWhite, kWhite);
        addPicture("icon.png", {32, 32}, kWhite, kWhite);
    }

    /// The red and the blue of the frame at a point.
    std::pair<int, int> redAndBlueAt(int x, int y) {
        const Image shown = frame();
        // Points count from the bottom, image rows from the top, with four bytes to a pixel. In a
        // frame of 640 by 960, the point (99, 99) is in row 860, and its red is byte 4 * (860 *
        // 640 + 99).
        const std::size_t pixel = 4 * (static_cast<std::size_t>(shown.size.height - 1 - y) * shown.size.width + x);
        return {shown.pixels[pixel], shown.pixels[pixel + 2]};
    }
};

TEST_F(Drawing, SpacesFollowAnchorScaleAndClockwiseRotation) {
    auto* sprite = addSprite(stage, "bar.png", {100, 200}, {.anchor = anchor::kLeft, .scale = 0.5F});
    // The anchor is the middle of the left edge. At half scale the picture is 320 by 50, so it
    // reaches from 25 below 200 to 25 above.
    EXPECT_EQ(sprite->boundingBox(), (Rect{100, 175, 320, 50}));
    sprite->setRotation(90);
    // Turned clockwise, the right end points down: 320 units below the anchor, 200 - 320 = -120.
    EXPECT_NEAR((sprite->toWorld({640, 50}) - Vec2{100, -120}).length(), 0, 1e-3);

    auto* layer = place(stage, Layer::create(), {10, 0}, {.scale = 0.5F});
    // Half of a window of 640 by 960 about its middle moves the corner by 320 * 0.5 and 480 * 0.5,
    // to 10 + 160 = 170 and 240.
    EXPECT_EQ(layer->toWorld({}), (Vec2{170, 240})) << "placed by its corner, scaled about its middle";
}

TEST_F(Drawing, OrderClippingOpacityAndCrossFadeReachThePixels) {
    auto* red = stage->addChild(ColorLayer::create(kRed, 255));
    // A negative order puts the white child behind its parent, so no white may show.
    red->addChild(ColorLayer::create(kWhite, 255), -1);
    stage->addChild(create<ScrollView>(Size{100, 100}, ColorLayer::create(kBlue, 51)));
    // An opacity of 51 is a fifth: 255 * 0.8 = 204 of red is left under 51 of blue. One unit
    // further right the scroll view cuts the blue off.
    EXPECT_EQ(redAndBlueAt(99, 99), std::pair(204, 51));
    EXPECT_EQ(redAndBlueAt(100, 99), std::pair(255, 0));

    auto* next = Scene::create();
    next->addChild(ColorLayer::create(kBlue, 255));
    director().replaceScene(next, {1});
    step(48);
    // After 48 of 60 ticks the old scene still counts for a fifth: 255 * 0.2 = 51, and 204 * 0.2 =
    // 41 where the blue square lay. Upside down, the square would be missing from this corner.
    EXPECT_NEAR(redAndBlueAt(300, 300).first, 51, 1);
    EXPECT_NEAR(redAndBlueAt(50, 50).first, 41, 1) << "the old scene is the right way up";
}

TEST_F(Drawing, CuttingAwayWhatIsHiddenChangesNoPixel) {
    // A screen of pictures that hide one another in part, with transparent margins, fractional places and scales,
    // a shade, and over them all a mirrored picture.
    addPicture("backdrop.png", {64, 96}, {40, 90, 160}, {250, 220, 120});
    addPicture("panel.png", {120, 90}, {255, 240, 200}, {120, 40, 90}, 12);
    addPicture("badge.png", {50, 50}, {30, 200, 90}, {250, 250, 40}, 6);
    addPicture("figure.png", {90, 160}, {200, 60, 40}, {60, 40, 200}, 20);
    // Slightly larger than the window, about 643 by 965, so that its edges fall outside and
    // between pixels.
    addSprite(stage, "backdrop.png", windowSize().centre(), {.scale = 10.05F});
    addSprite(stage, "panel.png", {321.5, 455.25}, {.scale = 3.3F});
    stage->addChild(ColorLayer::create({0, 0, 0}, 120));
    for (int i = 0; i < 6; ++i) {
        addSprite(stage, "badge.png", {120.3F + 77.7F * i, 300.6F + 41 * i}, {.scale = 1.0F + 0.35F * i});
    }
    addSprite(stage, "panel.png", {500.75, 800.5}, {.scale = 1.7F, .opacity = 200});
    // Mirrored by a negative scale and drawn over everything else.
    addSprite(stage, "figure.png", {300.4, 420.2}, {.z = 20})->setScale(-1.3F, 1.1F);
    play(0.1F);
    const auto cut = frame().pixels;
    // Only upright pictures are cut, and this turn is too small to see.
    director().runningScene()->setRotation(1e-6F);
    const auto whole = frame().pixels;
    // Counts the colour bytes that differ by more than 8. The bytes are taken as ints, so a
    // difference cannot wrap round.
    const auto differing = std::transform_reduce(cut.begin(), cut.end(), whole.begin(), 0, std::plus{},
                                                 [](int a, int b) { return std::abs(a - b) > 8 ? 1 : 0; });
    EXPECT_LT(differing, 2000) << "an edge that falls on the middle of a pixel may go either way, but no more";
}

TEST_F(Drawing, AShadeOverTheWholeWindowDarkensWhatItCoversToTheSamePixels) {
    addPicture("backdrop.png", {64, 96}, {40, 90, 160}, {250, 220, 120});
    addPicture("badge.png", {50, 50}, {30, 200, 90}, {250, 250, 40}, 6);
    addSprite(stage, "backdrop.png", windowSize().centre(), {.scale = 10.05F});
    addSprite(stage, "badge.png", {200, 300}, {.scale = 3, .opacity = 180});
    stage->addChild(ColorLayer::create({0, 0, 0}, 150));
    auto* corner = stage->addChild(ColorLayer::create({0, 0, 0}, 100)); // Covers a part only: it is blended.
    corner->setSize({300, 300});
    addSprite(stage, "badge.png", {320, 480}, {.scale = 4});
    stage->addChild(ColorLayer::create({0, 0, 0}, 90));
    addSprite(stage, "badge.png", {400, 700}, {.scale = 2});

    const Image shown = frame();
    Renderer& renderer = *runtime().renderer();
    // One blended shade over the whole window would alone account for 640 * 960 pixels.
    EXPECT_LT(renderer.filled().blended, 640 * 960) << "neither shade over the whole window is blended";
    // Draws the same stage with the shades blended as usual, as the picture to compare with.
    const Image blended = renderer.renderToImage(shown.size, [&] { stage->render(renderer, {}); });
    int most = 0;
    for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
        // Every fourth byte is alpha and is left out; the two ways need to agree in colour only,
        // within rounding.
        most = i % 4 == 3 ? most : std::max(most, std::abs(shown.pixels[i] - blended.pixels[i]));
    }
    EXPECT_LE(most, 2);
}

TEST_F(Drawing, ARepeatingStripIsSharpMillionsOfUnitsAlong) {
    auto* texture =
        create<Texture>(Image{{4, 1}, {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255}}, Size{8, 8});
    texture->setRepeat(Texture::Repeat::Across);
    // One repeat is 8 units, red for 4 and blue for 4. The strip starts a whole number of repeats
    // to the left, so 402 falls 2 units into a repeat and 406 falls 6 units in. Some 8 million
    // units along, a float is only exact to half a unit.
    addSprite(stage, {texture, {0, 0, 12'800'000, 8}}, {-8'000'000, 0}, {.anchor = anchor::kBottomLeft});
    EXPECT_EQ(redAndBlueAt(402, 4), std::pair(255, 0));
    EXPECT_EQ(redAndBlueAt(406, 4), std::pair(0, 255));
}

TEST_F(Drawing, AFrameThatBringsManyPicturesIsHeldWhileTheyLoadAndThenDrawnWhole) {
    const auto window = [this] { return runtime().renderer()->readWindow().pixels; };
    EXPECT_TRUE(runtime().drawUnlessLoading()) << "the first frame has nothing to show in its place";
    const auto empty = window();

    // Opaque white, a megabyte a sheet, so that eight of them are too much to bring in unnoticed.
    Image sheet{{512, 512}, std::vector<std::uint8_t>(std::size_t{4} * 512 * 512, 255)};
    for (int i = 0; i < 8; ++i) {
        const std::string path = data / format("sheet%d.png", i);
        ASSERT_TRUE(sheet.savePng(path));
        addSprite(stage, path, {80.0F * i, 480});
    }
    int held = 0;
    // Counts the frames held back; the call that ends the loop has drawn the complete one.
    for (; !runtime().drawUnlessLoading(); ++held) {
        EXPECT_EQ(window(), empty) << "a held frame leaves the last one on show";
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    EXPECT_LE(held, 30);
    const auto loaded = window();
    EXPECT_NE(loaded, empty);
    EXPECT_EQ(frame().pixels, loaded) << "nothing was missing";
}

TEST_F(Drawing, AShrunkPictureShowsTheMeanOfItsPixels) {
    const Image stripes = redStripes(64);
    EXPECT_EQ(stripes.halved().size, (PixelSize{32, 32}));
    // The first two columns are averaged: 255 and 0 give 128.
    EXPECT_EQ(stripes.halved().pixels[0], 128);

    const std::string path = data / "stripes.png";
    ASSERT_TRUE(stripes.savePng(path));
    addSprite(stage, path, {8, 8}, {.scale = 1.0F / 16});
    // A quarter of full red, 255 / 4, is the mean of the whole pattern. Reading only neighbouring
    // pixels at this scale would give some other value.
    EXPECT_NEAR(redAndBlueAt(8, 8).first, 64, 2) << "not what lies between two columns";
}

TEST_F(Drawing, APictureUploadedOverSeveralFramesGetsMipmapsWhenItIsShrunk) {
    // Its pixels are more than a held frame uploads, so that it is uploaded a slice a frame. Drawn whole, it needs no
    // mipmaps until it is shrunk; they are then made beside the drawing.
    EXPECT_TRUE(runtime().drawUnlessLoading());
    const std::string path = data / "stripes.png";
    ASSERT_TRUE(redStripes(1024).savePng(path));
    auto* sprite = addSprite(stage, path, {320, 480});
    int held = 0;
    for (; !runtime().drawUnlessLoading(); ++held) {
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    EXPECT_GE(held, 2) << "decoded, then uploaded in slices";
    sprite->setScale(1.0F / 16);
    int red = 0;
    // Draws up to 300 frames and stops as soon as the red is within 2 of the mean, because the
    // mipmaps are not ready in the first shrunk frame for certain.
    for (int frame = 0; frame < 300 && std::abs((red = redAndBlueAt(320, 480).first) - 64) > 2; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    EXPECT_NEAR(red, 64, 2) << "not what lies between two columns";
}

TEST_F(Drawing, APictureEnlargedWhileItIsUploadedKeepsTheFileItBegan) {
    ASSERT_TRUE(redStripes(1024).savePng(assets / "wide@1x.png"));
    // 1536 pixels at 1.5 a unit make the same 1024 units as the plain file, so only the pixel size
    // tells which was taken.
    ASSERT_TRUE(redStripes(1536).savePng(assets / "wide@1.5x.png"));
    EXPECT_TRUE(runtime().drawUnlessLoading());
    // Shown this small, the picture needs no more than the least dense file.
    auto* sprite = addSprite(stage, "wide.png", {32, 32}, {.scale = 1.0F / 16});
    for (int held = 0; !runtime().drawUnlessLoading(); ++held) {
        sprite->setScale(4); // Now it would want the denser file.
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    EXPECT_EQ(textures().get("wide.png")->pixelSize(), (PixelSize{1024, 1024})) << "the file that was uploaded";
    // Shrunk again, it must still show the mean, so changing the scale during the upload has not
    // spoilt it.
    sprite->setScale(1.0F / 16);
    EXPECT_NEAR(redAndBlueAt(32, 32).first, 64, 2);
}

TEST_F(Drawing, APictureIsDecodedInTheLeastDenseFileThatIsNotEnlargedWhereItIsShown) {
    // The colour tells the density: red is the 1.5 file, blue the 3 file. 24 / 1.5 and 48 / 3 both
    // make 16 units.
    for (const char* name : {"near", "far"}) {
        addPicture(format("%s@1.5x.png", name), {24, 24}, kRed, kRed);
        addPicture(format("%s@3x.png", name), {48, 48}, kBlue, kBlue);
    }
    addSprite(stage, "far.png", {100, 100});
    addSprite(stage, "near.png", {400, 400}, {.scale = 3});
    EXPECT_EQ(textures().get("far.png")->size(), (Size{16, 16}));
    EXPECT_EQ(textures().get("near.png")->size(), (Size{16, 16})) << "every density tells the same size";
    EXPECT_EQ(redAndBlueAt(100, 100), std::pair(255, 0))
        << "one and a half pixels a unit are more than the window shows";
    EXPECT_EQ(redAndBlueAt(400, 400), std::pair(0, 255)) << "three pixels a unit need the densest";
    EXPECT_EQ(textures().get("far.png")->pixelSize(), (PixelSize{24, 24}));
}

TEST_F(Drawing, PurgingKeepsWhatIsInUse) {
    const auto* kept = addSprite(stage, "coin.png")->texture();
    // A mark on a texture that nothing shows. If it is gone afterwards, the texture was made anew;
    // comparing addresses could mislead, as a new one may land at the old place.
    textures().get("icon.png")->setRepeat(Texture::Repeat::Across);
    textures().purgeUnused();
    step();
    EXPECT_EQ(textures().get("coin.png"), kept);
    EXPECT_EQ(textures().get("icon.png")->repeat(), Texture::Repeat::None);
}

TEST_F(Drawing, MissingAndBrokenAssetsAreReportedOnceAndTheGameGoesOn) {
    // The first 60 bytes still hold a PNG's signature and header, 33 bytes together, so the size
    // can be read and the failure comes with the pixels.
    std::ofstream(data / "cut.png") << files().read("coin.png")->substr(0, 60);
    std::ofstream(data / "junk") << "<plist><dict>";
    // The second round repeats the same failures and must add no further report.
    for (int twice = 0; twice < 2; ++twice) {
        addSprite(stage, "absent.png");
        addSprite(stage, data / "cut.png");
        stage->addChild(ParticleSystem::create(data / "junk"));
        stage->addChild(BitmapLabel::create(data / "junk", "12"));
        stage->addChild(Label::createWithFontFile("12", data / "junk", 20));
        audio().playEffect("absent.wav");
        draw(2);
    }
    // The broken picture comes last because it is noticed only when it is drawn. The junk file is
    // reported three times, once for each kind of reader.
    EXPECT_THAT(takeProblems(), ElementsAre("Missing picture: absent.png", "Broken property list: " + data / "junk",
                                            "Missing or broken font: " + data / "junk", "Broken font: " + data / "junk",
                                            "Missing sound: absent.wav", "Broken picture: " + data / "cut.png"));
}

TEST_F(Drawing, DamagedPicturesDecodedSideBySideAreReportedAndHoldNothing) {
    // Pictures that a new screen brings all at once are decoded on several threads. What the decoders keep of a
    // failure must go with each thread, or the leak check fails the run.
    const std::string damaged = files().read("coin.png")->substr(0, 60);
    std::vector<std::string> expected;
    for (int i = 0; i < 16; ++i) {
        const std::string path = data / format("sheet%d.png", i);
        std::ofstream(path) << damaged;
        addSprite(stage, path, {20.0F * i, 20});
        expected.push_back("Broken picture: " + path);
    }
    draw(1);
    // The threads finish in no fixed order, so the reports are compared without regard to it.
    EXPECT_THAT(takeProblems(), testing::UnorderedElementsAreArray(expected));
}

} // namespace
