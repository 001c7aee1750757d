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

  private:
    std::string name_;
    PixelSize frameSize_;
};

} // namespace engine
