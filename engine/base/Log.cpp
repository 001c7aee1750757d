#include "base/Log.h"

#include "base/Unicode.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

namespace engine {
namespace {

// A long run whose journal nobody reads must not grow without end.
constexpr std::size_t kMostEntries = 4096;

struct State {
    std::recursive_mutex mutex;
    std::optional<Journal> journal;
    std::set<std::string> knownProblems;
    bool quiet = false;
};

State& state() {
    static State instance;
    return instance;
}

/// A problem may quote a file, which can hold anything. It is shown as one short line that any terminal or reader
/// of the journal takes as it is: what is not a printable character becomes '?', and a long text is cut short.
std::string printableLine(const std::string& text) {
    constexpr std::size_t kLongest = 300;
    std::u16string characters = toUtf16(text);
    std::ranges::replace_if(
        characters, [](char16_t c) { return c < u' ' || (c >= u'\x7F' && c < u'\xA0') || c == u'\xFFFD'; }, u'?');
    std::string line = toUtf8(characters);
    if (line.size() > kLongest) {
        std::size_t end = kLongest;
        while ((static_cast<unsigned char>(line[end]) & 0xC0U) == 0x80U) { // Not in the middle of a character.
            --end;
        }
        line.replace(end, std::string::npos, "...");
    }
    return line;
}

} // namespace

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);

    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

void logLine(const std::string& line) {
    const std::scoped_lock lock(state().mutex);
    logTrace(line);
    if (!state().quiet) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void logTrace(const std::string& line) { Journal::record(&Journal::log, line); }

void reportProblem(const std::string& text) {
    const std::string problem = printableLine(text);
    const std::scoped_lock lock(state().mutex);
    if (state().knownProblems.insert(problem).second) {
        Journal::record(&Journal::problems, problem);
        logLine(problem);
    }
}

void Journal::start(bool quiet) {
    const std::scoped_lock lock(state().mutex);
    state().journal.emplace();
    state().knownProblems.clear();
    state().quiet = quiet;
}

void Journal::stop() {
    const std::scoped_lock lock(state().mutex);
    state().journal.reset();
    state().quiet = false;
}

void Journal::record(Entries Journal::*section, const std::string& entry) {
    const std::scoped_lock lock(state().mutex);
    if (auto& journal = state().journal) {
        Entries& entries = (*journal).*section;
        if (entries.size() == kMostEntries) {
            entries.erase(entries.begin(), entries.begin() + kMostEntries / 2);
        }
        entries.push_back(entry);
    }
}

Journal Journal::take() {
    const std::scoped_lock lock(state().mutex);
    auto& journal = state().journal;
    return journal ? std::exchange(*journal, {}) : Journal{};
}

} // namespace engine
