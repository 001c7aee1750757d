#pragma once

#include "kit_scene/PXBgLayer.h"
#include "rendering/TextureCache.h"

/// The bottom layer of a mini-game screen: one picture that covers the window.
class MiniGameBgLayer final : public PXBgLayer {
  public:
    static MiniGameBgLayer* layerWithFile(const std::string& picture) {
        return layerWithTexture(engine::textures().get(picture));
    }
    static MiniGameBgLayer* layerWithTexture(engine::Texture* texture) {
        auto* layer = engine::create<MiniGameBgLayer>();
        return layer->initWithTexture(texture) ? layer : nullptr;
    }
};
