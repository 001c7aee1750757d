#include "network/Http.h"

#include "base/Log.h"
#include "base/MainThread.h"
#include "base/Singleton.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <list>
#include <thread>

namespace engine {
namespace {

constexpr long kConnectSeconds = 15;
constexpr long kTransferSeconds = 60;
constexpr long kMostRedirects = 5;
constexpr long kMostConnections = 4;
constexpr std::size_t kLargestBody = std::size_t{4} << 20U;
constexpr const char* kProtocols = "http,https";

struct Transfer {
    HttpResponse response;
    std::function<void(const HttpResponse&)> done;
    std::unique_ptr<CURL, void (*)(CURL*)> handle{nullptr, curl_easy_cleanup};
};

std::size_t receive(const char* bytes, std::size_t size, std::size_t count, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    if (body.size() + size * count > kLargestBody) {
        return 0;
    }
    body.append(bytes, size * count);
    return size * count;
}

/// What is meant for this machine must not leave it by way of a proxy.
std::string hostsWithoutProxy() {
    const char* chosen = std::getenv("no_proxy");
    return chosen && std::string_view(chosen) == "*" ? "*" : format("localhost,127.0.0.1,::1,%s", chosen ? chosen : "");
}

void configure(Transfer& transfer) {
    transfer.handle.reset(curl_easy_init());
    CURL* handle = transfer.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, transfer.response.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTransferSeconds);
    curl_easy_setopt(handle, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L); // Shutdown does not wait for a name lookup.
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.response.body);
}

class HttpClient {
  public:
    HttpClient() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        curl_multi_setopt(multi_, CURLMOPT_MAX_TOTAL_CONNECTIONS, kMostConnections);
        worker_ = std::thread([this] { work(); });
    }
    ~HttpClient() {
        stopping_ = true;
        curl_multi_wakeup(multi_);
        worker_.join();
        for (const Transfer& transfer : running_) {
            curl_multi_remove_handle(multi_, transfer.handle.get());
        }
        running_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpRequestId send(const std::string& url, std::function<void(const HttpResponse&)> done) {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back({.response = {.request = ++lastRequest_, .url = url}, .done = std::move(done)});
        curl_multi_wakeup(multi_);
        return lastRequest_;
    }

  private:
    void work() {
        constexpr int kLongestNapMilliseconds = 60'000;
        while (!stopping_) {
            startWaiting();
            int count = 0;
            curl_multi_perform(multi_, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
                finish(message->easy_handle, message->data.result);
            }
            curl_multi_poll(multi_, nullptr, 0, kLongestNapMilliseconds, nullptr);
        }
    }

    void startWaiting() {
        std::list<Transfer> fresh;
        {
            const std::scoped_lock lock(mutex_);
            fresh.swap(waiting_);
        }
        for (Transfer& transfer : fresh) {
            configure(transfer);
            curl_multi_add_handle(multi_, transfer.handle.get());
        }
        running_.splice(running_.end(), fresh);
    }

    void finish(CURL* handle, CURLcode result) {
        const auto transfer =
            std::ranges::find(running_, handle, [](const Transfer& each) { return each.handle.get(); });
        HttpResponse& response = transfer->response;
        response.succeeded = result == CURLE_OK;
        response.error = response.succeeded ? "" : curl_easy_strerror(result);
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
        curl_multi_remove_handle(multi_, handle);
        runOnMainThread([done = std::move(transfer->done), response = std::move(response)] { done(response); });
        running_.erase(transfer);
    }

    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    HttpRequestId lastRequest_ = 0;
    std::list<Transfer> waiting_; // Lists, because curl keeps the address of each body.
    std::list<Transfer> running_; // The worker's own.
    std::atomic<bool> stopping_ = false;
    std::thread worker_;
};

Singleton<HttpClient> client;

} // namespace

HttpRequestId httpGet(const std::string& url, std::function<void(const HttpResponse&)> done) {
    return client.get()->send(url, std::move(done));
}

std::string encodePathSegment(const std::string& text) {
    std::string encoded;
    for (const unsigned char c : text) {
        const bool plain = (c < 128 && std::isalnum(c) != 0) || c == '-' || c == '.' || c == '_' || c == '~';
        encoded += plain ? std::string(1, static_cast<char>(c)) : format("%%%02X", c);
    }
    return encoded;
}

} // namespace engine
