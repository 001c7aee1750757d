#pragma once

#include "launch/Options.h"

#include <variant>

namespace desktop {

/// The options to run with, or the exit status when the command line has already been answered or refused.
std::variant<Options, int> parseCommandLine(int argc, const char* const* argv);

} // namespace desktop
