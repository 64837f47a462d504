// The drawings of the store. Drawing lines come a few at a time, so the statements are
// prepared per call rather than kept.

#include "foundation/text.h"
#include "hosts/embedded_mx/mx_store.h"

namespace lark {

std::optional<int64_t> MxStore::findDrawing(std::string_view name) {
    if (!isOpen()) {
        return std::nullopt;
    }
    SqliteStatement query(db_.handle(), "SELECT id FROM drawings WHERE name_key = ?1");
    // The name is looked up by its lowered form, so "Plan" and "PLAN" both ask for the key "plan".
    // The temporary from ToLower ends with this line, which is allowed because bindText has SQLite
    // take its own copy.
    query.bindText(1, ToLower(name));
    if (query.ok() && query.step() == SQLITE_ROW) {
        return query.columnInt(0);
    }
    return std::nullopt;
}

// The name is stored as written next to its lowered key, so opening "PLAN" after "Plan" finds the
// first row and leaves its spelling alone.
std::optional<int64_t> MxStore::openDrawing(std::string_view name) {
    if (auto id = findDrawing(name)) {
        return id;
    }
    // findDrawing gives nullopt for a closed store as well as for a missing drawing, so the two
    // are told apart here before anything is inserted.
    if (!isOpen()) {
        return std::nullopt;
    }
    SqliteStatement insert(db_.handle(), "INSERT INTO drawings (name, name_key) VALUES (?1, ?2)");
    insert.bindText(1, name);
    insert.bindText(2, ToLower(name));
    if (!insert.ok() || !insert.run()) {
        return std::nullopt;
    }
    // The rowid belongs to the latest insert on this connection, so no other insert may come
    // between run() and this call.
    return sqlite3_last_insert_rowid(db_.handle());
}

bool MxStore::addDrawingElement(int64_t drawingId, const MxDrawingElement& element) {
    if (!isOpen()) {
        return false;
    }
    SqliteStatement insert(
        db_.handle(),
        "INSERT INTO drawing_elements (drawing_id, label, x1, y1, x2, y2,"
        " colour, style, style_value) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    insert.bind(1, drawingId);
    insert.bindText(2, element.label);
    insert.bind(3, element.x1);
    insert.bind(4, element.y1);
    insert.bind(5, element.x2);
    insert.bind(6, element.y2);
    insert.bind(7, element.colour);
    insert.bindText(8, element.style);
    insert.bind(9, element.styleValue);
    return insert.ok() && insert.run();
}

std::vector<MxDrawingElement> MxStore::drawingElements(int64_t drawingId) {
    std::vector<MxDrawingElement> elements;
    if (!isOpen()) {
        return elements;
    }
    // The insert names no id and leaves it to the database. Without ORDER BY, SQLite promises no
    // order of rows.
    SqliteStatement query(db_.handle(),
                          "SELECT label, x1, y1, x2, y2, colour, style, style_value"
                          " FROM drawing_elements WHERE drawing_id = ?1 ORDER BY id");
    query.bind(1, drawingId);
    while (query.ok() && query.step() == SQLITE_ROW) {
        // The columns are passed by position, so the SELECT list, these indexes and the order in
        // which MxDrawingElement takes its values must change together.
        elements.push_back({query.columnText(0), query.columnDouble(1), query.columnDouble(2),
                            query.columnDouble(3), query.columnDouble(4), query.columnDouble(5),
                            query.columnText(6), query.columnDouble(7)});
    }
    return elements;
}

bool MxStore::addDrawingText(int64_t drawingId, const MxDrawingText& text) {
    if (!isOpen()) {
        return false;
    }
    SqliteStatement insert(db_.handle(),
                           "INSERT INTO drawing_texts (drawing_id, label, x, y, height, angle,"
                           " colour, alignment, text) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    insert.bind(1, drawingId);
    insert.bindText(2, text.label);
    insert.bind(3, text.x);
    insert.bind(4, text.y);
    insert.bind(5, text.height);
    insert.bind(6, text.angle);
    insert.bind(7, text.colour);
    insert.bindText(8, text.alignment);
    insert.bindText(9, text.text);
    return insert.ok() && insert.run();
}

std::vector<MxDrawingText> MxStore::drawingTexts(int64_t drawingId) {
    std::vector<MxDrawingText> texts;
    if (!isOpen()) {
        return texts;
    }
    SqliteStatement query(db_.handle(),
                          "SELECT label, x, y, height, angle, colour, alignment, text"
                          " FROM drawing_texts WHERE drawing_id = ?1 ORDER BY id");
    query.bind(1, drawingId);
    while (query.ok() && query.step() == SQLITE_ROW) {
        texts.push_back({query.columnText(0), query.columnDouble(1), query.columnDouble(2),
                         query.columnDouble(3), query.columnDouble(4), query.columnDouble(5),
                         query.columnText(6), query.columnText(7)});
    }
    return texts;
}

bool MxStore::setDrawingSheet(int64_t drawingId, const MxDrawingSheet& sheet) {
    if (!isOpen()) {
        return false;
    }
    SqliteStatement upsert(db_.handle(),
                           "INSERT INTO drawing_sheets (drawing_id, width, height)"
                           " VALUES (?1, ?2, ?3) ON CONFLICT (drawing_id) DO UPDATE"
                           " SET width = excluded.width, height = excluded.height");
    upsert.bind(1, drawingId);
    upsert.bind(2, sheet.width);
    upsert.bind(3, sheet.height);
    return upsert.ok() && upsert.run();
}

MxDrawingSheet MxStore::drawingSheet(int64_t drawingId) {
    if (!isOpen()) {
        return {};
    }
    SqliteStatement query(db_.handle(),
                          "SELECT width, height FROM drawing_sheets WHERE drawing_id = ?1");
    query.bind(1, drawingId);
    if (query.ok() && query.step() == SQLITE_ROW) {
        return {query.columnDouble(0), query.columnDouble(1)};
    }
    return {};
}

bool MxStore::clearDrawing(int64_t drawingId) {
    if (!isOpen()) {
        return false;
    }
    for (const char* sql : {"DELETE FROM drawing_elements WHERE drawing_id = ?1",
                            "DELETE FROM drawing_texts WHERE drawing_id = ?1",
                            "DELETE FROM drawing_sheets WHERE drawing_id = ?1"}) {
        SqliteStatement erase(db_.handle(), sql);
        erase.bind(1, drawingId);
        if (!erase.ok() || !erase.run()) {
            return false;
        }
    }
    return true;
}

bool MxStore::changedElsewhere() {
    if (!isOpen()) {
        return true;
    }
    SqliteStatement query(db_.handle(), "PRAGMA data_version");
    // A failed read becomes -1, the same value dataVersion_ starts with.
    const int64_t version = query.ok() && query.step() == SQLITE_ROW ? query.columnInt(0) : -1;
    // If three calls read 1, 1 and 2, they return true, false and true: 1 differs from the initial
    // -1, then equals the saved 1, then 2 differs from it. After a failed read the saved -1 makes
    // the next good read count as a change too. Commits made through this connection do not alter
    // data_version.
    const bool changed = version == -1 || version != dataVersion_;
    dataVersion_ = version;
    return changed;
}

std::string MxStore::lastDrawing() {
    if (!isOpen()) {
        return "";
    }
    SqliteStatement query(db_.handle(),
                          "SELECT value FROM project_state WHERE name = 'last_drawing'");
    if (query.ok() && query.step() == SQLITE_ROW) {
        return query.columnText(0);
    }
    // No row and a failed query both end here, so a caller cannot tell them apart by the result.
    return "";
}

bool MxStore::setLastDrawing(std::string_view name) {
    if (!isOpen()) {
        return false;
    }
    // The upsert keeps a single 'last_drawing' row, which lastDrawing() reads. ON CONFLICT (name)
    // needs a unique constraint on that column.
    SqliteStatement upsert(db_.handle(),
                           "INSERT INTO project_state (name, value) VALUES ('last_drawing', ?1)"
                           " ON CONFLICT (name) DO UPDATE SET value = excluded.value");
    upsert.bindText(1, name);
    return upsert.ok() && upsert.run();
}

}  // namespace lark
