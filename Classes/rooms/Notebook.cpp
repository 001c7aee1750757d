/*
 * Draws a list of steps on a menu button that glides between a small corner place and a large
 * middle one. addStep numbers the steps by the order of its calls, and tick finds a box by that
 * number, from 0. Both open and close go through glide, which moves and scales in one action.
 */
#include "rooms/Notebook.h"

#include "Engine.h"
#include "core/DesignSize.h"

using namespace engine;

namespace {

constexpr float kClosedScale = 0.2F;
constexpr float kGlideSeconds = 0.2F;

// A new glide or wiggle ends only an earlier one of its kind, so a tick cannot strand the notebook half-way.
constexpr int kGlideTag = 1;
constexpr int kWiggleTag = 2;

} // namespace

Notebook::Notebook(const Layout& layout, MenuCallback onOpen, MenuCallback onClose)
    : MenuItemImage({"jishib.png"}, std::move(onOpen)), layout(layout),
      closeButton(addButton(this, {"ts_tsb_3.png", "ts_tsb_4.png"}, std::move(onClose), {}, {.visible = false})) {
    // Half the button's size in from the upper right corner, so that the two corners meet.
    closeButton->setPosition(size().at(1, 1) - closeButton->size().centre());
    setPosition(layout.home);
    setScale(kClosedScale);
}

void Notebook::addStep(const std::string& icon) {
    // Two steps to a row: the fourth finds 3 boxes, which gives row 1, column 1, and so 0.25 +
    // 0.35 = 0.6 of the width.
    const auto [row, column] = std::div(static_cast<int>(boxes.size()), 2);
    auto* box = addSprite(this, "kuang.png");
    // Row 0 has its middle half a box above firstRow, and row 1 half a box below it.
    box->setPosition(size().at(0.25F + 0.35F * column, layout.firstRow) + box->size().at(0, 0.5F - row));
    addSprite(this, icon, box->position() + box->size().at(1, 0));
    boxes.push_back(box);
}

void Notebook::tick(int step) {
    // A step that was never added makes at() throw.
    Node* box = boxes.at(step);
    addSprite(box, layout.tickPicture, box->size().centre());
}

void Notebook::wiggle() {
    stopActionsWithTag(kWiggleTag);
    // A wiggle cut short may leave the notebook tilted, so the new one starts upright.
    setRotation(0);
    run(repeat(2, rotateTo(0.1F, 20), rotateTo(0.2F, -20), rotateTo(0.1F, 0)))->setTag(kWiggleTag);
}

void Notebook::open(std::function<void()> arrived) {
    setEnabled(false);
    // The destination is turned into the parent's space, so the notebook must have a parent by
    // now.
    glide(parent()->toLocal(kSizeDevice.at(0.5F, 0.43F)), 1, std::move(arrived));
}

void Notebook::close(std::function<void()> arrived) { glide(layout.home, kClosedScale, std::move(arrived)); }

void Notebook::glide(Vec2 destination, float scale, std::function<void()> arrived) {
    stopActionsWithTag(kGlideTag);
    run(together(moveTo(kGlideSeconds, destination), scaleTo(kGlideSeconds, scale)), std::move(arrived))
        ->setTag(kGlideTag);
}
