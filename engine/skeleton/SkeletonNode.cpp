/*
 * Poses a Rig and draws it. An update moves the tracks on, lets them choose attachments and
 * joints, and turns the joints into one matrix per bone; drawing and vertex queries then read
 * those matrices without changing them. Slots remember names rather than attachments, so these are
 * looked up through the current skin whenever they are needed. Indices from the rig are used as
 * they are, relying on the checks made by Rig::load.
 */
#include "skeleton/SkeletonNode.h"

#include "base/Log.h"
#include "rendering/Renderer.h"

#include <cmath>

namespace engine {

// The direction of the bone's x axis, from -180 to 180 degrees: with a = 0 and b = 1 it is 90.
// Dividing by toRadians(1) turns radians into degrees.
float SkeletonNode::PosedBone::worldRotation() const { return std::atan2(toWorld.b, toWorld.a) / toRadians(1); }

SkeletonNode* SkeletonNode::create(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    return engine::create<SkeletonNode>(Rig::load(skeletonFile, atlasFile), scale);
}

// bones_ takes its size from rig_, as the parameter has been moved from; rig_ must therefore be
// declared before it.
SkeletonNode::SkeletonNode(Rig rig, float scale) : rig_(std::move(rig)), rigScale_(scale), bones_(rig_.bones.size()) {
    setToSetUpPose();
}

void SkeletonNode::reportUnknown(const char* kind, const std::string& name) const {
    // A rig that could not be read has no names at all, and has been reported already.
    if (!rig_.bones.empty()) {
        reportProblem(format("Unknown %s \"%s\" in %s", kind, name.c_str(), rig_.file.c_str()));
    }
}

template <class T>
std::optional<std::size_t> SkeletonNode::lookUp(const char* kind, const std::vector<T>& list,
                                                const std::string& name) const {
    const auto index = indexOfName(list, name);
    if (!index) {
        reportUnknown(kind, name);
    }
    return index;
}

// The pointer leads into rig_ and is handed on to the tracks, so rig_.animations must not change
// while they hold it.
const Animation* SkeletonNode::findAnimation(const std::string& name) const {
    const auto index = lookUp("animation", rig_.animations, name);
    return index ? &rig_.animations[*index] : nullptr;
}

void SkeletonNode::setAnimation(int track, const std::string& name, Playback playback) {
    if (const Animation* animation = findAnimation(name)) {
        tracks_.set(track, {animation, playback});
    }
}

void SkeletonNode::queueAnimation(int track, const std::string& name, Playback playback, float delay,
                                  std::function<void(int)> onStart) {
    if (const Animation* animation = findAnimation(name)) {
        tracks_.queue(track, {animation, playback, delay, std::move(onStart)});
    }
}

void SkeletonNode::setMix(const std::string& from, const std::string& to, float seconds) {
    const Animation* first = findAnimation(from);
    const Animation* second = findAnimation(to);
    if (first && second) {
        tracks_.setMix(first, second, seconds);
    }
}

// Time must move first, so that attachments and bones show the same moment. shown_ is passed as it
// stands, not reset to the set-up pose, while the bones are worked out from setUpPose again.
void SkeletonNode::update(float seconds) {
    tracks_.advance(seconds * timeScale_);
    tracks_.chooseAttachments(shown_);
    placeBones(tracks_.poseBones(rig_.setUpPose));
}

// Also undoes setAttachment, but leaves the skin and the tracks alone, so the next update may pose
// the figure anew.
void SkeletonNode::setToSetUpPose() {
    shown_.resize(rig_.slots.size());
    std::ranges::transform(rig_.slots, shown_.begin(), &Rig::Slot::attachment);
    placeBones(rig_.setUpPose);
}

void SkeletonNode::placeBones(const std::vector<Joint>& joints) {
    // The world here is the node's own space: at a scale of 0.5, a root bone at x = 100 stands at
    // 50. Parents come before children in the rig, so a parent's matrix is already new when a
    // child uses it.
    const Affine ground{.a = rigScale_, .d = rigScale_};
    for (std::size_t bone = 0; bone < bones_.size(); ++bone) {
        const auto parent = rig_.bones[bone].parent;
        bones_[bone].toWorld = (parent ? bones_[*parent].toWorld : ground) * joints[bone].toParent();
    }
}

void SkeletonNode::setSkin(const std::string& name) {
    if (rig_.skins.contains(name)) {
        skin_ = name;
    } else {
        reportUnknown("skin", name);
    }
}

void SkeletonNode::setAttachment(const std::string& slot, const std::string& attachment) {
    const auto index = lookUp("slot", rig_.slots, slot);
    if (!index) {
        return;
    }
    // Tested against the skin in use, so a skin that brings the attachment must be set first.
    if (findAttachment(*index, attachment)) {
        shown_[*index] = attachment;
    } else {
        reportUnknown("attachment", attachment);
    }
}

const SkeletonNode::PosedBone* SkeletonNode::findBone(const std::string& name) const {
    const auto index = lookUp("bone", rig_.bones, name);
    return index ? &bones_[*index] : nullptr;
}

const Attachment* SkeletonNode::attachmentIn(const std::string& slot) const {
    const auto index = lookUp("slot", rig_.slots, slot);
    return index ? findAttachment(*index, shown_[*index]) : nullptr;
}

const Attachment* SkeletonNode::findAttachment(std::size_t slot, const std::string& name) const {
    // The chosen skin comes first, so it can replace single attachments of the default one and
    // borrow the rest.
    for (const char* skinName : {skin_.c_str(), Rig::kDefaultSkin}) {
        if (const auto skin = rig_.skins.find(skinName); skin != rig_.skins.end()) {
            if (const auto found = skin->second.find({slot, name}); found != skin->second.end()) {
                return &found->second;
            }
        }
    }
    return nullptr;
}

std::vector<const Attachment*> SkeletonNode::shownAttachments() const {
    std::vector<const Attachment*> attachments;
    for (std::size_t slot = 0; slot < shown_.size(); ++slot) {
        if (const Attachment* attachment = findAttachment(slot, shown_[slot])) {
            attachments.push_back(attachment);
        }
    }
    return attachments;
}

// A weighted sum of where the bones would put the vertex: pulls to x = 10 by 0.25 and to x = 20 by
// 0.75 give 17.5. The weights are used as read, whatever their sum.
std::vector<Vec2> SkeletonNode::worldVertices(const Attachment& attachment) const {
    std::vector<Vec2> places;
    for (const Attachment::Vertex& vertex : attachment.vertices) {
        Vec2& place = places.emplace_back();
        for (const Attachment::Pull& pull : vertex) {
            place += bones_[pull.bone].toWorld.apply(pull.point) * pull.weight;
        }
    }
    return places;
}

// Drawing

namespace {

constexpr Color kOutlineColor{40, 110, 255};
constexpr Color kBoneColor{255, 40, 70};
constexpr Color kJointColor{40, 220, 110};

/// In window units, so that a scaled figure keeps its lines readable.
void drawLine(Renderer& renderer, Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 along = to - from;
    if (const float length = along.length(); length > 0) {
        // The matrix lays a unit square along the line, centred across it. From (0, 0) to (10, 0)
        // at width 2, `across` is (0, 2) and the square covers y from -1 to 1. The test above
        // keeps a zero length out of this division.
        const Vec2 across = Vec2{-along.y, along.x} * (width / length);
        renderer.drawRect(nullptr, {along.x, along.y, across.x, across.y, from.x, from.y}, {0, -0.5, 1, 1}, {},
                          {color});
    }
}

} // namespace

void SkeletonNode::draw(Renderer& renderer, const Affine& toWindow, Tint tint) const {
    for (const Attachment* attachment : shownAttachments()) {
        const std::vector<Vec2> places = worldVertices(*attachment);
        std::vector<Renderer::Corner> corners;
        corners.reserve(attachment->triangles.size());
        // Corners are written out triangle by triangle, so a shared vertex is repeated. A bounding
        // box has no triangles and draws nothing here.
        for (const std::size_t vertex : attachment->triangles) {
            corners.push_back({places[vertex], attachment->uvs[vertex]});
        }
        if (!corners.empty()) {
            renderer.drawTriangles(attachment->sheet, toWindow, corners, tint);
        }
    }
    if (showsSlots_) {
        drawSlotOutlines(renderer, toWindow);
    }
    if (showsBones_) {
        drawBones(renderer, toWindow);
    }
}

void SkeletonNode::drawSlotOutlines(Renderer& renderer, const Affine& toWindow) const {
    for (const Attachment* attachment : shownAttachments()) {
        const std::vector<Vec2> places = worldVertices(*attachment);
        for (std::size_t vertex = 0; vertex < attachment->outlineLength; ++vertex) {
            // The remainder closes the outline: with 4 vertices, the last line joins 3 to 0.
            const Vec2 next = places[(vertex + 1) % attachment->outlineLength];
            drawLine(renderer, toWindow.apply(places[vertex]), toWindow.apply(next), 1.5F, kOutlineColor);
        }
    }
}

void SkeletonNode::drawBones(Renderer& renderer, const Affine& toWindow) const {
    constexpr Size kJointSize{8, 8};
    for (std::size_t bone = 0; bone < bones_.size(); ++bone) {
        const Affine place = toWindow * bones_[bone].toWorld;
        const Vec2 joint = place.apply(Vec2{});
        drawLine(renderer, joint, place.apply(Vec2{rig_.bones[bone].length, 0}), 3, kBoneColor);
        // Placed directly in window units, so the mark stays 8 by 8 at whatever scale.
        renderer.drawRect(nullptr, {}, {joint - kJointSize.centre(), kJointSize}, {}, {kJointColor});
    }
}

} // namespace engine
