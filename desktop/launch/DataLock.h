#pragma once

#include <string>

namespace desktop {

/// Keeps a second copy of the game off the data folder while this one plays: each would hold the store in memory and
/// write back its own balance over the other's. The system lets go of the lock when the process ends, however it ends.
class DataLock {
  public:
    /// Throws when another copy holds the folder. A folder where nothing can be written needs no guarding.
    explicit DataLock(const std::string& directory);
    ~DataLock();
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;

  private:
    int file_ = -1;
};

} // namespace desktop
