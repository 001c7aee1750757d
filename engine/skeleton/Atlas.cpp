/*
 * Turns a text atlas into a map from part names to rectangles on textures. The text is first cut
 * into sections, which are then walked in order, the latest sheet serving the parts below it until
 * the next one. One bad part refuses the whole atlas, and the reason goes to the log with the
 * file's name.
 */
#include "skeleton/Atlas.h"

#include "base/Log.h"
#include "rendering/TextureCache.h"
#include "storage/Files.h"

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

/// A name on a line of its own, and the `key: value` lines below it.
struct Section {
    std::string name;
    bool isSheet = false; // The first of the file, or the first after an empty line.
    std::map<std::string, std::string> fields;
};

std::string trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\r";
    const auto first = text.find_first_not_of(kBlanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

// The order of the tests matters: an empty line ends a sheet, a line with a colon is a field of
// the latest section, and the rest are names. Fields before the first name are dropped.
std::vector<Section> splitIntoSections(const std::string& text) {
    std::vector<Section> sections;
    bool sheetIsNext = true;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto colon = line.find(':');
        if (trimmed(line).empty()) {
            sheetIsNext = true;
        } else if (colon == std::string::npos) {
            sections.push_back({trimmed(line), std::exchange(sheetIsNext, false)});
        } else if (!sections.empty()) {
            sections.back().fields[trimmed(line.substr(0, colon))] = trimmed(line.substr(colon + 1));
        }
    }
    return sections;
}

/// Two numbers with a comma between them, neither negative.
std::optional<Vec2> readPair(const std::string& text) {
    Vec2 pair;
    char comma = 0;
    const bool isRead = static_cast<bool>(std::istringstream(text) >> pair.x >> comma >> pair.y);
    return isRead && comma == ',' && pair.x >= 0 && pair.y >= 0 ? std::optional(pair) : std::nullopt;
}

} // namespace

std::optional<Atlas> loadAtlas(const std::string& file) {
    const auto refuse = [&](const std::string& reason) {
        reportProblem("Broken atlas: " + file + ": " + reason);
        return std::nullopt;
    };
    const auto text = files().read(file);
    if (!text) {
        reportProblem("Missing atlas: " + file);
        return std::nullopt;
    }
    std::vector<Section> sections = splitIntoSections(*text);
    // Also true of an empty list, so a file without any names is refused here.
    if (std::ranges::all_of(sections, &Section::isSheet)) {
        return refuse("it lists no picture");
    }

    Atlas atlas;
    // Set before the first part needs it, since splitIntoSections marks the first section as a
    // sheet.
    Texture* sheet = nullptr;
    for (Section& section : sections) {
        if (section.isSheet) {
            // A sheet lies beside its atlas: for `a/b.atlas` the prefix is `a/`. Without a slash,
            // npos + 1 wraps to 0 and the prefix is empty.
            sheet = textures().get(file.substr(0, file.rfind('/') + 1) + section.name);
            continue;
        }
        const auto corner = readPair(section.fields["xy"]);
        const auto size = readPair(section.fields["size"]);
        if (!corner || !size || section.fields["rotate"] == "true") {
            return refuse('"' + section.name + "\" is not an upright rectangle");
        }
        // A missing sheet has no true size, and has been reported already.
        if (sheet->isFromFile() && !Rect{Vec2{}, sheet->size()}.contains(*corner + *size)) {
            return refuse('"' + section.name + "\" reaches beyond its sheet");
        }
        atlas[section.name] = {sheet, {*corner, Size{size->x, size->y}}};
    }
    return atlas;
}

} // namespace engine
