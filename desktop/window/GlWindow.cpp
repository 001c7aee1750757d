#include "window/GlWindow.h"

#include "launch/Options.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace desktop {
namespace {

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

SDL_Rect usableArea() {
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    return usable;
}

engine::PixelSize portraitForDisplay() {
    const SDL_Rect usable = usableArea();
    const int third = std::min(usable.h * 9 / 10 / 3, usable.w / 2); // A tenth is left for the title bar.
    return {2 * third, 3 * third};
}

/// The window of `size`, or of its shape as large as fits the display, and centred on it.
SDL_Rect placeOnDisplay(engine::PixelSize size) {
    const SDL_Rect usable = usableArea();
    const double scale =
        std::min({1.0, static_cast<double>(usable.w) / size.width, static_cast<double>(usable.h) / size.height});
    const int width = std::max(1, static_cast<int>(size.width * scale));
    const int height = std::max(1, static_cast<int>(size.height * scale));
    return {usable.x + (usable.w - width) / 2, usable.y + (usable.h - height) / 2, width, height};
}

void requestContext(const engine::SurfaceFormat& format) {
    for (const auto& [attribute, value] :
         std::initializer_list<std::pair<SDL_GLattr, int>>{{SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
                                                           {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
                                                           {SDL_GL_CONTEXT_MINOR_VERSION, 0},
                                                           {SDL_GL_RED_SIZE, format.red},
                                                           {SDL_GL_GREEN_SIZE, format.green},
                                                           {SDL_GL_BLUE_SIZE, format.blue},
                                                           {SDL_GL_ALPHA_SIZE, format.alpha},
                                                           {SDL_GL_DEPTH_SIZE, format.depth},
                                                           {SDL_GL_STENCIL_SIZE, format.stencil}}) {
        SDL_GL_SetAttribute(attribute, value);
    }
}

} // namespace

GlWindow::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // Nobody would read the quit event that they send.
    }
    const bool findsItsOwnDisplay = kind == Kind::OnScreen && !SDL_getenv("SDL_VIDEODRIVER");
    if (findsItsOwnDisplay && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        throw std::runtime_error("there is no display to open a window on; --drive needs none");
    }
    if (findsItsOwnDisplay && !SDL_getenv("WAYLAND_DISPLAY")) {
        // Only X is named. Looking for Wayland all the same would have its library print a line of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (findsItsOwnDisplay) {
            throw std::runtime_error("the display does not answer; --drive needs none");
        }
        fail("cannot use the display");
    }
    // Finding no display, SDL settles for drawing nowhere, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (findsItsOwnDisplay && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("the display does not answer; --drive needs none");
    }
}

GlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow::GlWindow(Kind kind, std::optional<engine::PixelSize> size, const engine::SurfaceFormat& format)
    : video_(kind) {
    requestContext(format);
    gameSize_ = size ? *size : portraitForDisplay();
    // Offscreen there is no display to fit, and the window is the picture itself.
    const SDL_Rect place = kind == Kind::OnScreen ? placeOnDisplay(gameSize_)
                                                  : SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                             gameSize_.width, gameSize_.height};
    window_.reset(SDL_CreateWindow(kGameTitle, place.x, place.y, place.w, place.h,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    context_.reset(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr);
    if (!context_) {
        fail("cannot open a window with OpenGL ES 3");
    }
}

engine::PixelSize GlWindow::size() const {
    engine::PixelSize size;
    SDL_GetWindowSize(handle(), &size.width, &size.height);
    return size;
}

engine::PixelSize GlWindow::drawableSize() const {
    engine::PixelSize size;
    SDL_GL_GetDrawableSize(handle(), &size.width, &size.height);
    return size;
}

} // namespace desktop
