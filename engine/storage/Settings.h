#pragma once

#include "base/Current.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

/// The saved state: values by key. Safe from any thread.
///
/// Writes are held in memory until `flush`, which commits them together; what was flushed survives the process being
/// killed. A damaged store, whether its start or a write finds the damage, is replaced by a new one that holds every
/// value that could be read or is in memory, and is then set aside; a kill at any moment of that leaves one or the
/// other whole, and the next start finishes what was begun. An unwritable store is reported. In every case play goes
/// on.
class Settings {
  public:
    using Value = std::variant<bool, int, double, std::string>;

    /// The store's name in its directory. Its side files begin with the same name.
    static constexpr const char* kFileName = "settings.db";

    explicit Settings(const std::string& directory);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    /// Numbers and flags convert to one another; anything else that does not fit reads as absent.
    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    double getDouble(const std::string& key, double fallback = 0) const;
    std::string getString(const std::string& key) const;
    std::optional<Value> get(const std::string& key) const;

    void set(const std::string& key, Value value);
    void flush();
    /// `set`, then `flush`.
    void save(const std::string& key, Value value);

    /// Runs `writes` and commits all that they set in one go, however often they flush: after a kill the store holds
    /// either all of it or none of it. What another thread flushes meanwhile is committed with it. May be nested.
    void together(const std::function<void()>& writes);

    /// Called after each commit that has reached the disk, on the thread that flushed, while no other can.
    void onCommit(std::function<void()> listener);

  private:
    /// A value is shared, not copied, with the commit that writes it, so that taking what is to be written is quick.
    using Values = std::map<std::string, std::shared_ptr<const Value>>;

    /// These answer an SQLite result code.
    int connect(const std::string& uri, int flags);
    /// These two read every value into `into`.
    int open(Values& into);
    int load(Values& into);
    int readLookOnly(const std::string& path);
    /// Writes `values` to a new store beside the damaged one, and then puts it in the damaged one's place.
    int repair(const Values& values);

    /// Reads what it can from a store that would not open, and leaves its files as they were found.
    void salvage(const std::string& path);
    void disconnectUntouched();
    /// Whether a flush now would have anything to commit.
    bool leftToFlush() const;
    /// Sets the damaged store aside for a new one that is whole, if one is waiting. Answers whether none is left
    /// waiting.
    bool finishRepair();

    // Two locks, so that no reader waits for the disk. `committing_` is held for the whole of a flush, and keeps
    // flushes from interleaving; it guards the connection and the listener. `mutex_` guards the values and what is
    // left to flush, and is held only to read or change them in memory, never while SQLite works. Whoever needs both
    // takes `committing_` first, so the two can never wait for each other.
    std::mutex committing_;
    mutable std::mutex mutex_;
    std::string path_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    std::function<void()> committed_;
    Values values_;
    /// The keys written since they were last committed, each with the number of the latest write to it: a key
    /// written again while a commit of it was under way is still left to flush afterwards.
    std::map<std::string, std::uint64_t> unflushed_;
    std::uint64_t writes_ = 0;
    int holds_ = 0;
};

inline Settings& settings() { return Current<Settings>::get(); }

} // namespace engine
