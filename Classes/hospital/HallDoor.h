#pragma once

#include "scene/Sprite.h"

/// One of the hall's three doors: the door on its wall, the glow that shows the way, the sign above it and, on doors 2
/// and 3, the lock that a level takes off. Door 1 leads to the check-up room, 2 to the delivery room and 3 to the
/// baby-care room.
class HallDoor {
  public:
    HallDoor() = default;
    /// Builds the door with its foot at `foot` on its wall.
    HallDoor(int number, engine::Node* wall, engine::Vec2 foot);

    /// The width of the shut door's picture, to lay out the wall before it is built.
    static float width(int number);

    /// A locked door has a padlock and a grey sign.
    void setLocked(bool locked);
    void light();
    /// Opens for the patient, and the glow goes out.
    void open();

  private:
    int number = 0;
    engine::Sprite* door = nullptr;
    engine::Sprite* glow = nullptr;
    engine::Sprite* sign = nullptr;
    engine::Sprite* lock = nullptr;    // The first door has none.
    engine::Sprite* handles = nullptr; // Only the middle door has them.
};
