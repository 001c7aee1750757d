#pragma once

#include "rooms/KP_Element.h"

#include <array>

/// The patient's baby: a body with the eyes and the mouth laid on it, each by its lower left corner. Right and left are
/// the baby's, so the right eye is on the left of the screen.
class Baby final : public engine::Sprite {
  public:
    /// Each is numbered as its picture is.
    enum class Eyes { Smiling = 1, Open = 3, Shut = 4 };
    enum class Mouth { Laughing = 1, Crying = 2, Resting = 3 };

    /// Patients are numbered 1 to 4.
    explicit Baby(int patient);

    /// This baby's version of a part: "feizi" is "baobao3_feizi.png" for the third patient.
    std::string pictureOf(const std::string& part) const;

    /// The right one, and then the left.
    const std::array<engine::Sprite*, 2>& eyes() const { return bothEyes; }
    engine::Sprite* mouth() const { return lips; }

    /// Two patches on the tummy, with consecutive tags.
    std::array<KP_Element*, 2> addRashes(int z, int firstTag);

    void look(Eyes eyes, Mouth mouth);
    /// Once.
    void blink();
    /// Tears, for ever. The crying left eye is drawn under two names, "zouyan" and "zuoyan".
    void weep(const char* leftEye);
    /// Ends whatever the eyes and the mouth are doing.
    void holdFaceStill();

  private:
    std::string eyePicture(int side, Eyes eyes) const;

    int patient;
    std::array<engine::Sprite*, 2> bothEyes{};
    engine::Sprite* lips;
};
