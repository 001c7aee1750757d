#pragma once

#include "bridge/AppConfigData.h"
#include "bridge/CustomCBData.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

/// What the host reads of the remote configuration, on whichever thread it calls: the configuration, the
/// cross-promotion list in the order of its last shuffle, which entries were shown, and how to ask whether an app is
/// installed. It holds the remote configuration's one lock, which is never held while a file is probed or the host
/// is asked.
///
/// New documents come from the main thread (`setConfig`, `setEntries`); every call is safe from any thread.
class AppConfigShared {
  public:
    using CustomCBDatas = std::vector<CustomCBData>;
    using InstalledChecker = std::function<bool(const CustomCBData&)>;

    /// The settings that cache the documents' texts.
    static constexpr const char* kConfigKey = "kAppConfigCache";
    static constexpr const char* kListKey = "kCustomCBCache";

    /// The configuration. Until there is one, each call reads the cached text, or the bundled file when the cache
    /// holds none that reads.
    AppConfigData config();
    /// The configuration, and its text for the cache. The caller flushes the settings.
    void setConfig(const AppConfigData& data, const std::string& text);

    /// The list. While it is empty, each call reads the cached text, or the bundled file when there is none, and
    /// shuffles.
    CustomCBDatas entries();
    /// A list that `drawWeights` has shuffled, and its text for the cache, in one step: a reader never finds the new
    /// list with the old text, which would bring the old list back. Forgets which were shown, and answers the old
    /// list, for the caller to let go of where it takes no tick's time. The caller flushes the settings.
    CustomCBDatas setEntries(CustomCBDatas shuffled, std::string text);

    /// Gives the entries a new order, and forgets which were shown.
    void shuffle();
    /// Gives each entry a weight from 0 to n - 1 by the clock: each is drawn from those not yet drawn.
    static void drawWeights(CustomCBDatas& list);
    /// The heaviest available entry. When none is left, they are shuffled and offered again.
    CustomCBData showing();
    void markShowing();

    /// Its picture is here, its app is not, and it has not been shown since the last shuffle.
    bool isAvailable(const CustomCBData& entry);
    void setInstalledChecker(InstalledChecker checker);

  private:
    std::optional<CustomCBData> firstAvailable();

    std::mutex mutex_;
    AppConfigData config_;
    CustomCBDatas entries_;
    /// By bundle id.
    std::map<std::string, bool> shown_;
    InstalledChecker installed_;
};
