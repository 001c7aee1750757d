// The blinking marks that show where the tool in hand goes: rings on the mother, arrows on the baby.
#include "kit_scene/PXUtilities.h"
#include "rooms/RoomEffects.h"
#include "rooms/delivery/KP_BornScene.h"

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

bool isOnBaby(int number) {
    return number >= static_cast<int>(Prompt::Forceps) && number <= static_cast<int>(Prompt::Gauze);
}

/// A point measured from the node's position, in fractions of its size.
Vec2 beside(const Node* node, float across, float up) { return node->position() + node->size().at(across, up); }

} // namespace

// The prompts that hang on the mother, the baby or the stump itself are placed by that node's position in *its*
// parent, so they lie a little differently on every screen. The pictures are sized to suit.
KP_BornScene::Spot KP_BornScene::spotOf(Prompt prompt, Size size) const {
    const bool tablet = PXUtilities::isIpadShow();
    switch (prompt) {
    case Prompt::Drip:
        return {mother, beside(mother, tablet ? -0.55F : -0.43F, 0.3F)};
    case Prompt::Thermometer:
        return {mother, beside(mother, tablet ? -0.16F : -0.02F, 0.85F)};
    case Prompt::Ecg:
        return {bodyContainer, beside(mother, 0.1F, 0.45F)};
    case Prompt::Meter:
        return {bodyContainer, beside(mother, -0.5F, 0) + Vec2{370, 380}};
    case Prompt::Forceps:
        return {babyContainer, beside(baby, 0, 1) + Vec2{-0.5F * size.width, -441}};
    case Prompt::SecondForceps:
        return {babyContainer, beside(baby, 0, 1) + Vec2{0.24F * size.width, -591}};
    case Prompt::Scissors:
        return {babyContainer, beside(baby, 0, 1) + Vec2{-0.8F * size.width, -470}};
    case Prompt::Towel:
        return {baby, beside(baby, tablet ? -0.4F : -0.2F, 0.2F)};
    case Prompt::Gauze:
        return {stump, stump->position() + Vec2{-0.25F * baby->width(), 1.5F * size.height}};
    case Prompt::Cut:
        break;
    }
    return {tool(kScissors), {}};
}

void KP_BornScene::show(Prompt prompt) {
    const bool hasNothingToMark = (isOnBaby(static_cast<int>(prompt)) && !baby) || (prompt == Prompt::Gauze && !stump);
    if (shown(prompt) || hasNothingToMark) {
        return;
    }
    const PromptLook& look = *std::ranges::find(kLooks, prompt, &PromptLook::prompt);
    const auto [parent, position] = spotOf(prompt, pictureSize(look.picture));
    prompts[prompt] = addPrompt(parent, look.picture, position, look.degrees, look.anchor, look.z);
}

void KP_BornScene::hide(Prompt prompt) { dismiss(prompts[prompt]); }

const Node* KP_BornScene::shown(Prompt prompt) const {
    const auto found = prompts.find(prompt);
    return found == prompts.end() ? nullptr : found->second;
}

void KP_BornScene::showForcepPrompt(int number) {
    if (isOnBaby(number)) {
        show(static_cast<Prompt>(number));
    }
}

void KP_BornScene::changeForcepPrompt(int number) {
    if (isOnBaby(number)) {
        hide(static_cast<Prompt>(number));
    }
}
