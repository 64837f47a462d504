#pragma once
// The tables of a project's model database.

namespace lark {

// Stored in PRAGMA user_version, so that a later layout can tell an older file apart.
constexpr int kMxSchemaVersion = 2;  // 2: drawings

// Creates every table and index that is missing; harmless on an existing database.
extern const char* const kMxSchemaSql;

}  // namespace lark
