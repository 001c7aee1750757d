#pragma once

#include "scene/Sprite.h"

#include <optional>

/// A patient, in the hall or in a room: a body with her brows, eyes and mouth laid on it. Right and left are hers, so
/// her right eye is on the left of the screen.
class Mother : public engine::Sprite {
  public:
    /// The lower left corner of each part, measured across and down from the top left of her body.
    struct Face {
        engine::Vec2 rightBrow, leftBrow, rightEye, leftEye, mouth;
        std::optional<engine::Vec2> ornament;
    };

    /// Patients are numbered 1 to 4.
    Mother(int patient, const std::string& body, const Face& face);

    /// Her own version of a part: "zui2" is "nv3_zui2.png" for the third patient.
    std::string pictureOf(const char* part) const;
    /// The flower that two of the mothers wear in their hair.
    void addHairOrnament(engine::Vec2 shift = {});

    engine::Sprite* mouth() const { return lips; }

    /// Both eyes, every few seconds and for ever.
    void blink();
    /// A few words, after which her mouth is closed.
    void talk();
    void stopTalking();
    /// Her brows twitch, for ever.
    void wince();
    void raiseOneBrow();
    /// Ends all of these, the blinking too.
    void holdFaceStill();
    /// Puts every part back to its first picture.
    void relax();

  private:
    engine::Sprite* addPart(engine::Vec2 corner, int z = 1);

    int patient;
    std::optional<engine::Vec2> ornamentCorner;
    engine::Sprite* rightBrow;
    engine::Sprite* leftBrow;
    engine::Sprite* rightEye;
    engine::Sprite* leftEye;
    engine::Sprite* lips;
};
