#pragma once

#include "scene/Sprite.h"

#include <functional>

class Mother;

/// The patient of one visit to the hall. She walks in to the desk, names her room in a speech bubble, says a few
/// words now and then, and walks out through the chosen door.
class HallPatient {
  public:
    /// Patients are numbered 1 to 4, doors 1 to 3. She stands on the desk layer, behind the desk.
    HallPatient(int number, int door, engine::Node* deskLayer);

    void walkIn(std::function<void()> arrived);
    void walkOut(std::function<void()> gone);

    /// Her speech bubble grows, and `spoken` is called once it has.
    void speak(std::function<void()> spoken);
    /// The grown bubble throbs for ever.
    void pulseBubble();
    /// A few words, after which her mouth is closed.
    void talk();
    /// The bubble goes, and her mouth closes.
    void fallSilent();

  private:
    void removeBubble();

    int door;
    Mother* figure;
    engine::Sprite* bubble = nullptr;
};
