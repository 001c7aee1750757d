#pragma once

#include "scene/Node.h"

/// The base of the singletons that show something above every scene. Their content hangs from a root node on the
/// overlay, and since the overlay never enters the stage, that root is entered and exited by hand.
class OverlayPopUp : public engine::Actor {
  public:
    /// Lifts the node and all that is in it above everything else.
    static void visitNode(engine::Node* node);

  protected:
    static void showOnOverlay(engine::Node* root, int z = 0);
    static void removeFromOverlay(engine::Node* root);
};
