#pragma once

#include "base/Ref.h"
#include "base/Singleton.h"
#include "network/Http.h"

#include <deque>
#include <optional>
#include <set>
#include <vector>

/// Fetches the cross-promotion pictures into the writable directory, a few at a time, and keeps only those that
/// are whole pictures of a sane size, and no more of them than the folder should hold. Safe from any thread.
class CustomCBImageDownload final : public engine::Ref {
  public:
    /// Fetched at once.
    static constexpr std::size_t kMostTransfers = 4;
    /// Kept in the writable directory, and so the most that can be offered.
    static constexpr std::size_t kMostPictures = 32;
    static constexpr std::size_t kLargestPicture = std::size_t{1} << 20U;
    static constexpr int kLargestSide = 2048;

    static CustomCBImageDownload* getInstance() { return m_pInstance.get(); }

    /// What follows the last slash. The server chooses it, so a name that could reach anything but a picture of
    /// ours gives the empty text: it must end in .png, .jpg or .jpeg, and be none of the game's own files.
    static std::string getImageNameOfUrl(const std::string& url);

    /// A picture that failed, or was refused, is not asked for again until the next launch. While the folder is
    /// full, nothing is.
    void downloadImage(const std::string& url);
    /// Deletes the pictures of these names, which the list no longer holds, and so makes room for others.
    void deleteImages(const std::vector<std::string>& names);
    /// Pictures that are waiting, being fetched, or being checked.
    std::size_t awaitedPictures() {
        const std::scoped_lock lock(mutex);
        return waiting.size() + fetching;
    }

  private:
    void startWaiting();
    void imageDownloadCallback(engine::HttpResponse response);
    void keep(const std::string& url, const std::string& name, const std::string& body);
    std::size_t storedPictures();

    static inline engine::Singleton<CustomCBImageDownload> m_pInstance;

    std::mutex mutex;
    /// Asked for and not stored: waiting, in flight, or failed.
    std::set<std::string> downloadingUrls;
    std::deque<std::string> waiting;
    /// From the request until the picture is checked and stored.
    std::size_t fetching = 0;
    /// Counted when first needed, and again after a deletion.
    std::optional<std::size_t> stored;
};
