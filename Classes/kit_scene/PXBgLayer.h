#pragma once

#include "scene/Layer.h"
#include "scene/Sprite.h"

/// A picture that covers the whole window, cropped on whichever side overflows.
class PXBgLayer : public engine::Layer {
  public:
    static PXBgLayer* layerWithFile(const std::string& picture);
    static PXBgLayer* layerWithTexture(engine::Texture* texture);
    static float calculateFillScaleTimes(engine::Size size);

    virtual bool initWithFile(const std::string& picture);
    virtual bool initWithTexture(engine::Texture* texture);

    /// Swaps the picture, keeping its place and scale.
    void setBackground(const std::string& picture);
    void setBackground(engine::Texture* texture);
    engine::Texture* getBackgroundTexture() const;

  private:
    engine::Sprite* background = nullptr;
};
