/*
 * Decodes pictures away from the drawing code and hands each result over by ticket. `request`
 * queues a ticket, and `run` decodes it, called by a thread's `serve` loop or by `take` itself.
 * One mutex guards `work_` and `queue_`, and `run` lets it go while decoding. A ticket sits in
 * `queue_` just until its work begins.
 */
#include "rendering/Decoders.h"

#include <algorithm>

namespace engine {

DecodedPicture DecodedPicture::of(Image image, bool withMipmaps) {
    DecodedPicture picture;
    if (image.pixels.empty()) { // A render target, whose pixels are drawn on the GPU.
        picture.image = std::move(image);
        return picture;
    }
    picture.coverage = Coverage::of(image);
    picture.image = std::move(image);
    if (withMipmaps) {
        // `level` points at the moved-in image first and then at the newest mipmap, so it is set
        // again after each `push_back`, which may move the vector's elements. A 5 by 3 picture
        // gives 2 by 1, then 1 by 1.
        for (const Image* level = &picture.image; level->size.width > 1 || level->size.height > 1;
             level = &picture.mipmaps.back()) {
            picture.mipmaps.push_back(level->halved());
        }
    }
    return picture;
}

std::optional<DecodedPicture> Decoders::decodeFile(const Request& request, const std::stop_token& /*stop*/) {
    auto image = Image::load(request.path);
    return image ? std::optional(DecodedPicture::of(std::move(*image), request.withMipmaps)) : std::nullopt;
}

Decoders::Decoders(int threads, Decode decode) : decode_(std::move(decode)) {
    for (int i = 0; i < threads; ++i) {
        threads_.emplace_back([this](const std::stop_token& stop) {
            serve(stop);
            Image::releaseThread();
        });
    }
}

Decoders::~Decoders() {
    {
        const std::scoped_lock lock(mutex_);
        queue_.clear();
    }
    // All threads are told to stop before the first is joined by `clear`, so their last decodes
    // finish side by side.
    for (std::jthread& thread : threads_) {
        thread.request_stop();
    }
    threads_.clear();
}

Decoders::Ticket Decoders::request(Request request) {
    Ticket ticket = 0;
    {
        const std::scoped_lock lock(mutex_);
        // Counting up before use makes the first ticket 1, which leaves 0 free.
        ticket = ++last_;
        work_.emplace(ticket, Work{.request = std::move(request)});
        queue_.push_back(ticket);
    }
    queued_.notify_one();
    return ticket;
}

bool Decoders::isDone(Ticket ticket) {
    const std::scoped_lock lock(mutex_);
    const auto work = work_.find(ticket);
    return work != work_.end() && work->second.stage == Stage::Done;
}

std::optional<DecodedPicture> Decoders::take(Ticket ticket) {
    std::unique_lock lock(mutex_);
    if (const auto queued = std::ranges::find(queue_, ticket); queued != queue_.end()) {
        queue_.erase(queued);
        // Runs with an empty stop token, which never asks for a stop.
        run(lock, ticket, {});
    }
    // An unknown ticket has to end the wait too, or it would last forever.
    finished_.wait(lock, [&] { return !work_.contains(ticket) || work_.at(ticket).stage == Stage::Done; });
    const auto work = work_.find(ticket);
    if (work == work_.end()) {
        return std::nullopt;
    }
    auto picture = std::move(work->second.picture);
    work_.erase(work);
    return picture;
}

void Decoders::drop(Ticket ticket) {
    const std::scoped_lock lock(mutex_);
    const auto work = work_.find(ticket);
    if (work == work_.end()) {
        return;
    }
    // `run` looks the entry up again after decoding, so begun work must stay in `work_` until
    // then.
    if (work->second.stage == Stage::Begun) {
        work->second.dropped = true; // Its decoder forgets it when it is done.
        return;
    }
    std::erase(queue_, ticket);
    work_.erase(work);
}

void Decoders::serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // The wait also returns true when a stop is requested while tickets are queued, hence the
    // second test.
    while (queued_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
        const Ticket ticket = queue_.front();
        queue_.pop_front();
        run(lock, ticket, stop);
    }
}

void Decoders::run(std::unique_lock<std::mutex>& lock, Ticket ticket, const std::stop_token& stop) {
    work_.at(ticket).stage = Stage::Begun;
    // A copy, so that decoding reads nothing of `work_` while the lock is let go.
    const Request request = work_.at(ticket).request;
    lock.unlock();
    auto picture = decode_(request, stop);
    lock.lock();
    Work& work = work_.at(ticket);
    if (work.dropped) {
        work_.erase(ticket);
    } else {
        work.picture = std::move(picture);
        work.stage = Stage::Done;
    }
    finished_.notify_all();
}

} // namespace engine
