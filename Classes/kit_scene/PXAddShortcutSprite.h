#pragma once

#include "widgets/MenuItem.h"

/// The title's button that brings up the shortcut offer. It is gone for good once the offer is accepted.
class PXAddShortcutSprite final : public engine::Node {
  public:
    static PXAddShortcutSprite* create() { return engine::create<PXAddShortcutSprite>(); }

    bool init() override;
    engine::Size getContentSize() const { return button->size(); }

  private:
    void openAddShortcutDiglog(engine::Ref* sender);
    void hideAddShortcutMenu(engine::Ref* sender);

    engine::MenuItem* button = nullptr;
};
