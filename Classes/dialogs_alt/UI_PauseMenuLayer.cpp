/*
 * Lays out the pause panel and answers its buttons. Sharing takes two steps: the screen is saved
 * to a file, and the callback then passes that file's path to the native share dialog.
 */
#include "dialogs_alt/UI_PauseMenuLayer.h"

#include "bridge/ZQSharers.h"
#include "core/GameSharedService.h"
#include "dialogs_alt/AltDialogParts.h"
#include "kit_scene/PXUtilities.h"

using namespace engine;

bool UI_PauseMenuLayer::init() {
    auto* panel = alt_dialog::addShadedPanel(this, "ui_tk_mbk.png");
    alt_dialog::addCross(panel, {535, 627}, handler(this, &UI_PauseMenuLayer::goBack));

    const Vec2 between{panel->width() / 2, 310};
    const Vec2 halfGap{0, 5};
    addButton(panel, {"ui_tk_home_1.png", "ui_tk_home_2.png"}, handler(this, &UI_PauseMenuLayer::clickHomeCallback),
              between + halfGap, {.anchor = anchor::kBottom});
    addButton(panel, {"ui_tk_share_1.png", "ui_tk_share_2.png"}, handler(this, &UI_PauseMenuLayer::clickShareCallback),
              between - halfGap, {.anchor = anchor::kTop});
    return true;
}

void UI_PauseMenuLayer::goBack(Ref* /*sender*/) { alt_dialog::close(this); }

void UI_PauseMenuLayer::clickHomeCallback(Ref* /*sender*/) { alt_dialog::playClick(); }

void UI_PauseMenuLayer::clickShareCallback(Ref* /*sender*/) {
    alt_dialog::playClick();
    PXUtilities::saveScreenToFile(ZQSharers::kScreenFileName, GameSharedService::getGameInstance()->shareScreenNodes,
                                  [](const std::string& path) { ZQSharers::showNativeShareUI("", path.c_str()); });
}
