#pragma once

#include "scene/Sprite.h"

/// One step of the staircase. It is not seen itself, so that its cloud can wobble and dip without moving the step.
class LadderProp final : public engine::Sprite {
  public:
    /// Kinds. Those between the last two are the numbers of the items' pictures.
    static constexpr int kAnyItem = -1;
    static constexpr int kPlain = 0;
    static constexpr int kBomb = 11;
    /// How much a bomb swells at each beat.
    static constexpr float kBombSwell = 1.2F;

    static LadderProp* create(bool isBomb, int kind) { return engine::create<LadderProp>(isBomb ? kBomb : kind); }

    explicit LadderProp(int kind) : kind(kind) {}

    bool init() override;
    bool isBomb() const { return kind == kBomb; }
    /// The figure has landed: the item goes, and the cloud gives a little.
    void propFadeOut();

    /// A step's distances are not doubled, as those of the games' tables are.
    static constexpr float dynamicValue(float value) { return value; }

  private:
    std::string drawCloudPicture() const;
    void addItem(const std::string& file);

    engine::Sprite* item = nullptr;
    engine::Sprite* cloud = nullptr;
    int kind;
};
