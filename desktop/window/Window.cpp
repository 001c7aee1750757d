/*
 * Plays the game in an SDL window. `playInWindow` launches the game, and the launch calls back
 * with the surface format, from which the window and the engine's view of it are made. `GameLoop`
 * then runs until the director has ended: it handles waiting events one at a time, and when none
 * is left it runs the ticks that are due and shows a frame. Window, view and loop are tied by
 * plain references, so the window must outlive both others.
 */
#include "window/Window.h"

#include "launch/Launch.h"
#include "scene/Director.h"
#include "window/Controls.h"
#include "window/FramePacer.h"
#include "window/GlWindow.h"

#include <thread>

namespace desktop {
namespace {

class WindowView final : public engine::View {
  public:
    explicit WindowView(const GlWindow& window) : View(kGameTitle, window.gameSize()), window_(window) {}

    bool prepareToDraw() override { return true; }
    engine::PixelSize drawableSize() const override { return window_.drawableSize(); }
    // This promise and `GlWindow::show` belong together: the engine redraws only changed areas
    // just when the window can show parts and leave the rest alone.
    bool keepsItsPixels() const override { return window_.showsParts(); }

  private:
    const GlWindow& window_;
};

void setIcon(const GlWindow& window) {
    if (auto icon = engine::Image::load(assetDirectory() + "/icon@1.5x.png")) {
        const auto [width, height] = icon->size;
        // The surface borrows the icon's pixels, so `icon` must live until the surface is freed. A
        // row is four bytes to a pixel: 48 pixels make a pitch of 192. SDL keeps its own copy of a
        // window icon, so the surface can go at once.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), width, height, 32, 4 * width,
                                                                  SDL_PIXELFORMAT_RGBA32);
        SDL_SetWindowIcon(window.handle(), surface);
        SDL_FreeSurface(surface);
    }
}

class GameLoop {
  public:
    GameLoop(engine::Runtime& runtime, const GlWindow& window)
        : runtime_(runtime), window_(window), controls_(runtime, window) {}

    void run() {
        while (!engine::director().hasEnded()) {
            SDL_Event event;
            // A minimised window sleeps until an event comes, and neither ticks nor draws.
            // Otherwise the queue is emptied before the next frame.
            if (minimised_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
                handle(event);
            } else {
                showFrame();
            }
        }
    }

  private:
    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            engine::director().end();
        } else if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                runtime_.redrawNextFrame(); // What the window showed may be gone.
            }
            // The state is read from the window, not from the kind of event, so any window event
            // brings it up to date.
            setMinimised((SDL_GetWindowFlags(window_.handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0);
        } else {
            controls_.handle(event);
        }
    }

    void setMinimised(bool minimised) {
        // Events that change nothing stop here, so the runtime hears of background and foreground
        // strictly in turn.
        if (std::exchange(minimised_, minimised) == minimised) {
            return;
        }
        if (minimised) {
            runtime_.enterBackground();
        } else {
            runtime_.enterForeground();
            pacer_ = FramePacer(FramePacer::Clock::now()); // Time in the background is not caught up.
        }
    }

    void showFrame() {
        controls_.steer();
        const int due = pacer_.ticksDue(FramePacer::Clock::now());
        // After a delay several ticks may be due: with three, the game moves on by a twentieth of
        // a second and only the last state is drawn.
        for (int tick = 0; tick < due; ++tick) {
            runtime_.tick();
        }
        // A frame that is held, or unchanged, leaves the last one on show.
        if (due > 0 && runtime_.drawIfChanged() == engine::Runtime::Frame::Drawn) {
            window_.show(runtime_.changedArea());
        }
        std::this_thread::sleep_until(pacer_.nextTick());
    }

    engine::Runtime& runtime_;
    const GlWindow& window_;
    Controls controls_;
    FramePacer pacer_{FramePacer::Clock::now()};
    bool minimised_ = false;
};

} // namespace

void playInWindow(const Options& options) {
    std::optional<GlWindow> window; // Outlives the runtime, whose textures need its context.
    const auto runtime = launchGame(options, [&](const engine::SurfaceFormat& format) {
        return std::make_unique<WindowView>(window.emplace(GlWindow::Kind::OnScreen, options.size, format));
    });
    // The window stays empty if the launch never asked for a view, and then there is nothing to
    // play in.
    if (window) {
        setIcon(*window);
        SDL_GL_SetSwapInterval(1);
        GameLoop(*runtime, *window).run();
    }
}

} // namespace desktop
