/*
 * Builds one step out of a hidden picture, a wobbling cloud and, unless the step is plain, an item
 * or a bomb. The kind given at construction picks the cloud's picture and what stands on it; a
 * request for any item is settled here by a draw.
 */
#include "arcade_games/jump_ladder/LadderProp.h"

#include "Engine.h"
#include "arcade/MiniGameUtil.h"
#include "arcade_games/jump_ladder/MiniGameJumpLadderScene.h"

using namespace engine;

namespace {

constexpr int kPlainCloudCount = 4;
constexpr int kItemCount = 10;

int drawNumberUpTo(int count) { return MiniGameJumpLadderScene::random() % count + 1; }

} // namespace

bool LadderProp::init() {
    // Though unseen, this gives the step its size, by which the cloud is centred.
    setFrame(drawCloudPicture());
    setOpacity(0);

    cloud = addSprite(this, drawCloudPicture(), size().centre());
    cloud->run(forever(scaleTo(0.1F, 0.9F, 1), scaleTo(0.1F, 1), scaleTo(0.1F, 1, 0.9F), scaleTo(0.1F, 1)));

    if (isBomb()) {
        addItem("zd.png");
        item->run(forever(scaleTo(0.1F, kBombSwell), scaleTo(0.1F, 1)));
    } else if (kind < kPlain) {
        // The draw runs from 1 to 10, so an item never turns into a bomb, whose kind is 11.
        kind = drawNumberUpTo(kItemCount);
        addItem(format("daoju%d.png", kind));
    }
    return true;
}

std::string LadderProp::drawCloudPicture() const {
    return MiniGameUtil::getGetJumpLadderPath(isBomb() ? "yun5.png"
                                                       : format("yun%d.png", drawNumberUpTo(kPlainCloudCount)));
}

void LadderProp::addItem(const std::string& file) {
    item = addSprite(this, MiniGameUtil::getGetJumpLadderPath(file), cloud->size().centre(),
                     {.anchor = Vec2{0.5, 0.2}, .z = 1});
}

void LadderProp::propFadeOut() {
    // A plain step has no item to fade.
    if (item) {
        item->run(fadeOut(0.1F));
    }
    const Vec2 dip{0, dynamicValue(10)};
    cloud->run(moveBy(0.05F, -dip), moveBy(0.05F, dip));
}
