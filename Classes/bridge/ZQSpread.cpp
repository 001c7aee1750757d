/*
 * Sets and cancels the daily bonus reminders, and brackets the reward link call with two log
 * lines. Both loops walk the same ids, so a schedule that cancels first leaves no reminder of the
 * earlier one.
 */
#include "bridge/ZQSpread.h"

#include "base/Log.h"

namespace {

constexpr int kFirstBonusReminder = 1;
constexpr int kBonusReminders = 3;
constexpr double kSecondsPerDay = 86400;

} // namespace

// The host takes whole seconds, so a fraction is cut off; the badge goes no further.
void ZQSpread::setLocalNotification(const char* text, int id, double delaySeconds, int /*badge*/) {
    setLocalNotificationJNI(id, "", text, static_cast<int>(delaySeconds));
}

void ZQSpread::scheduleBonusNotification(int firstDelaySeconds) {
    cancelBonusNotification();
    for (int day = 0; day < kBonusReminders; ++day) {
        // With a first delay of 3600, ids 1, 2 and 3 are set for 3600, 90000 and 176400 seconds.
        setLocalNotification("Your Daily Bonus is ready! Get it Now!", kFirstBonusReminder + day,
                             firstDelaySeconds + day * kSecondsPerDay, 1);
    }
}

void ZQSpread::cancelBonusNotification() {
    for (int day = 0; day < kBonusReminders; ++day) {
        cancelLocalNotification(kFirstBonusReminder + day);
    }
}

void ZQSpread::openUrl(const char* iconUrl, const char* appName, const char* appUrl, const char* appId,
                       const char* localUrl) {
    engine::logLine(">>>>>>openRewardUrl1");
    openRewardUrlJNI(iconUrl, appName, appUrl, appId, localUrl);
    engine::logLine(">>>>>>openRewardUrl2");
}
