/*
 * Puts one picture at the centre of the window, scaled to cover it. The forms that take a file
 * name look the texture up and hand it to the texture forms, so the sprite is made in a single
 * place.
 */
#include "kit_scene/PXBgLayer.h"

#include "Engine.h"
#include "kit_scene/PXUtilities.h"

using namespace engine;

PXBgLayer* PXBgLayer::layerWithFile(const std::string& picture) { return layerWithTexture(textures().get(picture)); }

PXBgLayer* PXBgLayer::layerWithTexture(Texture* texture) {
    auto* layer = engine::create<PXBgLayer>();
    return layer->initWithTexture(texture) ? layer : nullptr;
}

float PXBgLayer::calculateFillScaleTimes(Size size) { return PXUtilities::calculateFillScaleTimes(size); }

bool PXBgLayer::initWithFile(const std::string& picture) { return initWithTexture(textures().get(picture)); }

bool PXBgLayer::initWithTexture(Texture* texture) {
    // The scale is worked out from this first texture and not again, so a later picture needs the
    // same size to fit as well.
    background = addSprite(this, texture, windowSize().centre(), {.scale = calculateFillScaleTimes(texture->size())});
    return true;
}

void PXBgLayer::setBackground(const std::string& picture) { setBackground(textures().get(picture)); }

void PXBgLayer::setBackground(Texture* texture) {
    // Before init there is no sprite, and the swap is ignored.
    if (background) {
        background->setTexture(texture);
    }
}

Texture* PXBgLayer::getBackgroundTexture() const { return background ? background->texture() : nullptr; }
