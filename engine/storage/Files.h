#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Finds the application's assets, and knows where it may write. Safe from any thread, also before launch.
class Files {
  public:
    /// The full path of an asset, or of a file given by its full path, if it exists.
    std::optional<std::string> find(const std::string& name) const;
    /// The whole file, if it can be found and read.
    std::optional<std::string> read(const std::string& name) const;

    /// Starts over with one asset directory and no search paths.
    void setAssetDirectory(const std::string& directory);
    /// A folder of the assets to look in when a name is not found at their top.
    void addSearchPath(const std::string& folder);

    /// Ends in a slash.
    std::string writablePath() const;
    /// An empty path is ignored, and a missing final slash is supplied.
    void setWritablePath(const std::string& directory);

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> searchPaths_{"./"};
    std::string writablePath_ = "./";
};

Files& files();

} // namespace engine
