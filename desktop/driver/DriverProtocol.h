#pragma once

#include "driver/Driver.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace desktop {

/// Carries out one command and answers it with one line of JSON. A bad command changes nothing.
std::string answerCommand(Driver& driver, const std::string& line);

/// Every command, with what follows it on its line: "back", "cancel ID", "crash N"...
std::vector<std::string> driverCommands();

/// Answers line after line, until the input ends or the game ends itself.
void serveCommands(Driver& driver, std::istream& input, std::ostream& output);

} // namespace desktop
