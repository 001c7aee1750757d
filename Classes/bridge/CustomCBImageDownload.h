#pragma once

#include "base/Ref.h"
#include "base/Singleton.h"
#include "network/Http.h"

#include <set>

/// Fetches the cross-promotion pictures into the writable directory. Safe from any thread.
class CustomCBImageDownload final : public engine::Ref {
  public:
    static CustomCBImageDownload* getInstance() { return m_pInstance.get(); }

    /// What follows the last slash. The server chooses it, so a name that could reach anything but a picture of
    /// ours gives the empty text.
    static std::string getImageNameOfUrl(const std::string& url);

    /// A picture that failed is not asked for again until the next launch.
    void downloadImage(const std::string& url);

  private:
    void imageDownloadCallback(const engine::HttpResponse& response);

    static inline engine::Singleton<CustomCBImageDownload> m_pInstance;

    std::mutex mutex;
    std::set<std::string> downloadingUrls;
};
