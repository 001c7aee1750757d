#pragma once

#include "rendering/Image.h"

#include <string>
#include <utility>

namespace engine {

/// The surface that the host shows the game on. This plain one has a size and cannot be drawn on.
class View {
  public:
    explicit View(std::string name, PixelSize frameSize = {640, 960}) : name_(std::move(name)), frameSize_(frameSize) {}
    virtual ~View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    const std::string& name() const { return name_; }
    /// The size at launch, which decides the game's layout.
    PixelSize frameSize() const { return frameSize_; }

    /// Makes an OpenGL ES 3 context current, and answers whether there is one.
    virtual bool prepareToDraw() { return false; }
    /// The size now, in the display's own pixels.
    virtual PixelSize drawableSize() const { return frameSize_; }
    /// Whether the surface still holds the last frame drawn on it when the next one is drawn: the host then shows
    /// just the part that `Runtime::changedArea` names, and leaves the rest as it was. A frame is drawn on such a
    /// surface only where it changed; on any other, it is drawn on a frame of the engine's own, and all of that is
    /// copied to the surface.
    virtual bool keepsItsPixels() const { return false; }

  private:
    std::string name_;
    PixelSize frameSize_;
};

} // namespace engine
