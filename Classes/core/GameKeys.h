// Names that several parts of the game must agree on. A key with one owner lives with that owner.
#pragma once

/// Keys of the settings store.
namespace setting {
inline constexpr const char* kCoins = "My_Coins";
inline constexpr const char* kHospitalLevel = "My_Level";
/// The hospital's levels run from 1 to this.
inline constexpr int kTopHospitalLevel = 3;
inline constexpr const char* kGems = "My_Gems";
/// Coins won in mini-games and not yet added to the balance.
inline constexpr const char* kMiniGameCoins = "CURRENT_MINI_GETCOINS";
inline constexpr const char* kBonusStartTime = "SANDBOX_BONUS_PRE_SAVE_TIME";
} // namespace setting

namespace notification {
inline constexpr const char* kCoinsChanged = "NOTIFICATION_COINS_NUM_CHANGE";
inline constexpr const char* kBonusButtonRefresh = "NOTIFICATION_BONUSBUTTON_REFRESH";
inline constexpr const char* kShareButtonEnable = "NOTIFICATION_SHAREBUTTON_ENABLE";
inline constexpr const char* kHideShortcutButton = "NOTIFICATION_HIDE_ADD_SHORTCURT_MENU";
inline constexpr const char* kVideoUnlockedScene = "NOTIFICATION_VIDEO_COMPLETED_UNLOCK_SCENE";
inline constexpr const char* kVideoUnlockedTool = "NOTIFICATION_VIDEO_COMPLETED_UNLOCK_TOOL";
inline constexpr const char* kVideoUnlockedItem = "NOTIFICATION_UNITYADS_UNLOCK_ITEM_SUCCESS";
inline constexpr const char* kFitnessUnlocked = "NOTIFICATION_TREVANO_UNLOCK_FITNESS";
} // namespace notification

namespace sound {
inline constexpr const char* kMusic = "game.mp3";
/// Buttons that open something.
inline constexpr const char* kMainButton = "main_button.wav";
/// Buttons that change the scene or close a dialog.
inline constexpr const char* kSubButton = "sub_button.wav";
/// The same click, as the kits' own buttons and the alternative dialogs name it.
inline constexpr const char* kKitButton = "sub_button.mp3";
} // namespace sound
