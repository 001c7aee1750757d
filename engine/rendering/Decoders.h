#pragma once

#include "rendering/DecodedPicture.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {

/// Threads that decode picture files while the main thread goes on drawing. They own every piece of work from its
/// request to its hand-over: the main thread holds only a ticket.
///
/// Every call is made on the main thread; only the decoding itself runs on the decoders' threads, or on the main
/// thread when it takes a picture that no decoder has begun.
class Decoders : public std::enable_shared_from_this<Decoders> {
  public:
    struct Request {
        std::string path;
        bool withMipmaps = false;
    };
    /// Runs on a decoder's thread, or on the main thread in `take`. Nothing for a broken file. `stop` is requested when
    /// the decoders go, and the result would be thrown away.
    using Decode = std::function<std::optional<DecodedPicture>(const Request& request, const std::stop_token& stop)>;
    /// Names one request. 0 names none.
    using Ticket = std::uint64_t;

    /// Reads the file of each request.
    static std::optional<DecodedPicture> decodeFile(const Request& request, const std::stop_token& stop);

    explicit Decoders(int threads, Decode decode = decodeFile);
    /// Drops the work that has not begun, waits for what has, and throws away every result.
    ~Decoders();
    Decoders(const Decoders&) = delete;
    Decoders& operator=(const Decoders&) = delete;

    Ticket request(Request request);
    bool isDone(Ticket ticket);
    /// Hands the picture over, and forgets the ticket. Not yet begun, it is decoded here, ahead of whatever was
    /// queued before it; begun, it is waited for. Nothing for a broken file, or a ticket that was dropped.
    std::optional<DecodedPicture> take(Ticket ticket);
    /// For a ticket whose picture is no longer wanted: it is not decoded, or its result is thrown away.
    void drop(Ticket ticket);

  private:
    enum class Stage { Queued, Begun, Done };
    struct Work {
        Request request;
        Stage stage = Stage::Queued;
        bool dropped = false;
        std::optional<DecodedPicture> picture;
    };

    void serve(const std::stop_token& stop);
    /// Decodes with the lock let go, and keeps the result unless the ticket was dropped meanwhile.
    void run(std::unique_lock<std::mutex>& lock, Ticket ticket, const std::stop_token& stop);

    const Decode decode_;
    std::mutex mutex_;
    std::condition_variable_any queued_;
    std::condition_variable finished_;
    std::unordered_map<Ticket, Work> work_;
    std::deque<Ticket> queue_;
    Ticket last_ = 0;
    std::vector<std::jthread> threads_; // Last, so that they stop before what they use goes.
};

} // namespace engine
