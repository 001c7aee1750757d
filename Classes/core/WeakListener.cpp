/*
 * Asks the host whether an entry's application is installed, and passes a refresh on to AppConfig
 * after 0.4 seconds.
 */
#include "core/WeakListener.h"

#include "bridge/AppConfig.h"
#include "bridge/ZQSpread.h"

bool WeakListener::checkAppIsInstall(const CustomCBData& entry) {
    return ZQSpread::isAppInstalled(entry.bundleId.c_str());
}

void WeakListener::refreshConfig() { scheduleOnce(&WeakListener::doRefreshConfig, 0.4F); }

void WeakListener::doRefreshConfig(float /*seconds*/) { AppConfig::getInstance()->refreshConfig(); }
