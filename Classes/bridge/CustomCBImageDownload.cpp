#include "bridge/CustomCBImageDownload.h"

#include "base/Actor.h"
#include "base/Background.h"
#include "bridge/ZQSharers.h"
#include "rendering/Image.h"
#include "storage/Files.h"
#include "storage/Settings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

constexpr const char* kTemporaryName = ".download";

std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// The kind of picture that a name says, if it says one.
std::optional<Image::Format> formatOfName(const std::string& name) {
    const std::string lower = lowerCase(name);
    if (lower.ends_with(".png")) {
        return Image::Format::Png;
    }
    if (lower.ends_with(".jpg") || lower.ends_with(".jpeg")) {
        return Image::Format::Jpeg;
    }
    return std::nullopt;
}

bool isSafeName(const std::string& name) {
    const std::string lower = lowerCase(name); // Some file systems ignore case.
    const auto isForbidden = [](unsigned char c) { return c == '\\' || c < ' ' || c == 0x7F; };
    return formatOfName(name) && lower != ZQSharers::kScreenFileName && !lower.starts_with(Settings::kFileName) &&
           std::ranges::none_of(name, isForbidden);
}

/// The whole picture decodes, as the kind its name says, and is no larger than a picture to offer should be.
bool isWholePicture(const std::string& name, const std::string& bytes) {
    using Self = CustomCBImageDownload;
    const auto header = Image::readHeader(bytes);
    if (!header || header->format != formatOfName(name) || header->size.width > Self::kLargestSide ||
        header->size.height > Self::kLargestSide || !Image::isComplete(bytes)) {
        return false; // Before a pixel is decoded.
    }
    const auto image = Image::decode(bytes);
    Image::releaseThread(); // The worker goes on, but lets go of what a damaged picture left behind.
    return image && image->size == header->size;
}

/// By way of a temporary name, so that half a picture never counts as stored.
bool store(const std::string& name, const std::string& bytes) {
    const std::string directory = files().writablePath();
    const std::string temporary = directory + kTemporaryName;
    std::ofstream file(temporary, std::ios::binary);
    file << bytes;
    file.close();

    std::error_code failed;
    if (file) {
        std::filesystem::rename(temporary, directory + name, failed);
    }
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return file && !failed;
}

} // namespace

std::string CustomCBImageDownload::getImageNameOfUrl(const std::string& url) {
    const std::string name = url.substr(url.rfind('/') + 1);
    return isSafeName(name) ? name : std::string();
}

void CustomCBImageDownload::downloadImage(const std::string& url) {
    const std::scoped_lock lock(mutex);
    if (!downloadingUrls.contains(url) && storedPictures() + waiting.size() + fetching < kMostPictures) {
        downloadingUrls.insert(url);
        waiting.push_back(url);
        startWaiting();
    }
}

void CustomCBImageDownload::deleteImages(const std::vector<std::string>& names) {
    const std::scoped_lock lock(mutex);
    for (const std::string& name : names) {
        std::error_code ignored;
        std::filesystem::remove(files().writablePath() + name, ignored);
    }
    stored.reset();
}

void CustomCBImageDownload::startWaiting() {
    for (; fetching < kMostTransfers && !waiting.empty(); waiting.pop_front()) {
        ++fetching;
        httpGet(waiting.front(), handler(this, &CustomCBImageDownload::imageDownloadCallback));
    }
}

void CustomCBImageDownload::imageDownloadCallback(HttpResponse response) {
    const std::scoped_lock lock(mutex);
    const std::string name = getImageNameOfUrl(response.url);
    if (response.succeeded && response.status == 200 && downloadingUrls.contains(response.url) && !name.empty() &&
        !response.body.empty() && response.body.size() <= kLargestPicture) {
        // Decoding a picture takes longer than a tick may.
        runInBackground([this, url = response.url, name, body = std::move(response.body)] { keep(url, name, body); });
    } else {
        --fetching;
        startWaiting();
    }
}

void CustomCBImageDownload::keep(const std::string& url, const std::string& name, const std::string& body) {
    std::error_code ignored;
    const bool isNew = !std::filesystem::exists(files().writablePath() + name, ignored);
    const bool kept = isWholePicture(name, body) && store(name, body);
    const std::scoped_lock lock(mutex);
    if (kept) {
        downloadingUrls.erase(url);
        if (isNew && stored) {
            ++*stored;
        }
    }
    --fetching;
    startWaiting();
}

std::size_t CustomCBImageDownload::storedPictures() {
    if (!stored) {
        stored = 0;
        std::error_code failed;
        for (std::filesystem::directory_iterator each(files().writablePath(), failed), end; !failed && each != end;
             each.increment(failed)) {
            *stored += each->is_regular_file() && isSafeName(each->path().filename().string()) ? 1 : 0;
        }
    }
    return *stored;
}
