#pragma once

#include "scene/Events.h"
#include "scene/Node.h"

#include <string>

/// Small helpers of the mini-games' screens.
class MiniGameUtil {
  public:
    using Name = const std::string&;

    MiniGameUtil() = delete;

    /// The scale at which something of this size covers the whole window.
    static float calculateFillScaleTimes(engine::Size size);
    /// The scale at which something of this size just fits into the window.
    static float calculateFitScaleTimes(engine::Size size);

    /// Each fits a layer that was laid out for `design` into the window, against the edges named.
    static void scaleLayerToMiddleBottom(engine::Node* layer, engine::Size design);
    static void scaleLayerToMiddleTop(engine::Node* layer, engine::Size design);
    static void scaleLayerToLeftTop(engine::Node* layer, engine::Size design);
    static void scaleLayerToRightTop(engine::Node* layer, engine::Size design);
    static void scaleLayerToLeftbottom(engine::Node* layer, engine::Size design);
    static void scaleLayerToRightbottom(engine::Node* layer, engine::Size design);

    /// One of the touches, in the node's own space.
    static engine::Vec2 getLocationByTouchesInNode(engine::Touches touches, const engine::Node* node);
    static std::string convertIntToString(int value) { return std::to_string(value); }

    /// On Android, these three are always false.
    static bool shouldShowHighRetinaImages();
    static bool isIpad();
    static bool isPhoneRetina();

    static std::string getUICommonPath(Name file) { return "MiniGames/UICommon/" + file; }
    static std::string getFindDiffPath(Name file) { return "MiniGames/FindDifferences/" + file; }
    static std::string getSortingPath(Name file) { return "MiniGames/Sorting/" + file; }
    static std::string getJumpPath(Name file) { return "MiniGames/Jump/" + file; }
    static std::string getBirdFlyPath(Name file) { return "MiniGames/BirdFly/" + file; }
    static std::string getBreakOutPath(Name file) { return "MiniGames/BreakOut/" + file; }
    static std::string getFishingPath(Name file) { return "MiniGames/Fishing/" + file; }
    static std::string getGetThingPath(Name file) { return "MiniGames/GetThing/" + file; }
    static std::string getCardMemoryPath(Name file) { return "MiniGames/CardMemory/" + file; }
    static std::string getWhackBooPath(Name file) { return "MiniGames/WhackBoo/" + file; }
    static std::string getGetJumpLadderPath(Name file) { return "MiniGames/JumpLadder/" + file; }
};
