#pragma once

#include "base/Current.h"
#include "base/Ticks.h"
#include "rendering/Renderer.h"
#include "rendering/Texture.h"
#include "scene/Layer.h"

namespace engine {

/// The old scene melts into the new one.
struct CrossFade {
    float seconds = 0;
};

/// Keeps the stack of scenes and the overlay above them, and decides what is on stage.
///
/// Push, pop and replace change the stack at once, in the order called; the screen follows at the next tick.
/// From the call until the change and its fade are over, no input is delivered; and a touch that begins in the
/// first moments after does nothing, so that a double tap is one tap.
class Director {
  public:
    /// How long a screen is shown whole before a touch that begins on it counts.
    static constexpr float kSettleSeconds = 0.3F;

    void pushScene(Scene* scene);
    /// The last scene stays: there must always be something to play.
    void popScene();
    /// Replaces the top scene, or starts an empty stack.
    void replaceScene(Scene* scene, CrossFade fade = {});
    /// For a button whose change of scene comes a moment later: input stops now, as if it had been asked for.
    void expectSceneChange() { changeExpected_ = true; }
    /// For a dialog that covers the scene, which is a new screen to the finger: touches that begin on it in its
    /// first moments do nothing.
    void newScreenShown() { ticksShown_ = 0; }

    /// The scene on stage, which lags behind the top of the stack until the next tick.
    Scene* runningScene() const { return running_; }
    int sceneCount() const { return static_cast<int>(stack_.size()); }

    /// The overlay is drawn above every scene and outlives them. It never enters the stage itself: what is put on
    /// it is entered by hand.
    void setOverlay(Node* overlay) { overlay_ = overlay; }

    /// The area that the game lays out in. It is shown whole, with its aspect kept.
    Size designSize() const { return designSize_; }
    void setDesignSize(Size size) { designSize_ = size; }

    /// While the animation is stopped, nothing ticks and no input is delivered.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    /// Asks the host to close the application.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    // For the runtime and the host.

    /// Called as the top of the stack comes on stage, before the scene that was there leaves it. The runtime cancels
    /// the touches in progress there, which the scene does not know of.
    void onSceneChange(std::function<void()> react) { sceneChange_ = std::move(react); }

    bool acceptsInput() const;
    /// Whether a touch that begins now may be offered: input is taken, and the screen has settled.
    bool acceptsNewTouches() const;
    /// The running scene and the overlay, back to front.
    std::vector<Node*> roots() const;
    /// Brings the top of the stack on stage without waiting for the next tick.
    void showTopScene();
    void tick();
    /// See `Renderer::renderToWindow`.
    Renderer::Frame render(Renderer& renderer, bool mayHold = false, bool maySkip = false);
    /// Takes everything off the stage.
    void clear();

  private:
    struct Fade {
        RefPtr<Scene> from;
        RefPtr<Texture> still; // The old scene, drawn once.
        Ticks length = 0;
        Ticks elapsed = 0;
    };

    std::function<void()> sceneChange_;
    std::vector<RefPtr<Scene>> stack_;
    RefPtr<Scene> running_;
    RefPtr<Node> overlay_;
    std::optional<CrossFade> pendingChange_;
    std::optional<Fade> fade_;
    Size designSize_{640, 960};
    int ticksShown_ = 0; // Since the screen on stage was shown whole.
    bool changeExpected_ = false;
    bool sceneHasLeft_ = false;
    bool animating_ = true;
    bool ended_ = false;
};

inline Director& director() { return Current<Director>::get(); }

/// The window in design units.
inline Size windowSize() { return director().designSize(); }

} // namespace engine
