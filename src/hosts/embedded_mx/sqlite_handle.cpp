#include "hosts/embedded_mx/sqlite_handle.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace lark {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
    // The length is passed, so the SQL need not end in a null byte. With no tail pointer given,
    // text after the first statement is ignored.
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(stmt_);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)),
      bindFailed_(std::exchange(other.bindFailed_, false)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
        bindFailed_ = std::exchange(other.bindFailed_, false);
    }
    return *this;
}

void SqliteStatement::bind(int index, int64_t value) {
    bound(sqlite3_bind_int64(stmt_, index, value));
}

void SqliteStatement::bind(int index, double value) {
    bound(sqlite3_bind_double(stmt_, index, value));
}

// Texts are bytes of the code page; SQLite keeps them as they are.
void SqliteStatement::bindText(int index, std::string_view value) {
    bound(sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8));
}

void SqliteStatement::bindBlob(int index, std::string_view bytes) {
    // A zero-length blob must still be a blob, not NULL, for the NOT NULL columns.
    bound(sqlite3_bind_blob64(stmt_, index, bytes.empty() ? "" : bytes.data(), bytes.size(),
                              SQLITE_STATIC));
}

int SqliteStatement::step() {
    if (stmt_ == nullptr || bindFailed_) {
        return SQLITE_MISUSE;
    }
    return sqlite3_step(stmt_);
}

// Rows are stepped over and discarded. The result is held in a local because reset() comes before
// the return, which ends the execution and leaves the statement ready to be bound again.
bool SqliteStatement::run() {
    int result = step();
    while (result == SQLITE_ROW) {
        result = step();
    }
    reset();
    return result == SQLITE_DONE;
}

void SqliteStatement::reset() {
    bindFailed_ = false;
    if (stmt_ != nullptr) {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
}

int64_t SqliteStatement::columnInt(int index) const {
    return stmt_ != nullptr ? sqlite3_column_int64(stmt_, index) : 0;
}

double SqliteStatement::columnDouble(int index) const {
    return stmt_ != nullptr ? sqlite3_column_double(stmt_, index) : 0.0;
}

std::string SqliteStatement::columnText(int index) const {
    if (stmt_ == nullptr) {
        return {};
    }
    const auto* text = sqlite3_column_text(stmt_, index);
    const int size = sqlite3_column_bytes(stmt_, index);
    return text ? std::string(reinterpret_cast<const char*>(text), size) : std::string();
}

std::string SqliteStatement::columnBlob(int index) const {
    if (stmt_ == nullptr) {
        return {};
    }
    const void* bytes = sqlite3_column_blob(stmt_, index);
    const int size = sqlite3_column_bytes(stmt_, index);
    return bytes ? std::string(static_cast<const char*>(bytes), size) : std::string();
}

// Opening again first closes the connection held so far.
std::string SqliteDb::open(const std::string& path) {
    close();
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails. Its message is copied
        // before close() because the text belongs to that connection, which still has to be
        // closed.
        std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        close();
        return reason;
    }
    // Another instance on the same project may hold the lock for a moment.
    sqlite3_busy_timeout(db_, 5000);
    return "";
}

void SqliteDb::close() {
    if (db_) {
        // With close_v2, a connection that still has unfinalized statements is released once the
        // last of them is finalized.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

bool SqliteDb::exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A full disk, or a file that may grow no further, is named as such: SQLite reports the
// second as an I/O error, with the system's reason only in its error number.
std::string SqliteDb::lastError() const {
    if (db_ == nullptr) {
        return "no database open";
    }
    const int code = sqlite3_errcode(db_) & 0xff;
    const int system = sqlite3_system_errno(db_);
    if (code == SQLITE_FULL || (code == SQLITE_IOERR && system == ENOSPC)) {
        return "the disk is full";
    }
    std::string reason = sqlite3_errmsg(db_);
    if ((code == SQLITE_IOERR || code == SQLITE_CANTOPEN) && system != 0) {
        reason += std::string(" (") + std::strerror(system) + ")";
    }
    return reason;
}

}  // namespace lark
