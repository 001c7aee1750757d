/*
 * Owns the engine's services and passes the host's calls on to them. The constructor builds the
 * services, publishes them to their accessors and only then lets other threads in; the destructor
 * shuts those out first and takes the rest down in order. Launch, ticks, drawing and touches each
 * open a `HostCallScope`, so objects without an owner last until the call is over. Drawing goes
 * through `renderer`, which answers null when the view has no surface to offer.
 */
#include "app/Runtime.h"

#include "audio/Audio.h"
#include "base/Background.h"
#include "base/Entropy.h"
#include "base/MainThread.h"
#include "base/Scheduler.h"
#include "base/Singleton.h"
#include "input/Input.h"
#include "rendering/Renderer.h"
#include "rendering/TextureCache.h"
#include "scene/Director.h"
#include "storage/Files.h"
#include "storage/Settings.h"

#include <cassert>
#include <shared_mutex>

namespace engine {

// Members are built from the top and destroyed from the bottom, so the director goes first and the
// settings last. The settings take the writable path as they are built, so it must be set before.
struct Runtime::Services {
    explicit Services(const RuntimeOptions& options) : settings(files().writablePath()), audio(options.sound) {}

    Settings settings;
    Audio audio;
    TextureCache textures;
    Scheduler scheduler;
    Input input;
    Director director;
};

namespace {

Runtime* currentRuntime = nullptr;
/// Puts the services where their modules' accessors find them, or takes them away.
void makeCurrent(Runtime::Services* services) {
    Current<Settings>::set(services ? &services->settings : nullptr);
    Current<Audio>::set(services ? &services->audio : nullptr);
    Current<TextureCache>::set(services ? &services->textures : nullptr);
    Current<Scheduler>::set(services ? &services->scheduler : nullptr);
    Current<Input>::set(services ? &services->input : nullptr);
    Current<Director>::set(services ? &services->director : nullptr);
}

// Workers share this lock while they work, and `setRunning` takes it alone, so the destructor
// waits for work in progress. Such work must not wait for the main thread in turn, or both would
// stand still.
std::shared_mutex runningMutex;
bool running = false;

void setRunning(bool now) {
    const std::scoped_lock lock(runningMutex);
    running = now;
}

/// Whatever a call from the host leaves without an owner is destroyed when that call ends, and no sooner.
struct HostCallScope {
    HostCallScope() = default;
    HostCallScope(const HostCallScope&) = delete;
    HostCallScope& operator=(const HostCallScope&) = delete;
    // Opened as the first local of a call, the scope is destroyed last, after the others have let
    // go of their references.
    ~HostCallScope() { Ref::destroyUnowned(); }
};

} // namespace

Runtime& runtime() { return *currentRuntime; }

void whileRunning(const std::function<void()>& work) {
    const std::shared_lock lock(runningMutex);
    // Once shutdown has begun the work is dropped without a word.
    if (running) {
        work();
    }
}

Runtime::Runtime(const RuntimeOptions& options, std::unique_ptr<View> view)
    : options_(options), view_(std::move(view)) {
    assert(!currentRuntime);
    files().setAssetDirectory(options.assetDirectory);
    files().setWritablePath(options.dataDirectory);
    entropy::reset(options.seed, options.startTime);
    background::start();
    services_ = std::make_unique<Services>(options);
    currentRuntime = this;
    makeCurrent(services_.get());
    // A touch that began on one scene must not carry on into the next. This needs the director to
    // be published already.
    director().onSceneChange([] { input().cancelAllTouches(); });
    // Last, so that no other thread meets a runtime that is half built.
    setRunning(true);
}

Runtime::~Runtime() {
    setRunning(false);
    background::stop(); // Its work may use anything below.
    // The game goes first, while the services that its destructors may use are still there.
    director().clear();
    application_.reset();
    Ref::destroyUnowned();
    runShutdownWork();
    main_thread::discardQueued();
    // Shutdown work and the discarded queue may have held the last references to further objects.
    // These go now, while the services are still there.
    Ref::destroyUnowned();

    services_.reset();
    renderer_.reset();
    Ref::destroyUnowned(); // The last textures, while the view still has its context.
    makeCurrent(nullptr);
    currentRuntime = nullptr;
}

bool Runtime::launch(std::unique_ptr<Application> application) {
    const HostCallScope scope;
    application_ = std::move(application);
    const bool launched = application_->onLaunch();
    // Within the same scope as `onLaunch`, so nothing that it made is swept away before the first
    // scene is on stage.
    director().showTopScene();
    return launched;
}

void Runtime::enterBackground() {
    const HostCallScope scope;
    // The release of a held touch may never arrive while the game is away, so touches end here.
    input().cancelAllTouches();
    audio().setSuspended(true);
    if (application_) {
        application_->onEnterBackground();
    }
}

void Runtime::enterForeground() {
    const HostCallScope scope;
    audio().setSuspended(false);
    if (application_) {
        application_->onEnterForeground();
    }
}

void Runtime::tick() {
    const HostCallScope scope;
    entropy::countTick(); // The time of day passes in the background too.
    // While the director is not animating, queued work, input and timers wait along with the
    // scene.
    if (director().isAnimating()) {
        director().tick();
        main_thread::runQueued();
        input().tick();
        scheduler().tick();
    }
}

bool Runtime::draw() {
    const HostCallScope scope;
    Renderer* painter = renderer();
    if (painter) {
        director().render(*painter);
    }
    return painter != nullptr;
}

bool Runtime::drawUnlessLoading() {
    const HostCallScope scope;
    Renderer* painter = renderer();
    return painter && director().render(*painter, true) == Renderer::Frame::Drawn;
}

Runtime::Frame Runtime::drawIfChanged() {
    const HostCallScope scope;
    Renderer* painter = renderer();
    if (!painter) {
        return Frame::Undrawable;
    }
    // The first flag allows the frame to be held while pictures are decoded, the second allows it
    // to be skipped as unchanged.
    switch (director().render(*painter, true, true)) {
    case Renderer::Frame::Drawn:
        return Frame::Drawn;
    case Renderer::Frame::Held:
        return Frame::Held;
    case Renderer::Frame::Unchanged:
        break;
    }
    return Frame::Unchanged;
}

std::vector<PixelBox> Runtime::changedArea() const {
    return renderer_ ? renderer_->changedArea() : std::vector<PixelBox>{};
}

void Runtime::redrawNextFrame() {
    // Without a renderer no frame has been drawn yet, so there is none to forget.
    if (renderer_) {
        renderer_->forgetLastFrame();
    }
}

Renderer* Runtime::renderer() {
    if (!view_ || !view_->prepareToDraw()) {
        return nullptr;
    }
    if (!renderer_) {
        // Made on first use, and only after the view has made its context current.
        renderer_ = std::make_unique<Renderer>();
    }
    // Set anew for each frame, since the drawable size can change while the game runs.
    renderer_->setArea(windowSize(), view_->drawableSize(), view_->keepsItsPixels());
    return renderer_.get();
}

void Runtime::touchDown(int id, Vec2 location) {
    const HostCallScope scope;
    services_->input.touchDown(id, location);
}

void Runtime::touchMove(int id, Vec2 location) {
    const HostCallScope scope;
    services_->input.touchMove(id, location);
}

void Runtime::touchUp(int id, Vec2 location) {
    const HostCallScope scope;
    services_->input.touchUp(id, location);
}

void Runtime::touchCancel(int id) {
    const HostCallScope scope;
    services_->input.touchCancel(id);
}

void Runtime::pressKey(Key key) {
    const HostCallScope scope;
    services_->input.pressKey(key);
}

void Runtime::setAcceleration(const Acceleration& reading) { services_->input.setAcceleration(reading); }

} // namespace engine
