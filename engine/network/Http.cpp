/*
 * Downloads over HTTP on one worker thread with curl's multi interface. httpGet reaches the client
 * through a Singleton, which makes it on first use and destroys it at shutdown. send checks the
 * address and queues a Transfer in waiting_ under mutex_; the worker moves it to running_, sets up
 * its handle and drives it, and finish hands the response to the main thread. Other threads touch
 * multi_ only to wake the worker, until the destructor has joined it.
 */
#include "network/Http.h"

#include "base/Log.h"
#include "base/MainThread.h"
#include "base/Singleton.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <list>
#include <memory>
#include <string_view>
#include <thread>

namespace engine {
namespace {

constexpr long kConnectSeconds = 15;
// Covers the whole request, connecting included.
constexpr long kTransferSeconds = 60;
constexpr long kMostRedirects = 5;
constexpr long kMostConnections = 4;
/// Handed to curl at once. The others wait their turn as an address and a callback.
constexpr std::size_t kMostTransfers = 16;
constexpr std::size_t kLargestBody = std::size_t{4} << 20U;
constexpr const char* kProtocols = "http,https";

struct Transfer {
    HttpResponse response;
    std::function<void(HttpResponse)> done;
    // Declared last and so destroyed first, before the body that curl has a pointer to.
    std::unique_ptr<CURL, void (*)(CURL*)> handle{nullptr, curl_easy_cleanup};
};

/// An http or https address with a host. Anything else curl would guess at: it takes "passwd" for
/// "http://passwd/", and "http:///x" for "http://x/", and asks the name server about them.
bool isWebAddress(const std::string& url) {
    const auto authority = url.find("://");
    if (authority == std::string::npos || authority + 3 >= url.size() || url[authority + 3] == '/') {
        return false;
    }
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    // Null until curl fills them in, so both can be freed below even if an earlier step failed.
    char* scheme = nullptr;
    char* host = nullptr;
    const bool parses = curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
                        curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
                        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK;
    const bool web =
        parses && (std::string_view(scheme) == "http" || std::string_view(scheme) == "https") && *host != '\0';
    curl_free(scheme);
    curl_free(host);
    return web;
}

std::size_t receive(const char* bytes, std::size_t size, std::size_t count, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    // Taking fewer bytes than offered makes curl fail the transfer. A body of exactly 4,194,304
    // bytes still passes; one more byte does not.
    if (body.size() + size * count > kLargestBody) {
        return 0;
    }
    body.append(bytes, size * count);
    return size * count;
}

/// What is meant for this machine must not leave it by way of a proxy.
std::string hostsWithoutProxy() {
    // The option set from this replaces curl's own reading of the variable, so the user's list has
    // to be carried over. A lone "*" turns proxies off for every host and works only by itself, so
    // it is not joined to the list.
    const char* chosen = std::getenv("no_proxy");
    return chosen && std::string_view(chosen) == "*" ? "*" : format("localhost,127.0.0.1,::1,%s", chosen ? chosen : "");
}

void configure(Transfer& transfer) {
    transfer.handle.reset(curl_easy_init());
    CURL* handle = transfer.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, transfer.response.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    // Redirects are held to the same protocols, so that a server cannot send the client on to a
    // file address, for instance.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTransferSeconds);
    // curl copies the string, so the temporary need not outlive this call.
    curl_easy_setopt(handle, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    // Otherwise curl may use signals to time out name lookups, which does not suit a program with
    // several threads.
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
        // Started last, because the worker uses multi_ at once.
        worker_ = std::thread([this] { work(); });
    }
    ~HttpClient() {
        // Set before the wake-up, so that the worker sees it as soon as its poll returns, not up
        // to a minute later.
        stopping_ = true;
        curl_multi_wakeup(multi_);
        worker_.join();
        // With the worker gone, running_ can be used here. Handles leave multi_ before clear()
        // frees them, and multi_ itself goes after them. The callbacks of unfinished transfers are
        // dropped uncalled.
        for (const Transfer& transfer : running_) {
            curl_multi_remove_handle(multi_, transfer.handle.get());
        }
        running_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpRequestId send(const std::string& url, std::function<void(HttpResponse)> done) {
        const std::scoped_lock lock(mutex_);
        // A refused address takes a number as well, so its failure can be told from other replies.
        HttpResponse response{.request = ++lastRequest_, .url = url};
        if (!isWebAddress(url)) {
            response.error = "not an http or https address";
            runOnMainThread(
                [done = std::move(done), response = std::move(response)]() mutable { done(std::move(response)); });
            return lastRequest_;
        }
        waiting_.push_back({.response = std::move(response), .done = std::move(done)});
        // If the worker is not polling just now, its next poll returns at once, so a request
        // queued in between is not left waiting.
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
            bool finished = false;
            while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
                // Both values are read before finish removes the handle, after which the message
                // is no longer valid.
                finish(message->easy_handle, message->data.result);
                finished = true;
            }
            if (!finished) { // Else there may be room for one that waits.
                // Returns early on network activity, on curl's own timeouts and on a wake-up, so
                // the nap is only an upper bound.
                curl_multi_poll(multi_, nullptr, 0, kLongestNapMilliseconds, nullptr);
            }
        }
    }

    void startWaiting() {
        std::list<Transfer> fresh;
        {
            const std::scoped_lock lock(mutex_);
            // With 14 running and 5 waiting there is room for 2: the two oldest move on and three
            // stay. The inner minimum keeps the unsigned subtraction from wrapping.
            const auto room = static_cast<std::ptrdiff_t>(kMostTransfers - std::min(kMostTransfers, running_.size()));
            fresh.splice(fresh.end(), waiting_, waiting_.begin(),
                         std::next(waiting_.begin(), std::min(room, static_cast<std::ptrdiff_t>(waiting_.size()))));
        }
        // Done after the lock is released, so that curl's set-up does not hold up callers of send.
        for (Transfer& transfer : fresh) {
            configure(transfer);
            curl_multi_add_handle(multi_, transfer.handle.get());
        }
        running_.splice(running_.end(), fresh);
    }

    void finish(CURL* handle, CURLcode result) {
        // Each handle in multi_ belongs to an entry of running_, so the search finds one.
        const auto transfer =
            std::ranges::find(running_, handle, [](const Transfer& each) { return each.handle.get(); });
        HttpResponse& response = transfer->response;
        response.succeeded = result == CURLE_OK;
        response.error = response.succeeded ? "" : curl_easy_strerror(result);
        // Stays 0 if the server sent no response.
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
        curl_multi_remove_handle(multi_, handle);
        runOnMainThread([done = std::move(transfer->done), response = std::move(response)]() mutable {
            done(std::move(response));
        });
        // Also frees the handle, which therefore had to leave multi_ first.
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

HttpRequestId httpGet(const std::string& url, std::function<void(HttpResponse)> done) {
    return client.get()->send(url, std::move(done));
}

std::string encodePathSegment(const std::string& text) {
    std::string encoded;
    for (const unsigned char c : text) {
        // The limit of 128 keeps the locale from counting other bytes as letters.
        const bool plain = (c < 128 && std::isalnum(c) != 0) || c == '-' || c == '.' || c == '_' || c == '~';
        // A slash is escaped too, so the text stays one segment: "a b/c" becomes "a%20b%2Fc".
        encoded += plain ? std::string(1, static_cast<char>(c)) : format("%%%02X", c);
    }
    return encoded;
}

} // namespace engine
