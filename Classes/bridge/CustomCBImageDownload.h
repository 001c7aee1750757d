#pragma once

#include "base/Ref.h"
#include "base/Singleton.h"
#include "bridge/CustomCBData.h"
#include "network/Http.h"

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

/// Owns the cross-promotion pictures in the writable directory, and keeps them to what the current list names, at
/// most `kMostPictures` of them: deletes the others, fetches the missing ones a few at a time, and stores only whole
/// pictures of a sane size. A download that ends for a picture that the list no longer names is thrown away.
///
/// Main thread only, but for `requestImage`. A picture is checked in the background, which hands the result back.
class CustomCBImageDownload final : public engine::Ref {
  public:
    CustomCBImageDownload() = default;
    /// At a shutdown, which has waited for the check under way, deletes the temporary files of the checks whose
    /// results were dropped.
    ~CustomCBImageDownload() override;
    CustomCBImageDownload(const CustomCBImageDownload&) = delete;
    CustomCBImageDownload& operator=(const CustomCBImageDownload&) = delete;

    /// Fetched at once.
    static constexpr std::size_t kMostTransfers = 4;
    /// Kept in the writable directory, and so the most that can be offered.
    static constexpr std::size_t kMostPictures = 32;
    static constexpr std::size_t kLargestPicture = std::size_t{1} << 20U;
    static constexpr int kLargestSide = 2048;
    /// Where the game's own pictures of entries are, among its assets.
    static constexpr const char* kBundledFolder = "Configs/Images/";

    static CustomCBImageDownload* getInstance() { return m_pInstance.get(); }

    /// What follows the last slash. The server chooses it, so a name that could reach anything but a picture of
    /// ours gives the empty text: it must end in .png, .jpg or .jpeg, and be none of the game's own files.
    static std::string getImageNameOfUrl(const std::string& url);

    /// From any thread: the main thread downloads the picture in its next tick, if the list wants it.
    static void requestImage(const std::string& url);

    struct Picture {
        std::string name;
        std::string url;
    };
    /// Any thread: the pictures that a list has the folder hold. They are the first `kMostPictures` names that it
    /// gives, but for those of the game's own, each with the first address that gives it.
    static std::vector<Picture> picturesOf(const std::vector<CustomCBData>& entries);

    /// Makes the folder follow a new list, or the stored one at a start: the pictures that it holds are kept or
    /// fetched, and every other is deleted.
    void follow(const std::vector<Picture>& pictures);
    /// A picture that the list wants. One that failed, or was refused, is not asked for again until the next launch.
    void downloadImage(const std::string& url);
    /// Pictures that are waiting, being fetched, or being checked.
    std::size_t awaitedPictures() const { return waiting.size() + fetching; }

    /// A seam for tests, set only while no picture is being checked: when set, each check of a picture runs inside
    /// it, on the worker thread, so that a test can hold a check while it is under way.
    static inline std::function<void(const std::function<void()>& check)> testHookAroundCheck;

  private:
    void startWaiting();
    void imageDownloadCallback(engine::HttpResponse response);
    /// The check of a picture is over: `temporary` holds it when it passed.
    void finishCheck(const std::string& url, const std::string& temporary, bool passed);
    bool isWanted(const std::string& url) const { return wanted.contains(getImageNameOfUrl(url)); }

    static inline engine::Singleton<CustomCBImageDownload> m_pInstance;

    /// The names of the pictures that the current list has the folder hold.
    std::set<std::string> wanted;
    /// Asked for and not stored: waiting, in flight, or failed.
    std::set<std::string> downloadingUrls;
    std::deque<std::string> waiting;
    /// From the request until the picture is checked.
    std::size_t fetching = 0;
    /// The temporary files of the checks under way; any other is left from a launch that was cut short.
    std::set<std::string> temporaries;
    std::size_t checks = 0;
};
