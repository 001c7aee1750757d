#include "storage/Settings.h"

#include "base/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <limits>

namespace engine {
namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// The kind is the index into Settings::Value, which SQLite's own types cannot tell: it has no booleans.
enum Kind { kBool, kInt, kDouble, kString };
constexpr const char* kSetUp = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                               "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, kind INTEGER, value)";

// The first keeps the log's index in memory; the second makes SQLite put up with a file that has lost its end.
constexpr const char* kReadLeniently = "PRAGMA locking_mode = EXCLUSIVE; PRAGMA writable_schema = ON";

int execute(sqlite3* database, const char* sql) { return sqlite3_exec(database, sql, nullptr, nullptr, nullptr); }

Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

std::string readText(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

Settings::Value readValue(sqlite3_stmt* row) {
    switch (sqlite3_column_int(row, 1)) {
    case kBool:
        return sqlite3_column_int(row, 2) != 0;
    case kInt:
        return sqlite3_column_int(row, 2);
    case kDouble:
        return sqlite3_column_double(row, 2);
    default:
        return readText(row, 2);
    }
}

void bind(sqlite3_stmt* statement, int index, int value) { sqlite3_bind_int(statement, index, value); }
void bind(sqlite3_stmt* statement, int index, double value) { sqlite3_bind_double(statement, index, value); }
void bind(sqlite3_stmt* statement, int index, const std::string& value) {
    sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

void bindValue(sqlite3_stmt* statement, int index, const Settings::Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) {
        bind(statement, index, *flag ? 1 : 0);
    } else if (const auto* whole = std::get_if<int>(&value)) {
        bind(statement, index, *whole);
    } else if (const auto* real = std::get_if<double>(&value)) {
        bind(statement, index, *real);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        bind(statement, index, *text);
    }
}

/// SQLITE_ERROR is what a database with some other table of our name gives.
bool meansDamage(int result) { return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR; }

/// Names the store in a way that SQLite can read without making side files or taking locks.
std::string lookOnlyUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        uri += c == '%' || c == '?' || c == '#' ? format("%%%02X", c) : std::string(1, c);
    }
    // A game that was killed leaves its latest values in the log, which an immutable store would overlook.
    std::error_code ignored;
    return uri + (fs::exists(path + "-wal", ignored) ? "?vfs=unix-none" : "?immutable=1");
}

} // namespace

Settings::Settings(const std::string& directory)
    : path_(fs::path(directory) / kFileName), database_(nullptr, sqlite3_close) {
    std::error_code ignored;
    fs::create_directories(directory, ignored);

    int result = open();
    if (result != SQLITE_OK) {
        salvage();
    }
    if (meansDamage(result) && setAside()) {
        result = open();
        for (const auto& [key, value] : values_) {
            unflushed_.insert(key);
        }
    }
    if (result != SQLITE_OK) {
        reportProblem(
            format("Cannot write %s (%s); progress will not be saved", path_.c_str(), sqlite3_errstr(result)));
        database_.reset();
    }
    flush();
}

Settings::~Settings() { flush(); }

int Settings::connect(const std::string& uri, int flags) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &database, flags, nullptr);
    database_.reset(database);
    return result;
}

void Settings::disconnectUntouched() {
    // Closing would otherwise fold the log into the file.
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database_.reset();
}

int Settings::open() {
    constexpr int kBusyMilliseconds = 500;
    if (const int result = connect(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE); result != SQLITE_OK) {
        return result;
    }
    if (sqlite3_db_readonly(database_.get(), "main") == 1) { // SQLite settles for that without a word.
        return SQLITE_READONLY;
    }
    sqlite3_busy_timeout(database_.get(), kBusyMilliseconds);
    const int result = execute(database_.get(), kSetUp);
    return result == SQLITE_OK ? load() : result;
}

void Settings::salvage() {
    disconnectUntouched();
    if (connect(lookOnlyUri(path_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) == SQLITE_OK) {
        execute(database_.get(), kReadLeniently);
        load();
    }
    disconnectUntouched();
}

int Settings::load() {
    const Statement rows = prepare(database_.get(), "SELECT key, kind, value FROM settings");
    if (!rows) {
        return sqlite3_errcode(database_.get());
    }
    while (sqlite3_step(rows.get()) == SQLITE_ROW) {
        values_[readText(rows.get(), 0)] = readValue(rows.get());
    }
    const Statement check = prepare(database_.get(), "PRAGMA quick_check");
    const int result = sqlite3_step(check.get());
    if (result != SQLITE_ROW) {
        return result;
    }
    return readText(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

bool Settings::setAside() {
    std::error_code ignored;
    std::string refuge;
    for (int number = 1; refuge.empty() || fs::exists(refuge, ignored); ++number) {
        refuge = format("%s.damaged-%d", path_.c_str(), number);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::rename(path_ + suffix, refuge + suffix, ignored);
    }
    const bool moved = !fs::exists(path_, ignored);
    if (moved) {
        reportProblem("The saved settings were damaged, and have been set aside as " + refuge);
    }
    return moved;
}

int Settings::commit() {
    sqlite3* database = database_.get();
    int result = execute(database, "BEGIN IMMEDIATE");
    for (auto key = unflushed_.begin(); result == SQLITE_OK && key != unflushed_.end(); ++key) {
        const Value& value = values_.at(*key);
        const Statement write = prepare(database, "REPLACE INTO settings VALUES (?, ?, ?)");
        bind(write.get(), 1, *key);
        bind(write.get(), 2, static_cast<int>(value.index()));
        bindValue(write.get(), 3, value);
        result = sqlite3_step(write.get());
        result = result == SQLITE_DONE ? SQLITE_OK : result;
    }
    result = result == SQLITE_OK ? execute(database, "COMMIT") : result;
    if (result != SQLITE_OK) {
        execute(database, "ROLLBACK");
    }
    return result;
}

void Settings::flush() {
    const std::scoped_lock lock(mutex_);
    if (!database_ || unflushed_.empty() || holds_ > 0) {
        return;
    }
    if (const int result = commit(); result == SQLITE_OK) {
        unflushed_.clear();
        if (committed_) {
            committed_();
        }
    } else { // The next flush tries these again.
        reportProblem(format("Cannot write %s (%s); progress is not saved", path_.c_str(), sqlite3_errstr(result)));
    }
}

std::optional<Settings::Value> Settings::get(const std::string& key) const {
    const std::scoped_lock lock(mutex_);
    const auto found = values_.find(key);
    return found != values_.end() ? std::optional(found->second) : std::nullopt;
}

double Settings::getDouble(const std::string& key, double fallback) const {
    const auto toNumber = [fallback]<class T>(const T& content) -> double {
        if constexpr (std::is_arithmetic_v<T>) {
            return content;
        } else {
            return fallback;
        }
    };
    return std::visit(toNumber, get(key).value_or(fallback));
}

int Settings::getInt(const std::string& key, int fallback) const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(getDouble(key, fallback), Limits::min(), Limits::max()));
}

bool Settings::getBool(const std::string& key, bool fallback) const { return getDouble(key, fallback ? 1 : 0) != 0; }

std::string Settings::getString(const std::string& key) const {
    const auto value = get(key);
    return value && value->index() == kString ? std::get<std::string>(*value) : std::string();
}

void Settings::set(const std::string& key, Value value) {
    const std::scoped_lock lock(mutex_);
    values_[key] = std::move(value);
    unflushed_.insert(key);
}

void Settings::save(const std::string& key, Value value) {
    set(key, std::move(value));
    flush();
}

void Settings::together(const std::function<void()>& writes) {
    {
        const std::scoped_lock lock(mutex_);
        ++holds_;
    }
    writes();
    {
        const std::scoped_lock lock(mutex_);
        --holds_;
    }
    flush();
}

void Settings::onCommit(std::function<void()> listener) {
    const std::scoped_lock lock(mutex_);
    committed_ = std::move(listener);
}

} // namespace engine
