#pragma once

#include "support/GameTest.h"

/// Plays a treatment room as a child does: by what can be seen of its tools, prompts and buttons.
class RoomTest : public ShapedGameTest {
  protected:
    /// Where on what she sees a child may put a tool: its middle, and near its edge on every side and diagonal, in
    /// fractions of its size off the middle.
    static constexpr std::array kAllOverTarget{
        engine::Vec2{0, 0},          engine::Vec2{0.45F, 0},      engine::Vec2{-0.45F, 0},
        engine::Vec2{0, 0.45F},      engine::Vec2{0, -0.45F},     engine::Vec2{0.45F, 0.45F},
        engine::Vec2{-0.45F, 0.45F}, engine::Vec2{0.45F, -0.45F}, engine::Vec2{-0.45F, -0.45F}};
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
    /// The painted part of a tool that a child puts on its target, in the window, read off its picture: the chest
    /// piece of a stethoscope, the point of a needle, the cuff of a blood-pressure meter.
    static engine::Rect workingPartOf(const engine::Node* tool);
    /// The middle of that part.
    static engine::Vec2 workingEndOf(const engine::Node* tool) { return workingPartOf(tool).centre(); }
    /// Moves the finger in small steps, one each tick, until the working end of the tool in hand is on `target`. It
    /// goes the whole way, whatever the tool does on the way there.
    void putOn(const engine::Node* held, engine::Vec2 target);
    /// Puts it there in one quick stroke, so that nothing on the way can take it.
    void jump(const engine::Node* held, engine::Vec2 target);
    /// Puts the tool's anchor, the point by which the game tries it, there in one stroke.
    void jumpByAnchor(const engine::Node* held, engine::Vec2 target);
    /// And lets go there.
    void flick(const engine::Node* held, engine::Vec2 target) {
        jump(held, target);
        letGo();
    }
    void letGo();
    /// Puts what is in hand on the target: carried slowly, by its working end, to the middle; or in one stroke, as
    /// `placing` says.
    void bringTo(const engine::Node* held, const engine::Node* target);
    /// Runs `visit` once for each way of putting a tool on its target in one stroke: with its working end on each spot
    /// of `kAllOverTarget`, and with its anchor on the middle.
    void forEachPlacing(const std::function<void()>& visit);
    /// Picks the tool up, puts its working end on the middle of the prompt that then shows, and lets go there.
    void use(const std::string& tool, const std::string& prompt);

    /// Taps the padlock, given as its own picture or its tool's, and then the button that buys it.
    void buy(const std::string& tool);

    /// Drags each tool that lies wholly off the window by its middle, as only a host can, and answers how many there
    /// were. None of them may follow.
    int dragEveryToolOffTheWindow();

    void openNotebook();
    void closeNotebook();

    /// Taps Next or Skip, given as its picture, and confirms the congratulations.
    void confirmLeaving(const std::string& button);
    /// Goes on from there, past the list of tools and out of the room. Answers the coins gained.
    int leaveAndGetPaid(const std::string& button);

    /// In one stroke, the working end on that spot of the target, in fractions of its size off the middle; or, with
    /// no spot, the anchor on the middle. Unset, a tool is carried slowly.
    struct Placing {
        std::optional<engine::Vec2> spot;
    };
    std::optional<Placing> placing;

  private:
    engine::Vec2 finger_;
};
