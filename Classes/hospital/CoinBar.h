#pragma once

#include "kit_sprite/VXImageLabelSpriteFormated.h"
#include "scene/Sprite.h"
#include "widgets/MenuItem.h"

/// The plate that shows the balance in the hall and in the rooms: a coin, the digits and a plus button.
class CoinBar final : public engine::Sprite {
  public:
    struct Style {
        float plusX;
        float plusHeight; ///< As a fraction of the plate's.
        float digitSpace;
        float countSeconds;
    };
    /// The digits count their way to a new balance.
    static constexpr Style kCounting{.plusX = 220, .plusHeight = 0.485F, .digitSpace = 0, .countSeconds = 0.4F};
    /// The digits stand closer, and change at once.
    static constexpr Style kInstant{.plusX = 224, .plusHeight = 0.5F, .digitSpace = -6, .countSeconds = 0};

    static CoinBar* create(const Style& style, engine::MenuCallback onPlus);
    CoinBar(const Style& style, engine::MenuCallback onPlus);

    /// The height at which plates and buttons stand on a top bar, in the bar's parent.
    static float lineOf(const engine::Node* topBar);

    /// Reads the balance again.
    void refresh();
    /// The balance that it shows, or is counting towards.
    const std::string& text() const { return label->getText(); }
    engine::MenuItem* plusButton() const { return plus; }

  private:
    void show(float countSeconds, float roomyScale);

    Style style;
    VXImageLabelSpriteFormated* label;
    engine::MenuItem* plus = nullptr;
};
