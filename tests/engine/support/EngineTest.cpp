/*
 * Runs the engine for tests with no visible window. SetUp builds a Runtime on a hidden SDL view
 * with a fixed seed and start time, launches an application that does next to nothing, and ticks
 * until the test's own scene takes touches. From then on time moves only when a test calls a
 * helper that ticks, so each run sees the same sequence of steps. Problems flow from the Journal
 * into the fixture, and TearDown fails the test over those it has not taken.
 */
#include "engine/support/EngineTest.h"

#include "engine/support/Fingers.h"
#include "rendering/Renderer.h"

#include <SDL.h>

#include <cmath>
#include <stdexcept>

using namespace engine;

namespace {

constexpr PixelSize kFrame{640, 960};

/// An OpenGL ES 3 surface that nobody sees, made when something is first drawn.
class OffscreenView final : public View {
  public:
    explicit OffscreenView(bool keepsItsPixels) : View("engine test", kFrame), keepsItsPixels_(keepsItsPixels) {}
    // The context goes before the window it was made for, and both before the video subsystem.
    // Left to the members' own destructors, they would go only after this body, when SDL's video
    // had already been shut down.
    ~OffscreenView() override {
        context_.reset();
        window_.reset();
        if (videoStarted_) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
    OffscreenView(const OffscreenView&) = delete;
    OffscreenView& operator=(const OffscreenView&) = delete;

    bool prepareToDraw() override {
        if (!videoStarted_) {
            // Both hints have to be set before SDL_InitSubSystem reads them. The override priority
            // makes this driver win over one named in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
            // A failure passes down the chain: without video there is no window, without a window
            // no context, and the method returns false.
            window_.reset(videoStarted_ ? SDL_CreateWindow("engine test", 0, 0, kFrame.width, kFrame.height,
                                                           SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)
                                        : nullptr);
            context_.reset(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr);
        }
        return context_ != nullptr;
    }
    bool keepsItsPixels() const override { return keepsItsPixels_; }

  private:
    bool keepsItsPixels_;
    bool videoStarted_ = false;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

/// What a host's application does that the engine's promises rely on: it has an overlay, and it stands still in
/// the background.
class EmptyApplication final : public Application {
  public:
    SurfaceFormat surfaceFormat() const override {
        return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
    }
    bool onLaunch() override {
        director().setOverlay(Node::create());
        director().replaceScene(Scene::create());
        return true;
    }
    void onEnterBackground() override { director().stopAnimation(); }
    void onEnterForeground() override { director().startAnimation(); }
};

// Mixes one channel: from 200 to 100 with a share of 0.5 gives 150. The difference is taken as an
// int, so a falling channel works as well as a rising one.
std::uint8_t between(std::uint8_t from, std::uint8_t to, float share) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * share));
}

} // namespace

EngineTest::EngineTest(bool viewKeepsItsPixels) : viewKeepsItsPixels_(viewKeepsItsPixels) { Journal::start(true); }

// The runtime goes while the journal is still running, the reverse of the order in which they were
// started.
EngineTest::~EngineTest() {
    runtime_.reset();
    Journal::stop();
}

void EngineTest::SetUp() {
    runtime_ = std::make_unique<Runtime>(
        RuntimeOptions{
            .assetDirectory = assets.path(), .dataDirectory = data.path(), .seed = 1, .startTime = 1'700'000'000},
        std::make_unique<OffscreenView>(viewKeepsItsPixels_));
    runtime_->launch(std::make_unique<EmptyApplication>());
    stage = Scene::create();
    director().replaceScene(stage);
    while (!director().acceptsNewTouches()) {
        step();
    }
}

void EngineTest::TearDown() { EXPECT_THAT(takeProblems(), testing::IsEmpty()); }

void EngineTest::addPicture(const std::string& name, PixelSize size, Color from, Color to, int margin) const {
    // The vector starts as zeros, so pixels in the margin, which the loop leaves alone, stay
    // transparent.
    Image image{size, std::vector<std::uint8_t>(std::size_t{4} * size.width * size.height)};
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // The share stays below 1: in a picture of 100x100 the last pixel gets 198/200, or
            // 0.99, so `to` is neared and not quite reached.
            const float share = static_cast<float>(x + y) / static_cast<float>(size.width + size.height);
            const bool inside = x >= margin && y >= margin && x < size.width - margin && y < size.height - margin;
            auto* pixel = &image.pixels[4 * (static_cast<std::size_t>(y) * size.width + x)];
            if (inside) {
                pixel[0] = between(from.red, to.red, share);
                pixel[1] = between(from.green, to.green, share);
                pixel[2] = between(from.blue, to.blue, share);
                pixel[3] = 255;
            }
        }
    }
    if (!image.savePng(assets / name)) {
        throw std::runtime_error("cannot write " + name);
    }
}

Image EngineTest::redStripes(int side) {
    Image stripes{{side, side}, {}};
    for (int i = 0; i < side * side; ++i) {
        // The index runs on across rows, so the stripes stand upright only when `side` is a
        // multiple of 4; with 6, each row would be shifted by two pixels.
        const std::uint8_t red = i % 4 == 0 ? 255 : 0;
        stripes.pixels.insert(stripes.pixels.end(), {red, 0, 0, 255});
    }
    return stripes;
}

void EngineTest::step(int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
        runtime().tick();
    }
}

// Rounds up, so that a part of a tick still counts as a whole one.
void EngineTest::play(float seconds) { step(static_cast<int>(std::ceil(toTicks(seconds)))); }

void EngineTest::draw(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        step();
        EXPECT_TRUE(runtime().draw());
    }
}

// Throws where draw() only records a failure, because there would be no image to return.
Image EngineTest::frame() {
    if (!runtime().draw()) {
        throw std::runtime_error("there is no OpenGL ES 3 to draw with");
    }
    return runtime().renderer()->readWindow();
}

void EngineTest::down(Vec2 point, int finger) { fingers::down(runtime(), point, finger); }

// Both touches arrive before the tick, so the engine gets a whole tap within one step.
void EngineTest::tap(Vec2 point) {
    down(point);
    up(point);
    step();
}

// The finger lifts after the last tick, so a test that wants to see what the release leads to has
// to step on.
void EngineTest::drag(Vec2 from, Vec2 to, int ticks) {
    fingers::drag(runtime(), from, to, ticks, [this] { step(); });
}

// Leaves the store empty, so a second call returns only what was reported in between, and problems
// that a test has taken no longer fail it in TearDown.
EngineTest::Entries EngineTest::takeProblems() {
    auto fresh = Journal::take().problems;
    std::ranges::move(fresh, std::back_inserter(problems_));
    return std::exchange(problems_, {});
}
