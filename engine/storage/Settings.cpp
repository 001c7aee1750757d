#include "storage/Settings.h"

#include "base/Log.h"
#include "storage/SettingsFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <thread>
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
// The copy of the damaged store that is kept, and the same being written.
constexpr const char* kDamaged = ".damaged";
constexpr const char* kSettingAside = ".damaged-new";
// What an earlier game named its copies, one with its side files for each repair.
constexpr const char* kNumberedDamaged = ".damaged-";
// A store's file begins with a header of this many bytes.
constexpr std::uintmax_t kHeaderSize = 100;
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

using settings_file::Row;
using settings_file::Stored;

Stored readStored(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(row, column)};
    case SQLITE_FLOAT:
        return sqlite3_column_double(row, column);
    case SQLITE_NULL:
        return {};
    default:
        return readText(row, column);
    }
}

/// Keeps `row` unless a later write of its key is kept: rows of one key can meet only in a damaged store.
void keepLatest(std::map<std::string, Row>& rows, Row row) {
    if (auto [found, added] = rows.try_emplace(row.key, row); !added && found->second.rowid < row.rowid) {
        found->second = std::move(row);
    }
}

/// Steps through the rows of `statement`, which are rowid, key, kind and value, keeping each. Answers whether it came
/// to their end.
bool readRows(sqlite3_stmt* statement, std::map<std::string, Row>& into) {
    if (!statement) {
        return false;
    }
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        if (sqlite3_column_type(statement, 1) == SQLITE_TEXT) {
            keepLatest(into, Row{.rowid = sqlite3_column_int64(statement, 0),
                                 .key = readText(statement, 1),
                                 .kind = readStored(statement, 2),
                                 .value = readStored(statement, 3)});
        }
    }
    return result == SQLITE_DONE;
}

/// A value read from a row, and, when it is not one that the store can have written, a word on what was wrong.
using Reading = std::pair<std::optional<Settings::Value>, std::string>;

bool isKind(std::int64_t kind) { return kind >= kBool && kind <= kString; }

/// A number of a row of `kind`, held to the nearest that a value of that kind can be.
Reading readNumber(std::int64_t kind, const std::int64_t* whole, const double* real) {
    using Limits = std::numeric_limits<int>;
    const double number = whole ? static_cast<double>(*whole) : *real;
    const auto nearest = [number](double low, double high) { return std::clamp(std::round(number), low, high); };
    switch (kind) {
    case kBool:
        return {nearest(0, 1) == 1,
                whole && (*whole == 0 || *whole == 1) ? "" : "a flag that is neither true nor false"};
    case kInt:
        return {static_cast<int>(nearest(Limits::min(), Limits::max())),
                whole && *whole >= Limits::min() && *whole <= Limits::max() ? "" : "a whole number out of its range"};
    case kDouble:
        return {number, ""};
    case kString:
        return {std::nullopt, "a value of some other kind"};
    default: // What the value is tells its kind.
        return {whole ? Settings::Value(static_cast<int>(nearest(Limits::min(), Limits::max())))
                      : Settings::Value(*real),
                "a value of no kind"};
    }
}

/// What the row holds as one of the store's values, or what is nearest to it, or nothing.
Reading readValue(const Row& row) {
    const auto* kind = std::get_if<std::int64_t>(&row.kind);
    const std::int64_t named = kind ? *kind : -1;
    const auto* whole = std::get_if<std::int64_t>(&row.value);
    const auto* real = std::get_if<double>(&row.value);
    if (whole || real) {
        return readNumber(named, whole, real);
    }
    if (const auto* text = std::get_if<std::string>(&row.value); text && !(isKind(named) && named != kString)) {
        return {*text, named == kString ? "" : "a value of no kind"};
    }
    return {std::nullopt, isKind(named) ? "a value of some other kind" : "a value of no kind"};
}

std::string describe(const Settings::Value& value) {
    return std::visit(
        []<class T>(const T& content) -> std::string {
            if constexpr (std::is_same_v<T, bool>) {
                return content ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return "a text";
            } else if constexpr (std::is_same_v<T, int>) {
                return format("%d", content);
            } else {
                return format("%g", content);
            }
        },
        value);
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

/// Writes the values, by key, in one transaction. A failure's own error of the system goes to `systemError`, before
/// the rollback can replace it.
int commit(sqlite3* database, const auto& values, int& systemError) {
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
    systemError = result == SQLITE_OK ? 0 : sqlite3_system_errno(database);
    if (result != SQLITE_OK) {
        execute(database, "ROLLBACK");
    }
    return result;
}

/// Whether the disk that holds `directory` has next to no room left. SQLite does not always keep the system's own
/// error of a write, and a disk that is full fails the writes of the store's side files as an error of input or
/// output.
bool diskIsFull(const std::string& directory) {
    constexpr std::uint64_t kNextToNothing = std::uint64_t{64} * 1024;
    struct statvfs disk {};
    return ::statvfs(directory.c_str(), &disk) == 0 && std::uint64_t{disk.f_bavail} * disk.f_frsize < kNextToNothing;
}

/// What happened, in a word that a player can take in: as the system tells it, else as SQLite does.
std::string reason(int result, int systemError, const std::string& directory) {
    const int primary = result & 0xFF;
    if (primary == SQLITE_FULL || systemError == ENOSPC || (primary == SQLITE_IOERR && diskIsFull(directory))) {
        return "the disk is full";
    }
    if (systemError != 0) {
        std::string words = std::strerror(systemError);
        words.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(words.front())));
        return words;
    }
    return sqlite3_errstr(result);
}

/// A file too short for its header is what is left of a store, not a new one.
bool shorterThanHeader(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    return !error && size < kHeaderSize;
}

/// Reads, past a damaged row of the table or of the index of its keys, every other row that SQLite still gives back:
/// the table from its end, the rows between, each from the rowid past the last row read, and each row that the index
/// names.
void readEveryWay(sqlite3* database, std::map<std::string, Row>& into) {
    constexpr const char* kColumns = "SELECT rowid, key, kind, value FROM settings ";
    readRows(prepare(database, format("%sORDER BY rowid DESC", kColumns).c_str()).get(), into);

    std::set<std::int64_t> read;
    for (const auto& [key, row] : into) {
        read.insert(row.rowid);
    }
    constexpr int kMostProbes = 100'000;
    const Statement next = prepare(database, format("%sWHERE rowid >= ? ORDER BY rowid LIMIT 1", kColumns).c_str());
    const std::int64_t last = read.empty() ? 0 : *read.rbegin();
    for (std::int64_t rowid = 1, probes = 0; next && rowid < last && probes < kMostProbes; ++probes) {
        sqlite3_reset(next.get());
        sqlite3_bind_int64(next.get(), 1, rowid);
        std::map<std::string, Row> found;
        readRows(next.get(), found);
        rowid = found.empty() ? rowid + 1 : found.begin()->second.rowid + 1;
        for (auto& [key, row] : found) {
            keepLatest(into, std::move(row));
        }
    }

    // The index holds each key apart from its row, so a row whose key is damaged is still found by the one it had.
    std::set<std::string> named;
    for (const char* order : {"", "DESC"}) {
        const Statement index = prepare(
            database,
            format("SELECT key FROM settings INDEXED BY sqlite_autoindex_settings_1 ORDER BY key %s", order).c_str());
        while (index && sqlite3_step(index.get()) == SQLITE_ROW) {
            named.insert(readText(index.get(), 0));
        }
    }
    const Statement byKey = prepare(database, "SELECT rowid, ?1, kind, value FROM settings WHERE key = ?1");
    for (const std::string& key : named) {
        if (byKey && !into.contains(key)) {
            sqlite3_reset(byKey.get());
            bind(byKey.get(), 1, key);
            readRows(byKey.get(), into);
        }
    }
}

} // namespace

Settings::Settings(const std::string& directory)
    : owner_(std::this_thread::get_id()), path_(fs::path(directory) / kFileName), database_(nullptr, sqlite3_close) {
    std::error_code ignored;
    fs::create_directories(directory, ignored);
    for (const char* leftover : {kRepairing, kSettingAside, kSalvage, kSalvageLog}) {
        fs::remove(path_ + leftover, ignored);
    }

    Rows rows;
    int result = SQLITE_CANTOPEN;
    if (!finishRepair()) { // The repair that could not be finished holds the latest values.
        salvage(path_ + kRepaired, rows);
    } else if (shorterThanHeader(path_) || settings_file::logIsDamaged(path_)) {
        result = SQLITE_NOTADB;
        salvage(path_, rows);
    } else {
        result = open();
        result = result == SQLITE_OK ? load(path_, rows) : result;
        if (result != SQLITE_OK) {
            salvage(path_, rows);
        }
    }
    // A row that holds no value at all is damage of the file, and only a new store leaves it behind.
    if (!adopt(rows) && result == SQLITE_OK) {
        result = SQLITE_CORRUPT;
    }
    if (meansDamage(result)) {
        result = repair(values_);
    }
    if (result != SQLITE_OK) {
        reportUnwritable(result, "progress will not be saved");
        database_.reset();
    }
    flush(); // The values that were mended as they were read.
}

Settings::~Settings() {
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return !committing_; });
    }
    flush();
}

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

void Settings::reportUnwritable(int result, const char* consequence) {
    const int file = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    const bool unreadable = file < 0 && (errno == EACCES || errno == EPERM);
    if (file >= 0) {
        ::close(file);
    }
    reportProblem(format("Cannot %s %s (%s); %s", unreadable ? "read" : "write", path_.c_str(),
                         reason(result, systemError_, fs::path(path_).parent_path()).c_str(), consequence));
}

int Settings::open() {
    constexpr int kBusyMilliseconds = 500;
    int result = connect(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (result == SQLITE_OK && sqlite3_db_readonly(database_.get(), "main") == 1) { // SQLite settles for that.
        result = SQLITE_READONLY;
    }
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(database_.get(), kBusyMilliseconds);
        // The log is folded into the file by `commitWhileAsked`, not by whichever commit makes it long.
        sqlite3_wal_hook(
            database_.get(),
            [](void* store, sqlite3*, const char*, int pages) {
                static_cast<Settings*>(store)->logPages_ = pages;
                return SQLITE_OK;
            },
            this);
        result = execute(database_.get(), kSetUp);
    }
    systemError_ = result != SQLITE_OK && database_ ? sqlite3_system_errno(database_.get()) : 0;
    return result;
}

void Settings::salvage(const std::string& path, Rows& into) {
    disconnectUntouched();
    if (readLookOnly(path, into) == SQLITE_NOTADB && namesLaterFormat(path)) {
        const std::string copy = path_ + kSalvage;
        if (copyInLogFormat(path, copy)) {
            readLookOnly(copy, into);
        }
        std::error_code ignored;
        fs::remove(copy, ignored);
        fs::remove(path_ + kSalvageLog, ignored);
    }
}

int Settings::readLookOnly(const std::string& path, Rows& into) {
    const int result = connect(lookOnlyUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    if (result == SQLITE_OK) {
        execute(database_.get(), kReadLeniently);
    } else {
        database_.reset();
    }
    const int loaded = load(path, into);
    disconnectUntouched();
    return result == SQLITE_OK ? loaded : result;
}

// The quick way first: the table in one go, and SQLite's check of the whole. Only a store that fails either is read
// every other way, and then by its pages, which give back what SQLite cannot reach.
int Settings::load(const std::string& path, Rows& into) {
    int result = SQLITE_CANTOPEN;
    if (sqlite3* database = database_.get()) {
        const Statement table = prepare(database, "SELECT rowid, key, kind, value FROM settings ORDER BY rowid");
        result = table ? SQLITE_OK : sqlite3_errcode(database);
        const bool whole = table && readRows(table.get(), into);
        if (table) {
            const Statement check = prepare(database, "PRAGMA integrity_check");
            result = sqlite3_step(check.get());
            result = result != SQLITE_ROW                        ? result
                     : readText(check.get(), 0) == "ok" && whole ? SQLITE_OK
                                                                 : SQLITE_CORRUPT;
        }
        if (table && result != SQLITE_OK) {
            readEveryWay(database, into);
        }
    }
    if (result != SQLITE_OK) {
        for (Row& row : settings_file::readRows(settings_file::readPages(path))) {
            into.try_emplace(row.key, std::move(row));
        }
    }
    return result;
}

bool Settings::adopt(const Rows& rows) {
    bool whole = true;
    const std::scoped_lock lock(mutex_);
    for (const auto& [key, row] : rows) {
        const auto [value, damage] = readValue(row);
        if (!damage.empty()) {
            reportProblem(value ? format("The saved setting %s was damaged (%s), and has been mended to %s",
                                         key.c_str(), damage.c_str(), describe(*value).c_str())
                                : format("The saved setting %s was damaged (%s), and has been left out", key.c_str(),
                                         damage.c_str()));
            whole = whole && value.has_value();
        }
        if (value) {
            values_[key] = std::make_shared<const Value>(*value);
            if (!damage.empty()) {
                unflushed_[key] = ++writes_;
            }
        }
    }
    return whole;
}

void Settings::checkValues(const Check& check) {
    Values read;
    {
        const std::scoped_lock lock(mutex_);
        read = values_;
    }
    for (const auto& [key, value] : read) {
        if (const auto mended = check(key, *value); mended && *mended != *value) {
            reportProblem(format("The saved setting %s was damaged (%s, which the game cannot have saved), and has "
                                 "been mended to %s",
                                 key.c_str(), describe(*value).c_str(), describe(*mended).c_str()));
            set(key, *mended);
        }
    }
    flush();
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
        int systemError = 0;
        result = result == SQLITE_OK ? commit(fresh, values, systemError) : result;
        if (result != SQLITE_OK) {
            systemError_ = systemError != 0 ? systemError : fresh ? sqlite3_system_errno(fresh) : 0;
            return result;
        }
    }
    // Until the new store is whole and on the disk, and the damaged one is kept, nothing happens to the damaged one.
    systemError_ = 0;
    if (!syncToDisk(repairing) || !setAside()) {
        systemError_ = errno;
        return SQLITE_IOERR;
    }
    fs::rename(repairing, path_ + kRepaired, error);
    if (error || !syncToDisk(fs::path(path_).parent_path())) {
        systemError_ = error ? error.value() : errno;
        return SQLITE_IOERR;
    }
    disconnectUntouched();
    return finishRepair() ? open() : SQLITE_IOERR;
}

bool Settings::setAside() {
    std::error_code error;
    if (!fs::exists(path_, error)) {
        return true;
    }
    const std::string aside = path_ + kSettingAside;
    {
        std::ofstream copy(aside, std::ios::binary | std::ios::trunc);
        copy << settings_file::wholeFile(path_, settings_file::readPages(path_));
        if (!copy.flush()) {
            return false;
        }
    }
    const fs::path directory = fs::path(path_).parent_path();
    if (!syncToDisk(aside)) {
        return false;
    }
    fs::rename(aside, path_ + kDamaged, error);
    // The copies, each with its side files, that an earlier game kept of every damaged store.
    const std::string numbered = std::string(kFileName) + kNumberedDamaged;
    for (const auto& entry : fs::directory_iterator(directory, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(numbered) && name.size() > numbered.size() &&
            std::isdigit(static_cast<unsigned char>(name.at(numbered.size()))) != 0) {
            std::error_code ignored;
            fs::remove(entry.path(), ignored);
        }
    }
    return !error && syncToDisk(directory);
}

bool Settings::finishRepair() {
    std::error_code error;
    const std::string repaired = path_ + kRepaired;
    if (!fs::exists(repaired, error)) {
        return true;
    }
    const fs::path directory = fs::path(path_).parent_path();
    const bool found = fs::exists(path_, error);
    // The damaged store's log goes first, and for good, or it would be read as the new store's.
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::remove(path_ + suffix, error);
        if (error) {
            return false;
        }
    }
    if (!syncToDisk(directory)) {
        return false;
    }
    fs::rename(repaired, path_, error);
    if (error || !syncToDisk(directory)) {
        return false;
    }
    if (found) {
        reportProblem("The saved settings were damaged, and have been set aside as " + path_ + kDamaged);
    }
    return true;
}

// A flush takes what is left to write under `mutex_`, by sharing the values, and lets go of it while SQLite writes:
// a reader or a writer in memory meanwhile waits only for that taking. A key is marked as written only if it was not
// written again meanwhile, and nothing is marked if the commit fails, so the next flush tries again with the latest.
void Settings::flush() {
    {
        std::unique_lock lock(mutex_);
        if (committing_ && std::this_thread::get_id() != owner_) {
            // Any other thread waits its turn, so that the game's thread never commits what that thread writes.
            idle_.wait(lock, [this] { return !committing_; });
        }
        if (unflushed_.empty() || holds_ > 0) { // Within a hold, the flush that lowers it commits.
            return;
        }
        asked_ = true;
        if (committing_) { // The thread that is committing commits this too, before it lets go.
            return;
        }
        committing_ = true;
    }
    commitWhileAsked();
}

void Settings::commitWhileAsked() {
    // Let go of, under the lock, however this ends; the lock is where a flush looks whether to leave its work here.
    bool letGo = false;
    const auto stop = [&] {
        committing_ = false;
        letGo = true;
        idle_.notify_all();
    };
    struct Guard {
        Settings& store;
        bool& letGo;
        std::function<void()> stop;
        Guard(Settings& held, bool& released, std::function<void()> release)
            : store(held), letGo(released), stop(std::move(release)) {}
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
        ~Guard() {
            if (!letGo) {
                const std::scoped_lock lock(store.mutex_);
                stop();
            }
        }
    } const guard{*this, letGo, stop};

    while (!letGo) {
        Values batch;
        std::map<std::string, std::uint64_t> written;
        {
            const std::scoped_lock lock(mutex_);
            if (!asked_ || !database_ || unflushed_.empty() || holds_ > 0) {
                stop();
                return;
            }
            asked_ = false;
            written = unflushed_;
            for (const auto& [key, write] : written) {
                batch.emplace(key, values_.at(key));
            }
        }
        int result = commit(database_.get(), batch, systemError_);
        if (meansDamageWhenWriting(result)) {
            // The new store holds every value, the unflushed ones too; but not half of what is being written as one
            // commit, so while a hold is raised this leaves it to the flush that lowers it.
            Values every;
            {
                const std::scoped_lock lock(mutex_);
                if (holds_ > 0) {
                    stop();
                    return;
                }
                every = values_;
                written = unflushed_;
            }
            result = repair(every);
        }
        if (result != SQLITE_OK) { // The next flush tries these again.
            reportUnwritable(result, "progress is not saved");
            const std::scoped_lock lock(mutex_);
            stop();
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
        foldLog();
    }
}

// Folding a long log into the file takes as long as the commits that made it long, so the game's thread leaves that
// to the other threads, whose long texts make it long, unless its own small commits alone have made it very long.
void Settings::foldLog() {
    constexpr int kLongLog = 1000; // Pages, as SQLite's own folding has it.
    constexpr int kGamesLongLog = 4 * kLongLog;
    if (logPages_ >= (std::this_thread::get_id() == owner_ ? kGamesLongLog : kLongLog)) {
        sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        logPages_ = 0;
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

void Settings::asOneCommit(const std::function<void()>& writes) {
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
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !committing_; });
    committed_ = std::move(listener);
}

} // namespace engine
