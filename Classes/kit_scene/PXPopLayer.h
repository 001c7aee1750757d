#pragma once

#include "kit_scene/ModalLayer.h"

class PopLayerCloseDelegate {
  public:
    virtual void closeView(engine::Node* sender) = 0;

  protected:
    ~PopLayerCloseDelegate() = default;
};

namespace PXUI {

/// The blocker under every hospital dialog: while it is there, the scene below cannot be played.
class PXPopLayer : public ModalLayer, public PopLayerCloseDelegate {
  public:
    static PXPopLayer* create();
    /// Only a holder of these nodes: it swallows nothing.
    static PXPopLayer* create(const std::vector<engine::Node*>& nodes);
    static PXPopLayer* create(engine::Node* node) { return create(std::vector{node}); }
    static PXPopLayer* create(const Decoration& decoration);
    /// The form that dialogs want: a touch beside the panel is swallowed, and the dialog stays.
    static PXPopLayer* createBlocker();

    PXPopLayer();

    void closeView(engine::Node* sender) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
};

} // namespace PXUI
