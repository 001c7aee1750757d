/*
 * Turns asset names into paths by trying the search paths in order, and keeps the writable
 * directory. One mutex guards both; paths are handed out as copies, so callers hold no reference
 * into guarded state.
 */
#include "storage/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::string withSlash(const std::string& directory) { return directory.ends_with('/') ? directory : directory + '/'; }

} // namespace

std::optional<std::string> Files::find(const std::string& name) const {
    const std::scoped_lock lock(mutex_);
    // The first match wins, so a file at the top of the assets hides one of the same name in a
    // folder added later.
    for (const std::string& directory : searchPaths_) {
        const std::string path = name.starts_with('/') ? name : directory + name;
        if (std::error_code ignored; std::filesystem::is_regular_file(path, ignored)) {
            return path;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(const std::string& name) const {
    // `find` takes and releases the lock itself, so a long read does not hold up other threads.
    const std::ifstream file(find(name).value_or(""), std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

void Files::setAssetDirectory(const std::string& directory) {
    const std::scoped_lock lock(mutex_);
    searchPaths_ = {withSlash(directory)};
}

void Files::addSearchPath(const std::string& folder) {
    const std::scoped_lock lock(mutex_);
    // The list is never empty, and its front is the asset directory: "assets/" and "fonts" give
    // "assets/fonts/".
    searchPaths_.push_back(searchPaths_.front() + withSlash(folder));
}

std::string Files::writablePath() const {
    const std::scoped_lock lock(mutex_);
    return writablePath_;
}

void Files::setWritablePath(const std::string& directory) {
    if (!directory.empty()) {
        std::error_code ignored;
        const std::scoped_lock lock(mutex_);
        writablePath_ = withSlash(std::filesystem::absolute(directory, ignored));
    }
}

Files& files() {
    static Files instance;
    return instance;
}

} // namespace engine
