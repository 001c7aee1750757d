#pragma once

#include "scene/Sprite.h"

/// The patient as the rooms show her: a body with her brows, eyes and mouth laid on it. Her clothes are the room's to
/// add. Right and left are hers, so her right eye is on the left of the screen.
class SeatedMother final : public engine::Sprite {
  public:
    /// Patients are numbered 1 to 4.
    explicit SeatedMother(int patient);

    /// Her own version of a part: "zui2" is "nv3_zui2.png" for the third patient.
    std::string pictureOf(const char* part) const;
    /// The flower that two of the mothers wear in their hair.
    void addHairOrnament(engine::Vec2 shift = {});

    engine::Sprite* mouth() const { return lips; }

    /// Both eyes, for ever, with that long between two blinks.
    void blink(float pauseSeconds);
    /// Her brows twitch, for ever.
    void wince();
    void raiseOneBrow();
    /// Ends all of these, the blinking too.
    void holdFaceStill();
    /// Puts every part back to its first picture.
    void relax();

  private:
    int patient;
    engine::Sprite* rightBrow;
    engine::Sprite* leftBrow;
    engine::Sprite* rightEye;
    engine::Sprite* leftEye;
    engine::Sprite* lips;
};
