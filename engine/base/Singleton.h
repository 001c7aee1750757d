#pragma once

#include <functional>
#include <memory>
#include <mutex>

namespace engine {

/// Runs `work` when the runtime shuts down, latest first. Safe from any thread.
void atShutdown(std::function<void()> work);

/// For the runtime.
void runShutdownWork();

/// Holds an object that is made on first use, by any thread, and lives as long as the runtime does.
/// A second launch in the same process therefore starts afresh.
template <class T> class Singleton {
  public:
    T* get() {
        const std::scoped_lock lock(mutex_);
        if (!instance_) {
            instance_ = std::make_unique<T>();
            atShutdown([this] {
                const std::scoped_lock lock(mutex_);
                instance_.reset();
            });
        }
        return instance_.get();
    }

  private:
    std::mutex mutex_;
    std::unique_ptr<T> instance_;
};

} // namespace engine
