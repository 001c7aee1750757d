/*
 * Enrols the hospital's dialogs and tip layers, which cannot stand alone. Apart from the level
 * tip, which brings its own scene, an entry first puts a hall on stage and then adds its dialog to
 * that scene. Where a dialog or button has to answer to the hall, the entry hands it the hall that
 * was just opened.
 */
#include "core/GameSharedService.h"
#include "hospital/HospitalRules.h"
#include "hospital/KP_CoinsNotEnoughDialog.h"
#include "hospital/KP_Congratulations.h"
#include "hospital/KP_HallScene.h"
#include "hospital/KP_SelectLevelTipLayer.h"
#include "hospital/KP_ToolsResultAlertDialog.h"
#include "screens/Screens.h"

namespace desktop {
namespace {

KP_HallScene* openHall() {
    auto* scene = KP_HallScene::scene();
    replaceNow(scene);
    // The cast is unchecked: it relies on the hall being the first child of the scene that it
    // builds.
    return static_cast<KP_HallScene*>(scene->children().front());
}

/// A baby-care visit that was left before its last step.
void openToolsResult() {
    GameSharedService::Tools tools;
    for (const char* icon : {"bjb_yanyao.png", "bjb_chouzhi.png", "bjb_fenpu.png", "bjb_tuiretie.png"}) {
        auto* tool = VXTouchableSprite::create(icon);
        tool->toolIconName = icon;
        tool->toolCoinValue = 2;
        tool->isToolUsed = true;
        tools.emplace_back(tool);
    }
    // The last tool becomes the missed step, so the visit counts three tools used and one not.
    tools.back()->isToolUsed = false;
    // The dialog is passed no tools, so the shared service has to hold them before it opens.
    GameSharedService::getGameInstance()->setToolsArray(tools);
    openHall();
    KP_ToolsResultAlertDialog::showPopupScrollViewWithDelegate();
}

const ScreenFamily kDialogScreens{
    {"KP_SelectLevelTipLayer", [] { replaceNow(KP_SelectLevelTipLayer::scene(hospital::savedLevel())); }},
    {"KP_LevelUpDialog",
     [] {
         auto* hall = openHall();
         // The hall must be opened first, since showOnTop adds to whichever scene is on stage at
         // that moment.
         showOnTop(KP_LevelUpDialog::create(), 20)->setLevelUpDialogDelegate(hall);
     }},
    {"KP_PurchaseCoinsLayer",
     [] {
         auto* hall = openHall();
         showOnTop(KP_PurchaseCoinsLayer::create(hall), 12);
     }},
    {"KP_CoinsNotEnoughDialog",
     [] {
         openHall();
         showOnTop(KP_CoinsNotEnoughDialog::create(false, 100, "uk_tuiret.png", 0), 20);
     }},
    {"KP_Congratulations",
     [] {
         openHall();
         showOnTop(KP_Congratulations::create(false), 12);
     }},
    {"KP_ToolsResultAlertDialog", openToolsResult},
    {"VXBonusMenuItem",
     [] {
         auto* hall = openHall();
         hall->addBonusButton(showOnTop(engine::Layer::create(), 11));
     }},
    {"VX_BonusLayer", [] { openHall()->showBonusLayer(nullptr); }},
};

} // namespace
} // namespace desktop
