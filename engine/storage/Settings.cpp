#include "storage/Settings.h"

#include "base/Log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// The kind is the index into Settings::Value, which SQLite's own types cannot tell: it has no booleans.
enum Kind { kBool, kInt, kDouble, kString };
constexpr const char* kSetUp = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                               "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, kind INTEGER, value)";
// A repaired store is written whole, in one file of its own, before it takes the damaged one's place.
constexpr const char* kSetUpRepaired = "PRAGMA journal_mode = OFF; PRAGMA synchronous = FULL;"
                                       "CREATE TABLE settings (key TEXT PRIMARY KEY, kind INTEGER, value)";

// Side files of a repair. The first is being written; the second is whole and waits to replace the store.
constexpr const char* kRepairing = ".repairing";
constexpr const char* kRepaired = ".repaired";
// A copy of a store whose header names a later format, mended so that what is in it can be read.
constexpr const char* kSalvage = ".salvage";
constexpr const char* kSalvageLog = ".salvage-wal";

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

/// Some damage is met only by a write: a store that opened for writing and then refuses it is damaged too.
bool meansDamageWhenWriting(int result) { return meansDamage(result) || result == SQLITE_READONLY; }

/// Answers whether what the file, or the folder's list of names, holds has reached the disk.
bool syncToDisk(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return false;
    }
    const bool synced = ::fsync(file) == 0;
    ::close(file);
    return synced;
}

// Bytes 18 and 19 of the header name the format that it takes to write and to read the file. The store is always
// kept in the format of a store with a log, 2, and SQLite reads nothing of a file that names a later one.
constexpr std::streamoff kFormatField = 18;
constexpr unsigned char kLogFormat = 2;

bool namesLaterFormat(const std::string& path) {
    constexpr std::string_view kMagic("SQLite format 3\0", 16);
    std::string header(kFormatField + 2, '\0');
    std::ifstream(path, std::ios::binary).read(header.data(), static_cast<std::streamsize>(header.size()));
    const auto later = [&](std::streamoff at) { return static_cast<unsigned char>(header.at(at)) > kLogFormat; };
    return header.starts_with(kMagic) && (later(kFormatField) || later(kFormatField + 1));
}

/// Copies the store and its log, with the header's format mended.
bool copyInLogFormat(const std::string& from, const std::string& to) {
    std::error_code error;
    for (const char* suffix : {"", "-wal"}) {
        if (fs::exists(from + suffix, error) &&
            !fs::copy_file(from + suffix, to + suffix, fs::copy_options::overwrite_existing, error)) {
            return false;
        }
    }
    std::fstream copy(to, std::ios::in | std::ios::out | std::ios::binary);
    const std::array<char, 2> format{kLogFormat, kLogFormat};
    copy.seekp(kFormatField).write(format.data(), format.size());
    return static_cast<bool>(copy.flush());
}

/// Writes the values, by key, in one transaction.
int commit(sqlite3* database, const auto& values) {
    int result = execute(database, "BEGIN IMMEDIATE");
    for (auto entry = values.begin(); result == SQLITE_OK && entry != values.end(); ++entry) {
        const Settings::Value& value = *entry->second;
        const Statement write = prepare(database, "REPLACE INTO settings VALUES (?, ?, ?)");
        bind(write.get(), 1, entry->first);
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

} // namespace

Settings::Settings(const std::string& directory)
    : path_(fs::path(directory) / kFileName), database_(nullptr, sqlite3_close) {
    std::error_code ignored;
    fs::create_directories(directory, ignored);
    for (const char* leftover : {kRepairing, kSalvage, kSalvageLog}) {
        fs::remove(path_ + leftover, ignored);
    }

    int result = SQLITE_CANTOPEN;
    if (finishRepair()) {
        result = open(values_);
        if (result != SQLITE_OK) {
            salvage(path_);
        }
    } else { // The repair that could not be finished holds the latest values.
        salvage(path_ + kRepaired);
    }
    if (meansDamage(result)) {
        result = repair(values_);
    }
    if (result != SQLITE_OK) {
        reportProblem(
            format("Cannot write %s (%s); progress will not be saved", path_.c_str(), sqlite3_errstr(result)));
        database_.reset();
    }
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
    if (database_) {
        sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    database_.reset();
}

int Settings::open(Values& into) {
    constexpr int kBusyMilliseconds = 500;
    if (const int result = connect(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE); result != SQLITE_OK) {
        return result;
    }
    if (sqlite3_db_readonly(database_.get(), "main") == 1) { // SQLite settles for that without a word.
        return SQLITE_READONLY;
    }
    sqlite3_busy_timeout(database_.get(), kBusyMilliseconds);
    const int result = execute(database_.get(), kSetUp);
    return result == SQLITE_OK ? load(into) : result;
}

void Settings::salvage(const std::string& path) {
    disconnectUntouched();
    if (readLookOnly(path) == SQLITE_NOTADB && namesLaterFormat(path)) {
        const std::string copy = path_ + kSalvage;
        if (copyInLogFormat(path, copy)) {
            readLookOnly(copy);
        }
        std::error_code ignored;
        fs::remove(copy, ignored);
        fs::remove(path_ + kSalvageLog, ignored);
    }
}

int Settings::readLookOnly(const std::string& path) {
    int result = connect(lookOnlyUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    if (result == SQLITE_OK) {
        execute(database_.get(), kReadLeniently);
        result = load(values_);
    }
    disconnectUntouched();
    return result;
}

int Settings::load(Values& into) {
    const Statement rows = prepare(database_.get(), "SELECT key, kind, value FROM settings");
    if (!rows) {
        return sqlite3_errcode(database_.get());
    }
    while (sqlite3_step(rows.get()) == SQLITE_ROW) {
        into[readText(rows.get(), 0)] = std::make_shared<const Value>(readValue(rows.get()));
    }
    const Statement check = prepare(database_.get(), "PRAGMA integrity_check");
    const int result = sqlite3_step(check.get());
    if (result != SQLITE_ROW) {
        return result;
    }
    return readText(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int Settings::repair(const Values& values) {
    const std::string repairing = path_ + kRepairing;
    std::error_code error;
    fs::remove(repairing, error);
    {
        sqlite3* fresh = nullptr;
        int result = sqlite3_open_v2(repairing.c_str(), &fresh, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(fresh, sqlite3_close);
        result = result == SQLITE_OK ? execute(fresh, kSetUpRepaired) : result;
        result = result == SQLITE_OK ? commit(fresh, values) : result;
        if (result != SQLITE_OK) {
            return result;
        }
    }
    // Until the new store is whole and on the disk, nothing happens to the damaged one.
    if (!syncToDisk(repairing)) {
        return SQLITE_IOERR;
    }
    fs::rename(repairing, path_ + kRepaired, error);
    if (error || !syncToDisk(fs::path(path_).parent_path())) {
        return SQLITE_IOERR;
    }
    disconnectUntouched();
    Values reread; // The same as `values`.
    return finishRepair() ? open(reread) : SQLITE_IOERR;
}

bool Settings::finishRepair() {
    std::error_code error;
    const std::string repaired = path_ + kRepaired;
    if (!fs::exists(repaired, error)) {
        return true;
    }
    std::string refuge;
    for (int number = 1; refuge.empty() || fs::exists(refuge, error); ++number) {
        refuge = format("%s.damaged-%d", path_.c_str(), number);
    }
    // The store goes last: a start that finds it still here sets its side files aside beside it, under the same name.
    const bool found = fs::exists(path_, error);
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(path_ + suffix, error)) {
            fs::rename(path_ + suffix, refuge + suffix, error);
        }
        if (error) {
            return false;
        }
    }
    fs::rename(repaired, path_, error);
    if (error || !syncToDisk(fs::path(path_).parent_path())) {
        return false;
    }
    if (found) {
        reportProblem("The saved settings were damaged, and have been set aside as " + refuge);
    }
    return true;
}

bool Settings::leftToFlush() const {
    const std::scoped_lock lock(mutex_);
    return !unflushed_.empty() && holds_ == 0;
}

// A flush takes what is left to write under `mutex_`, by sharing the values, and lets go of it while SQLite writes:
// a reader or a writer in memory meanwhile waits only for that taking. A key is marked as written only if it was not
// written again meanwhile, and nothing is marked if the commit fails, so the next flush tries again with the latest.
void Settings::flush() {
    if (!leftToFlush()) { // Within a hold, and when nothing is left, no need to wait for another thread's commit.
        return;
    }
    const std::scoped_lock flushing(committing_);
    Values batch;
    std::map<std::string, std::uint64_t> written;
    {
        const std::scoped_lock lock(mutex_);
        if (!database_ || unflushed_.empty() || holds_ > 0) {
            return;
        }
        written = unflushed_;
        for (const auto& [key, write] : written) {
            batch.emplace(key, values_.at(key));
        }
    }
    int result = commit(database_.get(), batch);
    if (meansDamageWhenWriting(result)) {
        // The new store holds every value, the unflushed ones too; but not half of what is being written together,
        // so while a hold is raised this waits for the flush that lowers it.
        Values every;
        {
            const std::scoped_lock lock(mutex_);
            if (holds_ > 0) {
                return;
            }
            every = values_;
            written = unflushed_;
        }
        result = repair(every);
    }
    if (result != SQLITE_OK) { // The next flush tries these again.
        reportProblem(format("Cannot write %s (%s); progress is not saved", path_.c_str(), sqlite3_errstr(result)));
        return;
    }
    {
        const std::scoped_lock lock(mutex_);
        for (const auto& [key, write] : written) {
            if (const auto found = unflushed_.find(key); found != unflushed_.end() && found->second == write) {
                unflushed_.erase(found);
            }
        }
    }
    if (committed_) {
        committed_();
    }
}

std::optional<Settings::Value> Settings::get(const std::string& key) const {
    std::shared_ptr<const Value> value;
    {
        const std::scoped_lock lock(mutex_);
        if (const auto found = values_.find(key); found != values_.end()) {
            value = found->second;
        }
    }
    return value ? std::optional(*value) : std::nullopt; // A long text is copied outside the lock.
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
    auto shared = std::make_shared<const Value>(std::move(value));
    {
        const std::scoped_lock lock(mutex_);
        values_[key].swap(shared);
        unflushed_[key] = ++writes_;
    }
    // The value replaced, if no commit still shares it, is let go of here, outside the lock.
}

void Settings::save(const std::string& key, Value value) {
    set(key, std::move(value));
    flush();
}

void Settings::together(const std::function<void()>& writes) {
    // Lowered however `writes` ends, so that a throw does not leave every later flush held back.
    struct Hold {
        Settings& store;
        explicit Hold(Settings& held) : store(held) { change(1); }
        ~Hold() { change(-1); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        void change(int by) const {
            const std::scoped_lock lock(store.mutex_);
            store.holds_ += by;
        }
    };
    {
        const Hold hold(*this);
        writes();
    }
    flush();
}

void Settings::onCommit(std::function<void()> listener) {
    const std::scoped_lock lock(committing_);
    committed_ = std::move(listener);
}

} // namespace engine
