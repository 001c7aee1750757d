/*
 * Carries out changes of scene at a set moment and draws the result. Push, pop and replace alter
 * the stack and leave a pending change; tick takes it up through showTopScene, which tells the
 * scenes; the next render photographs the old scene for a fade and then frees what it left behind.
 */
#include "scene/Director.h"

#include "base/Log.h"
#include "rendering/Renderer.h"
#include "rendering/TextureCache.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kSettleTicks = static_cast<int>(toTicks(Director::kSettleSeconds));

} // namespace

void Director::pushScene(Scene* scene) {
    stack_.emplace_back(scene);
    pendingChange_.emplace();
}

void Director::popScene() {
    if (stack_.size() > 1) {
        stack_.pop_back();
    } else {
        reportProblem("The last scene cannot be popped");
    }
    pendingChange_.emplace();
}

void Director::replaceScene(Scene* scene, CrossFade fade) {
    if (!stack_.empty()) {
        stack_.pop_back();
    }
    stack_.emplace_back(scene);
    pendingChange_ = fade;
}

bool Director::acceptsInput() const { return animating_ && !changeExpected_ && !pendingChange_ && !fade_; }

bool Director::acceptsNewTouches() const { return acceptsInput() && ticksShown_ >= kSettleTicks; }

std::vector<Node*> Director::roots() const {
    std::vector<Node*> nodes{running_.get(), overlay_.get()};
    std::erase(nodes, nullptr);
    return nodes;
}

void Director::showTopScene() {
    if (!pendingChange_) {
        return;
    }
    // The change is still pending during this call, so a scene pushed from it is taken up in the
    // same pass. A request made in a scene's onEnter waits for the next one.
    if (sceneChange_) {
        sceneChange_();
    }
    const Ticks fadeLength = toTicks(std::exchange(pendingChange_, std::nullopt).value_or(CrossFade{}).seconds);
    changeExpected_ = false;
    fade_.reset();

    Scene* next = stack_.empty() ? nullptr : stack_.back().get();
    // A push and a pop between two ticks cancel out here: no scene is told, though a fade in
    // progress has been dropped.
    if (next == running_) {
        return;
    }
    if (running_) {
        running_->onExit();
        // A scene that is merely covered is still in the stack, and keeps its actions and timers
        // for its return.
        if (std::ranges::find(stack_, running_.get(), &RefPtr<Scene>::get) == stack_.end()) {
            running_->retire(); // A fade keeps it alive for a while, but it must hear no more news.
        }
        if (fadeLength > 0) {
            fade_ = Fade{.from = running_, .length = fadeLength};
        }
    }
    sceneHasLeft_ = true;
    ticksShown_ = 0;
    running_ = next;
    if (running_) {
        running_->onEnter();
    }
}

void Director::tick() {
    ticksShown_ = std::min(ticksShown_ + 1, kSettleTicks); // It stops counting where it no longer matters.
    showTopScene();
    // The tick that starts a fade counts towards it. When the fade ends, the settling time starts
    // again from zero.
    if (fade_ && ++fade_->elapsed >= fade_->length) {
        fade_.reset();
        ticksShown_ = 0;
    }
}

Renderer::Frame Director::render(Renderer& renderer, bool mayHold, bool maySkip) {
    // This comes before the clean-up below, because the fade's hold on the old scene would
    // otherwise keep it and its textures alive.
    if (fade_ && !fade_->still) {
        fade_->still = renderer.renderToTexture([&] { fade_->from->render(renderer, {}); });
        fade_->from = nullptr;
    }
    if (std::exchange(sceneHasLeft_, false)) {
        // The old scene's pictures make room before the new one's are loaded. No game code is running now.
        Ref::destroyUnowned();
        textures().purgeUnused();
        Ref::destroyUnowned();
    }
    return renderer.renderToWindow(
        [&] {
            if (running_) {
                running_->render(renderer, {});
            }
            if (fade_) {
                // Halfway through the fade the still has half of kOpaque. It lies over the new
                // scene and under the overlay.
                const auto opacity = static_cast<std::uint8_t>(kOpaque * (1 - fade_->elapsed / fade_->length));
                renderer.setGlobalZOrder(0);
                renderer.drawRect(fade_->still, {}, {Vec2{}, designSize_}, {0, 0, 1, 1}, {kWhite, opacity});
            }
            if (overlay_) {
                overlay_->render(renderer, {});
            }
        },
        mayHold, maySkip);
}

void Director::clear() {
    stack_.clear();
    // Without a pending change, showTopScene would return at once and leave the scene on stage.
    pendingChange_.emplace();
    showTopScene();
    overlay_ = nullptr;
}

} // namespace engine
