// The alternative dialogs, each over the hall. No screen of the game owns them, so this file plays the owner.

#include "core/GameDataService.h"
#include "core/GameSharedService.h"
#include "dialogs_alt/AltDialogParts.h"
#include "dialogs_alt/UI_CheerfulBalloon.h"
#include "dialogs_alt/UI_EnergyNotEnoughDialog.h"
#include "dialogs_alt/UI_GoToMiniGameTipLayer.h"
#include "dialogs_alt/UI_GoToUnlockToolTipLayer.h"
#include "dialogs_alt/UI_LevelUpDialog.h"
#include "dialogs_alt/UI_NotEnoughDialog.h"
#include "dialogs_alt/UI_PauseMenuLayer.h"
#include "dialogs_alt/UI_PurchaseCoinsLayer.h"
#include "dialogs_alt/UI_PurchasePotionDialog.h"
#include "dialogs_alt/UI_PurchaseTabletDialog.h"
#include "dialogs_alt/UI_SimpleLevelUpDialog.h"
#include "dialogs_alt/UI_UnlockFoodDialog.h"
#include "dialogs_alt/UI_UnlockToolDialog.h"
#include "dialogs_alt/UI_WelcomePeopleTalk.h"
#include "screens/Screens.h"

using namespace engine;

namespace desktop {
namespace {

/// Cheers for whatever is bought or unlocked.
class Owner final : public UI_PurchasePotionDelegate,
                    public UI_PurchaseTabletDelegate,
                    public UI_ToolPurchaseDelegate,
                    public UI_GoToMiniGameTipLayerDelegate,
                    public UI_GoToUnlockToolTipLayerDelegate {
    // The five callbacks below all end here and ignore their arguments, so a balloon is the
    // visible sign that a dialog has reported back to its owner.
    static void cheer() { showOnTop(UI_CheerfulBalloon::create()); }

    void purchasePotionFinished(bool /*kind*/) override { cheer(); }
    void purchaseTabletFinished() override { cheer(); }
    void toolPurchaseFinished(Node* /*tool*/) override { cheer(); }
    void stageUnlockFinished() override { cheer(); }
    void toolUnlockFinished(Node* /*item*/) override { cheer(); }
} owner;

// The hall is opened anew each time, and before `show`, since the dialog has to land on top of it.
// `show` is a plain function pointer, so it can be copied into the screen's closure with nothing
// to keep alive.
Screen overHall(const char* name, void (*show)()) {
    return {name, [show] {
                openBeneath("KP_HallScene");
                show();
            }};
}

// A new sprite on each call, so no two dialogs are given the same node.
Node* lockedTool() { return Sprite::create("tuertie.png"); }

/// The dialog brings only its shade. This puts the level and its rewards on it, and a button that ends it.
void showLevelUp() {
    auto* dialog = showOnTop(UI_LevelUpDialog::create());
    auto* panel = addGrowingPanel(dialog, "ui_gmdk.png", windowSize().centre());
    const float middle = panel->width() / 2;

    addSprite(panel, "level.png", {middle, 570}, {.scale = 0.9F});
    const auto rewards = UI_LevelUpDialog::getLockToolsVt();
    // With rewards the badge moves up from 350 to 420, which leaves room for their row at 246.
    auto* badge = addSprite(panel, "ui_xsts_gk_11.png", {middle, rewards.empty() ? 350.0F : 420.0F});
    auto* level = place(badge, UI_LevelUpDialog::font_gk_number({}, GlyphAlignment::Centre), badge->size().centre());
    level->setAnchorPoint(anchor::kLeft);
    level->setText(std::to_string(GameDataService::getGameInstance()->getCurrentLevel()));

    constexpr float kRewardStep = 160;
    // Centres the row: three rewards stand at `middle` - 160, `middle` and `middle` + 160, two at
    // 80 on either side. `std::ssize` is signed, so an empty list gives -1 here instead of a huge
    // number, and the loop then places nothing.
    float across = middle - kRewardStep * static_cast<float>(std::ssize(rewards) - 1) / 2;
    for (const std::string& reward : rewards) {
        addSprite(panel, reward, {across, 246});
        across += kRewardStep;
    }
    // The button sits on the panel, but its handler is bound to the dialog, which is what has to
    // go.
    addButton(panel, {"ui_tcba_5.png", "ui_tcba_6.png"}, handler(dialog, &UI_LevelUpDialog::removeAlert),
              {middle, 108});
}

/// The dialog draws nothing, so it is lent a padlock and two buttons.
void showFoodUnlock() {
    // Only the looks are lent: both buttons call the dialog's own handlers, so its own code
    // answers the clicks. Positions are fractions of the panel's size and follow the picture if it
    // changes.
    auto* dialog = showOnTop(UI_UnlockFoodDialog::create(50));
    auto* panel = alt_dialog::addShadedPanel(dialog, "ui_gmdk.png");
    addSprite(panel, "unlock/ui_suo1.png", panel->size().at(0.5F, 0.6F));
    addButton(panel, {"wvk_ui_get_1.png", "wvk_ui_get_2.png"}, handler(dialog, &UI_UnlockFoodDialog::clickUnlock),
              panel->size().at(0.5F, 0.2F));
    alt_dialog::addCross(panel, panel->size().at(0.95F, 0.95F), handler(dialog, &UI_UnlockFoodDialog::clickClose));
}

void showPauseMenu() {
    // Collected before the menu is created, so the list is ready for it and holds the hall's nodes
    // without the menu. `assign` replaces the nodes that an earlier opening left there, which
    // belonged to another hall.
    const auto hall = director().runningScene()->children();
    GameSharedService::getGameInstance()->shareScreenNodes.assign(hall.begin(), hall.end());
    showOnTop(UI_PauseMenuLayer::create(nullptr));
}

void showToolTip() {
    auto* tip = UI_GoToUnlockToolTipLayer::create(lockedTool(), UnlockToolType::Tool, 6);
    // `owner` has static storage, so the pointer stays good for as long as any dialog can hold it.
    showOnTop(tip)->setGoToUnlockToolTipLayerDelegate(&owner);
}

// Built during static initialisation, so each entry holds only functions: no hall, sprite or
// dialog is made until its screen is opened. `showOnTop` hands back the dialog it was given, with
// its type, which lets an entry set the delegate in the same expression. A dialog that reports to
// an owner needs that call, or its callback would not reach `owner` and no balloon would show.
const ScreenFamily kAltDialogScreens{
    overHall("UI_NotEnoughDialog", [] { showOnTop(UI_NotEnoughDialog::create(true)); }),
    overHall("UI_PurchaseCoinsLayer", [] { showOnTop(UI_PurchaseCoinsLayer::create(nullptr)); }),
    overHall("UI_GoToMiniGameTipLayer",
             [] { showOnTop(UI_GoToMiniGameTipLayer::create(0, 3))->setGoToMiniGameTipDelegate(&owner); }),
    overHall("UI_GoToUnlockToolTipLayer", showToolTip),
    overHall("UI_LevelUpDialog", showLevelUp),
    overHall("UI_SimpleLevelUpDialog", [] { showOnTop(UI_SimpleLevelUpDialog::create()); }),
    overHall("UI_EnergyNotEnoughDialog", [] { showOnTop(UI_EnergyNotEnoughDialog::create()); }),
    overHall("UI_PurchasePotionDialog",
             [] { showOnTop(UI_PurchasePotionDialog::create(120, true))->setPurchasePotionDelegate(&owner); }),
    overHall("UI_PurchaseTabletDialog",
             [] { showOnTop(UI_PurchaseTabletDialog::create(60))->setPurchaseTabletDelegate(&owner); }),
    overHall("UI_UnlockFoodDialog", showFoodUnlock),
    overHall("UI_UnlockToolDialog",
             [] { showOnTop(UI_UnlockToolDialog::create(lockedTool(), 100, 12))->setToolPurchaseDelegate(&owner); }),
    overHall("UI_PauseMenuLayer", showPauseMenu),
    overHall("UI_WelcomePeopleTalk", [] { showOnTop(UI_WelcomePeopleTalk::create(2, true, false)); }),
    overHall("UI_CheerfulBalloon", [] { showOnTop(UI_CheerfulBalloon::create()); }),
};

} // namespace
} // namespace desktop
