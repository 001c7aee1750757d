#include "bridge/AppConfigAux.h"

#include "base/Entropy.h"
#include "bridge/CustomCBImageDownload.h"
#include "storage/Files.h"
#include "storage/Settings.h"

#include <array>
#include <cstdlib>
#include <numeric>
#include <unordered_set>

using namespace engine;

namespace {

constexpr const char* kVersionKey = "kAppConfigVersionCache";
constexpr const char* kConfigKey = "kAppConfigCache";
constexpr const char* kListKey = "kCustomCBCache";

/// The first number of the 48-bit generator when it is seeded with the time. It has its own state, so a reply from
/// the network never disturbs the game's random numbers.
std::size_t drawForThisSecond() {
    const auto seed = static_cast<std::uint32_t>(currentTime());
    std::array<unsigned short, 3> state{0x330E, static_cast<unsigned short>(seed),
                                        static_cast<unsigned short>(seed >> 16U)};
    return static_cast<std::size_t>(nrand48(state.data()));
}

/// The pictures that `before` had and `after` has not.
std::vector<std::string> picturesDropped(const AppConfigAux::CustomCBDatas& before,
                                         const AppConfigAux::CustomCBDatas& after) {
    std::unordered_set<std::string> kept;
    for (const CustomCBData& entry : after) {
        kept.insert(CustomCBImageDownload::getImageNameOfUrl(entry.imageURL));
    }
    std::unordered_set<std::string> dropped;
    for (const CustomCBData& entry : before) {
        if (auto name = CustomCBImageDownload::getImageNameOfUrl(entry.imageURL);
            !name.empty() && !kept.contains(name)) {
            dropped.insert(std::move(name));
        }
    }
    return {dropped.begin(), dropped.end()};
}

} // namespace

std::string AppConfigAux::getLocalAppConfigVersion() const {
    const std::scoped_lock lock(storeMutex);
    if (localAppConfigVersion.empty()) {
        localAppConfigVersion = settings().getString(kVersionKey);
    }
    return localAppConfigVersion;
}

void AppConfigAux::setLocalAppConfigVersion(const std::string& version) {
    const std::scoped_lock lock(storeMutex);
    localAppConfigVersion = version;
    settings().save(kVersionKey, version);
}

AppConfigData AppConfigAux::getLocalAppConfigData() const {
    const std::scoped_lock lock(storeMutex);
    if (!localAppConfigData) {
        parseAppConfig(cachedOrBundled(kConfigKey, "Configs/JSON/appconfig.json", "getLocalAppConfigDataError"),
                       localAppConfigData);
    }
    return localAppConfigData;
}

// A text is saved outside the lock: a long one takes a while to write, and a reader need not wait for that.

void AppConfigAux::setLocalAppConfigData(const AppConfigData& data, const std::string& text) {
    {
        const std::scoped_lock lock(storeMutex);
        localAppConfigData = data;
    }
    settings().save(kConfigKey, text);
}

AppConfigAux::CustomCBDatas AppConfigAux::getLocalCustomCBDatas() const {
    const std::scoped_lock lock(storeMutex);
    if (localCustomCBDatas.empty()) {
        parseCustomCBConfig(cachedOrBundled(kListKey, "Configs/JSON/ccbconfig.json", "getLocalCustomCBDatasError"),
                            localCustomCBDatas);
        randomCustomCBWeight();
    }
    return localCustomCBDatas;
}

void AppConfigAux::setLocalCustomCBDatas(const CustomCBDatas& entries, const std::string& text) {
    {
        const std::scoped_lock lock(storeMutex);
        // Before the list that names them is forgotten, so that a picture is never left behind for ever.
        CustomCBImageDownload::getInstance()->deleteImages(picturesDropped(getLocalCustomCBDatas(), entries));
        localCustomCBDatas = entries;
        randomCustomCBWeight();
    }
    settings().save(kListKey, text);
}

std::string AppConfigAux::cachedOrBundled(const char* key, const char* file, const std::string& error) const {
    std::string text = settings().getString(key);
    if (text.empty()) {
        text = files().read(file).value_or("");
    }
    if (text.empty()) {
        handleError(error);
    }
    return text;
}

void AppConfigAux::randomCustomCBWeight() const {
    const std::scoped_lock lock(storeMutex);
    CustomCBData::forgetShown();
    std::vector<int> pool(localCustomCBDatas.size());
    std::iota(pool.begin(), pool.end(), 0);
    for (CustomCBData& entry : localCustomCBDatas) {
        // The last weight takes the place of the one drawn, so a draw takes the same time however long the list.
        int& drawn = pool[drawForThisSecond() % pool.size()];
        entry.weight = drawn;
        drawn = pool.back();
        pool.pop_back();
    }
}

// Works on a copy and holds no lock, since each test of an entry asks the host.
std::optional<CustomCBData> AppConfigAux::firstAvailable() const {
    std::optional<CustomCBData> first;
    for (const CustomCBData& entry : getLocalCustomCBDatas()) {
        if (entry.isAvailable() && (!first || entry < *first)) {
            first = entry;
        }
    }
    return first;
}

CustomCBData AppConfigAux::getShowingCustomCBData() {
    if (const auto entry = firstAvailable()) {
        return *entry;
    }
    randomCustomCBWeight();
    return firstAvailable().value_or(gEmptyCustomCBData);
}

void AppConfigAux::setCurrentCustomCBShowed() {
    if (const CustomCBData entry = getShowingCustomCBData(); entry.isAvailable()) {
        entry.markShown();
    }
}
