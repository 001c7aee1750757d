/*
 * Checks who hears a touch or a key, in what order, and what cuts a touch short. Listeners placed
 * on the stage write each event into one string owned by the fixture, so the order across all of
 * them can be compared as text. Reading it with `heard` also empties it, and each check covers
 * only what came since the last one. The last two tests use a real button and a scroll view
 * instead.
 */
#include "engine/support/EngineTest.h"
#include "widgets/ScrollView.h"

using namespace engine;

namespace {

/// Writes down what it hears, as its name followed by B, M, E, C, K or T (all at once).
struct Listener : Node {
    Listener(std::string& heard, char name, TouchMode mode) : heard(heard), name(name) { setTouchMode(mode); }

    bool onTouchBegan(const Touch&) override {
        note('B');
        // The event is noted before the callback runs, so whatever the callback sets off comes
        // later in the string.
        if (onBegan) {
            onBegan();
        }
        // Returned in every mode, so what keeps a touch from the listeners behind is the mode and
        // not this answer.
        return true;
    }
    void onTouchMoved(const Touch&) override { note('M'); }
    void onTouchEnded(const Touch&) override {
        note('E');
        if (onEnded) {
            onEnded();
        }
    }
    void onTouchCancelled(const Touch&) override { note('C'); }
    void onTouchesBegan(Touches) override { note('T'); }
    void onKeyPressed(Key) override { note('K'); }
    void note(char event) { heard += {name, event, ' '}; }

    std::string& heard;
    char name;
    std::function<void()> onBegan;
    std::function<void()> onEnded;
};

class Touching : public EngineTest {
  protected:
    Touching() {
        addPicture("coin.png", {64, 64}, kWhite, kWhite);
        addPicture("start.png", {200, 80}, kWhite, kWhite);
        addPicture("start_pressed.png", {200, 80}, kWhite, kWhite);
    }

    Listener* listen(char name, TouchMode mode, int z = 0, Node* parent = nullptr) {
        return (parent ? parent : stage)->addChild(create<Listener>(heard_, name, mode), z);
    }
    std::string heard() { return std::exchange(heard_, {}); }

    static constexpr Vec2 kMiddle{320, 480};

  private:
    std::string heard_;
};

TEST_F(Touching, ATouchGoesFrontToBackUntilItIsSwallowed) {
    auto* parent = listen('p', TouchMode::Shared, 1);
    listen('n', TouchMode::Shared, -1, parent);
    listen('c', TouchMode::Shared, 0, parent);
    listen('a', TouchMode::AllAtOnce, 5);
    auto* swallower = listen('s', TouchMode::Swallow);
    listen('h', TouchMode::Shared, -2);
    listen('o', TouchMode::Shared, 0, director().roots().back())->onEnter();
    down(kMiddle);
    // The last root comes before the stage. A child goes before its parent unless its z is
    // negative, hence c, p, n. Then s swallows the touch, so h behind it hears nothing, and
    // neither does a, despite its z of 5.
    EXPECT_EQ(heard(), "oB cB pB nB sB ");

    swallower->removeFromParent();
    up(kMiddle);
    down(kMiddle);
    // The swallower, removed while it was touched, hears no end. The next touch gets through to h,
    // and a comes last because the listeners for all touches at once are served after the others.
    EXPECT_EQ(heard(), "oE cE pE nE oB cB pB nB hB aT ");
}

TEST_F(Touching, OneWhoIsRemovedByAnEarlierListenerIsNotOffered) {
    auto* behind = listen('b', TouchMode::Shared);
    auto* front = listen('f', TouchMode::Shared);
    // Of two listeners with the same z, the one added later is in front, so f hears the touch
    // first. It also removes itself, so the rest of the drag reaches nobody.
    front->onBegan = [=] {
        behind->removeFromParent();
        front->removeFromParent();
    };
    drag(kMiddle, {0, 0}, 2);
    EXPECT_EQ(heard(), "fB ");
}

TEST_F(Touching, HeldTouchesAreCancelledByAChangeOfSceneAndByTheBackground) {
    listen('a', TouchMode::Swallow);
    down(kMiddle);
    runtime().enterBackground();
    runtime().enterForeground();
    // The touch was cancelled by the background, so lifting the finger now adds nothing.
    up(kMiddle);
    down(kMiddle);
    director().pushScene(Scene::create());
    move({1, 1});
    step();
    EXPECT_EQ(heard(), "aB aC aB aC ");
}

// A fade of 0.3 s, and then the new screen's first 0.3 s.
TEST_F(Touching, NothingIsHeardUntilAChangeOfSceneAndItsFadeAreOverAndTheNewScreenHasSettled) {
    // Held by the test, since the scene has no other owner until the button hands it to the
    // director.
    const RefPtr<Scene> next = Scene::create();
    listen('n', TouchMode::Swallow, 0, next);
    int fired = 0;
    addButton(
        stage, {"coin.png"}, [&](Ref*) { ++fired, director().replaceScene(next, {0.3F}); }, kMiddle);
    down(kMiddle);
    up(kMiddle);
    // At 60 ticks a second, 36 ticks are the 0.6 s of fade and settling. None of these taps may
    // reach the new listener or fire the button a second time.
    for (int tick = 0; tick < 36; ++tick) {
        tap(kMiddle);
    }
    EXPECT_EQ(std::pair(fired, heard()), std::pair(1, std::string()));
    tap(kMiddle);
    EXPECT_EQ(heard(), "nB nE ");
}

TEST_F(Touching, ATouchThatBeganBeforeADialogCameGoesOnButNoneBeginsOnItInItsFirstMoments) {
    bool opened = false;
    listen('r', TouchMode::Shared)->onBegan = [&] {
        // Guards against opening a second dialog should r hear another touch begin.
        if (!std::exchange(opened, true)) {
            listen('d', TouchMode::Swallow, 1);
            director().newScreenShown();
        }
    };
    const Vec2 beside = kMiddle + Vec2{100, 0};
    down(kMiddle);
    move({1, 1});
    // With the single step further down this makes 18 ticks, or 0.3 s. The second finger's first
    // press falls just before that and is lost to both listeners; its next one falls after it and
    // goes to the dialog alone.
    step(17);
    down(beside, 1);
    up(beside, 1);
    up({2, 2});
    EXPECT_EQ(heard(), "rB rM rE ");
    step();
    down(beside, 1);
    up(beside, 1);
    EXPECT_EQ(heard(), "dB dE ");
}

TEST_F(Touching, ASharedTouchIsCancelledForTheRestOnceOneOwnerChangesTheScene) {
    listen('b', TouchMode::Shared);
    listen('f', TouchMode::Shared)->onEnded = [] { director().pushScene(Scene::create()); };
    tap(kMiddle);
    // The front listener hears its end and changes the scene, so the one behind gets a cancel in
    // place of its own end.
    EXPECT_EQ(heard(), "fB bB fE bC ");
}

TEST_F(Touching, AKeyIsHeardOnce) {
    listen('a', TouchMode::Off)->setHearsKeys(true);
    listen('b', TouchMode::Off)->setHearsKeys(true);
    runtime().pressKey(Key::Back);
    EXPECT_EQ(heard(), "bK ");
}

TEST_F(Touching, AMenuTracksOneFingerAndFiresOnlyOnReleaseOverALiveItem) {
    int fired = 0;
    auto* button = addButton(
        stage, {"start.png", "start_pressed.png"}, [&](Ref*) { ++fired; }, kMiddle);
    down(kMiddle, 1);
    EXPECT_EQ(button->picture(), "start_pressed.png");
    // Another finger taps the button while finger 1 holds it: it neither fires nor lets go. Finger
    // 1 is then lifted away from the button, which restores the picture without firing.
    tap(kMiddle);
    up({0, 0}, 1);
    EXPECT_EQ(button->picture(), "start.png");

    down(kMiddle);
    button->setVisible(false);
    up(kMiddle);
    button->setVisible(true);
    EXPECT_EQ(fired, 0);
    tap(kMiddle);
    EXPECT_EQ(fired, 1);
}

TEST_F(Touching, AScrollViewFollowsADragFromAButtonGlidesAndComesToRestInside) {
    auto* view = place(stage, create<ScrollView>(Size{300, 400}), {0, 100});
    view->container()->setSize({300, 1000});
    // The lowest offset, 400 - 1000, which shows the top of the content. The button at 700 then
    // appears at 100 + 700 - 600 = 200 on the screen, and the one at 550 at 50, below the view's
    // lower edge at 100.
    view->setContentOffset({0, -600});
    int fired = 0;
    addButton(view->container(), {"coin.png"}, [&](Ref*) { ++fired; }, {100, 700});
    addButton(view->container(), {"coin.png"}, [&](Ref*) { ++fired; }, {100, 550});
    tap(Vec2{100, 50});
    EXPECT_EQ(fired, 0) << "the lower button is clipped away";

    // Starts on the upper button and goes up by 280, so the offset becomes -600 + 280 = -320.
    drag({100, 200}, {100, 480}, 7);
    EXPECT_FLOAT_EQ(view->contentOffset().y, -320);
    play(3);
    // The glide carries on after the finger is lifted and stops at 0, the upper limit, where the
    // content's bottom meets the view's.
    EXPECT_EQ(view->contentOffset(), (Vec2{0, 0}));
}

} // namespace
