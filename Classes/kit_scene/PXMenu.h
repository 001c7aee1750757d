#pragma once

#include "widgets/Menu.h"

/// The menu of a grid of cells.
class PXMenu final : public engine::Menu {
  public:
    using Menu::Menu;

    static PXMenu* createWithArray(const std::vector<engine::MenuItem*>& items) {
        return engine::create<PXMenu>(items);
    }

    /// Skips the menu's own step, so the cell under a finger stays selected as the grid leaves.
    void onExit() override { Node::onExit(); } // NOLINT(bugprone-parent-virtual-call)
};
