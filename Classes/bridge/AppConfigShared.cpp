#include "bridge/AppConfigShared.h"

#include "base/Entropy.h"
#include "bridge/AppConfigFormats.h"
#include "storage/Files.h"
#include "storage/Settings.h"

#include <array>
#include <cstdlib>

using namespace engine;

namespace {

/// The first number of the 48-bit generator when it is seeded with the time. It has its own state, so a reply from
/// the network never disturbs the game's random numbers.
std::size_t drawForThisSecond() {
    const auto seed = static_cast<std::uint32_t>(currentTime());
    std::array<unsigned short, 3> state{0x330E, static_cast<unsigned short>(seed),
                                        static_cast<unsigned short>(seed >> 16U)};
    return static_cast<std::size_t>(nrand48(state.data()));
}

std::string bundled(const char* file) { return files().read(file).value_or(""); }

/// The numbers 0 to n - 1 that are not yet drawn, in increasing order, each found by its place among them in
/// logarithmic time, so that a list of any length is shuffled at once.
class Pool {
  public:
    explicit Pool(std::size_t size) : counts_(size + 1) {
        for (std::size_t at = 1; at <= size; ++at) {
            counts_[at] += 1;
            if (const std::size_t parent = at + (at & (~at + 1)); parent <= size) {
                counts_[parent] += counts_[at];
            }
        }
        while (highest_ * 2 <= size) {
            highest_ *= 2;
        }
    }

    std::size_t size() const { return left_; }

    /// Removes the one at `place` among those left, and answers it.
    std::size_t take(std::size_t place) {
        std::size_t at = 0;
        for (std::size_t step = highest_; step > 0; step /= 2) {
            if (at + step < counts_.size() && counts_[at + step] <= place) {
                at += step;
                place -= counts_[at];
            }
        }
        for (std::size_t each = at + 1; each < counts_.size(); each += each & (~each + 1)) {
            counts_[each] -= 1;
        }
        --left_;
        return at;
    }

  private:
    /// Counts over ranges of numbers, each number counted at `number + 1`.
    std::vector<std::size_t> counts_;
    std::size_t highest_ = 1;
    std::size_t left_ = counts_.size() - 1;
};

} // namespace

AppConfigData AppConfigShared::config() {
    const std::scoped_lock lock(mutex_);
    if (!config_ && !config_formats::parseAppConfig(settings().getString(kConfigKey), config_)) {
        // A cached text that does not read is as good as none.
        config_formats::parseAppConfig(bundled("Configs/JSON/appconfig.json"), config_);
    }
    return config_;
}

void AppConfigShared::setConfig(const AppConfigData& data, const std::string& text) {
    const std::scoped_lock lock(mutex_);
    config_ = data;
    settings().set(kConfigKey, text);
}

AppConfigShared::CustomCBDatas AppConfigShared::entries() {
    const std::scoped_lock lock(mutex_);
    if (entries_.empty()) {
        std::string text = settings().getString(kListKey);
        config_formats::parseCustomCBConfig(text.empty() ? bundled("Configs/JSON/ccbconfig.json") : text, entries_);
        drawWeights(entries_);
        shown_.clear();
    }
    return entries_;
}

AppConfigShared::CustomCBDatas AppConfigShared::setEntries(CustomCBDatas shuffled, std::string text) {
    const std::scoped_lock lock(mutex_);
    entries_.swap(shuffled);
    shown_.clear();
    settings().set(kListKey, std::move(text));
    return shuffled;
}

void AppConfigShared::shuffle() {
    const std::scoped_lock lock(mutex_);
    drawWeights(entries_);
    shown_.clear();
}

void AppConfigShared::drawWeights(CustomCBDatas& list) {
    Pool pool(list.size());
    for (CustomCBData& entry : list) {
        entry.weight = static_cast<int>(pool.take(drawForThisSecond() % pool.size()));
    }
}

// Works on a copy, since each test of an entry probes files and asks the host.
std::optional<CustomCBData> AppConfigShared::firstAvailable() {
    std::optional<CustomCBData> first;
    for (const CustomCBData& entry : entries()) {
        if (isAvailable(entry) && (!first || entry < *first)) {
            first = entry;
        }
    }
    return first;
}

CustomCBData AppConfigShared::showing() {
    if (auto entry = firstAvailable()) {
        return *entry;
    }
    shuffle();
    return firstAvailable().value_or(gEmptyCustomCBData);
}

void AppConfigShared::markShowing() {
    if (const CustomCBData entry = showing(); isAvailable(entry)) {
        const std::scoped_lock lock(mutex_);
        shown_[entry.bundleId] = true;
    }
}

bool AppConfigShared::isAvailable(const CustomCBData& entry) {
    if (entry.id == CustomCBData::kNoId || entry.getLocalImagePath().empty()) {
        return false;
    }
    std::unique_lock lock(mutex_);
    const InstalledChecker checker = installed_;
    lock.unlock(); // The checker asks the host, which may be waiting for a thread that wants this lock.
    if (checker && checker(entry)) {
        return false;
    }
    lock.lock();
    return !shown_.contains(entry.bundleId);
}

void AppConfigShared::setInstalledChecker(InstalledChecker checker) {
    const std::scoped_lock lock(mutex_);
    installed_ = std::move(checker);
}
