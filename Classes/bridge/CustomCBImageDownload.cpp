/*
 * Brings a picture from its address to the writable directory. `downloadImage` queues a url,
 * `startWaiting` sends requests while slots are free, `imageDownloadCallback` hands the body to a
 * background check, and `finishCheck` gives the checked file its final name. The sets and counters
 * are touched on the main thread only; the worker gets copies of what it needs. The list may
 * change between any two steps, so each step asks `isWanted` again.
 */
#include "bridge/CustomCBImageDownload.h"

#include "base/Actor.h"
#include "base/Background.h"
#include "base/Log.h"
#include "base/MainThread.h"
#include "bridge/ZQSharers.h"
#include "rendering/Image.h"
#include "rendering/PictureCheck.h"
#include "storage/Files.h"
#include "storage/Settings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// A number follows it, as in ".download7". Such a name has no picture ending, so `isSafeName`
// refuses it and `follow` can tell it from a stored picture.
constexpr const char* kTemporaryName = ".download";

std::string lowerCase(std::string text) {
    // The parameter is unsigned because `tolower` is undefined for negative values, which a plain
    // char may hold.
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
    // The backslash separates folders on some systems. A forward slash needs no test, since
    // callers pass only a last path component.
    const auto isForbidden = [](unsigned char c) { return c == '\\' || c < ' ' || c == 0x7F; };
    return formatOfName(name) && lower != ZQSharers::kScreenFileName && !lower.starts_with(Settings::kFileName) &&
           std::ranges::none_of(name, isForbidden);
}

/// The whole picture decodes without a fault, as the kind its name says, and is no larger than a picture to offer
/// should be. Its header and its markers are read before a decoder starts.
bool isWholePicture(const std::string& name, const std::string& bytes) {
    using Self = CustomCBImageDownload;
    const auto format = formatOfName(name);
    const auto header = Image::readHeader(bytes);
    // The kinds must agree: JPEG data under "cat.png" is refused. The cheap tests come first, and
    // the full decoding runs only when they pass.
    return header && header->format == format && header->size.width <= Self::kLargestSide &&
           header->size.height <= Self::kLargestSide && Image::isComplete(bytes) &&
           decodesCleanly(bytes, header->format, Self::kLargestSide);
}

/// Writes the picture to a temporary file, so that half a picture never counts as stored.
bool writeTemporary(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing writes out what is still buffered, so a full disk shows in the state tested next.
    file.close();
    return static_cast<bool>(file);
}

void removeFile(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

} // namespace

CustomCBImageDownload::~CustomCBImageDownload() {
    for (const std::string& temporary : temporaries) {
        removeFile(files().writablePath() + temporary);
    }
}

std::string CustomCBImageDownload::getImageNameOfUrl(const std::string& url) {
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole text is the
    // name. "a/b/cat.png" gives "cat.png"; "cat.png?v=2" gives the empty text, as its ending does
    // not fit.
    const std::string name = url.substr(url.rfind('/') + 1);
    return isSafeName(name) ? name : std::string();
}

void CustomCBImageDownload::requestImage(const std::string& url) {
    runOnMainThread([url] { getInstance()->downloadImage(url); });
}

std::vector<CustomCBImageDownload::Picture>
CustomCBImageDownload::picturesOf(const std::vector<CustomCBData>& entries) {
    std::vector<Picture> pictures;
    std::set<std::string> names;
    // The limit counts accepted pictures, not entries: refused, repeated and bundled names use up
    // no place.
    for (auto entry = entries.begin(); entry != entries.end() && pictures.size() < kMostPictures; ++entry) {
        if (std::string name = getImageNameOfUrl(entry->imageURL);
            !name.empty() && names.insert(name).second && !files().find(kBundledFolder + name)) {
            pictures.push_back({std::move(name), entry->imageURL});
        }
    }
    return pictures;
}

void CustomCBImageDownload::follow(const std::vector<Picture>& pictures) {
    wanted.clear();
    for (const Picture& picture : pictures) {
        wanted.insert(picture.name);
    }
    const std::string directory = files().writablePath();
    std::error_code failed;
    // Names are collected first, because deleting during the walk leaves it unspecified what the
    // iterator still visits.
    std::vector<std::string> unwanted;
    for (std::filesystem::directory_iterator each(directory, failed), end; !failed && each != end;
         each.increment(failed)) {
        const std::string name = each->path().filename().string();
        // A picture name goes when the list lacks it, a temporary name when no check owns it.
        // Whatever fits neither pattern, such as the settings file, stays.
        if (isSafeName(name) ? !wanted.contains(name)
                             : name.starts_with(kTemporaryName) && !temporaries.contains(name)) {
            unwanted.push_back(name);
        }
    }
    for (const std::string& name : unwanted) {
        removeFile(directory + name);
    }
    // Only urls not yet requested are dropped here. Those in flight keep their slots until their
    // callback or check ends.
    std::erase_if(waiting, [this](const std::string& url) {
        return !isWanted(url) && downloadingUrls.erase(url) > 0; // So that a later list may ask for it again.
    });
    for (const Picture& picture : pictures) {
        downloadImage(picture.url);
    }
}

void CustomCBImageDownload::downloadImage(const std::string& url) {
    std::error_code ignored;
    // A url still in `downloadingUrls` is either under way or has failed, so this test prevents
    // both a double request and a retry.
    if (isWanted(url) && !downloadingUrls.contains(url) &&
        !std::filesystem::exists(files().writablePath() + getImageNameOfUrl(url), ignored)) {
        downloadingUrls.insert(url);
        waiting.push_back(url);
        startWaiting();
    }
}

void CustomCBImageDownload::startWaiting() {
    // The url is popped only after `httpGet` has been given it, as `front` refers into the queue.
    for (; fetching < kMostTransfers && !waiting.empty(); waiting.pop_front()) {
        ++fetching;
        httpGet(waiting.front(), handler(this, &CustomCBImageDownload::imageDownloadCallback));
    }
}

void CustomCBImageDownload::imageDownloadCallback(HttpResponse response) {
    const std::string name = getImageNameOfUrl(response.url);
    // The url is forgotten, so that a later list may fetch it. A failed response instead matches
    // neither branch and leaves its url in the set, which blocks a retry.
    if (!isWanted(response.url)) {
        downloadingUrls.erase(response.url);
    } else if (response.succeeded && response.status == 200 && downloadingUrls.contains(response.url) &&
               !response.body.empty() && response.body.size() <= kLargestPicture) {
        const std::string temporary = format("%s%zu", kTemporaryName, ++checks);
        // Registered before the work starts, so that a `follow` during the check does not delete
        // the file.
        temporaries.insert(temporary);
        // Decoding a picture takes longer than a tick may.
        runInBackground([this, url = response.url, name, temporary, body = std::move(response.body)] {
            const auto check = [&] {
                // The file is written only after the decoding passed.
                const bool passed =
                    isWholePicture(name, body) && writeTemporary(files().writablePath() + temporary, body);
                runOnMainThread([this, url, temporary, passed] { finishCheck(url, temporary, passed); });
            };
            if (testHookAroundCheck) {
                testHookAroundCheck(check);
            } else {
                check();
            }
        });
        // The slot stays taken, and `finishCheck` gives it back. Freeing it here as well would
        // count it twice and wrap the unsigned `fetching` below zero.
        return;
    }
    --fetching;
    startWaiting();
}

void CustomCBImageDownload::finishCheck(const std::string& url, const std::string& temporary, bool passed) {
    --fetching;
    temporaries.erase(temporary);
    const std::string directory = files().writablePath();
    std::error_code failed;
    if (!isWanted(url)) {
        downloadingUrls.erase(url); // The list moved on while it was fetched.
    } else if (passed) {
        // Both names are in one directory, so the checked file takes its final name without being
        // copied. If that fails, the url stays in the set like any failure.
        std::filesystem::rename(directory + temporary, directory + getImageNameOfUrl(url), failed);
        if (!failed) {
            downloadingUrls.erase(url);
        }
    }
    // After a rename nothing is left under this name, and the removal does nothing. In the other
    // cases it discards the file.
    removeFile(directory + temporary);
    startWaiting();
}
