#pragma once

#include "launch/Options.h"

namespace desktop {

/// Plays the game in a window until it is closed. Throws when there can be no window.
void playInWindow(const Options& options);

} // namespace desktop
