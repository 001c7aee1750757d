/*
 * Hands out the rewards of the level just reached and provides the shade and digits for
 * celebrating it. The reward table is matched against the current level, and settings remember
 * what has been given.
 */
#include "dialogs_alt/UI_LevelUpDialog.h"

#include "core/GameDataService.h"
#include "dialogs_alt/AltDialogParts.h"

using namespace engine;

namespace {

// The key is the settings entry that marks the reward as unlocked, so changing one would make a
// reward that was already given count as locked again.
struct Reward {
    int level;
    const char* key;
    const char* picture;
};

// A level may have several rows, and most levels have none.
constexpr std::array kRewards{
    Reward{2, "UNLOCK_1_FENG_KEY", "rq_vmd_powder_1.png"}, Reward{2, "unlock_daqi", "rq_vmd_balloon.png"},
    Reward{4, "unlock_qiche", "rq_vmd_car.png"},           Reward{5, "unlock_wawa", "rq_vmd_doll.png"},
    Reward{8, "unlock_yingyuehe", "rq_vmd_musicbox.png"},  Reward{10, "unlock_daxiong", "rq_vmd_bear.png"},
    Reward{14, "unlock_jita", "rq_vmd_guitar.png"},        Reward{16, "unlock_mofang", "rq_vmd_cube.png"},
    Reward{20, "unlock_yanyao", "rq_vmd_drops.png"},       Reward{21, "unlock_suishengting", "rq_vmd_walkman.png"},
    Reward{24, "unlock_fengpuu", "rq_vmd_puff_1.png"},     Reward{25, "unlock_diannao", "rq_vmd_computer.png"},
    Reward{27, "unlock_kouhong", "rq_vmd_lipstick.png"},   Reward{28, "unlock_meibi", "rq_vmd_eyebrow.png"},
};

} // namespace

// With nothing unlocked yet, level 2 answers the powder and balloon pictures; a second call at
// that level answers an empty list, since both keys are now true.
std::vector<std::string> UI_LevelUpDialog::getLockToolsVt() {
    const int level = GameDataService::getGameInstance()->getCurrentLevel();
    std::vector<std::string> pictures;
    settings().asOneCommit([&] { // A level's rewards are given all at once.
        for (const Reward& reward : kRewards) {
            // The level must match exactly. A call at level 5 gives the doll but not the car of
            // level 4, so each rewarded level needs its own call while it is current.
            if (reward.level == level && !settings().getBool(reward.key)) {
                pictures.emplace_back(reward.picture);
                settings().save(reward.key, true);
            }
        }
    });
    return pictures;
}

VXImageLabelSpriteFormated* UI_LevelUpDialog::font_gk_number(VXImageLabelSpriteFileType fileType,
                                                             VXImageLabelSpriteTextAlignment alignment,
                                                             unsigned maxLength, unsigned remainder) {
    return VXImageLabelSpriteFormated::create(fileType, alignment, maxLength, remainder)->withDigits("ui_xsts_gk_", 1);
}

bool UI_LevelUpDialog::init() {
    alt_dialog::addDimmingBlocker(this, alt_dialog::kQuickShadeSeconds);
    return true;
}

// The delegate hears of the end while the dialog is still in the scene.
void UI_LevelUpDialog::removeAlert(Ref* /*sender*/) {
    if (delegate) {
        delegate->upLevelSuccess();
    }
    removeFromParent();
}
