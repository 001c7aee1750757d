#pragma once

#include "widgets/MenuItem.h"

/// A picture button with a hook for subclasses that draw a lock on it.
class PXMenuLockItemImage : public engine::MenuItemImage {
  public:
    using MenuItemImage::MenuItemImage;

    static PXMenuLockItemImage* createLockItem(const char* normal, const char* selected, const char* disabled,
                                               engine::MenuCallback callback) {
        auto* item = engine::create<PXMenuLockItemImage>(engine::ButtonPictures{normal, selected, disabled},
                                                         std::move(callback));
        item->initSprite();
        return item;
    }

    virtual void initSprite() {}
};
