// The frame's tools, with their locks and hints.
#include "core/DesignSize.h"
#include "kit_scene/PXUtilities.h"
#include "rooms/RoomEffects.h"
#include "rooms/TreatmentRoom.h"

#include <algorithm>

using namespace engine;

// On a screen 1000 high this is 0.2 * 1000 + 8 = 208.
float TreatmentRoom::trayEdge() { return kToolLine * kSizeDevice.height + 8; }

Sprite* TreatmentRoom::layTray(float foot, float width, int z) {
    auto* tray =
        addSprite(toolLayer, "tuopan1.png", {kSizeDevice.width / 2, foot}, {.anchor = anchor::kBottom, .z = z});
    const Rect whole = tray->frame().rect; // Counted down from its top edge.
    // Width must not exceed the picture's, nor foot reach trayEdge, or the cut would leave the
    // picture or have no height.
    tray->setTextureRect({whole.x + (whole.width - width) / 2, whole.y, width, trayEdge() - foot});
    return tray;
}

VXTouchableSprite* TreatmentRoom::addTool(const char* picture, const char* icon, int coins, Vec2 home,
                                          const Placement& placement) {
    auto* tool = place(toolLayer, VXTouchableSprite::create(picture), home, placement);
    tool->setDelegate(this);
    tool->toolIconName = icon;
    tool->toolCoinValue = coins;
    tools.emplace_back(tool);
    // The home is kept apart from the tool's position, which changes as it is dragged; homeOf
    // finds it again by the tool's step.
    homes.push_back(home);
    return tool;
}

// Compares by identity. A node that is no tool gives -1, which homeOf passes to at(), and that
// throws.
int TreatmentRoom::stepOf(const Node* tool) const {
    const auto found = std::ranges::find(tools, tool, [](const auto& held) -> const Node* { return held.get(); });
    return found == tools.end() ? -1 : static_cast<int>(found - tools.begin());
}

void TreatmentRoom::playToolAnimation(Node* tool, Vec2 sparkleAt) {
    // One round takes 0.3 + 0.1 + 0.3 = 0.7 seconds, between full size and 0.7. It has no end of
    // its own: the tool's actions must be stopped, and its scale may then be anywhere between the
    // two.
    tool->run(forever(scaleTo(0.3F, 1), wait(0.1F), scaleTo(0.3F, 0.7F)));
    addSparkle(tool, tool->size().at(sparkleAt.x, sparkleAt.y));
}

bool TreatmentRoom::isTouchOn(const Touch& touch, const Node* node) {
    // A bounding box is measured in the parent's space, so the touch is brought there first.
    return node->boundingBox().contains(PXUtilities::getPointInParentNode(touch, node->parent()));
}

bool TreatmentRoom::isTaken(const Node* tool, const Rect& workingPart, const Node* target, const Rect& tried,
                            const std::optional<Rect>& area) {
    const Rect drawn = target->boundingBox();
    const Rect aimedAt = area.value_or(drawn);
    const Size size = tool->size();
    // Fractions become the tool's own units: for a tool of 100 by 200, a part of {0, 0.75, 0.5,
    // 0.25} is the rectangle at (0, 150), 50 by 50.
    const Rect painted{size.at(workingPart.x, workingPart.y),
                       {size.width * workingPart.width, size.height * workingPart.height}};
    const Rect working = (target->parent()->toWorldTransform().inverse() * tool->toWorldTransform()).apply(painted);
    // The working part also counts on the drawn target when a separate area is given; the tried
    // point counts on the area alone.
    return tried.intersects(aimedAt) || working.intersects(aimedAt) || working.intersects(drawn);
}

bool TreatmentRoom::isOffTheWindow(const Node* tool) { return !tool->worldBox().intersects({Vec2{}, windowSize()}); }

bool TreatmentRoom::refusesDrag(VXTouchableSprite* tool) {
    if (!isOffTheWindow(tool)) {
        return false;
    }
    tool->setTouchEnabled(false); // Ends the drag, with no callback.
    tool->setTouchEnabled(true);
    return true;
}

void TreatmentRoom::toolsAddLockItem(VXTouchableSprite* tool, const Lock& lock, Vec2 position) {
    if (!settings().getBool(lock.key)) {
        // The tag must be unique among the tool's children, as onToolPurchaseSucceeded finds the
        // padlock by it.
        addSprite(tool, "suo.png", position, {.z = 2})->setTag(lock.tag);
        lockedTools.push_back({tool, lock});
    }
}

bool TreatmentRoom::isLocked(const Node* tool) const {
    return std::ranges::find(lockedTools, tool, &LockedTool::tool) != lockedTools.end();
}

bool TreatmentRoom::offerTouchedLock(const Touch& touch) {
    const auto touched = std::find_if(lockedTools.rbegin(), lockedTools.rend(), [&](const LockedTool& locked) {
        // A tool off the window is passed over, so that a touch does not open its dialog.
        return !isOffTheWindow(locked.tool) && isTouchOn(touch, locked.tool);
    });
    if (touched == lockedTools.rend()) {
        return false;
    }
    toolsUnLockMenuCallback(touched->tool);
    // Answers true even when the open notebook keeps the dialog away: the touch was on a locked
    // tool all the same.
    return true;
}

void TreatmentRoom::toolsUnLockMenuCallback(VXTouchableSprite* tool) {
    const auto locked = std::ranges::find(lockedTools, tool, &LockedTool::tool);
    if (notebookOpen || locked == lockedTools.end()) {
        return;
    }
    const Lock& lock = locked->lock;
    auto* dialog = KP_CoinsNotEnoughDialog::create(false, lock.price, lock.dialogPicture, lock.toolId);
    dialog->setToolPurchaseDelegate(this);
    director().runningScene()->addChild(dialog, lock.dialogZ);
}

void TreatmentRoom::onToolPurchaseSucceeded(int toolId) {
    // Comes before the search, so the balance is refreshed even if no locked tool has this id.
    updateMyCoinsLabel();
    const auto bought = std::ranges::find(lockedTools, toolId, [](const auto& locked) { return locked.lock.toolId; });
    if (bought == lockedTools.end()) {
        return;
    }
    const auto [tool, lock] = *bought;
    lockedTools.erase(bought);
    tool->childWithTag(lock.tag)->removeFromParent();
    settings().save(lock.key, true); // The dialog commits it together with the price.
    onToolBought(tool);
}

void TreatmentRoom::replaceIconPicture(const Node* tool) {
    // The previous hint is dismissed before the pointer is overwritten, as hint is the only handle
    // on it kept here.
    removeIconPicture();
    hint = addSprite(buttonLayer, hintPictureFor(tool), {}, {.z = 7, .scale = 0, .opacity = 0});
    hint->setPosition({kSizeDevice.width - hint->width() / 2, belowStrip - hintDrop(hint->height())});
    hint->run(together(scaleTo(0.3F, 1), fadeIn(0.3F)));
}

void TreatmentRoom::removeIconPicture() { dismiss(hint); }
