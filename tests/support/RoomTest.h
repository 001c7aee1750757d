#pragma once

#include "support/GameTest.h"

/// Plays a treatment room as a child does: by what can be seen of its tools, prompts and buttons.
class RoomTest : public ShapedGameTest {
  protected:
    /// Where on what she sees a child may put a tool: its middle, and four points around it, in fractions of its size.
    static constexpr std::array kAllOverTarget{engine::Vec2{0, 0}, engine::Vec2{0.4F, 0}, engine::Vec2{-0.4F, 0},
                                               engine::Vec2{0, 0.4F}, engine::Vec2{0, -0.4F}};
    /// That point of the target, in the window.
    static engine::Vec2 spotOn(const engine::Node* target, engine::Vec2 spot) {
        const engine::Rect box = target->worldBox();
        return box.centre() + box.size().at(spot.x, spot.y);
    }

    /// Opens a room, with that patient in it and that balance.
    void enter(const std::string& room, int patient = 1, int coins = 0);

    /// The painted point of the node that is nearest its anchor, in the window and not painted over by anything.
    /// Throws when nothing of it can be seen.
    engine::Vec2 seenPointOf(const engine::Node* node);

    /// Puts the finger down where the tool is seen, and answers the tool.
    engine::Node* pickUp(const std::string& tool);
    /// Moves the finger, a little each tick, until the anchor of what it holds would be at `destination`.
    void carry(const engine::Node* held, engine::Vec2 destination);
    /// The point of a tool that a child puts on its target, in the window: the chest piece of a stethoscope, the tip
    /// of a needle, the cuff of a blood-pressure meter.
    static engine::Vec2 workingEndOf(const engine::Node* tool);
    /// Moves the finger in small steps, one each tick, until the working end of the tool in hand is on `target`. It
    /// goes the whole way, whatever the tool does on the way there.
    void putOn(const engine::Node* held, engine::Vec2 target);
    /// Puts it there in one quick stroke, so that nothing on the way can take it.
    void jump(const engine::Node* held, engine::Vec2 target);
    /// And lets go there.
    void flick(const engine::Node* held, engine::Vec2 target) {
        jump(held, target);
        letGo();
    }
    void letGo();
    /// Picks the tool up, puts its working end on the middle of the prompt that then shows, and lets go there.
    void use(const std::string& tool, const std::string& prompt);

    /// Taps the padlock, given as its own picture or its tool's, and then the button that buys it.
    void buy(const std::string& tool);

    void openNotebook();
    void closeNotebook();

    /// Taps Next or Skip, given as its picture, and confirms the congratulations.
    void confirmLeaving(const std::string& button);
    /// Goes on from there, past the list of tools and out of the room. Answers the coins gained.
    int leaveAndGetPaid(const std::string& button);

  private:
    engine::Vec2 finger_;
};
