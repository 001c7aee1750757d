#pragma once

#include "scene/Sprite.h"
#include "widgets/MenuItem.h"

class VXImageLabelSprite;

/// The plate beside the coin bar in the hall: the hospital's level, and the button that buys the next one, with its
/// price.
class LevelBar final : public engine::Sprite {
  public:
    static LevelBar* create(int level, engine::MenuCallback onLevelUp);
    LevelBar(int level, engine::MenuCallback onLevelUp);

    /// At the top level the number, the caption and the button give way to "level_max.png".
    void show(int level);
    engine::MenuItem* levelUpButton() const { return button; }

  private:
    VXImageLabelSprite* levelLabel = nullptr;
    engine::Sprite* caption = nullptr;
    engine::MenuItem* button = nullptr;
    VXImageLabelSprite* costLabel = nullptr;
};
