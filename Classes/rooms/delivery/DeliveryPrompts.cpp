/*
 * Marks the target of the tool in hand and takes the mark away again. A prompt's picture, turn and
 * anchor come from a table, its parent and place from the patients' present positions, and the
 * sprite is then kept in a map by prompt. The scene also tests dragged tools against these
 * sprites, so moving a mark can move the place where its tool is accepted.
 */
#include "rooms/delivery/DeliveryPrompts.h"

#include "kit_scene/PXUtilities.h"
#include "rooms/RoomEffects.h"
#include "rooms/WardRoom.h"

#include <algorithm>

using namespace engine;
using namespace delivery;

namespace {

constexpr auto kArrow = "ui_jt.png";

struct PromptLook {
    Prompt prompt;
    const char* picture;
    float degrees;
    Vec2 anchor;
    int z = WardRoom::kPromptZ;
};

// Rows are found by their prompt, not by their order, but each prompt needs one: show uses the
// search result unchecked.
constexpr std::array<PromptLook, 10> kLooks{{
    {Prompt::Drip, WardRoom::kRing, 180, anchor::kBottomLeft},
    {Prompt::Thermometer, WardRoom::kRing, 180, anchor::kBottomLeft},
    {Prompt::Ecg, WardRoom::kRing, 180, anchor::kBottomLeft},
    {Prompt::Meter, WardRoom::kRing, 180, anchor::kBottom},
    {Prompt::Forceps, kArrow, 180, anchor::kBottom},
    {Prompt::SecondForceps, kArrow, 0, anchor::kBottom, 35},
    {Prompt::Scissors, kArrow, 200, anchor::kCentre},
    {Prompt::Cut, kArrow, 180, anchor::kCentre},
    {Prompt::Towel, kArrow, 0, anchor::kCentre},
    {Prompt::Gauze, kArrow, 0, anchor::kCentre},
}};

/// A point measured from the node's position, in fractions of its size.
Vec2 beside(const Node* node, float across, float up) { return node->position() + node->size().at(across, up); }

} // namespace

// Leans on the enum's order: Forceps is 1 and Gauze 6, so Drip, at 7, is not on the baby.
bool DeliveryPrompts::isOnBaby(int number) {
    return number >= static_cast<int>(Prompt::Forceps) && number <= static_cast<int>(Prompt::Gauze);
}

// The baby may still be null here for the mother's prompts, whose cases leave it alone. For the
// forceps, an arrow 100 wide goes 50 left of the baby's position and 441 below its top.
DeliveryPrompts::Spot DeliveryPrompts::spotOf(Prompt prompt, Size size) const {
    const bool tablet = PXUtilities::isIpadShow();
    SeatedMother* mother = patients.mother();
    Baby* baby = patients.baby();
    switch (prompt) {
    case Prompt::Drip:
        return {mother, beside(mother, tablet ? -0.55F : -0.43F, 0.3F)};
    case Prompt::Thermometer:
        return {mother, beside(mother, tablet ? -0.16F : -0.02F, 0.85F)};
    case Prompt::Ecg:
        return {patients.bodyContainer(), beside(mother, 0.1F, 0.45F)};
    case Prompt::Meter:
        return {patients.bodyContainer(), beside(mother, -0.5F, 0) + Vec2{370, 380}};
    case Prompt::Forceps:
        return {patients.babyContainer(), beside(baby, 0, 1) + Vec2{-0.5F * size.width, -441}};
    case Prompt::SecondForceps:
        return {patients.babyContainer(), beside(baby, 0, 1) + Vec2{0.24F * size.width, -591}};
    case Prompt::Scissors:
        return {patients.babyContainer(), beside(baby, 0, 1) + Vec2{-0.8F * size.width, -470}};
    case Prompt::Towel:
        return {baby, beside(baby, tablet ? -0.4F : -0.2F, 0.2F)};
    case Prompt::Gauze:
        return {patients.stump(), patients.stump()->position() + Vec2{-0.25F * baby->width(), 1.5F * size.height}};
    case Prompt::Cut:
        break;
    }
    // Only Cut comes here; its arrow lies at the origin of the scissors' own space, and so moves
    // with them.
    return {tools.at(kScissors), {}};
}

void DeliveryPrompts::show(Prompt prompt) {
    // Must be settled before spotOf, which reads the baby and the stump without a check.
    const bool hasNothingToMark =
        (isOnBaby(static_cast<int>(prompt)) && !patients.baby()) || (prompt == Prompt::Gauze && !patients.stump());
    // A second sprite for the same prompt would replace the first in the map, and hide could no
    // longer reach the first.
    if (shown(prompt) || hasNothingToMark) {
        return;
    }
    const PromptLook& look = *std::ranges::find(kLooks, prompt, &PromptLook::prompt);
    const auto [parent, position] = spotOf(prompt, pictureSize(look.picture));
    prompts[prompt] = WardRoom::addPrompt(parent, look.picture, position, look.degrees, look.anchor, look.z);
}

// For a prompt never shown, the lookup adds a null entry.
void DeliveryPrompts::hide(Prompt prompt) { dismiss(prompts[prompt]); }

const Node* DeliveryPrompts::shown(Prompt prompt) const {
    const auto found = prompts.find(prompt);
    return found == prompts.end() ? nullptr : found->second;
}
