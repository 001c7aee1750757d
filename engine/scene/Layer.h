#pragma once

#include "scene/Node.h"

namespace engine {

/// A window-sized sheet to put things on. It is placed by its corner whatever its anchor, and scales about its
/// anchor, which starts at the centre.
class Layer : public Node {
  public:
    static Layer* create();
    Layer();

  protected:
    bool isPlacedByCorner() const final { return true; }
};

/// A layer filled with one colour.
class ColorLayer : public Layer {
  public:
    static ColorLayer* create(Color color, int opacity);
    explicit ColorLayer(Color color = kBlack, int opacity = 0);

  protected:
    void draw(Renderer& renderer, const Affine& toWorld, Tint tint) const override;
};

/// The root of a screen. A scene can also be the child of another.
class Scene : public Layer {
  public:
    static Scene* create();
};

} // namespace engine
