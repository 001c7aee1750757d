// The delivery room's ten tools and their prompts, as data.
#pragma once

#include "base/Geometry.h"

#include <array>
#include <optional>

namespace delivery {

/// A tool, and so its step in the notebook. The first five are for the mother, in any order; the rest are for the
/// baby, and each waits for the one before it.
enum Tool { kMeter, kEcg, kThermometer, kDrip, kMask, kForceps, kSecondForceps, kScissors, kGauze, kTowel, kStepCount };

inline constexpr Tool kFirstBabyStep = kForceps;

/// The blinking marks. Those on the baby are also known by their numbers, 1 to 6.
enum class Prompt { Forceps = 1, SecondForceps, Scissors, Cut, Towel, Gauze, Drip, Thermometer, Ecg, Meter };

struct ToolSpec {
    const char* picture;
    const char* lowerHalf; ///< A jaw or a blade, which goes behind the cord; or null.
    const char* icon;
    const char* hint;
    int coins;
    engine::Vec2 home; ///< In fractions of the screen.
    engine::Vec2 anchor;
    /// What the tool puts on its target, the painted part of its head, in fractions of its picture. The drip, the
    /// mask, the forceps and the scissors are also tried by their anchor; the others by a band or a box about it.
    engine::Rect workingPart;
    float scale;       ///< On the tray at first. In the hand every tool is at full size.
    float scaleOnMiss; ///< On the tray again.
    std::optional<Prompt> prompt;
};

// clang-format off
inline constexpr std::array<ToolSpec, kStepCount> kTools{{
    {"xueyayi.png",    nullptr,        "bjb_xieyaji.png",    "ts_xueya.png",       1, {0, 0},       {0, 0},           {0.02, 0.03, 0.48, 0.47}, 0.8F, 0.8F, Prompt::Meter},
    {"xindiantu.png",  nullptr,        "bjb_xindiantu.png",  "ts_xindiantu.png",   1, {0.3, 0.19},  {0.3816, 0.9903}, {0.09, 0.85, 0.58, 0.15}, 1,    1,    Prompt::Ecg},
    {"tifenji1.png",   nullptr,        "bjb_tiwenji.png",    "ts_tiwenji.png",     1, {0.45, 0.17}, {0.5088, 0.7672}, {0.45, 0.55, 0.3, 0.33},  1,    1,    Prompt::Thermometer},
    {"diaoping2.png",  nullptr,        "bjb_diaozhen.png",   "ts_diaozhen.png",    2, {0.7, 0.2},   {0.7826, 1},      {0.63, 0.9, 0.31, 0.1},   1,    1,    Prompt::Drip},
    {"yangqizhao.png", nullptr,        "bjb_yangqizhao.png", "ts_yangqizhao.png",  5, {0.86, 0.15}, {0.088, 0.7442},  {0.01, 0.2, 0.24, 0.74},  0.8F, 1,    std::nullopt},
    {"niezi1_1.png",   "niezi1_2.png", "bjb_niezi.png",      "ts_qidaiqianzi.png", 1, {0.1, 0.2},   {0.5, 0.98},      {0.3, 0.7, 0.23, 0.28},   0.8F, 0.8F, Prompt::Forceps},
    {"niezi2_1.png",   "niezi2_2.png", "bjb_niezi2.png",     "ts_qidaiqianzi.png", 1, {0.3, 0.2},   {0.5, 0.98},      {0.3, 0.7, 0.23, 0.28},   0.8F, 0.8F, Prompt::SecondForceps},
    {"JZshang.png",    "JZxia.png",    "bjb_jianzi.png",     "ts_qidaijianzi.png", 1, {0.5, 0.16},  {0.5, 0.8},       {0.27, 0.55, 0.31, 0.44}, 0.8F, 0.8F, Prompt::Scissors},
    {"shabu.png",      nullptr,        "bjb_shabu.png",      "ts_shabu.png",       2, {0.7, 0.12},  {0.5, 0.5},       {0, 0, 1, 1},             0.8F, 0.8F, Prompt::Gauze},
    {"yujin1.png",     nullptr,        "bjb_maojin.png",     "ts_baojin.png",      5, {0.9, 0.12},  {0.5, 0.5},       {0, 0, 1, 1},             0.8F, 1,    Prompt::Towel},
}};
// clang-format on

namespace tag {
inline constexpr int kClockHand = 1;
inline constexpr int kClock = 100;
inline constexpr int kTrace = 101;
inline constexpr int kMidwifeHand = 1007;
inline constexpr int kHeartMonitor = 2001;
inline constexpr int kTemperaturePanel = 2002;
inline constexpr int kStump = 2002;
inline constexpr int kFirstRash = 2020;
} // namespace tag

} // namespace delivery
