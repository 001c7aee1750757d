#pragma once

#include "app/Runtime.h"
#include "kit_sprite/VXImageLabelSpriteFormated.h"

/// Small helpers of the hospital's scenes, dialogs and kits.
class PXUtilities {
  public:
    PXUtilities() = delete;

    /// The scale at which a picture of this size covers the whole window.
    static float calculateFillScaleTimes(engine::Size size);
    /// The touch in the node's own space.
    static engine::Vec2 getPointInParentNode(const engine::Touch& touch, const engine::Node* node);

    /// Whether the large picture set is used. On Android, this and the next two are always false.
    static bool isShowHighRetinaImages();
    /// Whether layouts take their large-screen values.
    static bool shouldShowHighRetinaImages();
    static bool isIpadShow();
    static bool isGlVersionCorrect();
    /// The game speaks English whatever the device does.
    static engine::Language getCurrentLanguage() { return engine::Language::English; }

    static std::string convertIntToString(int value) { return std::to_string(value); }
    static std::string getBonusPath(const std::string& picture);

    /// A counting label in the coin bars' digits.
    static VXImageLabelSpriteFormated* font_gk_number(VXImageLabelSpriteFileType fileType = {},
                                                      VXImageLabelSpriteTextAlignment alignment = {},
                                                      unsigned maxLength = 0, unsigned remainder = 0);
    /// A counting label in golden digits.
    static VXImageLabelSpriteFormated* font_coins_number(VXImageLabelSpriteFileType fileType = {},
                                                         VXImageLabelSpriteTextAlignment alignment = {},
                                                         unsigned maxLength = 0, unsigned remainder = 0);

    /// Saves a picture of the nodes in the writable directory. `completion` is the only sign that the file exists.
    static void saveScreenToFile(const std::string& fileName, const std::vector<engine::RefPtr<engine::Node>>& nodes,
                                 std::function<void(const std::string& path)> completion);

    /// Whether the player is out of energy ("ti li"). This game has none to run out of, or to announce as full.
    static bool doWithTiLiNotEnough() { return false; }
    static void sendLifeFullNotification(int /*seconds*/) {}
};
