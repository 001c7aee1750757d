#include "storage/Settings.h"
#include "base/Log.h"
#include "engine/support/TempDirectory.h"
#include "storage/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

} // namespace
