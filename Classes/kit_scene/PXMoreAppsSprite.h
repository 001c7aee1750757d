#pragma once

#include "widgets/MenuItem.h"

/// A throbbing button that opens the host's page of more games.
class PXMoreAppsSprite final : public engine::Node {
  public:
    static PXMoreAppsSprite* create() { return engine::create<PXMoreAppsSprite>(); }

    bool init() override;
    engine::Size getContentSize() const { return button->size(); }
    /// Shows the button only if the host has more games to show.
    void setMoreAppsMenu(float seconds);

  private:
    void toMore(engine::Ref* sender);

    engine::MenuItem* button = nullptr;
};
