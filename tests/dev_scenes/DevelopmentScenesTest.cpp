/*
 * Opens the development scenes by name, works them with simulated touches and checks the figure's
 * pose, the log or the picture drawn. The scenes have little state that can be asked for directly,
 * so the fixture offers a bone's position as a measure of the animation, whole screenshots as
 * proof of a visible change, and a separate runner as the reference for how far a run has gone.
 */
#include "arcade/MiniGameMainPage.h"
#include "dev_scenes/HelloWorld2.h"
#include "dev_scenes/SpineTestD.h"
#include "storage/Files.h"
#include "support/GameTest.h"
#include "text/BitmapLabel.h"
#include "widgets/MenuItemLabel.h"

#include <cmath>
#include <fstream>
#include <set>

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

class DevelopmentScenes : public ShapedGameTest {
  protected:
    // Drops what opening the scene has logged. A test that needs those lines calls open itself, as
    // the one for the state table does.
    void enter(const std::string& scene) {
        open(scene);
        step();
        takeLog();
    }

    /// The log without what the rest of the game writes meanwhile.
    Entries takeLogWith(const std::string& words) {
        // This empties the whole log, so the lines filtered out here are gone for later calls too.
        Entries lines = takeLog();
        std::erase_if(lines, [&](const std::string& line) { return line.find(words) == std::string::npos; });
        return lines;
    }

    SkeletonNode* figure() { return find<SkeletonNode>(); }
    Vec2 knee() { return figure()->findBone("near_shin")->worldPosition(); }

    // Each call overwrites the same file and returns its bytes. Callers compare them inside
    // EXPECT_TRUE, which keeps the image data out of a failure message.
    std::string frame() {
        driver().shot(data / "frame.png");
        return files().read(data / "frame.png").value_or("");
    }

    /// Where the runner's knee is after that much of her run.
    static Vec2 kneeAfter(float seconds) {
        // A fresh runner on a layer of its own is advanced in one go, so the reference does not
        // depend on the steps by which the scene got there.
        auto* runner = addRunner(Layer::create());
        runner->update(seconds);
        return runner->findBone("near_shin")->worldPosition();
    }
};
ON_EVERY_SCREEN(DevelopmentScenes);

TEST_P(DevelopmentScenes, NumberButtonsStandInARow) {
    enter("HelloWorld");
    std::string row;
    float right = 0;
    for (MenuItemLabel* button : findAll<MenuItemLabel>()) {
        row += format("%s=%d ", button->label()->text().c_str(), button->tag());
        // Compares the button's left edge with the right edge of the one before it, and stores its
        // own right edge for the next.
        EXPECT_GT(button->worldBox().x, std::exchange(right, button->worldBox().right()));
        tap(button->worldBox().centre());
    }
    EXPECT_EQ(row, "01=1 03=3 06=6 12=12 18=18 22=22 26=26 29=29 30=30 ");
    EXPECT_LT(right, windowSize().width);
}

TEST_P(DevelopmentScenes, TheClockChangesColourEveryTickAndEachTiltIsLogged) {
    enter("LabelTest");
    const auto* label = find<BitmapLabel>();
    EXPECT_EQ(label->text(), "1700000000m");
    EXPECT_LT(label->worldBox().width, windowSize().width);

    const Color before = label->color();
    driver().runtime().setAcceleration({0.5, -1, 0});
    step();
    EXPECT_NE(label->color(), before);
    EXPECT_THAT(takeLogWith("acc"), ElementsAre("acc: x = 0.500000, y = -1.000000, z = 0.000000"));
    play(1);
    EXPECT_EQ(label->text(), "1700000001m");
}

TEST_P(DevelopmentScenes, OnlyATouchOnTheBalloonIsAHit) {
    enter("HelloWorld2");
    // The vertices are in the figure's own space, so they go through toWorld before they can serve
    // as places to touch.
    const auto outline = figure()->worldVertices(*figure()->attachmentIn("one_balloon_body"));
    ASSERT_GT(outline.size(), 4);
    const Vec2 left = figure()->toWorld(std::ranges::min(outline, {}, &Vec2::x));
    const Vec2 top = figure()->toWorld(std::ranges::max(outline, {}, &Vec2::y));

    // One unit beyond the leftmost and the topmost vertex is already a miss.
    tap(left - Vec2{1, 0});
    tap(top + Vec2{0, 1});
    EXPECT_THAT(takeLogWith("Touche"), IsEmpty());
    // With the leftmost x and a y just under the top, this is a corner of the box around the
    // outline, and it counts as a hit.
    tap(Vec2{left.x, top.y - 1});
    EXPECT_THAT(takeLogWith("Touche"), ElementsAre("------  Touche Attachment one_balloon_body"));

    drag(find<VXTouchableSprite>()->position(), left);
    tap(left + Vec2{5, 0});
    EXPECT_THAT(takeLogWith("Touche"), IsEmpty()) << "the dragged sprite covers the balloon";
}

TEST_P(DevelopmentScenes, TheStateTableChoosesTheNextAnimation) {
    open("HelloWorld2");
    EXPECT_THAT(takeLog(), Contains("none: {wake = idle}"));
    const auto after = [this](const char* condition) {
        find<HelloWorld2>()->changeStateWithCondition(condition);
        const Animation* playing = figure()->currentAnimation(kMainTrack);
        return playing ? playing->name : "nothing";
    };
    // No state has been entered yet, and cheer leads nowhere from there. After wake and rest the
    // same word starts the jump.
    EXPECT_EQ(after("cheer"), "nothing");
    EXPECT_EQ(after("wake"), "sway");
    figure()->update(10);
    EXPECT_EQ(after("rest"), "sway");
    EXPECT_EQ(after("cheer"), "jump");
    figure()->update(10);
    EXPECT_EQ(after("greet"), "nothing");
}

TEST_P(DevelopmentScenes, BrokenFilesLeaveTheScenesPlayable) {
    launch();
    // The real assets must be found before the asset directory is changed below.
    const std::filesystem::path assets = std::filesystem::path(*files().find("StateChange.plist")).parent_path();
    std::filesystem::create_directories(data / "damaged/ipad/armature");
    std::ofstream(data / "damaged/StateChange.plist") << "<plist><dict><key>none";
    std::ofstream(data / "damaged/ipad/armature/corvelle_1.json") << "{";
    std::ofstream(data / "damaged/ipad/armature/spineboy.json") << "{";
    // The link keeps the undamaged assets within reach through the search path, so just the three
    // files written above are broken.
    std::filesystem::create_directory_symlink(assets, data / "damaged/intact");
    files().setAssetDirectory(data / "damaged");
    files().addSearchPath("intact");

    for (const char* scene : {"SpineTestA", "HelloWorld2"}) {
        enter(scene);
        tap(windowSize().centre());
    }
    // The state table could not be read, so this shows that a change of state does no harm without
    // it.
    find<HelloWorld2>()->changeStateWithCondition("wake");
    EXPECT_THAT(takeProblems(), ElementsAre(StartsWith("Broken skeleton"), StartsWith("Broken property list"),
                                            StartsWith("Broken skeleton")));
}

TEST_P(DevelopmentScenes, CloseButtonsEndTheApplication) {
    for (const char* scene : {"HelloWorld2", "SpineTestA", "SpineTestC"}) {
        // The close button ended the application in the round before, so each scene needs a new
        // launch.
        launch();
        enter(scene);
        tap(Vec2{windowSize().width - 20, 20});
        EXPECT_TRUE(director().hasEnded()) << scene;
    }
}

TEST_P(DevelopmentScenes, TouchesCycleTheDebugView) {
    enter("SpineTestA");
    const std::string plain = frame();
    // Three views take turns: bones at full speed, bones at 0.3 of it, and no bones. The fourth
    // touch proves the return to the first and leaves bones in the picture compared below.
    for (const auto& view : {std::pair{true, 1.0F}, {true, 0.3F}, {false, 1.0F}, {true, 1.0F}}) {
        tap(windowSize().centre());
        EXPECT_EQ(std::pair(figure()->showsBones(), figure()->timeScale()), view);
    }
    EXPECT_TRUE(frame() != plain);
}

TEST_P(DevelopmentScenes, OnceAdvancedTheNursePlaysHerRoutineAndTheStarFollowsHerWand) {
    enter("SpineTestA");
    // The scene does not advance the figure by itself.
    figure()->scheduleUpdate();
    play(3.1F);
    EXPECT_THAT(takeLog(), testing::IsSupersetOf({"0 event: footstep, 0, 0.000000, near", "0 complete: 2", "0 end",
                                                  "jumped!", "0 start: jump"}));
    // The log was emptied above, so these are the starts of the next ten seconds alone.
    play(10);
    EXPECT_THAT(takeLogWith("start:"), ElementsAre("0 start: run", "0 start: walk", "0 start: run", "0 start: jump",
                                                   "0 start: walk", "0 start: run"));
    // With the figure held still, one more step brings the star to the wand's final place. While
    // both moved, the star could be a tick behind.
    figure()->unscheduleUpdate();
    step();
    EXPECT_EQ(the("HelloWorld.png")->position(), figure()->findBone("gunTip")->worldPosition());
    // Nodes and bones count their turns in opposite directions: a bone at 30 degrees needs a node
    // at -30.
    EXPECT_EQ(the("HelloWorld.png")->rotation(), -figure()->findBone("gunTip")->worldRotation());
}

TEST_P(DevelopmentScenes, EachButtonStartsItsStrokeFromTheBeginning) {
    enter("SpineTestB");
    const std::string treading = frame();
    play(0.3F);
    EXPECT_TRUE(frame() != treading);

    Entries strokes;
    for (const MenuItemLabel* button : findAll<MenuItemLabel>()) {
        tap(button->worldBox().centre());
        strokes.push_back(button->label()->text() + figure()->currentAnimation(kMainTrack)->name);
        const Vec2 start = knee();
        play(0.2F);
        EXPECT_NE(knee(), start);
        // The second tap has to bring back exactly the pose that followed the first, so a stroke
        // may neither run on nor blend into itself.
        tap(button->worldBox().centre());
        EXPECT_EQ(knee(), start);
    }
    EXPECT_THAT(strokes,
                ElementsAre("自由泳swim_ziyouyong", "蛙泳swim_wayong", "仰泳swim_yangyong", "蝶泳swim_dieyong"));
}

TEST_P(DevelopmentScenes, TouchesDressTheDoll) {
    enter("SpineTestC");
    std::set<std::string> worn;
    // The set drops repeats and sorts the names, so the touches may find the four dresses in any
    // order but must find them all.
    for (int touch = 0; touch < 40; ++touch) {
        tap(windowSize().centre());
        worn.insert(figure()->attachmentIn("dress_5")->name);
    }
    EXPECT_THAT(worn, ElementsAre("dress_1", "dress_2", "dress_3", "dress_4"));
}

TEST_P(DevelopmentScenes, TheHandleSweepsFromEndToEndAndScrubsTheRun) {
    enter("SpineTestD");
    const Node* handle = the("wvk_ui_get_1.png");
    // The handle's position is its middle, which can go from half a handle's width inside one edge
    // to the same distance inside the other.
    const float left = handle->width() / 2;
    const float sweep = windowSize().width - handle->width();
    const std::string atRest = frame();

    // The finger's travel, and then the handle's place and the seconds played, all in sweeps.
    for (const auto& [travel, place, played] : {std::tuple{-0.2F, 0.0F, 0.0F},
                                                {0.25F, 0.25F, 0.25F},
                                                {-0.1F, 0.25F, 0.25F},
                                                {0.74F, 0.99F, 0.99F},
                                                {-0.1F, 0.99F, 0.99F},
                                                {0.2F, 1.0F, 1.0F},
                                                {-0.4F, 0.6F, 1.4F},
                                                {0.1F, 0.6F, 1.4F},
                                                {-0.7F, 0.0F, 2.0F},
                                                {0.3F, 0.3F, 2.3F}}) {
        // The handle goes one way until it reaches an end, and only then the other way. From 0.25
        // a pull of -0.1 does nothing, 0.74 takes it to 0.99, and 0.2 stops it at 1. Then -0.4
        // takes it back to 0.6, which makes 1 + 0.4 = 1.4 sweeps played. The finger's rise of 60
        // has no effect on the height.
        drag(handle->position(), handle->position() + Vec2{travel * sweep, 60});
        EXPECT_LT((handle->position() - Vec2{left + place * sweep, 100}).length(), 0.01F) << played;
        // A sweep is worth half a second of the run, so 2.3 sweeps stand for 1.15 seconds.
        EXPECT_LT((knee() - kneeAfter(played * 0.5F)).length(), 0.01F) << played;
    }
    EXPECT_THAT(takeLog(), Contains(">>>: 1.000000"));
    EXPECT_TRUE(frame() != atRest);

    find<SpineTestD>()->toMiniMainPage(nullptr);
    waitFor<MiniGameMainPage>();
    EXPECT_EQ(director().sceneCount(), 2);
}

TEST_P(DevelopmentScenes, TheKnobWindsOnlyCounterClockwise) {
    enter("SpineTestE");
    const Node* knob = the("ui_ktw_6.png");
    const Vec2 centre = windowSize().centre() - Vec2{0, 150};
    // A quarter turn ends 150 to the left of the centre. The run advances by a tenth of a second
    // per radian, here about 0.157 seconds.
    const auto expectQuarterTurn = [&] {
        EXPECT_LT((knob->position() - (centre - Vec2{150, 0})).length(), 0.01F);
        EXPECT_LT((knee() - kneeAfter(toRadians(90) * 0.1F)).length(), 0.01F);
    };
    down(knob->position());
    // The finger ends 250 from the centre, but the knob stays on its circle of 150.
    move(centre - Vec2{250, 0});
    expectQuarterTurn();
    move(centre + Vec2{-250, 80}); // Clockwise.
    expectQuarterTurn();
    // The knob is moved by the finger's last step, here 150 to the right, and not to the finger
    // itself. At the centre it would have no angle.
    move(centre + Vec2{-100, 80}); // Drags the knob onto the very centre.
    expectQuarterTurn();
    // The step of 80 right and 40 down would put the knob at (-70, -40) from the centre, which is
    // counter-clockwise. The finger's own angle falls from about 141 to 117 degrees, and that is
    // enough to refuse the move.
    move(centre + Vec2{-20, 40}); // Turns the knob onwards, but the finger back.
    expectQuarterTurn();
}

} // namespace
