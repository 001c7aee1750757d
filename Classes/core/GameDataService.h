#pragma once

#include "base/Ref.h"
#include "base/Singleton.h"

/// The coin balance and two further numbers, kept in the settings store. Every write is flushed.
class GameDataService final : public engine::Ref {
  public:
    static GameDataService* getGameInstance() { return m_pInstance.get(); }

    int getCurrentCoins() const;
    /// Announces the balance if it differs from the stored one.
    void setCurrentCoins(int coins);

    int getCurrentLevel() const;
    void setCurrentLevel(int level);

    /// Coins won in mini-games and not yet added to the balance.
    int getCurrentMiniGameGetCoins() const;
    void setCurrentMiniGameGetCoins(int coins);
    /// Adds those coins to the balance, without clearing them.
    void levelUpInMiniGameUpLoadData();

  private:
    static inline engine::Singleton<GameDataService> m_pInstance;
};
