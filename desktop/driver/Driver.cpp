/*
 * Runs the game behind a view that has no visible window, and steps, inspects and draws it on
 * request. The constructor starts the journal before it launches the game, and the destructor
 * drops the runtime before it stops the journal, so the journal spans the game's whole life.
 * `step` ticks without drawing, `shot` draws one whole frame without a tick, and `draw` pairs each
 * tick with a timed frame that may be held. Errors reach the caller as `std::runtime_error`.
 */
#include "driver/Driver.h"

#include "launch/Launch.h"
#include "rendering/Renderer.h"
#include "scene/Director.h"
#include "screens/Screens.h"
#include "window/GlWindow.h"

#include <cxxabi.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace desktop {
namespace {

using engine::Node;

constexpr engine::PixelSize kDefaultSize{640, 960};

/// Starts OpenGL only when something is first drawn; most runs never are.
class OffscreenView final : public engine::View {
  public:
    OffscreenView(engine::PixelSize size, const engine::SurfaceFormat& format)
        : View(kGameTitle, size), format_(format) {}

    bool prepareToDraw() override {
        try {
            // Once made, the window serves every later frame. A failed attempt leaves it empty, so
            // the next call tries again and reports again.
            if (!window_) {
                window_.emplace(GlWindow::Kind::Offscreen, frameSize(), format_);
            }
        } catch (const std::runtime_error& error) {
            engine::reportProblem(error.what());
        }
        return window_.has_value();
    }

  private:
    engine::SurfaceFormat format_;
    std::optional<GlWindow> window_;
};

engine::Renderer& drawFrame(engine::Runtime& runtime) {
    if (!runtime.draw()) {
        throw std::runtime_error("there is no OpenGL ES 3 to draw with");
    }
    return *runtime.renderer();
}

} // namespace

Driver::Driver(Options options, bool quiet) {
    // Set whatever the caller asked for, since `launchGame` reads it to leave out sound and
    // message boxes.
    options.drive = true;
    engine::Journal::start(quiet);
    runtime_ = launchGame(options, [&](const engine::SurfaceFormat& format) {
        return std::make_unique<OffscreenView>(options.size.value_or(kDefaultSize), format);
    });
}

Driver::~Driver() {
    runtime_.reset();
    engine::Journal::stop();
}

void Driver::step(int ticks) {
    // The end is checked before each tick, so the tick that ends the game is the last to run, even
    // when more were asked for.
    for (int tick = 0; tick < ticks && !engine::director().hasEnded(); ++tick) {
        runtime_->tick();
    }
}

void Driver::open(const std::string& screen) {
    const Screen* found = findScreen(screen);
    if (!found) {
        throw std::runtime_error("no screen is called '" + screen + "'");
    }
    openScreen(*found);
}

std::vector<Node*> Driver::visibleNodes() const {
    std::vector<Node*> nodes;
    for (Node* root : engine::director().roots()) {
        root->walk(Node::Walk::VisibleOnly, [&](Node& node) { nodes.push_back(&node); });
    }
    return nodes;
}

void Driver::shot(const std::string& path) {
    if (!drawFrame(*runtime_).readWindow().savePng(path)) {
        throw std::runtime_error("cannot write " + path);
    }
}

Driver::Timings Driver::draw(int ticks) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kTick = Clock::duration(std::chrono::seconds(1)) / engine::kTicksPerSecond;
    Timings timings;
    for (int tick = 0; tick < ticks; ++tick) {
        const auto start = Clock::now();
        runtime_->tick();
        const engine::Renderer* renderer = runtime_->renderer();
        if (!renderer) {
            throw std::runtime_error("there is no OpenGL ES 3 to draw with");
        }
        const bool drawn = runtime_->drawUnlessLoading();
        // Before the clock is read below, so that its time counts in the frame.
        renderer->finish();
        if (drawn) {
            // Fills are divided by this to be counted in windows: on 640x960, 1,228,800 blended
            // pixels give 2.0. A held frame leaves the figures of the last drawn one.
            const double window = runtime_->view()->drawableSize().width * runtime_->view()->drawableSize().height;
            timings.blendedWindows = renderer->filled().blended / window;
            timings.opaqueWindows = renderer->filled().opaque / window;
        } else {
            ++timings.held;
        }
        timings.milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        timings.mostDrawCalls = std::max(timings.mostDrawCalls, renderer->drawCalls());
        // One held frame makes this and all later frames of the call wait, drawn or not. The time
        // was stored above, so the sleep is not part of it.
        if (timings.held > 0) {
            std::this_thread::sleep_until(start + kTick); // Pictures are decoded meanwhile, as behind a display.
        }
    }
    return timings;
}

std::string classNameOf(const Node& node) {
    // `__cxa_demangle` allocates with `malloc`, hence `std::free`. It answers null when it fails,
    // and the raw type name is used then.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled ? demangled.get() : typeid(node).name();
    const auto scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace desktop
