#pragma once
// Thin owners of an SQLite connection and its prepared statements, so that every handle
// is released on every path and no SQL is ever built from input text: values only ever
// reach the database through bind(). A statement that failed to prepare, or whose
// parameter could not be bound, is safe to use: its step() fails and its columns are
// empty, so a database that changed its layout under a run refuses lines instead of
// crashing the program.

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace lark {

class SqliteStatement {
  public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3* db, std::string_view sql);  // check ok() afterwards
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool ok() const { return stmt_ != nullptr; }

    // Parameters are numbered from 1, as in the SQL text.
    void bind(int index, int64_t value);
    void bind(int index, double value);
    void bindText(int index, std::string_view value);
    // The bytes are not copied: they must stay as they are until the statement is reset
    // (run() resets it), so a string of millions of points is not held twice.
    void bindBlob(int index, std::string_view bytes);

    // SQLITE_ROW, SQLITE_DONE or an error code (SQLITE_MISUSE when the statement did not
    // prepare or a bind() since the last reset() failed).
    int step();
    // Runs the statement to its end: true when it finished without an error.
    bool run();
    // Ready for the next use with new parameters.
    void reset();

    // Columns are numbered from 0, as sqlite3_column_* does.
    int64_t columnInt(int index) const;
    double columnDouble(int index) const;
    std::string columnText(int index) const;
    std::string columnBlob(int index) const;

  private:
    void bound(int result) { bindFailed_ = bindFailed_ || result != SQLITE_OK; }

    sqlite3_stmt* stmt_ = nullptr;
    bool bindFailed_ = false;
};

// A statement of fixed SQL, prepared the first time it is used (and tried again at the
// next use when that failed): a run prepares only the statements it needs.
class LazySqliteStatement {
  public:
    LazySqliteStatement(sqlite3* db, const char* sql) : db_(db), sql_(sql) {}
    SqliteStatement& get() {
        if (!statement_.ok()) {
            statement_ = SqliteStatement(db_, sql_);
        }
        return statement_;
    }

  private:
    sqlite3* db_;
    const char* sql_;
    SqliteStatement statement_;
};

class SqliteDb {
  public:
    SqliteDb() = default;
    ~SqliteDb() { close(); }
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    // Opens or creates the database file; "" on success, otherwise the reason.
    std::string open(const std::string& path);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    sqlite3* handle() const { return db_; }

    // Runs fixed SQL of our own (schema, pragmas, transaction control).
    bool exec(const char* sql);
    std::string lastError() const;

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace lark
