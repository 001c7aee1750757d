/*
 * Rebuilds the rows of the settings table straight from the bytes of an SQLite file and its
 * write-ahead log. `readPages` lays the log's committed pages over the file's, and `readRows`
 * passes the result to a `Store`, which decodes cells into column values. The walks share the
 * store's set of seen pages: whatever one step claims, a later one leaves alone, so the schema
 * comes first, then the free pages, the settings tree, and last the stray leaves. Damage mostly
 * shows as an absent page, a failed `Reader` or an empty optional, and the walk goes on with what
 * follows.
 */
#include "storage/SettingsFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <span>

namespace engine::settings_file {
namespace {

constexpr std::size_t kHeaderSize = 100;
// Used when neither the file's header nor the log gives a valid page size.
constexpr std::size_t kDefaultPageSize = 4096;
constexpr unsigned char kTableLeaf = 13;
constexpr unsigned char kTableInterior = 5;
constexpr std::size_t kLogHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
// The lowest bit is clear here; in a log it may be set, and then says that checksum words are
// big-endian.
constexpr std::uint32_t kLogMagic = 0x377f0682;
constexpr int kSettingsColumns = 3;
constexpr int kSchemaColumns = 5;
// The numbers given to pages of damaged frames of the log, beyond any that a store of ours can reach.
constexpr std::uint32_t kFirstSpare = 0x8000'0000;

// A file that is missing or cannot be opened reads as an empty string, so a store without a log
// needs no case of its own.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// `at` throws beyond the end of `bytes`, so callers check lengths first. With a count of 2, the
// bytes 0x10 0x00 give 4096.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count = 4) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value = (value << 8U) | static_cast<unsigned char>(bytes.at(at + i));
    }
    return value;
}

bool validPageSize(std::size_t size) { return size >= 512 && size <= 65536 && std::has_single_bit(size); }

/// The log's running checksum over `bytes`, read as words in the order that the log's magic names.
void addToChecksum(std::string_view bytes, bool bigEndianWords, std::array<std::uint32_t, 2>& sum) {
    // The bytes 01 02 03 04 make 0x01020304 as a big-endian word and 0x04030201 otherwise.
    const auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const auto byte = static_cast<unsigned char>(bytes[at + (bigEndianWords ? i : 3 - i)]);
            value = (value << 8U) | byte;
        }
        return value;
    };
    // Words go in pairs, and each half of the sum feeds the other, so the order of the data
    // counts. The additions wrap at 32 bits by design of the format. `sum` carries over from call
    // to call, which lets the log be summed in pieces.
    for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
        sum[0] += word(at) + sum[1];
        sum[1] += word(at + 4) + sum[0];
    }
}

/// What the log holds: the pages of its committed frames, the store's size in pages after the last commit, and the
/// pages of the frames that are damaged.
struct Log {
    std::map<std::uint32_t, std::string> committed;
    std::uint32_t size = 0;
    std::vector<std::string> damaged;
    /// A damaged frame comes before a commit that is whole: more than the end of a commit cut short by a kill.
    bool damagedWithin = false;
};

// Each frame's checksum runs on from the one before it, as the frame holds it; so a damaged frame is passed over
// and the frames after it are still checked and kept.
Log readLog(const std::string& log) {
    Log read;
    auto& [committed, size, damaged, damagedWithin] = read;
    // The length is tested first, since `bigEndian` would throw on a shorter log. An empty result
    // here means that the store is read from its file alone.
    if (log.size() < kLogHeaderSize || (bigEndian(log, 0) & ~1U) != kLogMagic) {
        return read;
    }
    const bool bigEndianWords = (bigEndian(log, 0) & 1U) != 0;
    const std::size_t pageSize = bigEndian(log, 8);
    std::array<std::uint32_t, 2> sum{};
    // The last 8 bytes of the header hold the sum itself, so only the first 24 are summed. The
    // result is also the starting value for the first frame.
    addToChecksum(std::string_view(log).substr(0, kLogHeaderSize - 8), bigEndianWords, sum);
    if (!validPageSize(pageSize) || sum[0] != bigEndian(log, 24) || sum[1] != bigEndian(log, 28)) {
        return read;
    }
    // Pages wait here until the frame that ends their commit; those of a commit that never ends
    // are dropped on return.
    std::map<std::uint32_t, std::string> pending;
    // Only a frame that is there in full is read. With pages of 4096 bytes, frames begin at 32,
    // 4152, 8272 and so on.
    for (std::size_t at = kLogHeaderSize; at + kFrameHeaderSize + pageSize <= log.size();
         at += kFrameHeaderSize + pageSize) {
        const std::string_view frame = std::string_view(log).substr(at, kFrameHeaderSize + pageSize);
        if (frame.substr(8, 8) != std::string_view(log).substr(16, 8)) { // A frame of an earlier log.
            break;
        }
        // Of the frame's own header only the first 8 bytes are summed, then the page; the copied
        // salt and the stored sum are left out.
        addToChecksum(frame.substr(0, 8), bigEndianWords, sum);
        addToChecksum(frame.substr(kFrameHeaderSize), bigEndianWords, sum);
        if (sum[0] != bigEndian(frame, 16) || sum[1] != bigEndian(frame, 20)) {
            damaged.emplace_back(frame.substr(kFrameHeaderSize));
            // If the stored sum is itself what was damaged, the next frame fails its check too,
            // and the one after that matches again.
            sum = {bigEndian(frame, 16), bigEndian(frame, 20)};
            continue;
        }
        // A page written twice in one commit keeps its later frame.
        pending[bigEndian(frame, 0)] = std::string(frame.substr(kFrameHeaderSize));
        // The field is zero in all frames but a commit's last, where it gives the store's size in
        // pages.
        if (const std::uint32_t after = bigEndian(frame, 4); after != 0) { // The last frame of a commit.
            for (auto& [number, page] : pending) {
                committed[number] = std::move(page);
            }
            // Set only at a commit, so damaged frames after the last whole commit do not count.
            damagedWithin = !damaged.empty();
            pending.clear();
            size = after;
        }
    }
    return read;
}

/// Reads the parts of one page, never beyond its end.
class Reader {
  public:
    Reader(std::string_view page, std::size_t at) : page_(page), at_(at) {}

    // Once false it stays false, so a caller may make several reads and test once at the end.
    bool ok() const { return ok_; }
    std::size_t at() const { return at_; }

    // Seven bits a byte, highest first, while the top bit is set; a ninth byte gives all its eight
    // bits, which makes 64. The bytes 0x81 0x00 give 1 * 128 + 0 = 128.
    std::int64_t varint() {
        std::uint64_t value = 0;
        for (int i = 0; i < 9; ++i) {
            if (at_ >= page_.size()) {
                ok_ = false;
                return 0;
            }
            const auto byte = static_cast<unsigned char>(page_[at_++]);
            if (i == 8) {
                return static_cast<std::int64_t>((value << 8U) | byte);
            }
            value = (value << 7U) | (byte & 0x7FU);
            if ((byte & 0x80U) == 0) {
                break;
            }
        }
        return static_cast<std::int64_t>(value);
    }

    std::string_view bytes(std::size_t count) {
        // The inner `min` keeps the subtraction from wrapping when the position lies beyond the
        // page. A failed read does not move the position.
        if (count > page_.size() - std::min(at_, page_.size())) {
            ok_ = false;
            return {};
        }
        at_ += count;
        return page_.substr(at_ - count, count);
    }

  private:
    std::string_view page_;
    std::size_t at_;
    bool ok_ = true;
};

// The bytes that a value of this serial type takes in the record's body. From 12 up the length is
// in the type: 23 gives (23 - 12) / 2 = 5 bytes.
std::size_t bodySize(std::int64_t type) {
    static constexpr std::array<std::size_t, 10> kSizes{0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (type >= 0 && type < static_cast<std::int64_t>(kSizes.size())) {
        return kSizes.at(static_cast<std::size_t>(type));
    }
    return type >= 12 ? static_cast<std::size_t>((type - 12) / 2) : 0;
}

// Needs a body of exactly `bodySize(type)` bytes, since the integer case looks at the first byte
// unasked. Text and blobs both become strings, and type 0 becomes the empty alternative.
Stored decode(std::int64_t type, std::string_view body) {
    if (type >= 1 && type <= 6) {
        // Starting from all ones extends the sign of a short integer: the single byte 0xFF becomes
        // -1, and 0x7F stays 127.
        std::uint64_t value = static_cast<unsigned char>(body[0]) >= 0x80 ? ~std::uint64_t{0} : 0;
        for (const char byte : body) {
            value = (value << 8U) | static_cast<unsigned char>(byte);
        }
        return static_cast<std::int64_t>(value);
    }
    if (type == 7) {
        std::uint64_t bits = 0;
        for (const char byte : body) {
            bits = (bits << 8U) | static_cast<unsigned char>(byte);
        }
        return std::bit_cast<double>(bits);
    }
    // These two types are the constants 0 and 1, with no bytes in the body.
    if (type == 8 || type == 9) {
        return std::int64_t{type - 8};
    }
    return type >= 12 ? Stored(std::string(body)) : Stored();
}

/// A store's pages, and what of them has been read.
class Store {
  public:
    // Byte 20 of the file's header says how many bytes at the end of every page are set aside. The
    // cap at half a page leaves at least 256 usable bytes on the smallest page, so the
    // subtractions in `localSize` cannot wrap when the header is damaged.
    explicit Store(const Pages& pages) : pages_(pages) {
        const std::string* first = page(1);
        const std::size_t reserved =
            first && first->size() > kHeaderSize ? static_cast<unsigned char>((*first)[20]) : 0;
        usable_ = pageSize() - std::min<std::size_t>(reserved, pageSize() / 2);
    }

    std::size_t pageSize() const { return pages_.size; }

    // Null when there is no such page. The pointer stays good while the store lives, provided that
    // nobody alters the `Pages`.
    const std::string* page(std::uint32_t number) const {
        const auto found = pages_.pages.find(number);
        return found == pages_.pages.end() ? nullptr : &found->second;
    }

    /// The record of a leaf cell at `at`, with its column values, when all of it can be read.
    std::optional<std::vector<Stored>> cell(std::uint32_t number, std::size_t at, std::int64_t& rowid,
                                            std::size_t& end) {
        // The page must exist; callers look it up before they ask for its cells.
        const std::string& bytes = *page(number);
        Reader reader(bytes, at);
        const std::int64_t payload = reader.varint();
        rowid = reader.varint();
        // A payload above 2 GiB is taken for damage, before any space is set aside for it.
        if (!reader.ok() || payload <= 0 || payload > std::int64_t{1} << 31U) {
            return std::nullopt;
        }
        const auto size = static_cast<std::size_t>(payload);
        const std::size_t local = localSize(size);
        std::string content(reader.bytes(local));
        // The rest of a large payload lies in a chain of overflow pages, whose first number
        // follows the local part.
        if (local < size) {
            const std::string_view next = reader.bytes(4);
            // `ok` has to be asked before `bigEndian`, which would throw on the empty view of a
            // failed read.
            if (!reader.ok() || !followOverflow(bigEndian(next, 0), size, content)) {
                return std::nullopt;
            }
        }
        // `end` is the end of the cell within its own page, without the overflow, and means
        // something only when a record is returned.
        end = reader.at();
        return reader.ok() ? record(content) : std::nullopt;
    }

    // An interior page's header is 4 bytes longer, for its rightmost child. The count is held to
    // the page's end in case it is damaged, but the offsets are returned unchecked, and callers
    // test them.
    std::vector<std::size_t> cellPointers(std::uint32_t number, std::size_t headerAt, bool interior) const {
        const std::string& bytes = *page(number);
        const std::size_t count = bigEndian(bytes, headerAt + 3, 2);
        const std::size_t first = headerAt + (interior ? 12 : 8);
        std::vector<std::size_t> pointers;
        for (std::size_t i = 0; i < count && first + 2 * i + 2 <= bytes.size(); ++i) {
            pointers.push_back(bigEndian(bytes, first + 2 * i, 2));
        }
        return pointers;
    }

    // Pages already claimed by a tree, an overflow chain or the free list. `walkTree` skips them,
    // and `readRows` adds to them directly.
    std::set<std::uint32_t>& seen() { return seen_; }

  private:
    // How much of a payload lies in the leaf itself. With 4096 usable bytes, `most` is 4061 and
    // `least` 489. A payload of 5000 keeps 489 + 4511 % 4092 = 908 bytes, and the other 4092 fill
    // one overflow page exactly. One of 4100 would come to 4100, above `most`, so it keeps 489.
    std::size_t localSize(std::size_t payload) const {
        const std::size_t most = usable_ - 35;
        if (payload <= most) {
            return payload;
        }
        const std::size_t least = ((usable_ - 12) * 32 / 255) - 23;
        const std::size_t local = least + ((payload - least) % (usable_ - 4));
        return local <= most ? local : least;
    }

    // Appends to `content` until it has `size` bytes. A page that is absent, or met twice in the
    // same chain, fails the whole cell, so a chain that runs in a circle ends.
    bool followOverflow(std::uint32_t next, std::size_t size, std::string& content) {
        std::set<std::uint32_t> chain;
        while (content.size() < size) {
            const std::string* overflow = page(next);
            if (!overflow || !chain.insert(next).second) {
                return false;
            }
            seen_.insert(next);
            // The first 4 bytes of an overflow page number the next one; the last page gives only
            // what is still wanted.
            content += overflow->substr(4, std::min(usable_ - 4, size - content.size()));
            next = bigEndian(*overflow, 0);
        }
        return true;
    }

    // A record is a header of serial types, then the bodies in the same order. In 02 17 "hello"
    // the header takes 2 bytes, counting its own size; 0x17 is type 23, so 5 bytes follow, and all
    // 7 are used.
    static std::optional<std::vector<Stored>> record(std::string_view content) {
        Reader header(content, 0);
        const std::int64_t headerSize = header.varint();
        if (!header.ok() || headerSize < 1 || static_cast<std::size_t>(headerSize) > content.size()) {
            return std::nullopt;
        }
        std::vector<std::int64_t> types;
        while (header.ok() && header.at() < static_cast<std::size_t>(headerSize)) {
            types.push_back(header.varint());
        }
        // The last type must end just where the header does; one that runs over the edge means
        // that this is no record.
        if (!header.ok() || header.at() != static_cast<std::size_t>(headerSize)) {
            return std::nullopt;
        }
        Reader body(content, header.at());
        std::vector<Stored> columns;
        for (const std::int64_t type : types) {
            // Types 10 and 11 do not occur in a well-formed file, and a negative one can only come
            // from damage.
            if (type == 10 || type == 11 || type < 0) {
                return std::nullopt;
            }
            const std::string_view bytes = body.bytes(bodySize(type));
            if (!body.ok()) {
                return std::nullopt;
            }
            columns.push_back(decode(type, bytes));
        }
        // A record whose parts do not fill it exactly is not one.
        return body.at() == content.size() ? std::optional(columns) : std::nullopt;
    }

    // Borrowed, not copied: the `Pages` must outlive the store.
    const Pages& pages_;
    std::size_t usable_ = kDefaultPageSize;
    std::set<std::uint32_t> seen_;
};

// Page 1 begins with the file's header, so its tree header comes 100 bytes in. Offsets of cells
// still count from the start of the page.
std::size_t headerAt(std::uint32_t number) { return number == 1 ? kHeaderSize : 0; }

// Also the test by which stray bytes are told from a row, so it asks for a key that is not empty
// and a kind that is an integer. The value may be of any type.
bool isSettingsRow(const std::vector<Stored>& columns) {
    return columns.size() == kSettingsColumns && std::holds_alternative<std::string>(columns[0]) &&
           !std::get<std::string>(columns[0]).empty() && std::holds_alternative<std::int64_t>(columns[1]);
}

using Visit = std::function<void(std::uint32_t, std::int64_t, const std::vector<Stored>&)>;

/// Reads the cells of a table leaf: those its pointers reach, and then, in what is left of its content, those that
/// no pointer reaches any more but whose bytes still make a settings row.
void readLeaf(Store& store, std::uint32_t number, bool lookForLost, const Visit& visit) {
    const std::string& bytes = *store.page(number);
    const std::size_t start = headerAt(number);
    // Byte ranges, end excluded, that the search for lost rows must not enter.
    std::vector<std::pair<std::size_t, std::size_t>> taken;
    for (const std::size_t at : store.cellPointers(number, start, false)) {
        std::int64_t rowid = 0;
        std::size_t end = 0;
        // A cell cannot begin inside the page's 8-byte header. One that fails to decode is not
        // marked as taken, so the search below still goes over its bytes.
        if (at >= start + 8 && at < bytes.size()) {
            if (const auto columns = store.cell(number, at, rowid, end)) {
                taken.emplace_back(at, end);
                visit(number, rowid, *columns);
            }
        }
    }
    if (!lookForLost) {
        return;
    }
    // Freed space keeps what was deleted; it is no row of the table's.
    for (std::size_t free = bigEndian(bytes, start + 1, 2), hops = 0;
         free != 0 && free + 4 <= bytes.size() && hops < 1000; free = bigEndian(bytes, free, 2), ++hops) {
        taken.emplace_back(free, free + bigEndian(bytes, free + 2, 2));
    }
    // The search moves through the page and this list side by side, which needs the ranges in
    // order.
    std::ranges::sort(taken);
    auto next = taken.begin();
    for (std::size_t at = start + 8; at < bytes.size(); ++at) {
        while (next != taken.end() && next->second <= at) {
            ++next;
        }
        if (next != taken.end() && next->first <= at) {
            // One short of the range's end, because the loop then adds one.
            at = next->second - 1;
            continue;
        }
        std::int64_t rowid = 0;
        std::size_t end = 0;
        const auto columns = store.cell(number, at, rowid, end);
        // Bytes can make a record by chance, so a find must also have a positive rowid, look like
        // a settings row and stop before the next taken range.
        if (columns && rowid > 0 && isSettingsRow(*columns) && (next == taken.end() || end <= next->first)) {
            visit(number, rowid, *columns);
            at = end - 1;
        }
    }
}

/// Visits every leaf of the tree under `root`, once each.
void walkTree(Store& store, std::uint32_t root, bool lookForLost, const Visit& visit) {
    std::vector<std::uint32_t> toVisit{root};
    while (!toVisit.empty()) {
        const std::uint32_t number = toVisit.back();
        toVisit.pop_back();
        const std::string* bytes = store.page(number);
        // Marking the page as it is taken up keeps a damaged tree whose pages point back at each
        // other from being walked for ever.
        if (!bytes || !store.seen().insert(number).second) {
            continue;
        }
        const std::size_t start = headerAt(number);
        const auto type = static_cast<unsigned char>((*bytes)[start]);
        if (type == kTableInterior) {
            // The rightmost child is in the header; the others stand in the first 4 bytes of each
            // cell.
            toVisit.push_back(bigEndian(*bytes, start + 8));
            for (const std::size_t at : store.cellPointers(number, start, true)) {
                if (at + 4 <= bytes->size()) {
                    toVisit.push_back(bigEndian(*bytes, at));
                }
            }
        } else { // A leaf, or a page whose type is damaged: its cells tell.
            readLeaf(store, number, lookForLost, visit);
        }
    }
}

} // namespace

Pages readPages(const std::string& path) {
    const std::string file = readFile(path);
    auto [logged, size, damaged, damagedWithin] = readLog(readFile(path + "-wal"));
    Pages pages;
    // The header has 2 bytes for the page size, too few for 65536, which is written as 1.
    const std::size_t named = file.size() >= kHeaderSize ? bigEndian(file, 16, 2) : 0;
    pages.size = named == 1 ? 65536 : named;
    if (!validPageSize(pages.size)) {
        // With the file's header unreadable, the log's pages tell the size, as their log passed
        // its own checks.
        pages.size = logged.empty() ? kDefaultPageSize : logged.begin()->second.size();
    }
    for (std::size_t at = 0; at < file.size(); at += pages.size) {
        std::string page = file.substr(at, pages.size);
        // A file cut off within a page still gives a full page, its missing part zeros, so reads
        // at fixed offsets stay in bounds.
        page.resize(pages.size, '\0');
        pages.pages[static_cast<std::uint32_t>((at / pages.size) + 1)] = std::move(page);
    }
    for (auto& [number, page] : logged) {
        // Pages of another size than the file names cannot be laid over it and are left out.
        if (page.size() == pages.size) {
            pages.pages[number] = std::move(page);
            pages.logged.insert(number);
        }
    }
    if (size != 0) { // The last commit's own size.
        // This has to come before the spare pages are added, as their high numbers would be cut
        // off with the rest. `logged` is not trimmed, so it may name pages that are gone.
        pages.pages.erase(pages.pages.upper_bound(size), pages.pages.end());
    }
    // A damaged frame's page is read last, as a page that belongs nowhere.
    std::uint32_t spare = kFirstSpare;
    // Spare numbers are not entered in `logged`, so `wholeFile` does not write these pages.
    for (std::string& page : damaged) {
        if (page.size() == pages.size) {
            pages.pages[spare++] = std::move(page);
        }
    }
    return pages;
}

// Reads the log anew, so it can be asked without `readPages`. A missing log is not damaged.
bool logIsDamaged(const std::string& path) { return readLog(readFile(path + "-wal")).damagedWithin; }

std::vector<Row> readRows(const Pages& pages) {
    Store store(pages);
    // The first pages of everything the schema names. They are kept out of the search for stray
    // leaves, so rows of another table are not taken for settings.
    std::set<std::uint32_t> roots;
    std::uint32_t settingsRoot = 2; // Where a new store's table begins.
    // Lost rows are not looked for in the schema, as a deleted entry could name a root that no
    // longer holds.
    walkTree(store, 1, false, [&](std::uint32_t, std::int64_t, const std::vector<Stored>& columns) {
        if (columns.size() == kSchemaColumns && std::holds_alternative<std::int64_t>(columns[3])) {
            const auto root = static_cast<std::uint32_t>(std::get<std::int64_t>(columns[3]));
            roots.insert(root);
            if (columns[1] == Stored(std::string("settings"))) {
                settingsRoot = root;
            }
        }
    });
    // Pages that belong elsewhere: the free ones, and those of the index of the keys.
    const std::string* first = store.page(1);
    // Each trunk page holds the next trunk's number, a count and that many free pages. Marking
    // them before the settings walk keeps their old contents from being read as rows, and a trunk
    // met twice ends the loop.
    for (std::uint32_t trunk = first ? bigEndian(*first, 32) : 0;
         trunk != 0 && store.page(trunk) && store.seen().insert(trunk).second;
         trunk = bigEndian(*store.page(trunk), 0)) {
        const std::string& bytes = *store.page(trunk);
        // After the two leading words a page of 4096 bytes has room for 1022 numbers, whatever a
        // damaged count says.
        const std::size_t count = std::min<std::size_t>(bigEndian(bytes, 4), (bytes.size() / 4) - 2);
        for (std::size_t i = 0; i < count; ++i) {
            store.seen().insert(bigEndian(bytes, 8 + (4 * i)));
        }
    }

    std::map<std::string, Row> latest;
    const Visit keep = [&](std::uint32_t, std::int64_t rowid, const std::vector<Stored>& columns) {
        if (!isSettingsRow(columns)) {
            return;
        }
        Row row{.rowid = rowid, .key = std::get<std::string>(columns[0]), .kind = columns[1], .value = columns[2]};
        // With equal rowids the row met first stays. The tree is walked before the stray pages,
        // and a leaf's live cells before its lost ones, so the live copy wins such a tie.
        if (auto [found, added] = latest.try_emplace(row.key, row); !added && found->second.rowid < rowid) {
            found->second = std::move(row);
        }
    };
    walkTree(store, settingsRoot, true, keep);
    // The map runs by number, so damaged frames' pages come last. `seen` is asked anew for each
    // page, because reading one leaf can claim others as its overflow.
    for (const auto& [number, bytes] : pages.pages) {
        if (!store.seen().contains(number) && !roots.contains(number) &&
            static_cast<unsigned char>(bytes[0]) == kTableLeaf) {
            walkTree(store, number, true, keep);
        }
    }
    std::vector<Row> rows;
    rows.reserve(latest.size());
    // The map gives the rows in order of key, each key once.
    for (auto& [key, row] : latest) {
        rows.push_back(std::move(row));
    }
    return rows;
}

// Starts from the file as it is on disk now and replaces only the logged pages; its other bytes
// stay as they are.
std::string wholeFile(const std::string& path, const Pages& pages) {
    std::string file = readFile(path);
    for (const std::uint32_t number : pages.logged) {
        // A logged page beyond the last commit's size was dropped by `readPages`.
        const auto found = pages.pages.find(number);
        if (found == pages.pages.end()) {
            continue;
        }
        const std::string& page = found->second;
        // Pages count from 1: with 4096 bytes each, page 3 begins at 8192.
        const std::size_t at = (number - 1) * pages.size;
        if (file.size() < at + page.size()) {
            file.resize(at + page.size(), '\0');
        }
        file.replace(at, page.size(), page);
    }
    return file;
}

} // namespace engine::settings_file
