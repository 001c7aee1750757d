/*
 * Reads a JSON skeleton into a Rig, turning names into indices and refusing the file at the first
 * thing that does not fit. Field checks types and limits as values are taken, RigReader assembles
 * the parts in the order they refer to one another, and checkGrowth tests the result. A fault
 * travels as a Malformed exception up to Rig::load, which logs it and returns an empty rig, so no
 * half-read one gets out.
 */
#include "skeleton/Rig.h"

#include "base/Log.h"
#include "base/Ticks.h"
#include "skeleton/Atlas.h"
#include "storage/Files.h"

#include <rapidjson/document.h>

#include <cmath>
#include <set>
#include <stdexcept>

namespace engine {
namespace {

// Far beyond any real figure. They keep a damaged file from stalling the game or overflowing a pose.
constexpr std::size_t kMostNames = 1024;
constexpr std::size_t kLongestText = 255;
constexpr float kLargestNumber = 1e6F;

/// Ends the reading at the first fault. It never leaves this file.
struct Malformed : std::runtime_error {
    using runtime_error::runtime_error;
};

void require(bool holds, const std::string& name, const char* fault) {
    if (!holds) {
        throw Malformed('"' + name + "\" " + fault);
    }
}

/// A JSON value and its key. One that is absent reads as a default; one of the wrong type is a fault.
class Field {
  public:
    // A JSON null counts as absent. The value is borrowed, so the document must outlive its
    // fields.
    Field(std::string key, const rapidjson::Value* value)
        : key_(std::move(key)), value_(value && !value->IsNull() ? value : nullptr) {}

    const std::string& key() const { return key_; }

    // An absent object gives absent children, so lookups can be chained without a test at each
    // level.
    Field operator[](const char* key) const {
        require(!value_ || value_->IsObject(), key_, "is not an object");
        return {key, value_ && value_->HasMember(key) ? &value_->FindMember(key)->value : nullptr};
    }

    std::vector<Field> members() const {
        std::vector<Field> members;
        if (value_) {
            require(value_->IsObject(), key_, "is not an object");
            require(value_->MemberCount() <= kMostNames, key_, "has too many entries");
            for (const auto& member : value_->GetObject()) {
                // The key goes through text() too, because it becomes a name and may be quoted in
                // the log.
                members.emplace_back(Field(key_, &member.name).text(), &member.value);
            }
        }
        return members;
    }

    std::vector<Field> items() const {
        std::vector<Field> items;
        if (value_) {
            require(value_->IsArray(), key_, "is not a list");
            for (const auto& item : value_->GetArray()) {
                items.emplace_back(key_, &item);
            }
        }
        return items;
    }

    /// A list of objects, each with a "name" that no other has.
    std::vector<Field> namedItems() const {
        auto named = items();
        require(named.size() <= kMostNames, key_, "has too many entries");
        std::set<std::string> names;
        for (const Field& item : named) {
            const std::string name = item["name"].text();
            require(names.insert(name).second, name, "is named twice");
        }
        return named;
    }

    /// One short line, so that it can be quoted in the log.
    std::string text(const std::string& fallback = {}) const {
        if (!value_) {
            return fallback;
        }
        require(value_->IsString(), key_, "is not a text");
        // The explicit length keeps a zero byte inside the string, where the test below refuses it
        // as a control character. Reading the bytes as unsigned stops those of UTF-8 letters from
        // counting as negative.
        std::string text(value_->GetString(), value_->GetStringLength());
        require(text.size() <= kLongestText && std::ranges::none_of(text, [](unsigned char c) { return c < ' '; }),
                key_, "is not one short line");
        return text;
    }

    float number(float fallback = 0) const {
        require(!value_ || (value_->IsNumber() && std::abs(value_->GetDouble()) <= kLargestNumber), key_,
                "is not a usable number");
        return value_ ? value_->GetFloat() : fallback;
    }

    /// A whole number below `count`.
    std::size_t index(std::size_t count) const {
        require(value_ && value_->IsUint() && value_->GetUint() < count, key_, "holds a number that is out of range");
        return value_->GetUint();
    }

    /// A list of numbers, taken two at a time.
    std::vector<Vec2> points() const {
        const auto numbers = items();
        require(numbers.size() % 2 == 0, key_, "is cut short");
        std::vector<Vec2> points;
        for (std::size_t i = 0; i < numbers.size(); i += 2) {
            points.emplace_back(numbers[i].number(), numbers[i + 1].number());
        }
        return points;
    }

  private:
    std::string key_;
    const rapidjson::Value* value_;
};

template <class T> std::size_t indexOf(const std::vector<T>& list, const std::string& name, const char* fault) {
    const auto index = indexOfName(list, name);
    // Throws when nothing is found, so the 0 below is never used.
    require(index.has_value(), name, fault);
    return index.value_or(0);
}

float readTurn(const Field& key) { return key["angle"].number(); }
Vec2 readShift(const Field& key) { return {key["x"].number(), key["y"].number()}; }
Vec2 readGrowth(const Field& key) { return {key["x"].number(1), key["y"].number(1)}; }

Joint readJoint(const Field& source) {
    return {readShift(source), source["rotation"].number(), {source["scaleX"].number(1), source["scaleY"].number(1)}};
}

// Used twice: first for the skeleton's own events, with just a name as default, then for keys,
// which override what they mention. Whole numbers survive the passage through float, as
// kLargestNumber is below 2^24; a fraction is cut off.
AnimationEvent readEvent(const Field& source, const AnimationEvent& defaults) {
    return {defaults.name, static_cast<int>(source["int"].number(static_cast<float>(defaults.intValue))),
            source["float"].number(defaults.floatValue), source["string"].text(defaults.text)};
}

/// Also lengthens `duration` to reach the last key.
template <class Read> auto readTimeline(const Field& source, float& duration, Read readValue) {
    Animation::Timeline<decltype(readValue(source))> keys;
    for (const Field& key : source.items()) {
        const float time = key["time"].number();
        // Equal times may follow one another, but the first must not be negative. firstKeyAfter
        // depends on this order for its binary search.
        require(time >= (keys.empty() ? 0 : keys.back().time), source.key(), "goes back in time");
        keys.push_back({time, readValue(key)});
        duration = std::max(duration, time);
    }
    return keys;
}

/// Scales multiply along a chain of bones, so numbers that are each usable can still overflow together.
void checkGrowth(const Rig& rig) {
    const auto larger = [](Vec2 scale) { return std::max(std::abs(scale.x), std::abs(scale.y)); };
    // Starts at 1, because a bone keeps its set-up scale before its first key or without one;
    // smaller keys do not lower this bound.
    std::vector<float> growth(rig.bones.size(), 1);
    for (const Animation& animation : rig.animations) {
        for (const Animation::BoneKeys& keys : animation.bones) {
            for (const auto& key : keys.scale) {
                growth[keys.bone] = std::max(growth[keys.bone], larger(key.value));
            }
        }
    }
    for (std::size_t bone = 0; bone < growth.size(); ++bone) {
        const auto parent = rig.bones[bone].parent;
        // Parents come earlier, so growth[*parent] already covers the chain above. If a parent
        // reaches 200 and its child has a set-up scale of 10 with keys up to 1000, the child comes
        // to 2,000,000 and is refused. Three factors of at most 1e6 still fit a float.
        growth[bone] *= larger(rig.setUpPose[bone].scale) * (parent ? growth[*parent] : 1);
        require(growth[bone] <= kLargestNumber, rig.bones[bone].name, "is scaled out of all proportion");
    }
}

class RigReader {
  public:
    explicit RigReader(const Atlas& atlas) : atlas_(atlas) {}

    // Callable on an rvalue only, since it moves rig_ out and leaves the reader spent. The order
    // is fixed: slots look up bones, skins look up slots, and animations look up bones, slots,
    // skins and events. Attachments of slots are checked once the skins that define them are in.
    Rig read(const Field& source) && {
        for (const Field& bone : source["bones"].namedItems()) {
            addBone(bone);
        }
        require(!rig_.bones.empty(), "bones", "is missing or empty");
        for (const Field& slot : source["slots"].namedItems()) {
            rig_.slots.push_back({slot["name"].text(), boneCalled(slot["bone"].text()), slot["attachment"].text()});
        }
        for (const Field& skin : source["skins"].members()) {
            rig_.skins[skin.key()] = readSkin(skin);
        }
        for (std::size_t slot = 0; slot < rig_.slots.size(); ++slot) {
            checkAttachment(slot, rig_.slots[slot].attachment);
        }
        for (const Field& event : source["events"].members()) {
            events_.push_back(readEvent(event, {event.key()}));
        }
        for (const Field& animation : source["animations"].members()) {
            rig_.animations.push_back(readAnimation(animation));
        }
        checkGrowth(rig_);
        return std::move(rig_);
    }

  private:
    std::size_t boneCalled(const std::string& name) const { return indexOf(rig_.bones, name, "is not a known bone"); }
    std::size_t slotCalled(const std::string& name) const { return indexOf(rig_.slots, name, "is not a known slot"); }

    // One skin that has the name at this slot is enough, even if the skin shown later lacks it. An
    // empty name stands for no attachment.
    void checkAttachment(std::size_t slot, const std::string& name) const {
        const auto hasIt = [&](const auto& skin) { return skin.second.contains({slot, name}); };
        require(name.empty() || std::ranges::any_of(rig_.skins, hasIt), name, "is not a known attachment");
    }

    void addBone(const Field& source) {
        const std::string parent = source["parent"].text();
        // boneCalled sees the bones added so far, so a parent that comes later, or the bone
        // itself, is refused. This is what lets placeBones and checkGrowth work in one pass.
        rig_.bones.push_back({source["name"].text(), parent.empty() ? std::nullopt : std::optional(boneCalled(parent)),
                              source["length"].number()});
        rig_.setUpPose.push_back(readJoint(source));
    }

    Rig::Skin readSkin(const Field& source) const {
        Rig::Skin skin;
        for (const Field& choices : source.members()) {
            const std::size_t slot = slotCalled(choices.key());
            for (const Field& attachment : choices.members()) {
                skin[{slot, attachment.key()}] = readAttachment(attachment, rig_.slots[slot].bone);
            }
        }
        return skin;
    }

    Attachment readAttachment(const Field& source, std::size_t bone) const {
        Attachment attachment{source.key()};
        const std::string type = source["type"].text("region");
        if (type == "region") {
            const Vec2 half = Size{source["width"].number(), source["height"].number()}.centre();
            // The region's own position, turn and scale are worked into its corners once; after
            // that they follow the bone like a mesh's vertices.
            const Affine place = readJoint(source).toParent();
            // Counter-clockwise from the bottom left: a 40 by 20 region gives (-20, -10), (20,
            // -10), (20, 10) and (-20, 10). The triangles and pins below rely on this order, and
            // the pins count y downwards.
            for (const Vec2 corner : {-half, Vec2{half.x, -half.y}, half, Vec2{-half.x, half.y}}) {
                attachment.vertices.push_back({{bone, place.apply(corner)}});
            }
            attachment.triangles = {0, 1, 2, 2, 3, 0};
            pinPicture(attachment, {{0, 1}, {1, 1}, {1, 0}, {0, 0}});
        } else if (type == "skinnedmesh") {
            attachment.vertices = readWeightedVertices(source["vertices"]);
        } else {
            require(type == "mesh" || type == "boundingbox", type, "is not a kind of attachment");
            for (const Vec2 point : source["vertices"].points()) {
                attachment.vertices.push_back({{bone, point}});
            }
        }

        const std::size_t count = attachment.vertices.size();
        // True of `mesh` and `skinnedmesh`. A bounding box gets no triangles or uvs, so no picture
        // is looked up for it.
        if (type.ends_with("mesh")) {
            for (const Field& corner : source["triangles"].items()) {
                attachment.triangles.push_back(corner.index(count));
            }
            require(attachment.triangles.size() % 3 == 0, "triangles", "is cut short");
            pinPicture(attachment, source["uvs"].points());
        }
        // Without a `hull` the outline takes in all the vertices. The clamp keeps outlineLength
        // within the list, as drawSlotOutlines uses it to index vertices.
        const auto allOfThem = static_cast<float>(count);
        attachment.outlineLength =
            static_cast<std::size_t>(std::clamp(source["hull"].number(allOfThem), 0.0F, allOfThem));
        return attachment;
    }

    /// Each vertex is a count, and then that many times a bone's number, x, y and a weight.
    std::vector<Attachment::Vertex> readWeightedVertices(const Field& source) const {
        const auto numbers = source.items();
        std::size_t used = 0;
        const auto next = [&]() -> const Field& {
            require(used < numbers.size(), source.key(), "is cut short");
            return numbers[used++];
        };
        std::vector<Attachment::Vertex> vertices;
        while (used < numbers.size()) {
            // The count may equal the number of bones, hence the + 1; the limit also keeps a
            // damaged count from asking for a huge list. The numbers 2, 0, 5, 0, 0.25, 3, 1, 2,
            // 0.75 make one vertex with two pulls: bone 0 at (5, 0) by 0.25 and bone 3 at (1, 2)
            // by 0.75.
            for (Attachment::Pull& pull : vertices.emplace_back(next().index(rig_.bones.size() + 1))) {
                pull.bone = next().index(rig_.bones.size());
                pull.point.x = next().number();
                pull.point.y = next().number();
                pull.weight = next().number();
            }
        }
        return vertices;
    }

    /// `pins` say where each vertex lies on the attachment's own picture, in fractions from its top left corner.
    void pinPicture(Attachment& attachment, const std::vector<Vec2>& pins) const {
        // Tested before at(), whose std::out_of_range would slip past the handler in Rig::load.
        require(atlas_.contains(attachment.name), attachment.name, "is not in the atlas");
        require(pins.size() == attachment.vertices.size(), attachment.name, "needs as many uvs as vertices");
        const auto& [sheet, part] = atlas_.at(attachment.name);
        attachment.sheet = sheet;
        for (const Vec2 pin : pins) {
            // With a part of 40 by 20 at (100, 50) on a sheet of 400 by 200, the pin (0.5, 1)
            // lands on (120, 70) and is stored as (0.3, 0.35).
            const Vec2 onSheet = part.origin() + part.size().at(pin.x, pin.y);
            attachment.uvs.emplace_back(onSheet.x / sheet->size().width, onSheet.y / sheet->size().height);
        }
    }

    Animation readAnimation(const Field& source) const {
        // Starts at one tick, so an animation without keys still has a length; readTimeline
        // lengthens it through the reference passed below.
        Animation animation{source.key(), kTickSeconds};
        const auto timeline = [&](const Field& keys, auto readValue) {
            return readTimeline(keys, animation.duration, readValue);
        };
        for (const Field& bone : source["bones"].members()) {
            animation.bones.push_back({boneCalled(bone.key()), timeline(bone["rotate"], readTurn),
                                       timeline(bone["translate"], readShift), timeline(bone["scale"], readGrowth)});
        }
        for (const Field& keys : source["slots"].members()) {
            const std::size_t slot = slotCalled(keys.key());
            const auto readName = [&](const Field& key) {
                // A key whose name is absent or null reads as an empty text, and so leaves the
                // slot without an attachment from that moment.
                checkAttachment(slot, key["name"].text());
                return key["name"].text();
            };
            animation.slots.push_back({slot, timeline(keys["attachment"], readName)});
        }
        animation.events = timeline(source["events"], [this](const Field& key) {
            return readEvent(key, events_[indexOf(events_, key["name"].text(), "is not a known event")]);
        });
        return animation;
    }

    const Atlas& atlas_;
    Rig rig_;
    std::vector<AnimationEvent> events_;
};

} // namespace

Rig Rig::load(const std::string& skeletonFile, const std::string& atlasFile) {
    const auto text = files().read(skeletonFile);
    if (!text) {
        reportProblem("Missing skeleton: " + skeletonFile);
        return {};
    }
    const auto atlas = loadAtlas(atlasFile);
    if (!atlas) {
        return {};
    }
    try {
        rapidjson::Document document;
        // Iterative parsing keeps its stack on the heap, so deep nesting cannot exhaust the call
        // stack.
        if (document.Parse<rapidjson::kParseIterativeFlag>(text->c_str()).HasParseError() || !document.IsObject()) {
            throw Malformed("it is not a JSON object");
        }
        // The fields point into `document` and the reader into `atlas`, both of which live until
        // read() has returned.
        Rig rig = RigReader(*atlas).read({skeletonFile, &document});
        rig.file = skeletonFile;
        return rig;
    } catch (const Malformed& fault) {
        reportProblem("Broken skeleton: " + skeletonFile + ": " + fault.what());
        return {};
    }
}

} // namespace engine
