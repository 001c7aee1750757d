#pragma once

#include "scene/Node.h"
#include "skeleton/Rig.h"
#include "skeleton/Tracks.h"

namespace engine {

/// A figure made of pictures on bones. It begins in its set-up pose, and moves only when `update` is called, by hand
/// or after `scheduleUpdate`.
///
/// A name that the skeleton does not have is reported, and the call does nothing. "World" here means the node's own
/// space, in which the root bone lies.
class SkeletonNode final : public Node {
  public:
    struct PosedBone {
        Affine toWorld;

        Vec2 worldPosition() const { return toWorld.apply(Vec2{}); }
        /// Degrees, counter-clockwise.
        float worldRotation() const;
    };

    /// Never null: files that are missing or malformed are reported, and give a figure with nothing to it.
    static SkeletonNode* create(const std::string& skeletonFile, const std::string& atlasFile, float scale = 1);
    SkeletonNode(Rig rig, float scale);

    // Animations

    void setAnimation(int track, const std::string& name, Playback playback);
    /// See `Cue` for the delay and the listener.
    void queueAnimation(int track, const std::string& name, Playback playback, float delay = 0,
                        std::function<void(int track)> onStart = nullptr);
    /// Null when the track is idle.
    const Animation* currentAnimation(int track) const { return tracks_.current(track); }
    /// How long `to` takes to fade in when it follows `from`. Without a mix, the change is a cut.
    void setMix(const std::string& from, const std::string& to, float seconds);
    void setListeners(AnimationListeners listeners) { tracks_.setListeners(std::move(listeners)); }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    void update(float seconds) override;

    // The pose

    void setToSetUpPose();
    void setSkin(const std::string& name);
    void setAttachment(const std::string& slot, const std::string& attachment);

    /// It follows the pose for as long as the node lives.
    const PosedBone* findBone(const std::string& name) const;
    /// Null when the slot shows nothing.
    const Attachment* attachmentIn(const std::string& slot) const;
    std::vector<Vec2> worldVertices(const Attachment& attachment) const;

    // Debug drawing

    bool showsBones() const { return showsBones_; }
    void setShowsBones(bool shows) { showsBones_ = shows; }
    /// Outlines what each slot holds.
    void setShowsSlots(bool shows) { showsSlots_ = shows; }

  protected:
    void draw(Renderer& renderer, const Affine& toWindow, Tint tint) const override;

  private:
    void reportUnknown(const char* kind, const std::string& name) const;
    template <class T>
    std::optional<std::size_t> lookUp(const char* kind, const std::vector<T>& list, const std::string& name) const;
    const Animation* findAnimation(const std::string& name) const;
    const Attachment* findAttachment(std::size_t slot, const std::string& name) const;
    std::vector<const Attachment*> shownAttachments() const;
    void placeBones(const std::vector<Joint>& joints);

    void drawSlotOutlines(Renderer& renderer, const Affine& toWindow) const;
    void drawBones(Renderer& renderer, const Affine& toWindow) const;

    const Rig rig_;
    float rigScale_;
    Tracks tracks_;
    std::vector<PosedBone> bones_;
    std::vector<std::string> shown_; // The name of each slot's attachment; the skin decides what that is.
    std::string skin_ = Rig::kDefaultSkin;
    float timeScale_ = 1;
    bool showsBones_ = false;
    bool showsSlots_ = false;
};

} // namespace engine
