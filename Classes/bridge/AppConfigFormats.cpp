/*
 * Turns the text of a server document into records. Each parser makes its own document, finds
 * members through `member` and copies them through `read`, which passes over one that is absent or
 * of another type, so the target keeps its earlier value there.
 */
#include "bridge/AppConfigFormats.h"

#include <rapidjson/document.h>

namespace {

using Json = rapidjson::Value;

/// Null when the text is not JSON. Parsed without recursion, so that no depth of nesting can overflow the stack.
rapidjson::Document parse(const std::string& text) {
    rapidjson::Document document;
    if (document.Parse<rapidjson::kParseIterativeFlag>(text.c_str()).HasParseError()) {
        // Makes malformed text and the literal `null` the same case, which `isUsable` and `member`
        // then test.
        document.SetNull();
    }
    return document;
}

const Json* member(const Json& object, const char* name) {
    // `FindMember` may only be called on an object. The pointer returned points into the document,
    // so it is valid only while that lives.
    if (!object.IsObject()) {
        return nullptr;
    }
    const auto found = object.FindMember(name);
    return found != object.MemberEnd() ? &found->value : nullptr;
}

/// Sets the field when the member is there and of the field's type, and answers whether it was.
template <class Field> bool read(const Json& object, const char* name, Field& field) {
    using Stored = std::conditional_t<std::is_same_v<Field, std::string>, const char*, Field>;
    const Json* value = member(object, name);
    // A rate written as 1 is stored as an integer, which `Is<float>` would refuse, so a float
    // field takes any number. Other fields are strict: 2.5 does not fit an int.
    const bool fits = value && (std::is_same_v<Field, float> ? value->IsNumber() : value->Is<Stored>());
    if (fits) {
        field = value->Get<Stored>();
    }
    return fits;
}

CustomCBData readEntry(const Json& object) {
    CustomCBData entry;
    read(object, "id", entry.id);
    read(object, "name", entry.name);
    read(object, "description", entry.description);
    read(object, "weight", entry.weight);
    read(object, "bundleId", entry.bundleId);
    read(object, "imageURL", entry.imageURL);
    read(object, "storeURL", entry.storeURL);
    return entry;
}

bool isSaneVersion(const Json* value) {
    // Only a string that is too long is refused: 64 bytes pass, 65 do not. A missing or mistyped
    // version passes here, and `read` then leaves its field alone.
    return !value || !value->IsString() || value->GetStringLength() <= config_formats::kLongestVersion;
}

} // namespace

bool config_formats::isUsable(const std::string& text) { return !parse(text).IsNull(); }

std::optional<std::string> config_formats::parseVersion(const std::string& text) {
    const auto document = parse(text);
    std::string version;
    return isSaneVersion(member(document, "ver")) && read(document, "ver", version) ? std::optional(version)
                                                                                    : std::nullopt;
}

bool config_formats::parseAppConfig(const std::string& text, AppConfigData& data) {
    const auto document = parse(text);
    const Json* ads = member(document, "ads");
    // All refusals come before the first `read`, so a refused document changes no field.
    if (!ads || !ads->IsObject() || !isSaneVersion(member(*ads, "ccbVersion"))) {
        return false;
    }
    read(*ads, "stickee", data.stickee);
    read(*ads, "friendGame", data.friendGame);
    read(*ads, "friendGameRate", data.friendGameRate);
    read(*ads, "moreGame", data.moreGame);
    read(*ads, "ratingPage", data.ratingPage);
    read(*ads, "showCBRateMiniGame", data.showCBRateMiniGame);
    read(*ads, "showCBRateGame", data.showCBRateGame);
    // Read as a whole number: 3 becomes 3.0F, while 2.5 leaves the earlier time.
    if (int seconds = 0; read(*ads, "HBannerShowTime", seconds)) {
        data.HBannerShowTime = static_cast<float>(seconds);
    }
    read(*ads, "ccbVersion", data.ccbVersion);
    data.valid = true;
    return true;
}

bool config_formats::parseCustomCBConfig(const std::string& text, std::vector<CustomCBData>& entries) {
    const auto document = parse(text);
    if (!document.IsArray()) {
        return false;
    }
    std::vector<CustomCBData> found;
    for (const Json& element : document.GetArray()) {
        // Other elements are skipped, so [7, {}] gives one entry, with the default values.
        if (element.IsObject()) {
            found.push_back(readEntry(element));
        }
    }
    if (found.empty()) {
        return false;
    }
    entries = std::move(found);
    return true;
}
