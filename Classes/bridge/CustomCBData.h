#pragma once

#include <functional>
#include <string>

/// One entry of the cross-promotion list: another app that the host may advertise. Safe from any thread: what it asks
/// of the list's state, the configuration's shared part answers.
struct CustomCBData {
    static constexpr int kNoId = -1;

    int id = kNoId;
    std::string name;
    std::string description;
    /// The rank in the choice. A shuffle replaces it before any choice reads it.
    int weight = 0;
    std::string bundleId;
    std::string imageURL;
    std::string storeURL;

    /// The heavier comes first; of equal weights, the lower id.
    bool operator<(const CustomCBData& other) const {
        return weight != other.weight ? weight > other.weight : id < other.id;
    }

    /// Whether it may be offered now: its picture is here, its app is not, and it has not been shown yet.
    bool isAvailable() const;
    /// Empty while the picture is not on the device, in which case its download is asked for.
    std::string getLocalImagePath() const;

    static void setInstalledChecker(std::function<bool(const CustomCBData&)> checker);
};

/// The answer when nothing can be offered.
inline const CustomCBData gEmptyCustomCBData;
