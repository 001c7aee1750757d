#include "launch/DataLock.h"

#include "storage/Settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

namespace desktop {

DataLock::DataLock(const std::string& directory) {
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
    // Named as one of the store's side files, which nothing else in the folder may take the name of.
    const std::string path = std::filesystem::path(directory) / (std::string(engine::Settings::kFileName) + "-lock");
    constexpr mode_t kReadAndWrite = 0644;
    file_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kReadAndWrite);
    if (file_ < 0) {
        file_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (file_ >= 0 && ::flock(file_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(file_); // A constructor that throws has no destructor to do it.
        throw std::runtime_error("another copy of the game is already playing from " + directory);
    }
}

DataLock::~DataLock() {
    if (file_ >= 0) {
        ::close(file_);
    }
}

} // namespace desktop
