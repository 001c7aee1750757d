#pragma once

#include "core/GameSharedService.h"
#include "rooms/delivery/DeliveryPatients.h"
#include "rooms/delivery/DeliveryTools.h"

#include <map>

/// The blinking marks that show where the tool in hand goes: rings on the mother, arrows on the baby. Each hangs on
/// what it marks, and is placed by that node's position in its own parent, so they lie a little differently on every
/// screen; the pictures are sized to suit.
class DeliveryPrompts {
  public:
    /// The tap prompt hangs on the scissors, among the room's tools, once they are on the cord.
    DeliveryPrompts(const DeliveryPatients& patients, const GameSharedService::Tools& tools)
        : patients(patients), tools(tools) {}

    /// Puts one up, unless it is up or there is nothing yet for it to mark.
    void show(delivery::Prompt prompt);
    void hide(delivery::Prompt prompt);
    /// Null when it is not up.
    const engine::Node* shown(delivery::Prompt prompt) const;

    /// Whether the number is one of the prompts on the baby, 1 to 6.
    static bool isOnBaby(int number);

  private:
    struct Spot {
        engine::Node* parent;
        engine::Vec2 position;
    };

    Spot spotOf(delivery::Prompt prompt, engine::Size size) const;

    const DeliveryPatients& patients;
    const GameSharedService::Tools& tools;
    std::map<delivery::Prompt, engine::Sprite*> prompts;
};
