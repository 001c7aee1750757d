#include "base/Background.h"

#include "base/Singleton.h"

#include <condition_variable>
#include <deque>
#include <thread>

namespace engine {
namespace {

class Worker {
  public:
    Worker() : thread_([this](const std::stop_token& stop) { work(stop); }) {}
    ~Worker() {
        {
            const std::scoped_lock lock(mutex_);
            waiting_.clear();
        }
        thread_.request_stop();
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void add(std::function<void()> work) {
        {
            const std::scoped_lock lock(mutex_);
            waiting_.push_back(std::move(work));
        }
        changed_.notify_one();
    }

  private:
    void work(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
            const auto next = std::move(waiting_.front());
            waiting_.pop_front();
            lock.unlock();
            next();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<std::function<void()>> waiting_;
    std::jthread thread_; // Last, so that it stops before what it uses is gone.
};

Singleton<Worker> worker;

} // namespace

void runInBackground(std::function<void()> work) { worker.get()->add(std::move(work)); }

} // namespace engine
