#include "arcade/MiniGameLevel.h"

#include "arcade/MiniGameParts.h"
#include "arcade/MiniGameRules.h"

using namespace engine;
using namespace minigame;

namespace {

constexpr std::array kStageNumbers{1, 3, 5, 6, 7, 8, 9, 10};

} // namespace

Scene* MiniGameLevel::scene() { return popUpScene(create()); }

bool MiniGameLevel::init() {
    auto* panel = addPanel(addDimmingBlocker(this), "tanchukuang1.png", 0.2F);
    addPicture(panel, "lzi.png", panel->size().at(0.5F, 0.7F));
    addNumber(panel, "shuzi2-", entryForGame(kStageNumbers, globle_GameId), panel->size().at(0.64F, 0.39F),
              GlyphAlignment::Left);
    addButton(panel, buttonPictures("mok1.png", "mok2.png"), handler(this, &MiniGameLevel::actionEndCallback),
              panel->size().at(0.5F, 0.2F));
    return MiniGameBaseLayer::init();
}
