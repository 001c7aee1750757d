#pragma once

#include "rendering/Coverage.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// A picture file on its way into memory, shared by its texture and the thread that decodes it. A texture that
/// goes meanwhile leaves the result to be thrown away.
struct Decoding {
    Decoding(std::string path, bool withMipmaps) : path(std::move(path)), withMipmaps(withMipmaps) {}

    std::string path;
    /// Also makes every smaller level, each half the size of the one before, down to a single pixel.
    bool withMipmaps = false;

    // Written by the decoder before it sets `done`; read by the main thread after it has seen it set.

    std::optional<Image> image; // Nothing for a broken file.
    std::vector<Image> mipmaps;
    Coverage coverage;
    bool done = false; // Guarded by the decoders' mutex.
    /// Set by a texture that goes before its decoding has begun, which then does nothing.
    std::atomic<bool> unwanted = false;

    void run();
};

/// Threads that decode picture files while the main thread goes on drawing. Destroying them drops the work that
/// has not begun.
class Decoders {
  public:
    explicit Decoders(int threads);
    ~Decoders();
    Decoders(const Decoders&) = delete;
    Decoders& operator=(const Decoders&) = delete;

    void add(std::shared_ptr<Decoding> work);
    bool isDone(const Decoding& work);
    /// Decodes `work` on the calling thread, unless a decoder has begun it already.
    void finish(const Decoding& work);

  private:
    std::shared_ptr<Decoding> next(std::unique_lock<std::mutex>& lock, const std::stop_token& stop);
    void run(std::unique_lock<std::mutex>& lock, const std::shared_ptr<Decoding>& work);

    std::mutex mutex_;
    std::condition_variable_any queued_;
    std::condition_variable finished_;
    std::deque<std::shared_ptr<Decoding>> queue_;
    std::vector<std::jthread> threads_; // Last, so that they stop before what they use goes.
};

} // namespace engine
