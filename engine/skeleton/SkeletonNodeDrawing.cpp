/*
 * Draws a figure from the back forwards: the triangles of the attachments shown, then their
 * outlines and the bones if those are switched on. The triangles go to the renderer in the node's
 * own space together with `toWindow`, while the debug shapes are first brought into window space,
 * where their widths are measured.
 */
#include "rendering/Renderer.h"
#include "skeleton/SkeletonNode.h"

namespace engine {
namespace {

constexpr Color kOutlineColor{40, 110, 255};
constexpr Color kBoneColor{255, 40, 70};
constexpr Color kJointColor{40, 220, 110};

/// In window units, so that a scaled figure keeps its lines readable.
void drawLine(Renderer& renderer, Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 along = to - from;
    // A bone of length 0 has no direction to draw in, and would divide by zero below; it shows
    // just its joint.
    if (const float length = along.length(); length > 0) {
        const Vec2 across = Vec2{-along.y, along.x} * (width / length);
        // The matrix stretches a unit square, centred on the line's start edge, over the whole
        // line. From (0, 0) to (10, 0) at width 3, `across` is (0, 3), so the square covers x 0 to
        // 10 and y -1.5 to 1.5.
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
        // `triangles` holds indices into both `places` and `uvs`, so a vertex that several
        // triangles share is repeated here.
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
            // The remainder closes the outline: of 4 vertices, the last, 3, is joined to 0.
            const Vec2 next = places[(vertex + 1) % attachment->outlineLength];
            drawLine(renderer, toWindow.apply(places[vertex]), toWindow.apply(next), 1.5F, kOutlineColor);
        }
    }
}

void SkeletonNode::drawBones(Renderer& renderer, const Affine& toWindow) const {
    constexpr Size kJointSize{8, 8};
    for (std::size_t bone = 0; bone < bones_.size(); ++bone) {
        // A bone lies along its own x axis. `bones_` and `rig_.bones` must keep the same order,
        // since one index serves both.
        const Affine place = toWindow * bones_[bone].toWorld;
        const Vec2 joint = place.apply(Vec2{});
        drawLine(renderer, joint, place.apply(Vec2{rig_.bones[bone].length, 0}), 3, kBoneColor);
        renderer.drawRect(nullptr, {}, {joint - kJointSize.centre(), kJointSize}, {}, {kJointColor});
    }
}

} // namespace engine
