// The baby-care room's tables, and the one rule that needs no scene.
#pragma once

#include "base/Entropy.h"
#include "base/Geometry.h"

#include <array>

namespace baby_care {

/// In the notebook's order. Each indexes `kTools` and the room's tools.
enum Step { kEyeDrops, kTissues, kPowder, kThermometer, kFeverPatch };

struct ToolSpec {
    const char* picture;
    const char* icon;
    const char* hint;
    int coins;
    engine::Vec2 home; ///< In fractions of the screen.
    /// What does the work, in fractions of its picture: the dropper's nozzle, the thermometer's lens, the patch; and
    /// the whole of the tissue or the puff that a box hands out.
    engine::Rect workingPart;
    engine::Vec2 anchor = engine::anchor::kCentre;
};

inline constexpr std::array<ToolSpec, 5> kTools{{
    {"yanyaoshui.png", "bjb_yanyao.png", "ts_yanyao.png", 2, {0.1, 0.18}, {0.31, 0.8, 0.38, 0.2}, {0.5, 43.0 / 46}},
    {"chouzhi1.png", "bjb_chouzhi.png", "ts_zhijin.png", 2, {0.28, 0.1}, {0, 0, 1, 1}},
    {"feiziefen1.png", "bjb_fenpu.png", "ts_feizifen.png", 2, {0.49, 0.1}, {0, 0, 1, 1}},
    {"tifenji1.png", "bjb_tiwenji.png", "ts_tiwenji2.png", 4, {0.5, 0.08}, {0.45, 0.55, 0.3, 0.33}, {4.0 / 89, 0.5}},
    {"tuertie.png", "bjb_tuiretie.png", "ts_tuishaotie.png", 10, {0.88, 0.12}, {0, 0, 1, 0.7}},
}};
inline constexpr engine::Vec2 kTabletThermometerHome{0.53, 0.08};

/// The tools that leave the tray. The two boxes stay, and hand out a tissue or a puff.
inline constexpr std::array kDraggedTools{kEyeDrops, kThermometer, kFeverPatch};

/// Where the tools find each baby's face.
struct FaceSpec {
    float nostrils; ///< As a fraction of the body's height.
    float dropFall; ///< From the dropper's tip to the eye, in the dropper's space.
};

inline constexpr std::array<FaceSpec, 4> kFaces{{{0.705F, 88}, {0.69F, 80}, {0.69F, 77}, {0.69F, 68}}};

namespace tag {
inline constexpr int kFirstDrop = 3013;
inline constexpr int kFirstRash = 3020;
inline constexpr int kFirstGunk = 3030;
inline constexpr int kTemperaturePanel = 3081;
inline constexpr int kLock = 3090;
} // namespace tag

/// In degrees Fahrenheit: a fever of 100.0 to 102.9 until the patch has been on, and then 96.0 to 97.9.
inline float measureTemperature(bool patchApplied) {
    const int tenths = patchApplied ? engine::randomBetween(960, 979) : engine::randomBetween(1000, 1029);
    return static_cast<float>(tenths) / 10;
}

} // namespace baby_care
