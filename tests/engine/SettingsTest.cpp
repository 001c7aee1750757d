#include "storage/Settings.h"
#include "base/Log.h"
#include "engine/support/TempDirectory.h"
#include "storage/Files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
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
    store.together([&] {
        store.save("coins", 80);
        store.together([&] { store.save("tool", true); });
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
    EXPECT_THROW(store.together([&] {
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

TEST(Settings, ADamagedStoreIsSetAsideAndWhatCanBeReadIsKept) {
    const TempDirectory data;
    const std::string path = data / Settings::kFileName;
    Journal::start(true);

    std::ofstream(path) << "This is not a database, though it is long enough to look like one.";
    Settings(data.path()).save("coins", 120);
    EXPECT_TRUE(files().read(path + ".damaged-1").value_or("").starts_with("This is not"));

    // The third page is the index of the keys; the values are on the second.
    std::fstream(path, std::ios::in | std::ios::out).seekp(std::streamoff{2} * 4096) << std::string(64, '\xFF');
    const auto damaged = files().read(path);
    EXPECT_EQ(Settings(data.path()).getInt("coins"), 120);
    EXPECT_EQ(files().read(path + ".damaged-2"), damaged);
    EXPECT_EQ(Settings(data.path()).getInt("coins"), 120);

    std::filesystem::resize_file(path, std::uintmax_t{2} * 4096);
    EXPECT_EQ(Settings(data.path()).getInt("coins"), 120) << "the file has lost its end";
    EXPECT_EQ(Journal::take().problems.size(), 3U);
    Journal::stop();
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
