#pragma once

#include "app/Application.h"
#include "app/View.h"
#include "scene/Events.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Renderer;

enum class Platform { Android = 3, IPhone = 4, IPad = 5 };
enum class Language { English = 0, Japanese = 9 };

/// What the host decides before launch.
struct RuntimeOptions {
    std::string assetDirectory;
    /// Empty keeps the writable path that is already set.
    std::string dataDirectory;
    bool sound = false;
    std::optional<std::uint32_t> seed;
    std::optional<std::int64_t> startTime;
    Platform platform = Platform::Android;
    Language language = Language::English;
};

/// The engine's services, and the handle by which a host drives them. There is one at a time; it puts each service
/// where its module's accessor (`director()`, `audio()` and their like) finds it. All calls come from the main thread.
class Runtime {
  public:
    explicit Runtime(const RuntimeOptions& options, std::unique_ptr<View> view = nullptr);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Starts the game and puts its first scene on stage.
    bool launch(std::unique_ptr<Application> application);
    void enterBackground();
    void enterForeground();

    /// One sixtieth of a second of game time.
    void tick();
    /// Draws the frame on the view, and answers whether it could.
    bool draw();
    /// Also answers false when the frame was held, because it brings many pictures that are still being decoded.
    /// The host then shows the last frame once more. Over the next frames they are made ready, without a stall.
    bool drawUnlessLoading();
    enum class Frame { Drawn, Held, Unchanged, Undrawable };
    /// As `drawUnlessLoading`, but draws nothing when the frame would show just what the last one drawn showed.
    /// Unless it answers `Drawn`, the host shows the last frame once more: it does not present the surface.
    Frame drawIfChanged();
    /// The pixels of the surface that the last frame drawn may have changed, in a few boxes: all of them, unless its
    /// view `keepsItsPixels`. A host shows at least these.
    std::vector<PixelBox> changedArea() const;
    /// The next frame is drawn even if it is unchanged: for a host whose surface has lost its pixels.
    void redrawNextFrame();

    /// Places are in design units.
    void touchDown(int id, Vec2 location);
    void touchMove(int id, Vec2 location);
    void touchUp(int id, Vec2 location);
    void touchCancel(int id);
    void pressKey(Key key);
    /// The reading holds until the next.
    void setAcceleration(const Acceleration& reading);

    Platform platform() const { return options_.platform; }
    Language language() const { return options_.language; }
    void setLanguage(Language language) { options_.language = language; }

    View* view() const { return view_.get(); }
    void setView(std::unique_ptr<View> view) { view_ = std::move(view); }
    /// Null when the view cannot be drawn on.
    Renderer* renderer();

    struct Services;

  private:
    RuntimeOptions options_;
    std::unique_ptr<View> view_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Application> application_;
};

Runtime& runtime();

/// For other threads: runs `work` if there is a runtime, which is not shut down until the work is done.
void whileRunning(const std::function<void()>& work);

} // namespace engine
