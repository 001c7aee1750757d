#pragma once

#include "hospital/KP_LevelUpDialog.h"
#include "kit_sprite/VXImageLabelSpriteFormated.h"

/// The ground for a level's celebration: a shade, the level's rewards and a set of digits. What is shown on it is
/// up to its owner, who also ends it.
class UI_LevelUpDialog final : public engine::Layer {
  public:
    static UI_LevelUpDialog* create() { return engine::create<UI_LevelUpDialog>(); }

    /// Unlocks the rewards of the current level, and answers the pictures of those that were still locked.
    static std::vector<std::string> getLockToolsVt();
    /// A label in the level's digits.
    static VXImageLabelSpriteFormated* font_gk_number(VXImageLabelSpriteFileType fileType = {},
                                                      VXImageLabelSpriteTextAlignment alignment = {},
                                                      unsigned maxLength = 0, unsigned remainder = 0);

    bool init() override;
    void setLevelUpDialogDelegate(VXLevelUpDialogDelegate* owner) { delegate = owner; }

    void removeAlert(engine::Ref* sender);

  private:
    VXLevelUpDialogDelegate* delegate = nullptr;
};
