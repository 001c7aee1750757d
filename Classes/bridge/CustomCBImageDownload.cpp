#include "bridge/CustomCBImageDownload.h"

#include "base/Actor.h"
#include "storage/Files.h"
#include "storage/Settings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

constexpr const char* kTemporaryName = ".download";

bool isSafeName(std::string name) {
    // Some file systems ignore case.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto isForbidden = [](unsigned char c) { return c == '\\' || c < ' ' || c == 0x7F; };
    return name != "." && name != ".." && name != kTemporaryName && !name.starts_with(Settings::kFileName) &&
           std::ranges::none_of(name, isForbidden);
}

/// By way of a temporary name, so that half a picture never counts as stored.
void store(const std::string& name, const std::string& bytes) {
    const std::string directory = files().writablePath();
    const std::string temporary = directory + kTemporaryName;
    std::ofstream file(temporary, std::ios::binary);
    file << bytes;
    file.close();

    std::error_code ignored;
    if (file) {
        std::filesystem::rename(temporary, directory + name, ignored);
    }
    std::filesystem::remove(temporary, ignored);
}

} // namespace

std::string CustomCBImageDownload::getImageNameOfUrl(const std::string& url) {
    const std::string name = url.substr(url.rfind('/') + 1);
    return isSafeName(name) ? name : std::string();
}

void CustomCBImageDownload::downloadImage(const std::string& url) {
    const std::scoped_lock lock(mutex);
    if (downloadingUrls.insert(url).second) {
        httpGet(url, handler(this, &CustomCBImageDownload::imageDownloadCallback));
    }
}

void CustomCBImageDownload::imageDownloadCallback(const HttpResponse& response) {
    const std::scoped_lock lock(mutex);
    if (!response.succeeded || response.status != 200 || downloadingUrls.erase(response.url) == 0) {
        return;
    }
    if (const std::string name = getImageNameOfUrl(response.url); !name.empty() && !response.body.empty()) {
        store(name, response.body);
    }
}
