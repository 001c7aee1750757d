/*
 * Keeps the tree of nodes and passes drawing, visits and stage news down through it. Children are
 * held sorted by z-order, so render and walk can split them with one search into those behind the
 * parent and those in front. A node's place on stage follows its parent's, and handlers called on
 * the way may change the tree, so those loops run over copies of the list.
 */
#include "scene/Node.h"

#include "base/Log.h"
#include "base/Scheduler.h"
#include "rendering/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int nextSerial() {
    static int last = 0;
    return ++last;
}

bool isBehindParent(const Node* child) { return child->zOrder() < 0; }

} // namespace

Node* Node::create() { return engine::create<Node>(); }

Node::Node() : serial_(nextSerial()) {}

Node::~Node() {
    stopAllActions();
    for (Node* child : children_) {
        // A child that someone else still owns outlives this node, and its plain pointer to the
        // parent would dangle.
        child->parent_ = nullptr;
    }
}

// The tree

void Node::adopt(Node* child, int zOrder) {
    if (!child || child->parent_) {
        reportProblem("A node that is null, or already has a parent, was added to another");
        return;
    }
    child->link(this, zOrder);
    if (onStage_ && !child->onStage_) {
        child->onEnter();
    }
}

void Node::link(Node* parent, int zOrder) {
    parent_ = parent;
    zOrder_ = zOrder;
    auto& siblings = parent->children_;
    // Searching for the upper bound puts a newcomer after its equals: among -1, 0, 0, 2 a new 0
    // lands just before the 2.
    siblings.emplace(std::ranges::upper_bound(siblings, zOrder, {}, [](const Node* node) { return node->zOrder_; }),
                     this);
}

void Node::unlink() {
    if (Node* parent = std::exchange(parent_, nullptr)) {
        std::erase_if(parent->children_, [this](const Node* sibling) { return sibling == this; });
    }
}

void Node::removeFromParent() {
    if (!parent_) {
        return;
    }
    // The order matters: onExit runs while the parent is still known, and retiring afterwards also
    // ends whatever an onExit handler has started.
    if (onStage_) {
        onExit();
    }
    retire();
    unlink();
}

void Node::retire() {
    walk(Walk::All, [](Node& node) {
        node.stopAllActions();
        node.unscheduleAll();
        node.stopObservingAll();
    });
}

void Node::removeAllChildren() {
    for (Node* child : children()) {
        child->removeFromParent();
    }
}

void Node::moveToParent(Node* parent, int zOrder) {
    // Nothing is retired here, and if both parents are on stage neither onExit nor onEnter is
    // called. The new parent must not be null.
    unlink();
    link(parent, zOrder);
    syncWithParentStage();
}

void Node::syncWithParentStage() {
    if (parent_->onStage_ && !onStage_) {
        onEnter();
    } else if (!parent_->onStage_ && onStage_) {
        onExit();
    }
}

std::vector<Node*> Node::children() const { return {children_.begin(), children_.end()}; }

Node* Node::childWithTag(int tag) const {
    const auto found = std::ranges::find_if(children_, [tag](const Node* child) { return child->tag_ == tag; });
    return found != children_.end() ? found->get() : nullptr;
}

bool Node::isInside(const Node* ancestor) const {
    return parent_ && (parent_ == ancestor || parent_->isInside(ancestor));
}

void Node::walk(Walk which, const std::function<void(Node&)>& visitor) {
    if (which == Walk::VisibleOnly && !visible_) {
        return;
    }
    const auto front = std::ranges::partition_point(children_, isBehindParent);
    const auto walkChild = [&](Node* child) { child->walk(which, visitor); };
    std::for_each(children_.begin(), front, walkChild);
    visitor(*this);
    std::for_each(front, children_.end(), walkChild);
}

void Node::setZOrder(int zOrder) {
    // Linking again puts the node after those that already have its new z-order. Setting the same
    // value leaves its place among equals alone.
    if (Node* parent = parent_; parent && zOrder != zOrder_) {
        unlink();
        link(parent, zOrder);
    }
    zOrder_ = zOrder;
}

// Spaces

Affine Node::toParentTransform() const {
    const float sine = rotation_ == 0 ? 0 : std::sin(toRadians(rotation_));
    const float cosine = rotation_ == 0 ? 1 : std::cos(toRadians(rotation_));
    Affine map{cosine * scale_.x, -sine * scale_.x, sine * scale_.y, cosine * scale_.y, 0, 0};

    const Vec2 pivot = size_.at(anchor_.x, anchor_.y);
    // The pivot must land on the position or, when placed by the corner, where it would lie
    // unscaled. Take size 100 by 40, a central anchor, scale 2 and position (300, 200): the pivot
    // (50, 20) maps to (100, 40), so the shift is (200, 160), or (250, 180) by the corner.
    const Vec2 shift = position_ + ((isPlacedByCorner() ? pivot : Vec2{}) - map.apply(pivot));
    map.tx = shift.x;
    map.ty = shift.y;
    return map;
}

Affine Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

// Looks

bool Node::isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

void Node::setOpacity(int opacity) { tint_.opacity = static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque)); }

void Node::render(Renderer& renderer, const Affine& parentToWorld, Tint inherited) const {
    if (!visible_) {
        return;
    }
    const Affine toWorld = parentToWorld * toParentTransform();
    const Tint tint = tint_ * inherited;
    const Tint forChildren = tintsChildren() ? tint : Tint{};
    const auto renderChild = [&](const Node* child) { child->render(renderer, toWorld, forChildren); };

    const Rect outerClip = renderer.clip();
    if (clipsChildren()) {
        // Clips nest by intersection. The clip is the upright box around the node, so a turned
        // node lets its children show a little beyond its own edges. The outer clip is put back at
        // the end for the siblings.
        renderer.setClip(outerClip.intersection(toWorld.apply(localBox())));
    }
    const auto front = std::ranges::partition_point(children_, isBehindParent);
    std::for_each(children_.begin(), front, renderChild);
    // A fully transparent node skips its own drawing, but its children are still rendered. The
    // global z-order is set just before drawing because the children behind have set their own.
    if (tint.opacity > 0) {
        renderer.setGlobalZOrder(globalZOrder_);
        draw(renderer, toWorld, tint);
    }
    std::for_each(front, children_.end(), renderChild);
    renderer.setClip(outerClip);
}

// The stage

void Node::onEnter() {
    // Set before the loop, because the children compare their own state with this flag.
    onStage_ = true;
    for (Node* child : children()) {
        if (child->parent_ == this) { // An earlier sibling's handler may have taken it away.
            child->syncWithParentStage();
        }
    }
}

void Node::onExit() {
    onStage_ = false;
    for (Node* child : children()) {
        if (child->parent_ == this) {
            child->syncWithParentStage();
        }
    }
}

// Time

Action* Node::runAction(Action* action) {
    // Stopped actions stay in the list until this sweep, so stopping one does not disturb a loop
    // over the list.
    std::erase_if(actions_, [](const Action* earlier) { return !earlier->isRunning(); });
    actions_.emplace_back(action);
    action->start(this);
    scheduler().add(action);
    return action;
}

void Node::stopActionsWithTag(int tag) {
    for (Action* action : actions_) {
        if (action->tag() == tag) {
            action->stop();
        }
    }
}

void Node::stopAllActions() {
    // The list is emptied first, so a stop that leads back here finds nothing to do, while the
    // moved-out list still owns the actions until the loop ends.
    for (Action* action : std::exchange(actions_, {})) {
        action->stop();
    }
}

// Input

void Node::removeAllListeners() {
    walk(Walk::All, [](Node& node) {
        node.touchMode_ = TouchMode::Off;
        node.hearsKeys_ = false;
        node.hearsAcceleration_ = false;
    });
}

} // namespace engine
