/*
 * Builds the shared parts of development scenes: a close button with a title, a row of text
 * buttons, and skeleton figures whose animation events go to the log. Layout is worked out from
 * the window size at the time of the call.
 */
#include "dev_scenes/DevelopmentScene.h"

#include "Engine.h"
#include "widgets/MenuItemLabel.h"

using namespace engine;

void addCloseButtonAndTitle(Layer* layer, MenuCallback close) {
    const Size window = windowSize();
    auto* button = addButton(layer, {"CloseNormal.png", "CloseSelected.png"}, std::move(close), {}, {.z = 1});
    // Half the button's size in from both edges puts it whole into the lower right corner.
    button->setPosition({window.width - button->width() / 2, button->height() / 2});

    auto* title = Label::createWithFontFile("Hello World", "fonts/Marker Felt.ttf", 24);
    place(layer, title, {window.width / 2, window.height - title->height()}, {.z = 1});
}

void addTextButtons(Layer* layer, std::span<const TextButton> buttons, const MenuCallback& callback, float drop,
                    int z) {
    constexpr float kFontSize = 32;
    constexpr float kGap = 20;
    // `drop` is measured down from the top edge: in a window 960 high, a drop of 100 puts the menu
    // at 860.
    auto* menu = place(layer, Menu::create(), {windowSize().width / 2, windowSize().height - drop}, {.z = z});
    for (const auto& [text, tag] : buttons) {
        // All the buttons share one callback, so the tag is what tells it which was pressed.
        menu->addChild(MenuItemLabel::create(Label::createWithSystemFont(text, "", kFontSize), callback))->setTag(tag);
    }
    menu->alignItemsHorizontally(kGap);
}

SkeletonNode* addFigure(Layer* layer, const std::string& skeletonFile, const std::string& atlasFile, float y) {
    return place(layer, SkeletonNode::create(skeletonFile, atlasFile), {windowSize().width / 2, y});
}

SkeletonNode* addRunner(Layer* layer) {
    auto* runner = addFigure(layer, "armature/spineboy.json", "armature/spineboy.atlas");
    // The listeners go on before the animation is set, so that its start can be logged too.
    logAnimations(runner);
    runner->setAnimation(kMainTrack, "run", Playback::Loop);
    // A step of no time applies the first pose at once, without waiting for a tick.
    runner->update(0);
    return runner;
}

void logAnimations(SkeletonNode* figure) {
    figure->setListeners({
        .start =
            [figure](int track) {
                // A track can have no current animation, and the log then shows "(null)".
                const Animation* animation = figure->currentAnimation(track);
                logLine(format("%d start: %s", track, animation ? animation->name.c_str() : "(null)"));
            },
        .end = [](int track) { logLine(format("%d end", track)); },
        .complete = [](int track, int loopCount) { logLine(format("%d complete: %d", track, loopCount)); },
        .event =
            [](int track, const AnimationEvent& event) {
                logLine(format("%d event: %s, %d, %f, %s", track, event.name.c_str(), event.intValue, event.floatValue,
                               event.text.c_str()));
            },
    });
}

// Steps through three views, reading the present one from the figure itself: plain, bones at full
// speed, bones at 0.3 speed, and back to plain.
void cycleDebugView(SkeletonNode* figure) {
    constexpr float kSlowMotion = 0.3F;
    if (!figure->showsBones()) {
        figure->setShowsBones(true);
    } else if (figure->timeScale() == 1) {
        figure->setTimeScale(kSlowMotion);
    } else {
        figure->setTimeScale(1);
        figure->setShowsBones(false);
    }
}
