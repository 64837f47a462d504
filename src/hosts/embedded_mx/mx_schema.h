#pragma once
// The tables of a project's model database.

namespace lark {

// Stored in PRAGMA user_version, so that a later layout can tell an older file apart.
constexpr int kMxSchemaVersion = 3;  // 2: drawings, 3: their texts and sheets

// Creates every table and index that is missing; harmless on an existing database.
extern const char* const kMxSchemaSql;

}  // namespace lark
