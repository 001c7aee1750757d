#pragma once

#include "Engine.h"

/// The screen that slides in when the electrode is on the mother: it draws her heart's trace, and beeps each second
/// until it is silenced.
class HeartMonitor final : public engine::Sprite {
  public:
    /// On that layer, sliding in from the left.
    static HeartMonitor* addTo(engine::Node* layer, int z);

    using Sprite::Sprite;

    void silence();

  private:
    /// "Xin dian": the beep.
    void scheduleXinDianSound(float seconds = 0);

    engine::SoundId beep = 0;
};
