#pragma once

#include "kit_scene/ModalLayer.h"

class MiniGamePopLayerCloseDelegate {
  public:
    virtual void closeView(engine::Node* sender) = 0;

  protected:
    ~MiniGamePopLayerCloseDelegate() = default;
};

namespace MINIGAMEUI {

/// The shade under every mini-game pop-up: it keeps touches from the game, and remembers having had one.
class MiniGamePopLayer final : public ModalLayer, public MiniGamePopLayerCloseDelegate {
  public:
    static MiniGamePopLayer* create() { return engine::create<MiniGamePopLayer>(); }
    /// Only a holder of these nodes: it swallows nothing.
    static MiniGamePopLayer* create(const std::vector<engine::Node*>& nodes);
    static MiniGamePopLayer* create(engine::Node* node) { return create(std::vector{node}); }
    static MiniGamePopLayer* create(const Decoration& decoration);

    MiniGamePopLayer();

    bool wasTouched() const { return touched; }

    void closeView(engine::Node* /*sender*/) override { removeFromParent(); }
    bool onTouchBegan(const engine::Touch& touch) override;

  private:
    bool touched = false;
};

} // namespace MINIGAMEUI
