#pragma once

namespace engine {

/// Bits to a pixel that the game wants of its drawing surface.
struct SurfaceFormat {
    int red, green, blue, alpha, depth, stencil;
};

/// The game, as the engine sees it.
class Application {
  public:
    virtual ~Application() = default;

    /// Asked before the surface is made.
    virtual SurfaceFormat surfaceFormat() const = 0;
    /// Sets the game up and chooses its first scene. Answers whether it can run.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

} // namespace engine
