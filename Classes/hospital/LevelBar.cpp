#include "hospital/LevelBar.h"

#include "Engine.h"
#include "hospital/HospitalRules.h"
#include "kit_sprite/DigitFit.h"
#include "kit_sprite/NumberLabel.h"

using namespace engine;

namespace {

constexpr float kRoomForCost = 74;

} // namespace

LevelBar* LevelBar::create(int level, MenuCallback onLevelUp) {
    return engine::create<LevelBar>(level, std::move(onLevelUp));
}

LevelBar::LevelBar(int level, MenuCallback onLevelUp) : Sprite("dbar1.png") {
    levelLabel =
        place(this, numberLabel(level, "ul_lv-shuzi", -6, GlyphAlignment::Centre), {62, 40}, {.z = 3, .scale = 0.5F});
    caption = addSprite(this, "levelx.png", {66, 76}, {.z = 3});
    button = addButton(this, {"lu1.png", "lu2.png"}, std::move(onLevelUp), {188, height() / 2});
    addSprite(button, "jinbi.png", {60, 60}, {.z = 3, .scale = 0.5F});
    costLabel = place(button, numberLabel(0, "up_", -2, GlyphAlignment::Left), {76, 60}, {.z = 3});
    show(level);
}

void LevelBar::show(int level) {
    const std::optional<int> price = hospital::levelUpPrice(level);
    if (!price) {
        button->setVisible(false);
        levelLabel->setVisible(false);
        caption->setFrame("level_max.png");
        caption->setPosition(size().centre());
        return;
    }
    levelLabel->setTextWithSpace(std::to_string(level), levelLabel->getSpace(), GlyphSource::File,
                                 GlyphAlignment::Centre);
    costLabel->setText(std::to_string(*price));
    costLabel->setScale(digitFitScale(*price, "up_0.png", kRoomForCost));
}
