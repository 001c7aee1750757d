#include "window/GlWindow.h"

#include "launch/Options.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <sstream>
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

bool namesExtension(const char* extensions, std::string_view wanted) {
    std::istringstream names(extensions ? extensions : "");
    for (std::string name; names >> name;) {
        if (name == wanted) {
            return true;
        }
    }
    return false;
}

/// A way to show part of what was drawn on an X window and leave what was drawn as it was, if its OpenGL has one.
std::function<void(const engine::PixelBox&)> partShower(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11) {
        return {};
    }
    using CurrentContext = void* (*)();
    using Extensions = const char* (*)(Display*, int);
    using CopySubBuffer = void (*)(Display*, XID, int, int, int, int);
    // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast): OpenGL hands out its functions untyped.
    const auto current = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast)
    Display* display = system.info.x11.display;
    // The context may have been made through EGL instead, which knows nothing of this.
    if (!current || !current() || !extensions || !copy ||
        !namesExtension(extensions(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer")) {
        return {};
    }
    return [display, drawable = system.info.x11.window, copy](const engine::PixelBox& box) {
        if (!box.isEmpty()) {
            copy(display, drawable, box.left, box.bottom, box.right - box.left, box.top - box.bottom);
        }
    };
#else
    (void)window;
    return {};
#endif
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
    if (kind == Kind::OnScreen) {
        showPart_ = partShower(window_.get());
    }
}

void GlWindow::show(std::span<const engine::PixelBox> boxes) const {
    if (showPart_) {
        for (const engine::PixelBox& box : boxes) {
            showPart_(box); // The back buffer stays as it was, unlike after a swap.
        }
    } else {
        SDL_GL_SwapWindow(handle());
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
