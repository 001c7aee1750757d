#pragma once

#include "Engine.h"

/// What the hospital's and the mini-games' pop-up bases have in common: a window-sized sheet, transparent at first,
/// that swallows every touch reaching it. Nodes drawn above it still get theirs first.
class ModalLayer : public engine::ColorLayer {
  public:
    /// Told the layer as it enters or leaves the stage.
    using Selector = void (engine::Ref::*)(engine::Node* layer);

    /// The pictures of a decorated pop-up. Any may be null; buttons and icon need the title bar.
    struct Decoration {
        const char* background = nullptr;
        engine::Scene* scene = nullptr; ///< Holds the background, if given, in place of the layer.
        const char* titleBar = nullptr;
        const char* backNormal = nullptr;
        const char* backSelected = nullptr;
        const char* closeNormal = nullptr;
        const char* closeSelected = nullptr;
        const char* icon = nullptr;
    };

    explicit ModalLayer(engine::Size designSize);

    /// Whether the first touch removes the layer.
    bool getIsSelfDismiss() const { return isSelfDismiss; }
    void setIsSelfDismiss(bool dismisses) { isSelfDismiss = dismisses; }

    /// A picture that leaves together with the layer, wherever it hangs.
    engine::Sprite* getBackgroundSprite() const { return backgroundSprite; }
    void setBackgroundSprite(engine::Sprite* sprite) { backgroundSprite = sprite; }

    /// Kept for the owner; the layer claims touches anywhere.
    engine::Rect getTouchFrame() const { return touchFrame; }
    void setTouchFrame(const engine::Rect& frame) { touchFrame = frame; }
    engine::Rect getUnTouchFrame() const { return unTouchFrame; }
    void setUnTouchFrame(const engine::Rect& frame) { unTouchFrame = frame; }

    engine::Ref* getTarget() const { return target; }
    void setTarget(engine::Ref* receiver) { target = receiver; }
    Selector getOnEnterSelector() const { return onEnterSelector; }
    void setOnEnterSelector(Selector selector) { onEnterSelector = selector; }
    Selector getOnExitSelector() const { return onExitSelector; }
    void setOnExitSelector(Selector selector) { onExitSelector = selector; }

    /// Hangs a title bar from the top left corner, in place of an earlier one and its icon.
    engine::Sprite* setTitleBackground(const char* picture);
    void setIcon(const char* picture);
    void goBackCallBack(engine::Ref* sender);

    bool init() override;
    void removeFromParent() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;

  protected:
    /// Makes the layer a plain holder of these nodes, which swallows nothing.
    void initWithChildren(const std::vector<engine::Node*>& nodes);
    void decorate(const Decoration& decoration);

  private:
    enum class Side { Left, Right };

    void addTitleButton(const char* normal, const char* selected, Side side);
    void tell(Selector selector);

    engine::Size designSize;
    engine::Sprite* iconSprite = nullptr;
    engine::Sprite* titleBackgroundSprite = nullptr;
    engine::RefPtr<engine::Sprite> backgroundSprite;
    engine::Rect touchFrame;
    engine::Rect unTouchFrame;
    bool isSelfDismiss = true;
    engine::Ref* target = nullptr;
    Selector onExitSelector = nullptr;
    Selector onEnterSelector = nullptr;
};
