#include "hosts/embedded_mx/mx_schema_check.h"

#include <map>
#include <string_view>
#include <vector>

#include "hosts/embedded_mx/mx_schema.h"
#include "hosts/embedded_mx/sqlite_handle.h"

namespace lark {

namespace {

// The columns of each table, as "name type notnull pk" in their order, from SQLite's own
// description of the tables.
using TableColumns = std::map<std::string, std::vector<std::string>, std::less<>>;

bool ReadTables(sqlite3* db, TableColumns& tables) {
    SqliteStatement query(db,
                          "SELECT m.name, p.name, upper(p.type), p.\"notnull\", p.pk"
                          " FROM sqlite_master m, pragma_table_info(m.name) p"
                          " WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"
                          " ORDER BY m.name, p.cid");
    int result = query.step();
    for (; result == SQLITE_ROW; result = query.step()) {
        tables[query.columnText(0)].push_back(query.columnText(1) + " " + query.columnText(2) +
                                              " " + std::to_string(query.columnInt(3)) + " " +
                                              std::to_string(query.columnInt(4)));
    }
    return result == SQLITE_DONE;
}

// Today's layout, made once in a database in memory from the same SQL that creates it.
const TableColumns& OurTables() {
    static const TableColumns tables = [] {
        TableColumns made;
        SqliteDb memory;
        if (memory.open(":memory:").empty() && memory.exec(kMxSchemaSql)) {
            ReadTables(memory.handle(), made);
        }
        return made;
    }();
    return tables;
}

std::string Quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

// The version since which a table of ours must be there; a table not named here came
// without a new version and is created when it is missing.
int RequiredSince(std::string_view table) {
    static const std::map<std::string, int, std::less<>> since{
        {"models", 1},           {"strings", 1},       {"string_points", 1}, {"drawings", 2},
        {"drawing_elements", 2}, {"drawing_texts", 3}, {"drawing_sheets", 3}};
    const auto found = since.find(table);
    return found == since.end() ? kMxSchemaVersion + 1 : found->second;
}

int ReadVersion(sqlite3* db, bool& readable) {
    SqliteStatement query(db, "PRAGMA user_version");
    readable = query.step() == SQLITE_ROW;
    return readable ? static_cast<int>(query.columnInt(0)) : 0;
}

}  // namespace

MxSchemaCheck CheckMxSchema(sqlite3* db) {
    MxSchemaCheck check;
    bool readable = false;
    check.version = ReadVersion(db, readable);
    TableColumns tables;
    if (!readable || !ReadTables(db, tables)) {
        check.refusal = sqlite3_errmsg(db);
        return check;
    }
    if (check.version > kMxSchemaVersion) {
        check.refusal = "the database was written by a newer engine (layout " +
                        std::to_string(check.version) + ")";
        return check;
    }
    const TableColumns& ours = OurTables();
    for (const auto& [name, columns] : tables) {
        const auto expected = ours.find(name);
        if (expected == ours.end()) {
            check.refusal = "it is not a model database of this program (it holds a table " +
                            Quoted(name) + " of another layout)";
            return check;
        }
        if (columns != expected->second) {
            check.refusal = "the table " + Quoted(name) +
                            " has columns other than those of this program's layout " +
                            std::to_string(kMxSchemaVersion);
            return check;
        }
    }
    check.complete = true;
    for (const auto& [name, columns] : ours) {
        if (tables.count(name) != 0) {
            continue;
        }
        check.complete = false;
        // A file with none of our tables is new; one with some of them must have those
        // of its version (a layout 0 file with tables is a creation that broke off).
        if (!tables.empty() && check.version > 0 && RequiredSince(name) <= check.version) {
            check.refusal = "the table " + Quoted(name) + " of layout " +
                            std::to_string(check.version) + " is missing";
            return check;
        }
    }
    return check;
}

}  // namespace lark
