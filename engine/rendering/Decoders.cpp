#include "rendering/Decoders.h"

#include <algorithm>

namespace engine {

void Decoding::run() {
    if (unwanted) {
        return;
    }
    image = Image::load(path);
    if (!image) {
        return;
    }
    coverage = Coverage::of(*image);
    if (withMipmaps) {
        for (const Image* level = &*image; level->size.width > 1 || level->size.height > 1; level = &mipmaps.back()) {
            mipmaps.push_back(level->halved());
        }
    }
}

Decoders::Decoders(int threads) {
    for (int i = 0; i < threads; ++i) {
        threads_.emplace_back([this](const std::stop_token& stop) {
            std::unique_lock lock(mutex_);
            while (const auto work = next(lock, stop)) {
                run(lock, work);
            }
            lock.unlock();
            Image::releaseThread();
        });
    }
}

Decoders::~Decoders() {
    for (std::jthread& thread : threads_) {
        thread.request_stop();
    }
    threads_.clear();
}

void Decoders::add(std::shared_ptr<Decoding> work) {
    {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(work));
    }
    queued_.notify_one();
}

bool Decoders::isDone(const Decoding& work) {
    const std::scoped_lock lock(mutex_);
    return work.done;
}

void Decoders::finish(const Decoding& work) {
    std::unique_lock lock(mutex_);
    // Not yet begun, it is done here, ahead of whatever was queued before it.
    if (const auto queued = std::ranges::find(queue_, &work, &std::shared_ptr<Decoding>::get); queued != queue_.end()) {
        const auto mine = *queued;
        queue_.erase(queued);
        run(lock, mine);
    }
    finished_.wait(lock, [&] { return work.done; });
}

std::shared_ptr<Decoding> Decoders::next(std::unique_lock<std::mutex>& lock, const std::stop_token& stop) {
    if (!queued_.wait(lock, stop, [this] { return !queue_.empty(); })) {
        return nullptr;
    }
    auto work = queue_.front();
    queue_.pop_front();
    return work;
}

void Decoders::run(std::unique_lock<std::mutex>& lock, const std::shared_ptr<Decoding>& work) {
    lock.unlock();
    work->run();
    lock.lock();
    work->done = true;
    finished_.notify_all();
}

} // namespace engine
