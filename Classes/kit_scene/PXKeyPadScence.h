#pragma once

#include "scene/Layer.h"

/// The base of the hospital's screens: the back key asks the host to confirm quitting.
class PXKeyPadScence : public engine::Layer {
  public:
    bool init() override;
    void onKeyPressed(engine::Key key) override;
};
