// What the development scenes share. The game never opens them; `--scene` does.
#pragma once

#include "Engine.h"
#include "skeleton/SkeletonNode.h"

/// A layer that is a whole scene. `Derived` is the class itself.
template <class Derived> class DevelopmentScene : public engine::Layer {
  public:
    static Derived* create() { return engine::create<Derived>(); }
    static engine::Scene* createScene() {
        auto* scene = engine::Scene::create();
        scene->addChild(create());
        return scene;
    }

    void menuCloseCallback(engine::Ref* /*sender*/) { engine::director().end(); }
};

/// No scene plays more than one animation at a time.
inline constexpr int kMainTrack = 0;
/// How high above the bottom of the window a figure stands.
inline constexpr float kFloorHeight = 200;

void addCloseButtonAndTitle(engine::Layer* layer, engine::MenuCallback close);

struct TextButton {
    const char* text;
    int tag;
};

/// Side by side, centred on a point `drop` below the middle of the window's top edge.
void addTextButtons(engine::Layer* layer, std::span<const TextButton> buttons, const engine::MenuCallback& callback,
                    float drop, int z = 0);

/// In the middle of the window's width.
engine::SkeletonNode* addFigure(engine::Layer* layer, const std::string& skeletonFile, const std::string& atlasFile,
                                float y = kFloorHeight);
/// The nurse of the two scrubbing scenes, posed at the start of her run.
engine::SkeletonNode* addRunner(engine::Layer* layer);

/// Writes a line for every start, end, completion and event.
void logAnimations(engine::SkeletonNode* figure);
/// One step round the cycle: normal, bones shown, bones shown in slow motion.
void cycleDebugView(engine::SkeletonNode* figure);
