/*
 * Fills a table from the language file and answers lookups from that table alone. The file is read
 * on construction and again on a reset, which empties the table first.
 */
#include "kit_scene/PXLanguages.h"

#include "storage/Files.h"

#include <limits>
#include <sstream>

using namespace engine;

namespace PXSupports {
namespace {

/// The pieces between double quotes. An empty one does not count.
std::vector<std::string> quotedPieces(const std::string& entry) {
    std::vector<std::string> pieces;
    std::istringstream stream(entry);
    for (std::string piece; std::getline(stream, piece, '"');) {
        if (!piece.empty()) {
            pieces.push_back(piece);
        }
    }
    return pieces;
}

} // namespace

void PXLanguages::initCurLanguage() {
    currentLanguage = runtime().language();
    std::istringstream file(files().read(currentLanguage == Language::Japanese ? "jp.txt" : "en.txt").value_or(""));

    constexpr auto anyLength = std::numeric_limits<std::streamsize>::max();
    // From "a" = "b"; the skip drops everything through the first quote, and the rest splits into
    // a, the equals sign and b. A semicolon ends the entry even inside a text. An entry with an
    // empty text yields only two pieces and is passed over.
    for (std::string entry; std::getline(file.ignore(anyLength, '"'), entry, ';');) {
        if (const auto pieces = quotedPieces(entry); pieces.size() >= 3) {
            table[pieces[0]] = pieces[2]; // Between them stands the equals sign.
        }
    }
}

void PXLanguages::resetCurrentLanguage() {
    table.clear();
    initCurLanguage();
}

const std::string& PXLanguages::valueForString(const std::string& key) {
    // A missing key is stored with an empty value, so the reference returned is to the map's own
    // copy of the key and does not depend on the argument's lifetime.
    const auto& [storedKey, value] = *table.try_emplace(key).first;
    return value.empty() ? storedKey : value;
}

} // namespace PXSupports
