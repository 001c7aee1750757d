#include "support/RoomTest.h"

#include "core/Coins.h"
#include "core/GameKeys.h"
#include "core/GameSharedService.h"
#include "rooms/TreatmentRoom.h"
#include "storage/Files.h"

#include <algorithm>
#include <cmath>
#include <map>

using namespace engine;

namespace {

constexpr float kDialogSeconds = 0.4F; // A panel has grown to its size by then.

const Image& pixelsOf(std::string picture) {
    static std::map<std::string, Image> loaded;
    const auto [entry, isNew] = loaded.try_emplace(picture);
    if (isNew) {
        entry->second = Image::load(files().find(picture.insert(picture.rfind('.'), "@1.5x")).value()).value();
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

/// Where each tool does its work, as fractions of its picture, read off the pictures themselves.
struct WorkingEnd {
    const char* picture;
    Vec2 at;
};

constexpr std::array kWorkingEnds{
    // The check-up room
    WorkingEnd{"xintiao1.png", {0.48F, 0.92F}}, // the stethoscope's chest piece
    WorkingEnd{"zhen1.png", {0.5F, 1}},         // the needle's point
    WorkingEnd{"BCyaogao1.png", {0.5F, 0}},     // the gel bottle's nozzle
    WorkingEnd{"BCyaogao2.png", {0.5F, 0}},     // the same, open
    WorkingEnd{"BCtantou.png", {0.2F, 0.9F}},   // the probe's face
    WorkingEnd{"taixin1.png", {0.32F, 0.86F}},  // the heart-shaped head of the baby's heart monitor
    // The delivery room
    WorkingEnd{"xueyayi.png", {0.22F, 0.31F}},   // the cuff
    WorkingEnd{"xindiantu.png", {0.39F, 0.92F}}, // the electrode's pad
    WorkingEnd{"tifenji1.png", {0.54F, 0.75F}},  // the thermometer's lens
    WorkingEnd{"tiwenji2.png", {0.54F, 0.75F}},  // the same, in use
    WorkingEnd{"diaoping2.png", {0.78F, 1}},     // the drip's needle
    WorkingEnd{"yangqizhao.png", {0.1F, 0.68F}}, // the mask
    WorkingEnd{"niezi1_1.png", {0.4F, 0.94F}},   // the forceps' jaws
    WorkingEnd{"niezi2_1.png", {0.4F, 0.94F}},
    WorkingEnd{"JZshang.png", {0.42F, 0.78F}}, // the scissors' blades
    WorkingEnd{"shabu.png", {0.5F, 0.5F}},
    WorkingEnd{"yujin1.png", {0.5F, 0.5F}},
    // The baby-care room
    WorkingEnd{"yanyaoshui.png", {0.5F, 0.98F}}, // the dropper's tip
    WorkingEnd{"chouzhi2.png", {0.5F, 0.5F}},
    WorkingEnd{"feizifen2.png", {0.5F, 0.5F}},
    WorkingEnd{"tuertie.png", {0.5F, 0.5F}},
};

} // namespace

Vec2 RoomTest::workingEndOf(const Node* tool) {
    const auto found = std::ranges::find(kWorkingEnds, tool->picture(), &WorkingEnd::picture);
    if (found == kWorkingEnds.end()) {
        throw std::runtime_error("no working end is known for " + std::string(tool->picture()));
    }
    return tool->toWorld(tool->size().at(found->at.x, found->at.y));
}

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

void RoomTest::putOn(const Node* held, Vec2 target) {
    constexpr float kStride = 6; // As far as a finger goes in one tick, slowly.
    const Vec2 start = finger_;
    const Vec2 way = target - workingEndOf(held);
    const int moves = std::max(1, static_cast<int>(std::ceil(way.length() / kStride)));
    for (int done = 1; done <= moves; ++done) {
        move(finger_ = start + way * (static_cast<float>(done) / static_cast<float>(moves)));
        step();
    }
}

void RoomTest::jump(const Node* held, Vec2 target) {
    move(finger_ += target - workingEndOf(held));
    step();
}

void RoomTest::letGo() {
    up(finger_);
    step();
}

void RoomTest::use(const std::string& tool, const std::string& prompt) {
    const Node* held = pickUp(tool);
    putOn(held, the(prompt)->worldBox().centre());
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
