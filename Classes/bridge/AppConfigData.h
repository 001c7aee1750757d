#pragma once

#include <string>

/// The remote configuration: switches and rates that the game hands to the host unchanged.
struct AppConfigData {
    /// Whether a document has been read into the record.
    bool valid = false;
    bool friendGame = false;
    bool moreGame = false;
    bool ratingPage = false;
    float showCBRateMiniGame = 0.5F;
    float showCBRateGame = 1;
    float HBannerShowTime = 2;
    bool stickee = false;
    float friendGameRate = 0.7F;
    /// Which cross-promotion list to fetch.
    std::string ccbVersion = "1.0.0";

    explicit operator bool() const { return valid; }
};
