#pragma once

#include "arcade_games/card_memory/CardMemoryRules.h"
#include "widgets/MenuItem.h"

/// A card on the table. The second card of a try judges the try, once it has been face up for a moment.
class MiniGameCardItem final : public engine::MenuItemImage {
  public:
    enum class State { FaceUp, FaceDown, Turning };

    static std::string backPicture();
    static MiniGameCardItem* createCardItem(const std::string& normal, const std::string& selected,
                                            const std::string& disabled, engine::MenuCallback callback);
    using MenuItemImage::MenuItemImage;

    /// Makes it an idle card, face down.
    void initSprite();
    void initCardPicType(picType picture) { type = picture; }

    State getState() const { return state; }
    bool isPair(const MiniGameCardItem* other) const { return type == other->type; }

    /// `previous` is the first card of the try, or null when this is the first.
    void turnFrontWithPreItem(MiniGameCardItem* previous);
    void turnBack();

  private:
    engine::Action* flipTo(const std::string& picture);
    void judgeTry();

    MiniGameCardItem* previousCard = nullptr;
    State state = State::FaceDown;
    picType type = card_memory::kNoPicture;
};
