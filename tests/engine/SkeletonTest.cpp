/*
 * Checks skeletal animation by posing one small arm whose joints can be worked out by hand. The
 * tests write a JSON skeleton and a text atlas to the data folder, build a SkeletonNode from them,
 * advance it by chosen times and compare bone positions, attachment vertices, listener calls and
 * reported problems. Damaged inputs are largely made by swapping one piece of the good text, so a
 * change to either shared constant can shift the expected numbers or make a replacement land
 * somewhere else.
 */
#include "base/Unicode.h"
#include "engine/support/EngineTest.h"
#include "skeleton/SkeletonNode.h"

#include <filesystem>
#include <fstream>

using namespace engine;
using enum Playback;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The region names have to match the attachments in kArm. Tests below replace the first "0, 0",
// "2, 0" and "mitten" in this text, so those must stay the first of their kind.
constexpr const char* kAtlas = R"(
sheet.png
filter: Linear,Linear
glove
  xy: 0, 0
  size: 2, 2
mitten
  xy: 2, 0
  size: 2, 2
sleeve
  rotate: false
  xy: 0, 2
  size: 4, 2
)";

// An arm on a post: the upper arm points up from (10, 0) for 100, and the forearm from there to the right for 50.
constexpr const char* kArm = R"({
  "bones": [
    {"name": "upper", "x": 10, "rotation": 90, "length": 100},
    {"name": "fore", "parent": "upper", "x": 100, "rotation": -90, "length": 50},
    {"name": "hand", "parent": "fore", "x": 50}
  ],
  "slots": [
    {"name": "hand", "bone": "hand", "attachment": "glove"},
    {"name": "cloth", "bone": "upper", "attachment": "sleeve"},
    {"name": "reach", "bone": "upper", "attachment": "area"}
  ],
  "skins": {
    "default": {
      "hand": {"glove": {"x": 5, "rotation": 90, "width": 20, "height": 10}, "mitten": {"width": 2, "height": 2}},
      "reach": {"area": {"type": "boundingbox", "vertices": [0, 0, 30, 0, 0, 40]}}
    },
    "winter": {
      "hand": {"glove": {"type": "mesh", "vertices": [0, 0, 8, 0, 0, 8], "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2]}},
      "cloth": {"sleeve": {"type": "skinnedmesh", "vertices": [2, 0, 80, 0, 0.25, 1, 40, 0, 0.75], "uvs": [0, 0]}}
    }
  },
  "events": {"tap": {"int": 7, "string": "soft"}},
  "animations": {
    "raise": {
      "bones": {"fore": {"rotate": [{"time": 0, "angle": 0}, {"time": 2, "angle": 90}]}},
      "slots": {"hand": {"attachment": [{"time": 1.5, "name": "mitten"}]}}
    },
    "slide": {
      "bones": {"upper": {"translate": [{"time": 0, "x": 40}, {"time": 1, "x": 40, "y": 80}]}},
      "events": [{"time": 0.25, "name": "tap", "float": 1.5}]
    },
    "grow": {"bones": {"fore": {"scale": [{"time": 0}, {"time": 1, "x": 3}]}}},
    "wrap": {"bones": {"fore": {"rotate": [{"time": 0, "angle": 350}, {"time": 1, "angle": 30}]}}}
  }
})";

// Compares by distance, since rotated positions come out of float arithmetic and are rarely exact.
MATCHER_P2(IsAt, x, y, "") { return (arg - Vec2{x, y}).length() < 0.01F; }

// Swaps the first occurrence alone. The old text must be present: otherwise find() gives npos and
// replace() throws std::out_of_range, so a stale search string fails the test loudly.
std::string replaced(std::string text, const std::string& old, const std::string& with) {
    return text.replace(text.find(old), old.size(), with);
}

// A count of zero or less gives an empty string.
std::string repeated(const std::string& text, int times) {
    std::string all;
    while (times-- > 0) {
        all += text;
    }
    return all;
}

class Skeleton : public EngineTest {
  protected:
    Skeleton() {
        addPicture("sheet.png", {640, 960}, kWhite, kWhite);
        std::filesystem::copy_file(assets / "sheet.png", data / "sheet.png"); // Beside the atlas.
    }

    // Each stream is a temporary that closes at the end of its line, so both files are complete
    // before create() reads them. A second call overwrites the files and points arm at the new
    // node, while the earlier node stays on the stage.
    void load(const std::string& json = kArm, const std::string& atlas = kAtlas, float scale = 1) {
        std::ofstream(data / "arm.json") << json;
        std::ofstream(data / "arm.atlas") << atlas;
        arm = stage->addChild(SkeletonNode::create(data / "arm.json", data / "arm.atlas", scale));
    }

    // Turns each callback into a line of text, so that one list shows both what was called and in
    // which order. The start callback reads the current animation's name, which requires the track
    // to have switched already when it is called.
    void listen() {
        arm->setListeners({
            .start = [this](int track) { heard.push_back("start " + arm->currentAnimation(track)->name); },
            .end = [this](int /*track*/) { heard.emplace_back("end"); },
            .complete = [this](int /*track*/, int count) { heard.push_back(format("complete %d", count)); },
            .event =
                [this](int /*track*/, const AnimationEvent& event) {
                    heard.push_back(format("%s %d %g %s", event.name.c_str(), event.intValue, event.floatValue,
                                           event.text.c_str()));
                },
        });
    }

    // Advances in a single update, however long, so several events can fall into one call.
    // Emptying the list afterwards means that the next expectation sees new entries only.
    Entries heardWithin(float seconds) {
        arm->update(seconds);
        return std::exchange(heard, {});
    }

    Vec2 hand() const { return arm->findBone("hand")->worldPosition(); }
    // The slot must have an attachment, because the result of attachmentIn() is dereferenced
    // unchecked.
    std::vector<Vec2> verticesIn(const char* slot) const { return arm->worldVertices(*arm->attachmentIn(slot)); }

    SkeletonNode* arm = nullptr;
    Entries heard;
};

TEST_F(Skeleton, BonesFollowTheirParentsAndTheirKeys) {
    // At scale 1 the hand rests at (10 + 50, 100) = (60, 100), so doubling the skeleton puts it at
    // (120, 200).
    load(kArm, kAtlas, 2);
    EXPECT_THAT(hand(), IsAt(120, 200));

    struct Case {
        const char* animation;
        Playback playback;
        float seconds;
        Vec2 hand;
        float rotation;
    };
    load();
    // "raise" at 1 s is halfway to 90 degrees, giving (10 + 35.355, 100 + 35.355), and at 5 s it
    // holds its last key. "slide" loops after 1 s, so 2.25 s means 0.25 s: an offset of (40, 20).
    // "grow" halfway doubles the forearm to 100. "wrap" goes from 350 to 30 by the short way, 40
    // degrees, and a quarter of that reaches 360, which is 0.
    for (const Case& c : {Case{"raise", Once, 1, {45.355, 135.355}, 45}, Case{"raise", Once, 5, {10, 150}, 90},
                          Case{"slide", Loop, 2.25, {100, 120}, 0}, Case{"grow", Once, 0.5, {110, 100}, 0},
                          Case{"wrap", Once, 0.25, {60, 100}, 0}}) {
        // One node plays the cases in turn, so nothing may linger from the animation before:
        // "slide" expects rotation 0 right after "raise" has left the forearm at 90.
        arm->setAnimation(0, c.animation, c.playback);
        arm->update(c.seconds);
        EXPECT_THAT(hand(), IsAt(c.hand.x, c.hand.y)) << c.animation;
        EXPECT_NEAR(arm->findBone("hand")->worldRotation(), c.rotation, 0.01) << c.animation;
    }
}

TEST_F(Skeleton, MovesOnlyWhenAdvancedAndAtItsTimeScale) {
    load();
    arm->setAnimation(0, "grow", Once);
    arm->setAnimation(1, "slide", Once);
    // The stage runs for a second, but the node has not asked for updates yet and keeps its set-up
    // pose.
    play(1);
    EXPECT_THAT(hand(), IsAt(60, 100));

    arm->setTimeScale(0.5F);
    arm->scheduleUpdate();
    play(1);
    // At half speed, one second brings both tracks to 0.5 s. "grow" makes the forearm 100 long and
    // "slide" adds (40, 40), so the hand is at (10 + 40 + 100, 100 + 40).
    EXPECT_THAT(hand(), IsAt(150, 140));
}

TEST_F(Skeleton, AMixFadesOneAnimationOutAsTheNextFadesIn) {
    load();
    arm->setMix("raise", "slide", 1);
    arm->setAnimation(0, "raise", Once);
    // Stops short of the end on purpose: "raise" has to keep running while it fades, and gets from
    // 67.5 to its full 90 degrees during the next half second.
    arm->update(1.5F);
    arm->setAnimation(0, "slide", Once);
    arm->update(0.5F);
    // Half of the full raise, which is 45 degrees, and half of the slide's (40, 40).
    EXPECT_THAT(hand(), IsAt(65.355, 155.355));
    arm->update(0.5F);
    // The mix is over, so the forearm is level again and the slide's (40, 80) counts in full.
    EXPECT_THAT(hand(), IsAt(100, 180));
}

TEST_F(Skeleton, EveryKindOfAttachmentFindsItsVertices) {
    load();
    // The glove's centre is 5 to the right of the hand, at (65, 100). Its quarter turn makes it 10
    // wide and 20 high, and the corner that was lower left before the turn still comes first.
    EXPECT_THAT(verticesIn("hand"), ElementsAre(IsAt(70, 90), IsAt(70, 110), IsAt(60, 110), IsAt(60, 90)));
    EXPECT_THAT(verticesIn("reach"), ElementsAre(IsAt(10, 0), IsAt(10, 30), IsAt(-30, 0)));
    // The slot names "sleeve", which the default skin does not have.
    EXPECT_EQ(arm->attachmentIn("cloth"), nullptr);

    arm->setSkin("winter");
    EXPECT_THAT(verticesIn("hand"), ElementsAre(IsAt(60, 100), IsAt(68, 100), IsAt(60, 108)));
    // A quarter of (10, 80) and three quarters of (50, 100), and then of (10, 140).
    EXPECT_THAT(verticesIn("cloth"), ElementsAre(IsAt(40, 95)));
    arm->setAnimation(0, "raise", Once);
    arm->update(1);
    EXPECT_EQ(arm->attachmentIn("hand")->name, "glove");
    arm->update(1);
    // The "winter" skin has no "mitten", so this key shows that a name missing there is looked up
    // in the default skin. The key is at 1.5 s, between the two updates.
    EXPECT_THAT(verticesIn("cloth"), ElementsAre(IsAt(10, 125)));
    EXPECT_EQ(arm->attachmentIn("hand")->name, "mitten");

    arm->setToSetUpPose();
    EXPECT_EQ(arm->attachmentIn("hand")->name, "glove");
    EXPECT_THAT(hand(), IsAt(60, 100));
}

TEST_F(Skeleton, ListenersHearAQueueInOrder) {
    load();
    listen();
    arm->setMix("raise", "grow", 0.5F);
    arm->queueAnimation(0, "slide", Loop);
    // The delay counts from the start of "slide", so "raise" takes over at 2.125 s, just before
    // the third tap at 2.25 s. The callback belongs to this entry and is heard once, ahead of the
    // shared start listener.
    arm->queueAnimation(0, "raise", Once, 2.125F, [this](int /*track*/) { heard.emplace_back("its own"); });
    arm->queueAnimation(0, "grow", Once);

    const char* tap = "tap 7 1.5 soft";
    EXPECT_THAT(heardWithin(2), ElementsAre("start slide", tap, "complete 1", tap, "complete 2"));
    EXPECT_THAT(heardWithin(1.5F), ElementsAre("end", "its own", "start raise"));
    EXPECT_THAT(heardWithin(0.125F), ElementsAre("end", "start grow")); // Half a second before "raise" would end.
    // "grow" has nothing queued after it, so it completes, ends and leaves the track empty.
    EXPECT_THAT(heardWithin(9), ElementsAre("complete 1", "end"));
    EXPECT_EQ(arm->currentAnimation(0), nullptr);
    EXPECT_THAT(heardWithin(9), IsEmpty());
}

TEST_F(Skeleton, AListenerMaySetAnAnimationWhichDropsTheQueue) {
    load();
    // The tap comes at 0.25 s, in the middle of the long update below, so the track is changed
    // while it is being advanced. "grow" loops and therefore still plays at the end.
    arm->setListeners({.event = [this](int track, const AnimationEvent&) { arm->setAnimation(track, "grow", Loop); }});
    arm->setAnimation(0, "slide", Once);
    arm->queueAnimation(0, "raise", Once);
    arm->queueAnimation(0, "wrap", Once);
    arm->update(10);
    EXPECT_EQ(arm->currentAnimation(0)->name, "grow");
}

TEST_F(Skeleton, AnUnknownNameIsReportedAndChangesNothing) {
    load();
    arm->setAnimation(0, "slide", Loop);
    arm->setAnimation(0, "fly", Loop);
    arm->queueAnimation(0, "dive", Once);
    arm->setMix("slide", "hop", 1);
    arm->setSkin("summer");
    arm->setAttachment("foot", "glove");
    arm->setAttachment("hand", "sock");
    EXPECT_EQ(arm->findBone("tail"), nullptr);
    arm->update(3);

    EXPECT_EQ(arm->currentAnimation(0)->name, "slide");
    EXPECT_EQ(arm->attachmentIn("hand")->name, "glove");
    // One report for each failed call, in the order of the calls, and none from the update.
    EXPECT_THAT(takeProblems(),
                ElementsAre(HasSubstr("animation \"fly\""), HasSubstr("animation \"dive\""),
                            HasSubstr("animation \"hop\""), HasSubstr("skin \"summer\""), HasSubstr("slot \"foot\""),
                            HasSubstr("attachment \"sock\""), HasSubstr("bone \"tail\"")));
}

TEST_F(Skeleton, AMalformedFileIsReportedOnceAndHarmsNothing) {
    struct Case {
        const char* complaint;
        std::string json;
        std::string atlas = kAtlas;
    };
    // Each case breaks one thing, and the complaint must name it. For example, the hand becomes
    // its own parent, which is not known yet while it is being read, and triangle index 3 is one
    // too many for three vertices. In the skinned mesh, the 3 stands where a bone index belongs,
    // and the arm has bones 0 to 2.
    const std::vector<Case> cases{
        {"not a JSON object", std::string(100'000, '[')},
        {"\"bones\" is missing", "{}"},
        {"\"bones\" is not a list", R"({"bones": 3})"},
        {"\"bones\" is not an object", R"({"bones": [3]})"},
        {"\"hand\" is not a known bone", replaced(kArm, R"("parent": "fore")", R"("parent": "hand")")},
        {"\"upper\" is named twice", replaced(kArm, R"("name": "fore")", R"("name": "upper")")},
        {"\"parent\" is not one short line", replaced(kArm, R"("parent": "fore")", R"("parent": "fo\nre")")},
        {"\"string\" is not one short line", replaced(kArm, "soft", std::string(1000, 'o'))},
        {"\"bones\" has too many", R"({"bones": [)" + repeated("{},", 2000) + "{}]}"},
        {"\"skins\" has too many", replaced(kArm, R"("winter")", repeated(R"("bare": {},)", 2000) + R"("winter")")},
        {"\"fore\" is scaled out of all",
         replaced(kArm, R"("x": 10)", R"("scaleX": 5e5)")}, // Three times that, in "grow".
        {"\"x\" is not a usable number", replaced(kArm, R"("x": 10)", R"("x": 1e300)")},
        {"\"sock\" is not a known attachment", replaced(kArm, R"("name": "mitten")", R"("name": "sock")")},
        {"\"tap\" is not a known event", replaced(kArm, R"({"tap")", R"({"clap")")},
        {"\"rotate\" goes back in time", replaced(kArm, R"("time": 2)", R"("time": -2)")},
        {"\"triangles\" holds a number that is out of range", replaced(kArm, "[0, 1, 2]", "[0, 1, 3]")},
        {"\"vertices\" holds a number that is out of range", replaced(kArm, "0.25, 1,", "0.25, 3,")},
        {"\"vertices\" is cut short", replaced(kArm, ", 0.75]", "]")},
        {"needs as many uvs", replaced(kArm, R"("uvs": [0, 0])", R"("uvs": [])")},
        {"\"mitten\" is not in the atlas", kArm, replaced(kAtlas, "mitten", "sock")},
        {"\"glove\" is not an upright rectangle", kArm, replaced(kAtlas, "0, 0", "here")},
        {"\"mitten\" reaches beyond its sheet", kArm, replaced(kAtlas, "2, 0", "3e38, 0")},
        {"it lists no picture", kArm, "\x01\x02"},
    };
    for (const Case& c : cases) {
        load(c.json, c.atlas);
        // Calls on a skeleton that failed to load must stay silent, or the list below would hold
        // more than the one complaint.
        arm->setAnimation(0, "slide", Loop);
        arm->setShowsBones(true);
        arm->update(1);
        EXPECT_EQ(arm->findBone("hand"), nullptr);
        EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(c.complaint)));
    }
    // The nodes from the loop are still on the stage with their bones shown, so this draws them
    // together.
    draw(1);

    SkeletonNode::create("nothing.json", "nothing.atlas");
    SkeletonNode::create(data / "arm.json", "nothing.atlas");
    EXPECT_THAT(takeProblems(), ElementsAre("Missing skeleton: nothing.json", "Missing atlas: nothing.atlas"));

    // A lost picture does not stop the skeleton from loading: the bones still take their pose, and
    // the moved region adds no report of its own.
    load(kArm, replaced(replaced(kAtlas, "sheet.png", "lost.png"), "2, 0", "200, 0"));
    EXPECT_THAT(hand(), IsAt(60, 100));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Missing picture")));
}

TEST_F(Skeleton, ADamagedAtlasIsReportedInOneShortPrintableLine) {
    std::string raw;
    // Since 7 is odd, i * 7 runs through all 256 byte values, four times over. Newline and colon
    // are left out because they are what structures the atlas text, and the rest is meant to be
    // read as one name.
    for (int i = 0; i < 1024; ++i) {
        if (const char byte = static_cast<char>(i * 7); byte != '\n' && byte != ':') {
            raw += byte;
        }
    }
    load(kArm, replaced(kAtlas, "sleeve\n  rotate: false", raw + "\n  rotate: true"));
    const auto problems = takeProblems();
    ASSERT_THAT(problems, ElementsAre(testing::StartsWith("Broken atlas: " + data / "arm.atlas")));
    EXPECT_LE(problems[0].size(), 400U);
    // The parameter is unsigned because a plain char may be signed, and bytes from 0x80 up would
    // then count as less than a space.
    EXPECT_TRUE(std::ranges::none_of(problems[0], [](unsigned char c) { return c < ' ' || c == 0x7F; })) << problems[0];
    EXPECT_EQ(toUtf8(toUtf16(problems[0])), problems[0]) << "every byte is part of a character";
}

} // namespace
