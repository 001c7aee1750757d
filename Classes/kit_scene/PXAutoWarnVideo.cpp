#include "kit_scene/PXAutoWarnVideo.h"

#include "Engine.h"
#include "bridge/ZQAD.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.4F;

} // namespace

// The state is tested on the main thread, when the request's turn has come, and not by the caller.

void PXAutoWarnVideo::showWarnVideo() {
    runOnMainThread([] { getInstance()->_showWarnVideo(0); });
}

void PXAutoWarnVideo::removeWarn() {
    runOnMainThread([] { getInstance()->_removeWarnSchedule(0); });
}

void PXAutoWarnVideo::_showWarnVideo(float /*seconds*/) {
    if (state != State::Hidden || getManuallyCloseWarn()) {
        return;
    }
    state = State::Shown;
    ZQAD::logFlurryEvent("DisplayAutoVideoButton");

    barRootNode = Node::create();
    barSprite = addSprite(barRootNode, "awv/bar.png", {}, {.anchor = anchor::kRight});
    barSprite->setPosition(windowSize().at(1, 0.5F) + Vec2{barSprite->width(), 0});
    barSprite->run(moveBy(kSlideSeconds, {-barSprite->width(), 0}));

    addButton(barSprite, {"awv/f1.png", "awv/f2.png"}, handler(this, &PXAutoWarnVideo::menuPlayVideoCallback),
              barSprite->size().centre() + Vec2{24, 0});
    auto* glow = addSprite(barSprite, "awv/bar1.png", {}, {.anchor = anchor::kBottomLeft});
    glow->run(forever(fadeIn(0.2F), fadeOut(0.2F)));
    // Hidden: only the host takes the bar away.
    addButton(barSprite, {"awv/x1.png", "awv/x2.png"}, handler(this, &PXAutoWarnVideo::menuCloseCallback), {142, 127},
              {.visible = false});

    showOnOverlay(barRootNode, 1);
}

void PXAutoWarnVideo::_removeWarnSchedule(float /*seconds*/) {
    if (state == State::Shown) {
        state = State::SlidingOut;
        barSprite->run(moveBy(kSlideSeconds, {barSprite->width(), 0}), [this] { _removeWarn(); });
    }
}

void PXAutoWarnVideo::_removeWarn() {
    removeFromOverlay(barRootNode);
    barRootNode = barSprite = nullptr;
    state = State::Hidden;
}

void PXAutoWarnVideo::menuPlayVideoCallback(Ref* /*sender*/) {
    ZQAD::logFlurryEvent("ClickAutoVideoButton");
    ZQAD::showRewardedVideo();
}

void PXAutoWarnVideo::menuCloseCallback(Ref* /*sender*/) {
    ZQAD::logFlurryEvent("ClickAutoVideoCloseButton");
    removeWarn();
}
