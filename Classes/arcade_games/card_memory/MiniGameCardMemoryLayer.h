#pragma once

#include "arcade/MiniGameRun.h"
#include "arcade_games/card_memory/MiniGameCardItem.h"

/// The picture group of each pair in the latest deal.
inline std::array<int, card_memory::kPairCount> cardMemoryPicTypeArry{-1, -1, -1, -1, -1, -1, -1, -1};

/// Card memory: find the eight pairs with as few mismatches as can be. There is no clock.
class MiniGameCardMemoryLayer final : public MiniGameRun, public MiniGamePurchaseFinishedDelegate {
  public:
    /// The cards take their mismatches from this, so it stands in for the run's own score.
    static inline int score = card_memory::kStartScore;

    static engine::Scene* scene();
    static MiniGameCardMemoryLayer* create() { return engine::create<MiniGameCardMemoryLayer>(); }

    MiniGameCardMemoryLayer() : MiniGameRun(kCardMemoryGame) {}

    bool init() override;
    void update(float seconds) override;
    int getScore() const override { return score; }

    /// Whether one of the pairs among the first `count` cards of the pack has that picture.
    bool bPicSelected(picType type, int count) const;
    /// Nothing to do: the head-up display is told the score every tick.
    void updaScore() {}
    /// Opens the gem pop-up.
    void restMenu();
    void purchaseFinished(engine::Node* /*sender*/) override {}

  private:
    int coinsFor(int points) const override { return card_memory::coinsForScore(points); }

    /// Whether the picture group is in the deal already.
    static bool bTypeSelected(int group);
    /// Makes a new pack.
    void resetCardTypeInfo();
    void initAllCardItem();
    /// Deals the card one of the pictures that are left.
    void initCardInfo(MiniGameCardItem* card);

    void selectCardItemMenuCallFunc(engine::Ref* sender);
    bool isTrySettled() const;

    std::array<CarTpye, card_memory::kCardCount> pack;
    std::vector<MiniGameCardItem*> cards; // Row by row, from the top left.
    MiniGameCardItem* firstCard = nullptr;
    MiniGameCardItem* secondCard = nullptr;
};
