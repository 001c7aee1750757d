/*
 * Plays a room's tools with one finger, whose place is kept in `finger_`. `pickUp` sets it and
 * puts the finger down; `carry`, `putOn`, `jump` and `jumpByAnchor` shift it, and `letGo` lifts it
 * where it then is, so a pick-up must come first. The moves are aimed by the tool's anchor or by
 * its working end, which is read off the painted pixels of its picture. A tick follows each touch,
 * so that the game has acted on it before the next.
 */
#include "support/RoomTest.h"

#include "core/Coins.h"
#include "core/GameKeys.h"
#include "core/GameSharedService.h"
#include "rooms/TreatmentRoom.h"
#include "support/Painted.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float kDialogSeconds = 0.4F; // A panel has grown to its size by then.

// Whether this node alone paints the window's point, whatever lies over it. The early return also
// keeps the divisions below from an empty box and the pixel index inside the image.
bool isPaintedAt(const Node* node, Vec2 point) {
    const Vec2 local = node->toLocal(point);
    if (node->picture().empty() || node->opacity() == 0 || node->localBox().isEmpty() ||
        !node->localBox().contains(local)) {
        return false;
    }
    const Image& image = pixelsOf(std::string(node->picture()));
    // Scaled by the last index rather than the count: in a picture 100 pixels wide, the right edge
    // is a fraction of 1 and gives column 99.
    const auto column = static_cast<std::size_t>(local.x / node->width() * (image.size.width - 1));
    const auto row = static_cast<std::size_t>((1 - local.y / node->height()) * (image.size.height - 1));
    return image.pixels[4 * (row * image.size.width + column) + 3] > kOpaque / 2;
}

constexpr Rect top(float part) { return {0, 1 - part, 1, part}; }
constexpr Rect bottom(float part) { return {0, 0, 1, part}; }
constexpr Rect left(float part) { return {0, 0, part, 1}; }
constexpr Rect kWhole{0, 0, 1, 1};

/// Where a child sees the part of each tool that does its work, in fractions of its picture. The part itself is what
/// is painted there.
struct Head {
    const char* picture;
    Rect region;
};

// Looked up by the picture a tool shows at that moment, so a tool that changes its picture while
// in use needs an entry for each one it is measured with.
constexpr std::array kHeads{
    // The check-up room
    Head{"xintiao1.png", top(0.15F)},    // the stethoscope's chest piece
    Head{"zhen1.png", top(0.2F)},        // the needle
    Head{"BCyaogao1.png", bottom(0.2F)}, // the gel bottle's nozzle
    Head{"BCyaogao2.png", bottom(0.2F)}, // the same, open
    Head{"BCtantou.png", top(0.3F)},     // the probe's face
    Head{"taixin1.png", top(0.25F)},     // the heart of the baby's heart monitor
    // The delivery room
    Head{"xueyayi.png", {0, 0, 0.5F, 0.5F}},           // the cuff
    Head{"xindiantu.png", top(0.15F)},                 // the electrode's pad
    Head{"tiwenji2.png", {0.45F, 0.55F, 0.3F, 0.35F}}, // the thermometer's lens
    Head{"diaoping2.png", top(0.1F)},                  // the butterfly of the drip
    Head{"yangqizhao.png", left(0.25F)},               // the mask
    Head{"niezi1_1.png", top(0.3F)},                   // the forceps' jaws
    Head{"niezi2_1.png", top(0.3F)},
    Head{"JZshang.png", top(0.45F)}, // the scissors' blades
    Head{"shabu.png", kWhole},
    Head{"yujin1.png", kWhole},
    // The baby-care room
    Head{"yanyaoshui.png", top(0.2F)}, // the dropper's nozzle
    Head{"chouzhi2.png", kWhole},
    Head{"feizifen2.png", kWhole},
    Head{"tuertie.png", kWhole},
};

/// The painted pixels of the picture in that region, as a box in fractions of the picture.
Rect paintedIn(const std::string& picture, const Rect& region) {
    const Image& image = pixelsOf(picture);
    const auto [width, height] = image.size;
    float left = 1;
    float right = 0;
    float bottom = 1;
    float top = 0;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // The middle of the pixel, with the row turned over to count upwards: of 10 rows, row
            // 0 is at 0.95.
            const Vec2 at{(static_cast<float>(column) + 0.5F) / static_cast<float>(width),
                          1 - (static_cast<float>(row) + 0.5F) / static_cast<float>(height)};
            const auto alpha = image.pixels[4 * (static_cast<std::size_t>(row) * width + column) + 3];
            if (alpha > kOpaque / 2 && region.contains(at)) {
                left = std::min(left, at.x);
                right = std::max(right, at.x);
                bottom = std::min(bottom, at.y);
                top = std::max(top, at.y);
            }
        }
    }
    // Still inside out only if no pixel matched. A single one leaves left equal to right, which
    // passes as a box of no size.
    if (left > right) {
        throw std::runtime_error(picture + " has nothing painted where its working part should be");
    }
    return {left, bottom, right - left, top - bottom};
}

} // namespace

Rect RoomTest::workingPartOf(const Node* tool) {
    const auto found = std::ranges::find(kHeads, tool->picture(), &Head::picture);
    if (found == kHeads.end()) {
        throw std::runtime_error("no working part is known for " + std::string(tool->picture()));
    }
    const Rect part = paintedIn(found->picture, found->region);
    const Size size = tool->size();
    // The fractions become the node's own units and then go through its whole transform, so the
    // answer follows the tool as it moves, turns or is scaled.
    return tool->toWorldTransform().apply(
        Rect{size.at(part.x, part.y), {size.width * part.width, size.height * part.height}});
}

// The balance and the patient are set before the room opens, so that it is built with them in
// place. The last wait returns once the room is there and takes input.
void RoomTest::enter(const std::string& room, int patient, int coins) {
    driver();
    settings().save(setting::kCoins, coins);
    GameSharedService::getGameInstance()->setPeopleIndex(patient);
    open(room);
    waitFor<TreatmentRoom>();
}

Vec2 RoomTest::seenPointOf(const Node* node) {
    constexpr int kGrid = 6;
    // Clipped to the window, since a finger cannot come down outside it.
    const Rect area = node->worldBox().intersection({Vec2{}, windowSize()});
    std::vector<Vec2> points;
    // Points lie 6 units apart and start 6 in from the edge: 20 units give 6, 12 and 18. A node
    // showing 6 units or less either way yields no point, and so throws.
    for (int up = kGrid; up < area.height; up += kGrid) {
        for (int across = kGrid; across < area.width; across += kGrid) {
            points.push_back(area.origin() + Vec2{across, up});
        }
    }
    const Vec2 anchor = node->parent()->toWorld(node->position());
    // Nearest the anchor first, so that the first point to pass below is the nearest one.
    std::ranges::sort(points, {}, [&](Vec2 point) { return (point - anchor).length(); });

    const auto nodes = driver().visibleNodes();
    const auto seen = std::ranges::find_if(points, [&](Vec2 point) {
        // Only what is drawn after the node can cover it, and its own descendants do not count as
        // cover. The node must be among the visible ones, since the search starts just past it.
        const auto covers = [&](const Node* other) { return !other->isInside(node) && isPaintedAt(other, point); };
        return isPaintedAt(node, point) && std::none_of(std::ranges::find(nodes, node) + 1, nodes.end(), covers);
    });
    return seen != points.end() ? *seen : throw std::runtime_error(std::string(node->picture()) + " cannot be seen");
}

Node* RoomTest::pickUp(const std::string& tool) {
    Node* node = waitFor(tool);
    finger_ = seenPointOf(node);
    down(finger_);
    step();
    return node;
}

// The stride is worked out once, from where the anchor is at the start: 90 units become 30 moves
// of 3. The finger goes the whole way even if the tool stops following.
void RoomTest::carry(const Node* held, Vec2 destination) {
    constexpr int kTicks = 30;
    const Vec2 stride = (destination - held->parent()->toWorld(held->position())) * (1.0F / kTicks);
    for (int tick = 0; tick < kTicks; ++tick) {
        move(finger_ += stride);
        step();
    }
}

// The way is measured once, before the first move, so a tool that snaps or changes picture midway
// does not bend the path.
void RoomTest::putOn(const Node* held, Vec2 target) {
    constexpr float kStride = 6; // As far as a finger goes in one tick, slowly.
    const Vec2 start = finger_;
    const Vec2 way = target - workingEndOf(held);
    // 100 units take 17 moves. There is at least one, so a tool already in place still gets a move
    // and a tick.
    const int moves = std::max(1, static_cast<int>(std::ceil(way.length() / kStride)));
    for (int done = 1; done <= moves; ++done) {
        // Reckoned from the start each time, not added up, so rounding does not build up and the
        // last move covers the whole way.
        move(finger_ = start + way * (static_cast<float>(done) / static_cast<float>(moves)));
        step();
    }
}

void RoomTest::jump(const Node* held, Vec2 target) {
    // The finger need not be on the working end: it shifts by what the end still lacks, and a tool
    // that follows it shifts by as much.
    move(finger_ += target - workingEndOf(held));
    step();
}

void RoomTest::jumpByAnchor(const Node* held, Vec2 target) {
    move(finger_ += target - held->parent()->toWorld(held->position()));
    step();
}

// `placing` has three states: unset is the slow carry, set with a spot aims the working end, and
// set without one aims the anchor.
void RoomTest::bringTo(const Node* held, const Node* target) {
    if (!placing) {
        putOn(held, target->worldBox().centre());
    } else if (placing->spot) {
        jump(held, spotOn(target, *placing->spot));
    } else {
        jumpByAnchor(held, target->worldBox().centre());
    }
}

// Ten visits: the nine spots, then the anchor. `visit` must do its placing through `bringTo`, as
// that is what reads `placing`. The traces name the placing in the message of any check that fails
// during a visit.
void RoomTest::forEachPlacing(const std::function<void()>& visit) {
    for (const Vec2 spot : kAllOverTarget) {
        SCOPED_TRACE(testing::Message() << "the working end " << spot.x << ", " << spot.y << " off the middle");
        placing = Placing{spot};
        visit();
    }
    SCOPED_TRACE("the anchor on the middle");
    placing = Placing{};
    visit();
    // Unset again, unlike the empty `Placing{}` above, so that later calls of `bringTo` carry
    // slowly.
    placing.reset();
}

void RoomTest::letGo() {
    up(finger_);
    step();
}

void RoomTest::use(const std::string& tool, const std::string& prompt) {
    const Node* held = pickUp(tool);
    // The prompt is looked up only after the pick-up, as it may not show before. `the` does not
    // wait, so it must be there one tick later.
    putOn(held, the(prompt)->worldBox().centre());
    letGo();
}

void RoomTest::buy(const std::string& tool) {
    const Node* node = waitFor(tool);
    const auto parts = node->children();
    // A tool carries its padlock as a direct child. If there is none, the node is taken to be the
    // padlock itself.
    const auto padlock = std::ranges::find(parts, "suo.png", &Node::picture);
    tap(seenPointOf(padlock != parts.end() ? *padlock : node));
    // `tap` waits for a picture to be shown, not for its panel to stop growing, so the pause lets
    // the button reach its place first.
    play(kDialogSeconds);
    tap("unlock1.png");
    play(kDialogSeconds);
}

// The count lets a caller check that there was something to drag. A tool that is partly in the
// window is skipped.
int RoomTest::dragEveryToolOffTheWindow() {
    constexpr int kHostFinger = 1;
    int dragged = 0;
    for (const VXTouchableSprite* tool : findAll<VXTouchableSprite>()) {
        if (tool->worldBox().intersects({Vec2{}, windowSize()})) {
            continue;
        }
        ++dragged;
        const Vec2 before = tool->position();
        // Straight to the runtime, since `down` does not let a finger land outside the window. The
        // finger is not number 0, which the other touches use.
        driver().runtime().touchDown(kHostFinger, tool->worldBox().centre());
        step();
        driver().runtime().touchMove(kHostFinger, windowSize().centre());
        step();
        driver().runtime().touchUp(kHostFinger, windowSize().centre());
        step();
        EXPECT_EQ(tool->position(), before) << tool->picture();
    }
    return dragged;
}

void RoomTest::openNotebook() {
    tap("jishib.png");
    play(0.3F);
}

void RoomTest::closeNotebook() {
    tap("ts_tsb_3.png");
    play(0.3F);
}

void RoomTest::confirmLeaving(const std::string& button) {
    tap(button);
    play(kDialogSeconds);
    // The choice is made once, right after the pause, so the panel must be up by then. With
    // neither button there, the tap waits for the second and throws when its time is up.
    tap(sees("c_ok1.png") ? "c_ok1.png" : "c_done1.png");
}

int RoomTest::leaveAndGetPaid(const std::string& button) {
    // Read before the confirmation, so that coins paid at any step of leaving are counted.
    const int before = coins::balance();
    confirmLeaving(button);
    play(2);
    tap("done1 2.png");
    // The room must be gone and input accepted again, so the balance is read only when the change
    // of screen is over.
    playUntil([this] { return !find<TreatmentRoom>() && director().acceptsInput(); });
    return coins::balance() - before;
}
