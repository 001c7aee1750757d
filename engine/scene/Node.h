#pragma once

#include "base/Actor.h"
#include "base/Color.h"
#include "base/Geometry.h"
#include "scene/Action.h"
#include "scene/Events.h"

#include <string_view>

namespace engine {

class Renderer;

/// A place in the scene graph. A node owns its children, and they are drawn by z-order: ties in the order of adding,
/// negative ones behind their parent. Its actions and timers run, and it hears input, only while it is on stage.
class Node : public Actor {
  public:
    static Node* create();
    Node();
    ~Node() override;

    /// Unique, and stable for the node's life.
    int serial() const { return serial_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // The tree

    /// Answers the child, so that making, adding and keeping it is one line.
    template <class T> T* addChild(T* child, int zOrder = 0) {
        adopt(child, zOrder);
        return child;
    }
    template <class T> T* addChild(const RefPtr<T>& child, int zOrder = 0) { return addChild(child.get(), zOrder); }
    /// Also retires the node.
    virtual void removeFromParent();
    /// Ends the actions, timers and observing of the node and of everything in it.
    void retire();
    void removeAllChildren();
    /// Changes parent without leaving the stage: actions, timers and a finger that holds the node all carry on.
    void moveToParent(Node* parent, int zOrder = 0);

    Node* parent() const { return parent_; }
    /// A copy in drawing order, so it can be walked while children come and go.
    std::vector<Node*> children() const;
    Node* childWithTag(int tag) const;
    bool isInside(const Node* ancestor) const;

    enum class Walk { All, VisibleOnly };
    /// Visits the node and all below it in drawing order. `visitor` must not change the tree.
    void walk(Walk which, const std::function<void(Node&)>& visitor);

    int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);
    /// Outranks the tree: a node with a greater one is in front of all others, wherever they hang.
    float globalZOrder() const { return globalZOrder_; }
    void setGlobalZOrder(float zOrder) { globalZOrder_ = zOrder; }

    // Place and shape

    /// Where the anchor lies in the parent.
    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }

    /// The point that the node is placed by, and turns and scales about, in fractions of its size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }

    /// Before scaling.
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    void setSize(Size size) { size_ = size; }

    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float scaleX, float scaleY) { scale_ = {scaleX, scaleY}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }

    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    // Spaces. A node's own space has its origin at the node's bottom left corner, whatever the anchor.

    Affine toParentTransform() const;
    Affine toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    /// The node's rectangle in its own space.
    Rect localBox() const { return {Vec2{}, size_}; }
    /// The upright box around the node in its parent's space.
    Rect boundingBox() const { return toParentTransform().apply(localBox()); }
    Rect worldBox() const { return toWorldTransform().apply(localBox()); }

    // Looks. Colour and opacity do not pass to children, except from a menu or a menu item.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, and so is every ancestor.
    bool isShown() const;

    int opacity() const { return tint_.opacity; }
    void setOpacity(int opacity);
    Color color() const { return tint_.color; }
    virtual void setColor(Color color) { tint_.color = color; }

    /// The name of the picture that the node shows, if it shows one.
    virtual std::string_view picture() const { return {}; }
    /// Whether children are neither seen nor touched outside the node's rectangle.
    virtual bool clipsChildren() const { return false; }
    void render(Renderer& renderer, const Affine& parentToWorld, Tint inherited = {}) const;

    // The stage

    bool isOnStage() const { return onStage_; }
    /// Overrides must call these, which pass the news on to the children.
    virtual void onEnter();
    virtual void onExit();

    // Time

    /// Runs the steps one after another, beginning with the next tick. Answers the whole, to be tagged or stopped.
    Action* run(auto... steps) { return runAction(sequence(steps...)); }
    Action* runAction(Action* action);
    void stopActionsWithTag(int tag);
    void stopAllActions();

    /// Has `update` called every tick.
    void scheduleUpdate() { schedule(&Node::update, 0); }
    void unscheduleUpdate() { unschedule(&Node::update); }
    virtual void update(float /*seconds*/) {}

    /// Holds the node's own actions and timers; its children's go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isTicking() const final { return onStage_ && !paused_; }

    // Input. A hidden node still hears it, so handlers that mind ask `isShown`.

    TouchMode touchMode() const { return touchMode_; }
    void setTouchMode(TouchMode mode) { touchMode_ = mode; }
    bool hearsKeys() const { return hearsKeys_; }
    void setHearsKeys(bool hears) { hearsKeys_ = hears; }
    bool hearsAcceleration() const { return hearsAcceleration_; }
    void setHearsAcceleration(bool hears) { hearsAcceleration_ = hears; }
    /// Makes the node and everything now in it deaf to all input.
    void removeAllListeners();

    /// Answering true claims the touch; only a claimed touch is followed to its end.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return true; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}

    virtual void onTouchesBegan(Touches /*touches*/) {}
    virtual void onTouchesMoved(Touches /*touches*/) {}
    virtual void onTouchesEnded(Touches /*touches*/) {}
    virtual void onTouchesCancelled(Touches /*touches*/) {}

    virtual void onKeyPressed(Key /*key*/) {}
    virtual void onAcceleration(const Acceleration& /*reading*/) {}

  protected:
    /// Draws the node itself, between the children behind it and those in front.
    virtual void draw(Renderer& /*renderer*/, const Affine& /*toWorld*/, Tint /*tint*/) const {}
    virtual bool tintsChildren() const { return false; }
    /// Whether `position` places the bottom left corner instead of the anchor.
    virtual bool isPlacedByCorner() const { return false; }

  private:
    void adopt(Node* child, int zOrder);
    void link(Node* parent, int zOrder);
    void unlink();
    void syncWithParentStage();

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_; // Always in drawing order.
    std::vector<RefPtr<Action>> actions_;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Tint tint_;

    int serial_;
    int tag_ = -1;
    int zOrder_ = 0;
    float globalZOrder_ = 0;
    TouchMode touchMode_ = TouchMode::Off;
    bool visible_ = true;
    bool onStage_ = false;
    bool paused_ = false;
    bool hearsKeys_ = false;
    bool hearsAcceleration_ = false;
};

} // namespace engine
