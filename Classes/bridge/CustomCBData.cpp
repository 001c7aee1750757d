#include "bridge/CustomCBData.h"

#include "bridge/CustomCBImageDownload.h"
#include "storage/Files.h"

#include <map>

using namespace engine;

namespace {

std::mutex stateMutex;
std::function<bool(const CustomCBData&)> gInstalledChecker;
std::map<std::string, bool> gShownCustomCBBundles;

bool isInstalled(const CustomCBData& entry) {
    std::unique_lock lock(stateMutex);
    const auto checker = gInstalledChecker;
    lock.unlock(); // The checker asks the host, which may be waiting for another thread that wants this lock.
    return checker && checker(entry);
}

bool wasShown(const CustomCBData& entry) {
    const std::scoped_lock lock(stateMutex);
    return gShownCustomCBBundles.contains(entry.bundleId);
}

} // namespace

bool CustomCBData::isAvailable() const {
    return id != kNoId && !getLocalImagePath().empty() && !isInstalled(*this) && !wasShown(*this);
}

std::string CustomCBData::getLocalImagePath() const {
    const std::string file = CustomCBImageDownload::getImageNameOfUrl(imageURL);
    if (file.empty()) {
        return {};
    }
    for (const std::string& place : {std::string("Configs/Images/"), files().writablePath()}) {
        if (const auto path = files().find(place + file)) {
            return *path;
        }
    }
    CustomCBImageDownload::getInstance()->downloadImage(imageURL);
    return {};
}

void CustomCBData::setInstalledChecker(std::function<bool(const CustomCBData&)> checker) {
    const std::scoped_lock lock(stateMutex);
    gInstalledChecker = std::move(checker);
}

void CustomCBData::markShown() const {
    const std::scoped_lock lock(stateMutex);
    gShownCustomCBBundles[bundleId] = true;
}

void CustomCBData::forgetShown() {
    const std::scoped_lock lock(stateMutex);
    gShownCustomCBBundles.clear();
}
