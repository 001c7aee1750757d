// The settings store's file read byte by byte, without SQLite: what a damaged store still holds where SQLite stops.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace engine::settings_file {

/// A value as the file holds it, before it is taken for one of the store's kinds.
using Stored = std::variant<std::monostate, std::int64_t, double, std::string>;

/// One row of the settings table: its key, the kind of its value, and the value.
struct Row {
    std::int64_t rowid = 0;
    std::string key;
    Stored kind;
    Stored value;
};

/// The pages of a store as its last whole commit left them: the file's own, with each page that a committed frame of
/// its log (`path` + "-wal") holds in the place of the file's.
struct Pages {
    std::size_t size = 0;
    std::map<std::uint32_t, std::string> pages;
    /// The numbers of the pages that the log holds.
    std::set<std::uint32_t> logged;
};
Pages readPages(const std::string& path);

/// Whether the log holds a damaged frame before one that is whole, which SQLite would take for the end of the log.
bool logIsDamaged(const std::string& path);

/// Every row that the pages hold of the settings table, by the table's tree from its root and, for what the tree
/// cannot reach, by every other page that looks like one of its leaves. Within a page, a cell that no pointer reaches
/// any more is found by its bytes. A key met twice keeps its latest write, the row with the higher rowid.
std::vector<Row> readRows(const Pages& pages);

/// The whole of what the pages hold, as one file.
std::string wholeFile(const std::string& path, const Pages& pages);

} // namespace engine::settings_file
