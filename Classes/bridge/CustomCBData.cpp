/*
 * Passes questions about availability to the configuration's shared part, and looks for an entry's
 * picture in the bundled folder before the writable directory.
 */
#include "bridge/CustomCBData.h"

#include "bridge/AppConfigAux.h"
#include "bridge/CustomCBImageDownload.h"
#include "storage/Files.h"

using namespace engine;

bool CustomCBData::isAvailable() const { return AppConfigAux::getInstance()->shared().isAvailable(*this); }

std::string CustomCBData::getLocalImagePath() const {
    const std::string file = CustomCBImageDownload::getImageNameOfUrl(imageURL);
    // Without this, the search below would look for the bare folder.
    if (file.empty()) {
        return {};
    }
    for (const std::string& place : {std::string(CustomCBImageDownload::kBundledFolder), files().writablePath()}) {
        if (const auto path = files().find(place + file)) {
            return *path;
        }
    }
    // The download comes later, so this call still answers empty.
    CustomCBImageDownload::requestImage(imageURL);
    return {};
}

void CustomCBData::setInstalledChecker(std::function<bool(const CustomCBData&)> checker) {
    AppConfigAux::getInstance()->shared().setInstalledChecker(std::move(checker));
}
