#pragma once

#include "base/Current.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

struct sqlite3;

namespace engine {

namespace settings_file {
struct Row;
} // namespace settings_file

/// The saved state: values by key. Every call may be made on any thread.
///
/// Writes are held in memory until `flush`, which commits them in one go. A flush on the thread that made the store,
/// the game's, never waits for another thread's commit: while one is under way, it leaves what it asked for to that
/// thread, which commits it next, before it lets go; so a kill leaves each write whole or undone. A flush on any other
/// thread waits for a commit under way, and then commits, so that the game's thread never commits for it. A damaged
/// store, whether its start or a write finds the damage, is replaced by a new one that holds every value that could be
/// read, by any way there is, or is in memory; a copy of the damaged one, as one file, is set aside first, in the place
/// of the one set aside before. A kill at any moment of that leaves one or the other whole, and the next start finishes
/// what was begun. A store shorter than its header is damage; only a missing one is new. A value that the store cannot
/// have written, such as a flag that is neither true nor false, is damage too, reported and mended. An unwritable store
/// is reported. In every case play goes on.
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
    /// Commits what has been set. On the thread that made the store, while another thread is committing, that thread
    /// commits it, after its own; on any other, this waits its turn.
    void flush();
    /// `set`, then `flush`.
    void save(const std::string& key, Value value);

    /// Runs `writes` and commits all that they set in one go, however often they flush: after a kill the store holds
    /// either all of it or none of it. What another thread flushes meanwhile is committed with it. May be nested.
    void asOneCommit(const std::function<void()>& writes);

    /// What a value that was read must be mended to, when it is not one that the game can have written.
    using Check = std::function<std::optional<Value>(const std::string& key, const Value& value)>;
    /// Mends each value read from the disk that `check` refuses, reports it, and commits the mends.
    void checkValues(const Check& check);

    /// Called after each commit that has reached the disk, on the thread that committed, while no other can commit.
    /// Waits for a commit under way.
    void onCommit(std::function<void()> listener);

  private:
    /// A value is shared, not copied, with the commit that writes it, so that taking what is to be written is quick.
    using Values = std::map<std::string, std::shared_ptr<const Value>>;

    /// The rows read, by key, before they are taken for values.
    using Rows = std::map<std::string, settings_file::Row>;

    /// These answer an SQLite result code.
    int connect(const std::string& uri, int flags);
    int open();
    /// Reads every row that the store at `path` still gives back, by every way there is, into `into`.
    int load(const std::string& path, Rows& into);
    int readLookOnly(const std::string& path, Rows& into);
    /// Writes `values` to a new store beside the damaged one, and then puts it in the damaged one's place.
    int repair(const Values& values);

    /// Reads what it can from a store that would not open, and leaves its files as they were found.
    void salvage(const std::string& path, Rows& into);
    /// Takes the rows for the values, reporting and mending those that the store cannot have written. Answers
    /// whether every row gave a value.
    bool adopt(const Rows& rows);
    /// Copies the damaged store, its log within, to the one place that keeps a damaged store.
    bool setAside();
    void disconnectUntouched();
    /// Commits what was asked for, and then what other threads asked for meanwhile, until nothing is asked.
    void commitWhileAsked();
    /// Folds the log into the file when it has grown long, on a thread that may take the time.
    void foldLog();
    /// Says why the store cannot be written, in words that say what happened.
    void reportUnwritable(int result, const char* consequence);
    /// Sets the damaged store aside for a new one that is whole, if one is waiting. Answers whether none is left
    /// waiting.
    bool finishRepair();

    // `mutex_` guards what is in memory, and is held only to read or change it, never while SQLite works. One thread at
    // a time commits: the one that set `committing_`, under `mutex_`; it alone uses the connection and the listener
    // until it clears it, under `mutex_` too, and tells `idle_`. A thread that finds a commit under way sets
    // `asked_` instead of waiting, and the committing thread looks at that before it lets go.
    mutable std::mutex mutex_;
    std::condition_variable idle_;
    /// The thread that made the store, which is the game's.
    const std::thread::id owner_;
    bool committing_ = false;
    bool asked_ = false;
    int systemError_ = 0;
    /// The pages in the log after the last commit; the committing thread's alone.
    int logPages_ = 0;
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
