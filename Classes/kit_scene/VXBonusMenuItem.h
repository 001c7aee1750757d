#pragma once

#include "scene/Sprite.h"
#include "text/Label.h"
#include "widgets/MenuItem.h"

/// The free gift's button: it counts down to the next gift, and glows when one is ready.
class VXBonusMenuItem final : public engine::MenuItemImage {
  public:
    using MenuItemImage::MenuItemImage;

    static VXBonusMenuItem* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                   engine::MenuCallback callback);

    /// Answers 0 and sets the seconds left, or -1 when the device's clock is earlier than the wait's start.
    /// Starts the wait if nothing has yet.
    static int getLastTimeCountdown(unsigned& remaining);
    static std::string formatlastTime(unsigned seconds);

    void refresh(float seconds);
    /// Enabled means that a gift is ready.
    void setEnabled(bool ready) override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

  private:
    void showReady();
    void showWaiting();

    engine::Sprite* box = nullptr;
    engine::Label* countdown = nullptr;
};
