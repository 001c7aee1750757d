// How the pop-ups report to the game beneath them.
#pragma once

#include "scene/Node.h"

class MiniGamePurchaseFinishedDelegate {
  public:
    /// Gems were spent in the gem pop-up.
    virtual void purchaseFinished(engine::Node* sender) = 0;

  protected:
    ~MiniGamePurchaseFinishedDelegate() = default;
};

class MiniGameTapLayerFinishedDelegate {
  public:
    /// The player has touched the screen to start.
    virtual void goStart() = 0;

  protected:
    ~MiniGameTapLayerFinishedDelegate() = default;
};

class MiniGameCountDownFinishedDelegate {
  public:
    /// The count-down is over.
    virtual void goStart() = 0;

  protected:
    ~MiniGameCountDownFinishedDelegate() = default;
};

class MiniGameGameOverDelegate {
  public:
    /// The player has pressed OK on the game-over pop-up.
    virtual void ToResult() = 0;

  protected:
    ~MiniGameGameOverDelegate() = default;
};
