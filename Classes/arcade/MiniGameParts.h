// What the mini-games' screens and pop-ups are built from. Pictures go by their names in the common folder.
#pragma once

#include "Engine.h"
#include "arcade/MiniGameImageLabelSprite.h"
#include "arcade/MiniGamePopLayer.h"
#include "arcade/MiniGameUtil.h"
#include "core/DesignSize.h"
#include "core/GameKeys.h"
#include "kit_scene/DialogParts.h"

namespace minigame {

/// The gem balance, in the settings store.
inline constexpr const char* kGemsKey = setting::kGems;
/// How long a pop-up's panel grows and its shade darkens.
inline constexpr float kPopUpSeconds = 0.3F;

void playButtonSound();

engine::Sprite* addPicture(engine::Node* parent, const std::string& name, engine::Vec2 position,
                           const engine::Placement& placement = {});
engine::ButtonPictures buttonPictures(const std::string& normal, const std::string& pressed);

/// A label in the digits `digits` + "0.png" and so on.
MiniGameImageLabelSprite* addNumber(engine::Node* parent, const std::string& digits, int number, engine::Vec2 position,
                                    GlyphAlignment alignment = GlyphAlignment::Centre);

/// A layer for what hangs from the top of the window.
engine::Layer* createTopLayer();
/// A bar across the window, `drop` below its top. It is drawn for the widest window, and a narrower one shows its
/// middle.
engine::Sprite* addBar(engine::Node* parent, const std::string& name, float drop = 0, int z = 0);
/// A picture on a bar, placed in the bar's space.
engine::Sprite* addBarPicture(engine::Sprite* bar, const std::string& name, engine::Vec2 position,
                              const engine::Placement& placement = {});
/// A button against the bar's right end, at the height `y` in the bar.
engine::MenuItem* addBarButton(engine::Sprite* bar, const engine::ButtonPictures& pictures,
                               engine::MenuCallback callback, float y);
/// The scene of a page: its background, the page, and the page's top layer over both.
engine::Scene* pageScene(const std::string& background, engine::Node* page, engine::Node* topLayer);

/// The node in which a pop-up is added to the scene on stage.
engine::Scene* popUpScene(engine::Node* popUp, int z = 1);
/// A clear shade that swallows every touch and stays.
MINIGAMEUI::MiniGamePopLayer* addBlocker(engine::Node* popUp);
/// A blocker that darkens the scene beneath it.
MINIGAMEUI::MiniGamePopLayer* addDimmingBlocker(engine::Node* popUp);
/// A panel that grows in the middle of the window.
engine::Sprite* addPanel(engine::Node* shade, const std::string& name, float startScale = 0.3F);
/// The cross in a panel's top right corner.
void addCloseButton(engine::Sprite* panel, engine::MenuCallback callback);

} // namespace minigame
