#include "support/RoomTest.h"

#include "core/Coins.h"
#include "core/GameKeys.h"
#include "core/GameSharedService.h"
#include "rooms/TreatmentRoom.h"
#include "storage/Files.h"

#include <algorithm>
#include <map>

using namespace engine;

namespace {

constexpr float kDialogSeconds = 0.4F; // A panel has grown to its size by then.

const Image& pixelsOf(std::string picture) {
    static std::map<std::string, Image> loaded;
    const auto [entry, isNew] = loaded.try_emplace(picture);
    if (isNew) {
        entry->second = Image::load(files().find(picture.insert(picture.rfind('.'), "@3x")).value()).value();
    }
    return entry->second;
}

bool isPaintedAt(const Node* node, Vec2 point) {
    const Vec2 local = node->toLocal(point);
    if (node->picture().empty() || node->opacity() == 0 || node->localBox().isEmpty() ||
        !node->localBox().contains(local)) {
        return false;
    }
    const Image& image = pixelsOf(std::string(node->picture()));
    const auto column = static_cast<std::size_t>(local.x / node->width() * (image.size.width - 1));
    const auto row = static_cast<std::size_t>((1 - local.y / node->height()) * (image.size.height - 1));
    return image.pixels[4 * (row * image.size.width + column) + 3] > kOpaque / 2;
}

} // namespace

void RoomTest::enter(const std::string& room, int patient, int coins) {
    driver();
    settings().save(setting::kCoins, coins);
    GameSharedService::getGameInstance()->setPeopleIndex(patient);
    open(room);
    waitFor<TreatmentRoom>();
}

Vec2 RoomTest::seenPointOf(const Node* node) {
    constexpr int kGrid = 6;
    const Rect area = node->worldBox().intersection({Vec2{}, windowSize()});
    std::vector<Vec2> points;
    for (int up = kGrid; up < area.height; up += kGrid) {
        for (int across = kGrid; across < area.width; across += kGrid) {
            points.push_back(area.origin() + Vec2{across, up});
        }
    }
    const Vec2 anchor = node->parent()->toWorld(node->position());
    std::ranges::sort(points, {}, [&](Vec2 point) { return (point - anchor).length(); });

    const auto nodes = driver().visibleNodes();
    const auto seen = std::ranges::find_if(points, [&](Vec2 point) {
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

void RoomTest::carry(const Node* held, Vec2 destination) {
    constexpr int kTicks = 30;
    const Vec2 stride = (destination - held->parent()->toWorld(held->position())) * (1.0F / kTicks);
    for (int tick = 0; tick < kTicks; ++tick) {
        move(finger_ += stride);
        step();
    }
}

void RoomTest::letGo() {
    up(finger_);
    step();
}

void RoomTest::use(const std::string& tool, const std::string& prompt) {
    const Node* held = pickUp(tool);
    carry(held, the(prompt)->worldBox().centre());
    letGo();
}

void RoomTest::buy(const std::string& tool) {
    const Node* node = waitFor(tool);
    const auto parts = node->children();
    const auto padlock = std::ranges::find(parts, "suo.png", &Node::picture);
    tap(seenPointOf(padlock != parts.end() ? *padlock : node));
    play(kDialogSeconds);
    tap("unlock1.png");
    play(kDialogSeconds);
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
    tap(sees("c_ok1.png") ? "c_ok1.png" : "c_done1.png");
}

int RoomTest::leaveAndGetPaid(const std::string& button) {
    const int before = coins::balance();
    confirmLeaving(button);
    play(2);
    tap("done1 2.png");
    playUntil([this] { return !find<TreatmentRoom>() && director().acceptsInput(); });
    return coins::balance() - before;
}
