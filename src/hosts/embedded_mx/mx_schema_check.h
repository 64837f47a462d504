#pragma once
// Whether an existing database file is a model database of this engine, of a layout it
// knows, before anything is written to it: a file of another program, or one of ours
// whose tables were dropped or changed by hand, is refused as it stands, never "mended"
// by creating tables in it or crashing on statements that cannot prepare.

#include <sqlite3.h>

#include <string>

namespace lark {

struct MxSchemaCheck {
    std::string refusal;    // "" when the database may be used, else what is wrong with it
    int version = 0;        // the layout the file says it has (PRAGMA user_version)
    bool complete = false;  // every table of today's layout is there
};

// Reads the file's layout (nothing is written): a file with no tables is a new database;
// otherwise every table of ours that it holds must have today's columns, the tables of
// its version must all be there, and no table may be of another program.
MxSchemaCheck CheckMxSchema(sqlite3* db);

}  // namespace lark
