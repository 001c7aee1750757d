/*
 * Ties the room fixture to one room, named by the derived class, and adds what the tests of a ward
 * share. `admit` comes first: it notes the patient's number, from which `hers` and `shoot` build
 * picture and file names, and enters the room. `readNotebook` and `visitHub` are round trips that
 * end back in the ward.
 */
#pragma once

#include "arcade/MiniGameMainPage.h"
#include "arcade/MiniGameUtil.h"
#include "rooms/WardRoom.h"
#include "support/RoomTest.h"

/// Plays the delivery room or the baby-care room.
class WardTest : public RoomTest {
  protected:
    static constexpr auto kRing = "ys_ui_fg.png";
    static constexpr auto kNext = "next1_1.png";
    static constexpr auto kSkip = "skip1.png";
    static constexpr int kOtherFinger = 1;

    // Only the pointer is kept, so the name must outlive the test, as a literal does.
    explicit WardTest(const char* room) : room_(room) {}

    void admit(int number = 1, int coins = 0) {
        patient = number;
        enter(room_, patient, coins);
    }

    /// The name of a picture of this patient or her baby, from a pattern with her number as "%d".
    std::string hers(const char* pattern) const { return engine::format(pattern, patient); }
    // Counts the marks now on the screen; it has nothing to do with the ticks of `step`.
    int ticks() { return static_cast<int>(findAll("duihao_2.png").size()); }
    // For a room "a", patient 2 and the moment "notebook", the name is "a2-notebook".
    void shoot(const std::string& moment) { snap(engine::format("%s%d-%s", room_, patient, moment.c_str())); }

    // Leaves finger 0 alone, so it can be used while a tool is held. It does not wait for the
    // picture, and throws if it is not showing.
    void tapWithOtherFinger(const std::string& picture) {
        const engine::Vec2 point = the(picture)->worldBox().centre();
        down(point, kOtherFinger);
        up(point, kOtherFinger);
    }

    void readNotebook() {
        openNotebook();
        shoot("notebook");
        closeNotebook();
    }

    void visitHub() {
        tap("common/ui_gift.png");
        waitFor<MiniGameMainPage>();
        play(1);
        tap(MiniGameUtil::getUICommonPath("guanbi1.png"));
        // Returns only when the ward is back and takes input, so the caller can touch it at once.
        waitFor<WardRoom>();
    }

    int patient = 1;

  private:
    const char* room_;
};
