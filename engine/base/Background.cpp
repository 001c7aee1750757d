#include "base/Background.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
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

std::mutex workerMutex;
std::unique_ptr<Worker> worker;
/// From a shutdown until the next start. A process starts stopped, so that nothing runs before the runtime is up.
bool stopped = true;

} // namespace

void runInBackground(std::function<void()> work) {
    const std::scoped_lock lock(workerMutex);
    if (stopped) {
        return;
    }
    if (!worker) {
        worker = std::make_unique<Worker>();
    }
    worker->add(std::move(work));
}

void background::start() {
    const std::scoped_lock lock(workerMutex);
    stopped = false;
}

void background::stop() {
    std::unique_ptr<Worker> leaving;
    {
        const std::scoped_lock lock(workerMutex);
        leaving = std::move(worker);
        stopped = true;
    }
    leaving.reset(); // Outside the lock, since the piece that is running may ask for more, which is dropped.
}

} // namespace engine
