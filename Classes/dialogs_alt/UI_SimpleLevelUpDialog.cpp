/*
 * Runs the level banner from entrance to exit without any input. The shade and the sheet are
 * animated separately but with the same times, 0.4 + 1.5 + 0.4 = 2.3 seconds, so they finish
 * together; the sheet's last step calls removeAlert.
 */
#include "dialogs_alt/UI_SimpleLevelUpDialog.h"

#include "core/DesignSize.h"
#include "core/GameDataService.h"
#include "kit_scene/DialogParts.h"
#include "kit_scene/PXUtilities.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.4F;
constexpr float kRestSeconds = 1.5F;
constexpr int kLightZ = 9;
constexpr int kBannerZ = 10;

// The turning light and the banner share one sheet, so that a single move carries both.
Layer* bannerBeforeLight() {
    auto* sheet = Layer::create();
    addSprite(sheet, "ui_xzg.png", kSizeDevice.centre(), {.z = kLightZ})->run(forever(rotateBy(2, 360)));
    auto* banner = addSprite(sheet, "ui_update_1.png", kSizeDevice.centre(), {.z = kBannerZ});
    auto* level = place(banner, PXUtilities::font_gk_number(GlyphSource::File, GlyphAlignment::Centre),
                        banner->size().centre() + Vec2{12, 0});
    // Anchored at its left edge, the number grows to the right as it gains digits.
    level->setAnchorPoint(anchor::kLeft);
    level->setText(std::to_string(GameDataService::getGameInstance()->getCurrentLevel()));
    return sheet;
}

} // namespace

bool UI_SimpleLevelUpDialog::init() {
    auto* blocker = addChild(PXUI::PXPopLayer::createBlocker());
    auto* shade = blocker->addChild(ColorLayer::create(kBlack, 0));
    shade->run(fadeTo(kSlideSeconds, kShadeOpacity), wait(kRestSeconds), fadeOut(kSlideSeconds));

    // One and a half screen heights: on a screen 1000 high the sheet goes from -1500 to 0, and
    // then to 1500.
    const Vec2 above = kSizeDevice.at(0, 1.5F);
    auto* sheet = place(blocker, bannerBeforeLight(), -above, {.z = kBannerZ});
    sheet->run(moveTo(kSlideSeconds, {}), wait(kRestSeconds), moveTo(kSlideSeconds, above), [this] { removeAlert(); });
    return true;
}

void UI_SimpleLevelUpDialog::removeAlert() {
    removeFromParent();
    if (delegate) {
        delegate->simpleLevelUpFinished();
    }
}
