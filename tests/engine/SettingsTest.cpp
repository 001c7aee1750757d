#include "storage/Settings.h"
#include "base/Log.h"
#include "engine/support/TempDirectory.h"
#include "storage/Files.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace engine;

namespace {

TEST(Settings, KeepEveryKindOfValue) {
    const TempDirectory data;
    const std::string awkward("'); DROP TABLE settings;\0\xFF", 26);
    {
        Settings store(data / "new/folder");
        store.set("flag", true);
        store.set("number", -7);
        store.set("time", 1'700'000'000.5);
        store.save(awkward, awkward);
    }
    const Settings store(data / "new/folder");
    EXPECT_EQ(store.get("flag"), Settings::Value(true));
    EXPECT_EQ(store.getInt("number"), -7);
    EXPECT_EQ(store.getDouble("time"), 1'700'000'000.5);
    EXPECT_EQ(store.getString(awkward), awkward);
    EXPECT_EQ(store.getInt(awkward, 3), 3);
}

TEST(Settings, WritesMadeTogetherAreOneCommitHoweverOftenTheyFlush) {
    const TempDirectory data;
    Settings store(data.path());
    int commits = 0;
    store.onCommit([&] { ++commits; });
    store.asOneCommit([&] {
        store.save("coins", 80);
        store.asOneCommit([&] { store.save("tool", true); });
        store.flush();
        EXPECT_EQ(commits, 0);
    });
    EXPECT_EQ(commits, 1);
    store.save("coins", 60);
    EXPECT_EQ(commits, 2);
    store.onCommit({});
    EXPECT_EQ(Settings(data.path()).get("tool"), Settings::Value(true));
}

TEST(Settings, AHoldIsLoweredWhenTheWritesThrow) {
    const TempDirectory data;
    Settings store(data.path());
    int commits = 0;
    store.onCommit([&] { ++commits; });
    EXPECT_THROW(store.asOneCommit([&] {
        store.set("coins", 80);
        throw std::runtime_error("no tool to hand over");
    }),
                 std::runtime_error);
    store.save("tool", true);
    EXPECT_EQ(commits, 1);
    store.onCommit({});
}

// The listener runs inside the flush, so holding it holds the flush open for as long as the test wants.
TEST(Settings, ReadsAndWritesGoOnWhileAnotherThreadCommits) {
    const TempDirectory data;
    Settings store(data.path());
    std::promise<void> committing;
    std::promise<void> release;
    bool first = true;
    store.onCommit([&, released = release.get_future().share()] {
        if (std::exchange(first, false)) {
            committing.set_value();
            released.wait();
        }
    });
    std::thread flusher([&] { store.save("list", std::string(std::size_t{1} << 20U, 'a')); });
    committing.get_future().wait();

    auto reading = std::async(std::launch::async, [&] {
        store.set("list", "written again meanwhile");
        return store.getInt("coins", 5);
    });
    const bool returned = reading.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    release.set_value();
    flusher.join();
    EXPECT_TRUE(returned) << "waited for the commit";
    EXPECT_EQ(reading.get(), 5);

    store.flush(); // The later text was not taken for written by the commit that was under way.
    store.onCommit({});
    EXPECT_EQ(Settings(data.path()).getString("list"), "written again meanwhile");
}

// The other thread is held inside its commit, after SQLite has written and before it lets go, until the game's
// thread, the one that made the store, has made every call; what they save is committed next, as one commit. Were a
// call to wait, the watchdog would let the other thread go after a while, and say so.
TEST(Settings, NoSaveOrPurchaseWaitsForAnotherThreadsCommit) {
    const TempDirectory data;
    Settings store(data.path());
    std::promise<void> committing;
    std::promise<void> release;
    std::vector<int> commits; // The coins that each commit leaves in the file.
    store.onCommit([&, released = release.get_future().share()] {
        commits.push_back(Settings(data.path()).getInt("coins", -1));
        if (commits.size() == 1) {
            committing.set_value();
            released.wait();
        }
    });
    std::thread worker([&] { store.save("list", std::string(std::size_t{1} << 22U, 'a')); });
    committing.get_future().wait();
    std::atomic<bool> waited = false;
    std::promise<void> done;
    std::thread watchdog([&, finished = done.get_future()] {
        if (finished.wait_for(std::chrono::seconds(30)) == std::future_status::timeout) {
            waited = true;
            release.set_value();
        }
    });

    store.set("level", 2);
    store.flush();
    store.save("gems", 5);
    store.asOneCommit([&] {
        store.save("coins", 40);
        store.save("tool", true);
    });
    EXPECT_EQ(store.getInt("coins"), 40);
    const bool returnedWhileHeld = !waited;
    done.set_value();
    watchdog.join();
    if (returnedWhileHeld) {
        release.set_value();
    }
    worker.join();
    store.onCommit({});
    ASSERT_TRUE(returnedWhileHeld) << "a save waited for the other thread's commit";

    // The game's saves went in the one commit that followed the other thread's.
    EXPECT_EQ(commits, (std::vector<int>{-1, 40}));
    const Settings reread(data.path());
    EXPECT_EQ(reread.getString("list").size(), std::size_t{1} << 22U);
    EXPECT_EQ(reread.getInt("level"), 2);
    EXPECT_EQ(reread.getInt("gems"), 5);
    EXPECT_TRUE(reread.getBool("tool"));
}

// While the game's thread is inside one commit's writes, another thread's flush commits none of them.
TEST(Settings, AFlushOfAnotherThreadDuringAPurchaseLeavesItWhole) {
    const TempDirectory data;
    Settings store(data.path());
    int commits = 0;
    store.onCommit([&] { ++commits; });
    store.asOneCommit([&] {
        store.set("coins", 40);
        std::thread([&] { store.save("list", "from the server"); }).join();
        EXPECT_EQ(commits, 0);
        EXPECT_EQ(Settings(data.path()).getInt("coins", -1), -1);
        store.set("tool", true);
    });
    EXPECT_EQ(commits, 1);
    store.onCommit({});
    const Settings reread(data.path());
    EXPECT_EQ(reread.getString("list"), "from the server");
    EXPECT_TRUE(reread.getBool("tool"));
}

/// The problems that `step` reports. A problem is reported once in a journal, so each step has a journal of its own.
std::vector<std::string> problemsOf(const std::function<void()>& step) {
    Journal::start(true);
    step();
    auto problems = Journal::take().problems;
    Journal::stop();
    return problems;
}

/// The names in a folder.
std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(Settings, ADamagedStoreIsSetAsideAndWhatCanBeReadIsKept) {
    const TempDirectory data;
    const std::string path = data / Settings::kFileName;

    std::ofstream(path) << "This is not a database, though it is long enough to look like one.";
    EXPECT_EQ(problemsOf([&] { Settings(data.path()).save("coins", 120); }).size(), 1U);
    EXPECT_TRUE(files().read(path + ".damaged").value_or("").starts_with("This is not"));

    // The third page is the index of the keys; the values are on the second.
    std::fstream(path, std::ios::in | std::ios::out).seekp(std::streamoff{2} * 4096) << std::string(64, '\xFF');
    const auto damaged = files().read(path);
    EXPECT_EQ(problemsOf([&] { EXPECT_EQ(Settings(data.path()).getInt("coins"), 120); }).size(), 1U);
    EXPECT_EQ(files().read(path + ".damaged"), damaged) << "the newest damaged store is the one kept";
    EXPECT_EQ(namesIn(data.path()), (std::set<std::string>{"settings.db", "settings.db.damaged"}))
        << "one copy, in one file";
    EXPECT_EQ(Settings(data.path()).getInt("coins"), 120);

    std::filesystem::resize_file(path, std::uintmax_t{2} * 4096);
    EXPECT_EQ(problemsOf([&] {
                  EXPECT_EQ(Settings(data.path()).getInt("coins"), 120) << "the file has lost its end";
              }).size(),
              1U);
}

/// The bytes of a b-tree leaf that mean something: its header, its cell pointers and its cells.
std::vector<std::streamoff> usedBytesOfPage(const std::string& file, int page) {
    constexpr std::streamoff kPageSize = 4096;
    const std::streamoff start = (page - 1) * kPageSize;
    const auto byte = [&](std::streamoff at) { return static_cast<unsigned char>(file.at(start + at)); };
    const std::streamoff cells = byte(3) * 256 + byte(4);
    const std::streamoff content = byte(5) * 256 + byte(6);
    std::vector<std::streamoff> used;
    for (std::streamoff at = 0; at < kPageSize; ++at) {
        if (at < 8 + 2 * cells || at >= content) {
            used.push_back(start + at);
        }
    }
    return used;
}

/// A small store as the game leaves it: its coins, level, gems, bonus clock and unlocks.
const std::vector<std::pair<std::string, Settings::Value>>& gameValues() {
    static const std::vector<std::pair<std::string, Settings::Value>> values = [] {
        std::vector<std::pair<std::string, Settings::Value>> made{
            {"My_Coins", 4321}, {"My_Level", 2}, {"My_Gems", 7}, {"SANDBOX_BONUS_PRE_SAVE_TIME", 1'700'000'000.5}};
        for (const char* unlock :
             {"unlock_taixin", "unlock_oxygenmask", "UNLOCK_BATHTOWEL_KEY", "unlock_plaster", "unlock_daqi",
              "UNLOCK_1_FENG_KEY", "UNLOCK_2_FENG_KEY", "UNLOCK_3_FENG_KEY", "unlock_tingzhen", "unlock_xueya",
              "unlock_tiwen", "unlock_naiping", "unlock_yaoshui"}) {
            made.emplace_back(unlock, true);
        }
        return made;
    }();
    return values;
}

/// The keys that SQLite gives back from a store's file and log, read as they are: row by row, and key by key.
std::set<std::string> plainlyRead(const std::string& path) {
    std::set<std::string> keys;
    sqlite3* database = nullptr;
    sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    const auto readKeys = [&](const char* sql, const std::string& key) {
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(database, sql, -1, &rows, nullptr);
        sqlite3_bind_text(rows, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        while (rows && sqlite3_step(rows) == SQLITE_ROW) {
            if (const auto* text = sqlite3_column_text(rows, 0)) {
                keys.insert(reinterpret_cast<const char*>(text));
            }
        }
        sqlite3_finalize(rows);
    };
    readKeys("SELECT key, value FROM settings", "");
    for (const auto& [key, value] : gameValues()) {
        readKeys("SELECT key, value FROM settings WHERE key = ?", key);
    }
    sqlite3_close(database);
    std::erase_if(keys, [](const std::string& key) {
        return std::ranges::find(gameValues(), key, &std::pair<std::string, Settings::Value>::first) ==
               gameValues().end();
    });
    return keys;
}

/// Where the files of a store are damaged, and what must come back of it.
struct Damage {
    std::string what;
    std::function<void(std::string& file)> damage;
    std::size_t kept;   // Of the values of `gameValues`.
    bool inLog = false; // The store's latest writes are still in its log, as a kill leaves them.
};

/// The store as a kill leaves it, its latest writes in its log.
std::map<std::string, std::string> gameStoreFiles(bool inLog) {
    const TempDirectory data;
    std::map<std::string, std::string> files;
    const auto copy = [&] {
        for (const char* suffix : {"", "-wal"}) {
            if (auto content = engine::files().read(data / (std::string(Settings::kFileName) + suffix))) {
                files[suffix] = *content;
            }
        }
    };
    {
        Settings store(data.path());
        store.asOneCommit([&] {
            for (const auto& [key, value] : gameValues()) {
                store.set(key, value);
            }
        });
        if (inLog) {
            copy();
        }
    }
    if (!inLog) {
        copy();
    }
    return files;
}

// The table of the values is the second page of a small store; the index of the keys, the third.
constexpr std::size_t kTablePage = 4096;
constexpr std::size_t kIndexPage = 8192;

void flip(std::string& file, std::size_t at) { file.at(at) = static_cast<char>(~file.at(at)); }

TEST(Settings, AMendedStoreKeepsEveryValueThatCanStillBeRead) {
    const std::size_t every = gameValues().size();
    const std::vector<Damage> damages{
        {"a cell pointer of the table's page", [](std::string& file) { flip(file, kTablePage + 11); }, every},
        {"the first cell pointer of the table's page", [](std::string& file) { flip(file, kTablePage + 8); }, every},
        {"the type of the table's page", [](std::string& file) { file.at(kTablePage) = 2; }, every},
        {"the cell count of the table's page", [](std::string& file) { flip(file, kTablePage + 4); }, every},
        {"the first bytes of the cell of the coins",
         [](std::string& file) {
             const std::size_t at = file.find("My_Coins", kTablePage) - 4;
             file.replace(at, 2, "\xFF\xFF");
         },
         every - 1},
        {"the header's page size", [](std::string& file) { file.at(16) = 3; }, every},
        {"the schema on the first page", [](std::string& file) { flip(file, file.find("CREATE TABLE")); }, every},
        {"the index of the keys", [](std::string& file) { file.replace(kIndexPage, 64, std::string(64, '\xFF')); },
         every},
        {"the table's page wiped", [](std::string& file) { file.replace(kTablePage, 4096, std::string(4096, '\0')); },
         0},
        {"a cell pointer, the values in the log",
         [](std::string& log) {
             // The log's first frame is the table's page, after the log's header and the frame's own.
             flip(log, 32 + 24 + 11);
         },
         every, true},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        const TempDirectory data;
        const std::string path = data / Settings::kFileName;
        auto files = gameStoreFiles(damage.inLog);
        damage.damage(damage.inLog ? files.at("-wal") : files.at(""));
        for (const auto& [suffix, content] : files) {
            std::ofstream(path + suffix, std::ios::binary) << content;
        }
        const std::set<std::string> plain = plainlyRead(path);

        std::set<std::string> kept;
        std::vector<std::string> problems = problemsOf([&] {
            const Settings store(data.path());
            for (const auto& [key, value] : gameValues()) {
                if (const auto read = store.get(key)) {
                    EXPECT_EQ(*read, value) << key;
                    kept.insert(key);
                }
            }
        });
        EXPECT_EQ(kept.size(), damage.kept);
        EXPECT_TRUE(std::ranges::includes(kept, plain)) << plain.size() << " read plainly, " << kept.size() << " kept";
        EXPECT_FALSE(problems.empty()) << "the damage went unreported";
    }
}

// Every byte of the table's page that means something, damaged in turn: the mended store keeps at least each key
// that a plain reader still gets by row or by key.
TEST(Settings, AMendedStoreKeepsAtLeastWhatAPlainReaderGetsWhicheverByteOfTheTableIsDamaged) {
    const std::string healthy = gameStoreFiles(false).at("");
    Journal::start(true);
    for (const std::streamoff at : usedBytesOfPage(healthy, 2)) {
        SCOPED_TRACE(format("byte %lld", static_cast<long long>(at)));
        const TempDirectory data;
        const std::string path = data / Settings::kFileName;
        std::string damaged = healthy;
        flip(damaged, static_cast<std::size_t>(at));
        std::ofstream(path, std::ios::binary) << damaged;
        const std::set<std::string> plain = plainlyRead(path);
        const Settings store(data.path());
        std::set<std::string> kept;
        for (const auto& [key, value] : gameValues()) {
            if (store.get(key)) {
                kept.insert(key);
            }
        }
        std::vector<std::string> lost;
        std::ranges::set_difference(plain, kept, std::back_inserter(lost));
        EXPECT_TRUE(lost.empty()) << lost.front() << " lost of " << plain.size() << " read plainly";
    }
    Journal::stop();
}

TEST(Settings, AStoreShorterThanItsHeaderIsDamageNotANewGame) {
    for (const std::uintmax_t length : {0, 1, 50}) {
        SCOPED_TRACE(format("%ju bytes", length));
        const TempDirectory data;
        const std::string path = data / Settings::kFileName;
        Settings(data.path()).save("My_Coins", 120);
        std::filesystem::resize_file(path, length);
        const auto problems = problemsOf([&] { Settings(data.path()).save("My_Level", 2); });
        ASSERT_EQ(problems.size(), 1U);
        EXPECT_TRUE(problems.front().starts_with("The saved settings were damaged")) << problems.front();
        EXPECT_EQ(std::filesystem::file_size(path + ".damaged"), length);
        EXPECT_EQ(Settings(data.path()).getInt("My_Level"), 2) << "the mended store is saved to";
    }
}

/// Writes a row into the store's file as the store itself never would.
void writeRow(const std::string& path, const char* key, const char* kind, const char* value) {
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    sqlite3_exec(database, format("REPLACE INTO settings VALUES ('%s', %s, %s)", key, kind, value).c_str(), nullptr,
                 nullptr, nullptr);
    sqlite3_close(database);
}

TEST(Settings, AValueThatTheStoreCannotHaveWrittenIsReportedAndMended) {
    struct Case {
        const char* kind;
        const char* value;
        Settings::Value mended;
    };
    const std::vector<Case> cases{
        {"0", "2", Settings::Value(true)},
        {"0", "-1", Settings::Value(false)},
        {"0", "0.75", Settings::Value(true)},
        {"1", "1099511627776", Settings::Value(std::numeric_limits<int>::max())},
        {"1", "-1099511627776", Settings::Value(std::numeric_limits<int>::min())},
        {"1", "12.6", Settings::Value(13)},
        {"9", "42", Settings::Value(42)},
        {"-3", "'text'", Settings::Value(std::string("text"))},
    };
    for (const Case& row : cases) {
        const auto& [kind, value, mended] = row;
        SCOPED_TRACE(format("kind %s, value %s", kind, value));
        const TempDirectory data;
        const std::string path = data / Settings::kFileName;
        Settings(data.path()).save("kept", 5);
        writeRow(path, "odd", kind, value);
        const auto problems = problemsOf([&] {
            const Settings store(data.path());
            EXPECT_EQ(store.get("odd"), row.mended);
            EXPECT_EQ(store.get("kept"), Settings::Value(5));
        });
        ASSERT_EQ(problems.size(), 1U);
        EXPECT_TRUE(problems.front().starts_with("The saved setting odd was damaged")) << problems.front();
        EXPECT_TRUE(problemsOf([&] { EXPECT_EQ(Settings(data.path()).get("odd"), row.mended); }).empty())
            << "the mended value is saved";
    }
}

TEST(Settings, TheGamesCheckMendsWhatItCannotHaveSavedAndLeavesTheRest) {
    const TempDirectory data;
    {
        Settings store(data.path());
        store.set("coins", -6687);
        store.save("level", 2);
    }
    const auto atLeastZero = [](const std::string&, const Settings::Value& value) -> std::optional<Settings::Value> {
        const auto* number = std::get_if<int>(&value);
        return number && *number < 0 ? std::optional<Settings::Value>(0) : std::nullopt;
    };
    const auto problems = problemsOf([&] {
        Settings store(data.path());
        store.checkValues(atLeastZero);
        EXPECT_EQ(store.getInt("coins"), 0);
        EXPECT_EQ(store.getInt("level"), 2);
    });
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_TRUE(problems.front().starts_with("The saved setting coins was damaged")) << problems.front();
    EXPECT_EQ(Settings(data.path()).getInt("coins"), 0) << "the mended value is saved";
}

/// Makes SQLite's writes fail as they do on a full disk, while it is alive: the first that SQLite makes is that of the
/// memory that it shares through a side file.
class FullDisk {
  public:
    FullDisk() : vfs_(*real()) {
        vfs_.zName = "full-disk";
        vfs_.xOpen = [](sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out) {
            const int result = real()->xOpen(real(), name, file, flags, out);
            if (result == SQLITE_OK && file->pMethods) {
                // One copy of each kind of file's methods, with its writes failing.
                static std::map<const sqlite3_io_methods*, sqlite3_io_methods> failing;
                auto [copy, added] = failing.try_emplace(file->pMethods, *file->pMethods);
                copy->second.xWrite = [](sqlite3_file*, const void*, int, sqlite3_int64) {
                    errno = ENOSPC;
                    return SQLITE_IOERR_WRITE;
                };
                copy->second.xShmMap = [](sqlite3_file*, int, int, int, void volatile**) {
                    errno = ENOSPC;
                    return SQLITE_IOERR_SHMSIZE;
                };
                file->pMethods = &copy->second;
            }
            return result;
        };
        vfs_.xGetLastError = [](sqlite3_vfs*, int, char*) { return ENOSPC; };
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FullDisk() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real(), 1);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

  private:
    static sqlite3_vfs* real() {
        static sqlite3_vfs* const found = sqlite3_vfs_find("unix");
        return found;
    }

    sqlite3_vfs vfs_;
};

TEST(Settings, AFullDiskIsSaidToBeFull) {
    const TempDirectory data;
    Settings(data.path()).save("coins", 5);
    const auto problems = problemsOf([&] {
        const FullDisk full;
        Settings store(data.path());
        store.save("coins", 6);
        EXPECT_EQ(store.getInt("coins"), 6) << "play goes on";
    });
    EXPECT_EQ(problems,
              std::vector<std::string>{format("Cannot write %s (the disk is full); progress will not be saved",
                                              (data / Settings::kFileName).c_str())});
    EXPECT_EQ(Settings(data.path()).getInt("coins"), 5);
}

// Some damage shows only when the store is written to: the header's format field, or the index of the keys.
TEST(Settings, SavesGoOnWhateverByteOfTheFormatOrTheKeyIndexIsDamaged) {
    const TempDirectory data;
    const std::string path = data / Settings::kFileName;
    {
        Settings store(data.path());
        store.set("My_Coins", 120);
        store.set("My_Level", 2);
        store.save("unlock_taixin", true);
    }
    const std::string healthy = files().read(path).value();

    std::vector<std::pair<std::streamoff, char>> damages;
    for (const std::streamoff field : {18, 19}) {
        for (int value = 0; value < 256; ++value) {
            damages.emplace_back(field, static_cast<char>(value));
        }
    }
    for (const std::streamoff at : usedBytesOfPage(healthy, 3)) {
        damages.emplace_back(at, static_cast<char>(~healthy.at(at)));
    }

    Journal::start(true);
    for (const auto& [at, value] : damages) {
        SCOPED_TRACE(format("byte %lld made %d", static_cast<long long>(at), static_cast<unsigned char>(value)));
        std::filesystem::remove_all(data.path());
        std::filesystem::create_directories(data.path());
        std::string damaged = healthy;
        damaged.at(at) = value;
        std::ofstream(path, std::ios::binary) << damaged;
        {
            Settings store(data.path());
            store.save("My_Coins", 150);
            store.save("unlock_plaster", true); // A key of its own, after the one that met the damage.
        }
        Settings(data.path()).save("My_Level", 3);

        const Settings store(data.path());
        EXPECT_EQ(store.getInt("My_Coins"), 150);
        EXPECT_EQ(store.getInt("My_Level"), 3);
        EXPECT_TRUE(store.getBool("unlock_taixin"));
        EXPECT_TRUE(store.getBool("unlock_plaster"));
        for (const std::string& problem : Journal::take().problems) {
            EXPECT_FALSE(problem.starts_with("Cannot write")) << problem;
        }
    }
    Journal::stop();
}

} // namespace
