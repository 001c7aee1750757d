#pragma once

#include "host/Host.h"

namespace desktop {

/// What a desktop can do of a phone host's services. Whatever else is asked is logged, and answered with no.
class DesktopHost final : public engine::Host {
  public:
    enum class Boxes { Shown, Logged };

    explicit DesktopHost(Boxes boxes) : boxes_(boxes) {}

    engine::HostValue call(const engine::HostCall& call) override;
    void showMessage(const std::string& title, const std::string& text) override;

  private:
    Boxes boxes_;
};

} // namespace desktop
