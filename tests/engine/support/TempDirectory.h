#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

/// An empty directory that is removed, with all that is in it, when the object goes.
class TempDirectory {
  public:
    TempDirectory() : path_(std::filesystem::temp_directory_path() / "stork-XXXXXX") { mkdtemp(path_.data()); }
    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + '/' + name; }

  private:
    std::string path_;
};
