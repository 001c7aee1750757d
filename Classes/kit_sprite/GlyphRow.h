#pragma once

#include "scene/Node.h"

#include <map>

/// Whether a character table names picture files, or frames that the texture cache knows.
enum class GlyphSource { File, Frame };

/// Where a row lies against its node's origin.
enum class GlyphAlignment { Left, Centre, Right };

/// What the hospital's and the mini-games' digit labels have in common: a text laid out as one picture for each
/// character. The node itself has no size.
class GlyphRow : public engine::Node {
  public:
    void mapTextWithImageName(const std::string& character, const std::string& picture) {
        pictures[character] = picture;
    }
    /// Maps "0" to "9" to the ten PNG files `prefix` + number, counted from `firstNumber`.
    void mapDigits(const std::string& prefix, int firstNumber = 0);

  protected:
    /// Replaces the row. A character without a picture is left out.
    void layOut(const std::string& text, float space, GlyphSource source, GlyphAlignment alignment,
                engine::Vec2 glyphAnchor);

  private:
    std::map<std::string, std::string> pictures;
};
