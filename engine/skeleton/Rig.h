#pragma once

#include "rendering/Texture.h"
#include "skeleton/Animation.h"

#include <algorithm>
#include <map>
#include <optional>

namespace engine {

/// What a slot can hold. Regions, bounding boxes, meshes and skinned meshes all come down to this: vertices that
/// follow bones and, for all but a bounding box, triangles of a picture stretched between them.
struct Attachment {
    /// One bone's pull on a vertex, towards a point in that bone's space.
    struct Pull {
        std::size_t bone = 0;
        Vec2 point;
        float weight = 1;
    };
    using Vertex = std::vector<Pull>;

    std::string name;
    std::vector<Vertex> vertices;
    /// How many of the vertices, from the first, go round the outline.
    std::size_t outlineLength = 0;

    RefPtr<Texture> sheet;
    /// Where each vertex lies on the sheet.
    std::vector<Vec2> uvs;
    /// Three vertex numbers to a triangle.
    std::vector<std::size_t> triangles;
};

/// All that a skeleton file says, with every name and number in it checked. It never changes once it is read.
struct Rig {
    struct Bone {
        std::string name;
        /// Always an earlier bone.
        std::optional<std::size_t> parent;
        float length = 0;
    };
    struct Slot {
        std::string name;
        std::size_t bone = 0;
        /// The one of the set-up pose; empty for none.
        std::string attachment;
    };
    /// Attachments by slot and name.
    using Skin = std::map<std::pair<std::size_t, std::string>, Attachment>;

    /// Supplies whatever the chosen skin lacks.
    static constexpr const char* kDefaultSkin = "default";

    /// Reads a JSON skeleton and its atlas. What is missing or malformed is reported, and gives an empty rig.
    static Rig load(const std::string& skeletonFile, const std::string& atlasFile);

    std::string file;
    std::vector<Bone> bones;
    /// One joint for each bone.
    std::vector<Joint> setUpPose;
    /// Back to front.
    std::vector<Slot> slots;
    std::map<std::string, Skin> skins;
    std::vector<Animation> animations;
};

/// The place of the bone, slot or animation of that name in its list.
template <class T> std::optional<std::size_t> indexOfName(const std::vector<T>& list, const std::string& name) {
    const auto found = std::ranges::find(list, name, &T::name);
    return found != list.end() ? std::optional<std::size_t>(found - list.begin()) : std::nullopt;
}

} // namespace engine
