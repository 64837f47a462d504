#include "hosts/embedded_mx/mx_store.h"

#include "foundation/text.h"
#include "hosts/embedded_mx/mx_point_codec.h"
#include "hosts/embedded_mx/mx_schema.h"
#include "hosts/embedded_mx/mx_schema_check.h"

namespace lark {

// Prepared when first used: a small run prepares the two or three it needs, not all of
// them. The schema they name was read (and found sound) as the store opened.
struct MxStore::Statements {
    explicit Statements(sqlite3* db)
        : findModel(db, "SELECT id, name FROM models WHERE name_key = ?1"),
          createModel(db, "INSERT INTO models (name, name_key) VALUES (?1, ?2)"),
          deleteModel(db, "DELETE FROM models WHERE id = ?1"),
          listModels(db, "SELECT id, name FROM models ORDER BY id"),
          listStrings(db,
                      "SELECT label, partner, point_count FROM strings WHERE model_id = ?1"
                      " ORDER BY id"),
          stringExists(db, "SELECT 1 FROM strings WHERE model_id = ?1 AND label = ?2"),
          loadString(db,
                     "SELECT s.partner, s.point_count, s.number_dims, s.text_dims,"
                     " p.numbers, p.texts, p.breaks FROM strings s"
                     " LEFT JOIN string_points p ON p.string_id = s.id"
                     " WHERE s.model_id = ?1 AND s.label = ?2"),
          upsertString(db,
                       "INSERT INTO strings (model_id, label, partner, point_count, number_dims,"
                       " text_dims) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
                       " ON CONFLICT (model_id, label) DO UPDATE SET partner = excluded.partner,"
                       " point_count = excluded.point_count, number_dims = excluded.number_dims,"
                       " text_dims = excluded.text_dims RETURNING id"),
          savePoints(db,
                     "INSERT OR REPLACE INTO string_points (string_id, numbers, texts, breaks)"
                     " VALUES (?1, ?2, ?3, ?4)"),
          deleteString(db, "DELETE FROM strings WHERE model_id = ?1 AND label = ?2"),
          beginLine(db, "SAVEPOINT input_line"),
          endLine(db, "RELEASE input_line"),
          undoLine(db, "ROLLBACK TO input_line") {}

    LazySqliteStatement findModel, createModel, deleteModel, listModels;
    LazySqliteStatement listStrings, stringExists, loadString, upsertString, savePoints,
        deleteString;
    LazySqliteStatement beginLine, endLine, undoLine;
};

// Constructor and destructor are defined here because destroying st_ needs the complete Statements
// type.
MxStore::MxStore() = default;
MxStore::~MxStore() {
    close();
}

std::string MxStore::open(const std::string& databasePath) {
    close();
    if (std::string reason = db_.open(databasePath); !reason.empty()) {
        return reason;
    }
    // The layout is read before anything is written: a file that is not ours, or not of
    // a layout we know, is left exactly as it is.
    const MxSchemaCheck check = CheckMxSchema(db_.handle());
    if (!check.refusal.empty()) {
        close();
        return check.refusal;
    }
    // WAL with NORMAL sync: a commit is durable against the engine breaking off, without
    // a disk flush per input line; readers in another instance never wait for a writer.
    if (!db_.exec("PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL;"
                  " PRAGMA synchronous = NORMAL;")) {
        std::string reason = db_.lastError();
        close();
        return reason;
    }
    // A database of this layout is opened without writing to it: a write at every start
    // would cost a disk flush of the journal before the first line has run. The missing
    // tables and the version are written in one transaction, so a creation that breaks
    // off leaves the file as it was.
    if (check.version < kMxSchemaVersion || !check.complete) {
        const std::string setVersion =
            "PRAGMA user_version = " + std::to_string(kMxSchemaVersion) + ";";
        const std::string create = std::string("BEGIN IMMEDIATE;") + kMxSchemaSql + setVersion;
        if (!db_.exec(create.c_str()) || !db_.exec("COMMIT")) {
            std::string reason = db_.lastError();
            db_.exec("ROLLBACK");
            close();
            return reason;
        }
    }
    st_ = std::make_unique<Statements>(db_.handle());
    return "";
}

void MxStore::close() {
    // Statements go before the connection, since SQLite does not fully close a connection that
    // still has prepared statements.
    st_.reset();
    db_.close();
    dataVersion_ = -1;
}

bool MxStore::begin() {
    // IMMEDIATE takes the write lock now, so a competing writer shows up here and not at the first
    // change in the middle of a run.
    return isOpen() && db_.exec("BEGIN IMMEDIATE");
}
bool MxStore::commit() {
    return isOpen() && db_.exec("COMMIT");
}
void MxStore::rollback() {
    if (isOpen()) {
        db_.exec("ROLLBACK");
    }
}
bool MxStore::inTransaction() const {
    // SQLite switches autocommit off while a transaction is open. A savepoint set outside a
    // transaction opens one too, so this is also true between beginLine() and endLine().
    return isOpen() && sqlite3_get_autocommit(db_.handle()) == 0;
}

bool MxStore::beginLine() {
    // Each successful call needs one endLine() or undoLine() to match, or the savepoints pile up.
    return isOpen() && st_->beginLine.get().run();
}
bool MxStore::endLine() {
    return isOpen() && st_->endLine.get().run();
}
void MxStore::undoLine() {
    if (isOpen()) {
        // ROLLBACK TO undoes the changes but leaves the savepoint in place, so the release has to
        // follow. In the opposite order the changes would be kept.
        st_->undoLine.get().run();
        st_->endLine.get().run();
    }
}

std::optional<MxModelRef> MxStore::findModel(std::string_view name) {
    if (!isOpen()) {
        return std::nullopt;
    }
    SqliteStatement& query = st_->findModel.get();
    // The search uses the folded name, but the result carries the stored spelling: a model created
    // as "Road" is found by "ROAD" and returned as "Road".
    query.bindText(1, ToLower(name));
    std::optional<MxModelRef> model;
    if (query.step() == SQLITE_ROW) {
        model = MxModelRef{query.columnInt(0), query.columnText(1)};
    }
    query.reset();
    return model;
}

bool MxStore::createModel(std::string_view name) {
    if (!isOpen()) {
        return false;
    }
    SqliteStatement& create = st_->createModel.get();
    create.bindText(1, name);
    create.bindText(2, ToLower(name));
    // Fails when a name differing only in case exists, because name_key is unique: "Road" and
    // "ROAD" both give "road".
    return create.run();
}

bool MxStore::deleteModel(int64_t modelId) {
    if (!isOpen()) {
        return false;
    }
    SqliteStatement& erase = st_->deleteModel.get();
    erase.bind(1, modelId);
    return erase.run() && sqlite3_changes(db_.handle()) > 0;
}

std::vector<MxModelRef> MxStore::models() {
    std::vector<MxModelRef> result;
    if (!isOpen()) {
        return result;
    }
    SqliteStatement& query = st_->listModels.get();
    while (query.step() == SQLITE_ROW) {
        result.push_back({query.columnInt(0), query.columnText(1)});
    }
    query.reset();
    return result;
}

std::vector<MxStringSummary> MxStore::strings(int64_t modelId) {
    std::vector<MxStringSummary> result;
    if (!isOpen()) {
        return result;
    }
    // The point count comes from the string's own row, so no blobs are read for a listing.
    SqliteStatement& query = st_->listStrings.get();
    query.bind(1, modelId);
    while (query.step() == SQLITE_ROW) {
        result.push_back(
            {query.columnText(0), query.columnText(1), static_cast<size_t>(query.columnInt(2))});
    }
    query.reset();
    return result;
}

bool MxStore::stringExists(int64_t modelId, std::string_view label) {
    if (!isOpen()) {
        return false;
    }
    SqliteStatement& query = st_->stringExists.get();
    query.bind(1, modelId);
    query.bindText(2, label);
    const bool found = query.step() == SQLITE_ROW;
    query.reset();
    return found;
}

// Gives nullopt for a closed store, an unknown label and blobs that do not decode alike; the
// caller cannot tell these apart.
std::optional<MxString> MxStore::loadString(int64_t modelId, std::string_view label) {
    if (!isOpen()) {
        return std::nullopt;
    }
    SqliteStatement& query = st_->loadString.get();
    query.bind(1, modelId);
    query.bindText(2, label);
    std::optional<MxString> string;
    if (query.step() == SQLITE_ROW) {
        MxString loaded;
        loaded.label = std::string(label);
        loaded.partner = query.columnText(0);
        const auto pointCount = static_cast<size_t>(query.columnInt(1));
        // Both dimension counts must be set before DecodePoints, which works out the record size
        // from them.
        loaded.numberDims = static_cast<size_t>(query.columnInt(2));
        loaded.textDims = static_cast<size_t>(query.columnInt(3));
        const MxPointBlobs blobs{query.columnBlob(4), query.columnBlob(5), query.columnBlob(6)};
        if (DecodePoints(blobs, pointCount, loaded)) {
            string = std::move(loaded);
        }
    }
    query.reset();
    return string;
}

bool MxStore::saveString(int64_t modelId, const MxString& string) {
    if (string.numberDims > kMxMaxNumberDims || string.textDims > kMxMaxTextDims) {
        return false;
    }
    return saveEncodedString(
        modelId, MxEncodedString{string.label, string.partner, string.points.size(),
                                 string.numberDims, string.textDims, EncodePoints(string)});
}

bool MxStore::saveEncodedString(int64_t modelId, const MxEncodedString& string) {
    if (!isOpen() || string.numberDims > kMxMaxNumberDims || string.textDims > kMxMaxTextDims) {
        return false;
    }
    // A savepoint makes the two rows one change, inside or outside a transaction.
    if (!db_.exec("SAVEPOINT save_string")) {
        return false;
    }
    SqliteStatement& upsert = st_->upsertString.get();
    upsert.bind(1, modelId);
    upsert.bindText(2, string.label);
    upsert.bindText(3, string.partner);
    upsert.bind(4, static_cast<int64_t>(string.pointCount));
    upsert.bind(5, static_cast<int64_t>(string.numberDims));
    upsert.bind(6, static_cast<int64_t>(string.textDims));
    bool ok = upsert.step() == SQLITE_ROW;
    const int64_t stringId = ok ? upsert.columnInt(0) : 0;
    ok = upsert.run() && ok;  // finishes the RETURNING statement
    if (ok) {
        SqliteStatement& points = st_->savePoints.get();
        points.bind(1, stringId);
        points.bindBlob(2, string.blobs.numbers);
        points.bindBlob(3, string.blobs.texts);
        points.bindBlob(4, string.blobs.breaks);
        ok = points.run();
    }
    if (!ok) {
        db_.exec("ROLLBACK TO save_string");
    }
    db_.exec("RELEASE save_string");
    return ok;
}

bool MxStore::deleteString(int64_t modelId, std::string_view label) {
    if (!isOpen()) {
        return false;
    }
    SqliteStatement& erase = st_->deleteString.get();
    erase.bind(1, modelId);
    erase.bindText(2, label);
    // False also when the model has no string of exactly this label. The points row goes by
    // cascade.
    return erase.run() && sqlite3_changes(db_.handle()) > 0;
}

}  // namespace lark
