#pragma once

#include <functional>
#include <string>

namespace engine {

/// Tells one request from another.
using HttpRequestId = unsigned long;

struct HttpResponse {
    HttpRequestId request = 0;
    std::string url;
    /// Whether a whole reply arrived, whatever its status.
    bool succeeded = false;
    long status = 0;
    std::string body;
    std::string error;
};

/// Fetches an http or https address on a worker thread, and calls `done` on the main thread with the response to
/// keep, so that a large body need not be copied. Any other address fails at once, as a reply that never came.
///
/// Certificates are verified, and a reply that is too slow or too large fails. A request in flight delays neither
/// a frame nor the exit; after shutdown `done` is never called. Safe from any thread.
HttpRequestId httpGet(const std::string& url, std::function<void(HttpResponse)> done);

/// The text as one segment of a URL's path.
std::string encodePathSegment(const std::string& text);

} // namespace engine
