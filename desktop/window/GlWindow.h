#pragma once

#include "app/Application.h"
#include "rendering/Image.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace desktop {

/// An SDL window with a current OpenGL ES 3 context.
class GlWindow {
  public:
    enum class Kind { OnScreen, Offscreen };

    /// Without a size, the window is as large a portrait as suits the display. A size larger than the display is
    /// shown smaller, whole and centred. Throws when there can be no window.
    GlWindow(Kind kind, std::optional<engine::PixelSize> size, const engine::SurfaceFormat& format);

    SDL_Window* handle() const { return window_.get(); }
    /// What the game lays out for, whatever the window has been shrunk to.
    engine::PixelSize gameSize() const { return gameSize_; }
    /// In the units of pointer events.
    engine::PixelSize size() const;
    /// In the display's own pixels, of which a dense one has more.
    engine::PixelSize drawableSize() const;

    /// Whether `show` can show part of what was drawn, and then leaves what was drawn as it was for the next frame.
    bool showsParts() const { return static_cast<bool>(showPart_); }
    /// Shows what was drawn inside `boxes`, in drawable pixels; all of it, where the window cannot show parts.
    void show(std::span<const engine::PixelBox> boxes) const;

  private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video video_;
    engine::PixelSize gameSize_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
    std::function<void(const engine::PixelBox&)> showPart_; // Where the display has a way to.
};

} // namespace desktop
