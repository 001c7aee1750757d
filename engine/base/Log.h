// Text formatting, the log, and the journal that the driver reads. Safe from any thread.
#pragma once

#include <string>
#include <vector>

namespace engine {

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

/// Writes one line to standard error.
void logLine(const std::string& line);

/// For chatter that comes with every tick or touch: it reaches the journal, but not standard error.
void logTrace(const std::string& line);

/// Something is wrong, such as a missing asset, and the game goes on. Each distinct text is logged once, as one
/// short printable line.
void reportProblem(const std::string& problem);

/// What the game did that cannot be seen on the screen. Nothing is kept until `start` is called.
struct Journal {
    using Entries = std::vector<std::string>;

    Entries sounds;
    Entries hostCalls;
    Entries problems;
    Entries log;

    /// Begins an empty journal. A quiet one keeps the log off standard error.
    static void start(bool quiet);
    static void stop();
    static void record(Entries Journal::*section, const std::string& entry);
    /// Everything recorded since the last call.
    static Journal take();
};

} // namespace engine
