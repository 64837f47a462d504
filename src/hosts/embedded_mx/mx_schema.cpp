#include "hosts/embedded_mx/mx_schema.h"

namespace lark {

// Models are found by name without regard to case, in the code page's own case rules
// (accented letters too), which SQLite's NOCASE does not know. So the name is kept as
// written for showing and once more folded to lower case by the engine, and the folded
// key carries the unique index.
//
// Strings are found by model and label (labels are case-sensitive); the unique index on
// (model_id, label) also serves the cascade from a deleted model. A string's id gives the
// order of the strings in their model, and replacing a string keeps its row, so it keeps
// its place.
//
// Points: a project may hold 1,000 strings of 10,000 points. Every command that touches
// points works on a whole string: a GENIO block stores a string, a listing writes it, an
// edit, design or section option reads a string, changes it and writes it back, and the
// point queries read one string. So the points of a string are one row of blobs (see
// mx_point_codec.h) instead of one row per point: storing or reading a string is one
// statement and a few contiguous pages, ten million points are a thousand rows rather
// than ten million keyed rows with their per-row overhead, and inserting or removing a
// point in the middle needs no renumbering (a point's sequence number is its position).
// The blobs sit in a table of their own, so that looking up and enumerating labels reads
// only the small rows of the strings table.
//
// Drawings are named like models (case folded into name_key); their elements are lines
// and texts in the order they were added, each with the label and the pen it was drawn
// with, and a drawing may name the sheet it is made for.
//
// Labels are stored as the engine writes them (upper case, see mx_labels.h); the store
// itself compares them byte for byte.
const char* const kMxSchemaSql = R"sql(
CREATE TABLE IF NOT EXISTS models (
    id       INTEGER PRIMARY KEY,
    name     TEXT NOT NULL,
    name_key TEXT NOT NULL UNIQUE
);
CREATE TABLE IF NOT EXISTS strings (
    id          INTEGER PRIMARY KEY,
    model_id    INTEGER NOT NULL REFERENCES models(id) ON DELETE CASCADE,
    label       TEXT NOT NULL,
    partner     TEXT NOT NULL DEFAULT '',
    point_count INTEGER NOT NULL DEFAULT 0,
    number_dims INTEGER NOT NULL DEFAULT 0,
    text_dims   INTEGER NOT NULL DEFAULT 0,
    UNIQUE (model_id, label)
);
CREATE TABLE IF NOT EXISTS drawings (
    id       INTEGER PRIMARY KEY,
    name     TEXT NOT NULL,
    name_key TEXT NOT NULL UNIQUE
);
CREATE TABLE IF NOT EXISTS project_state (
    name  TEXT PRIMARY KEY,
    value TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS drawing_elements (
    id          INTEGER PRIMARY KEY,
    drawing_id  INTEGER NOT NULL REFERENCES drawings(id) ON DELETE CASCADE,
    label       TEXT NOT NULL,
    x1 REAL NOT NULL, y1 REAL NOT NULL, x2 REAL NOT NULL, y2 REAL NOT NULL,
    colour      REAL NOT NULL,
    style       TEXT NOT NULL,
    style_value REAL NOT NULL
);
CREATE INDEX IF NOT EXISTS drawing_elements_by_drawing ON drawing_elements (drawing_id);
CREATE TABLE IF NOT EXISTS drawing_texts (
    id          INTEGER PRIMARY KEY,
    drawing_id  INTEGER NOT NULL REFERENCES drawings(id) ON DELETE CASCADE,
    label       TEXT NOT NULL,
    x REAL NOT NULL, y REAL NOT NULL,
    height      REAL NOT NULL,
    angle       REAL NOT NULL,
    colour      REAL NOT NULL,
    alignment   TEXT NOT NULL,
    text        TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS drawing_texts_by_drawing ON drawing_texts (drawing_id);
CREATE TABLE IF NOT EXISTS drawing_sheets (
    drawing_id INTEGER PRIMARY KEY REFERENCES drawings(id) ON DELETE CASCADE,
    width      REAL NOT NULL,
    height     REAL NOT NULL
);
CREATE TABLE IF NOT EXISTS string_points (
    string_id INTEGER PRIMARY KEY REFERENCES strings(id) ON DELETE CASCADE,
    numbers   BLOB NOT NULL,
    texts     BLOB NOT NULL,
    breaks    BLOB NOT NULL
);
)sql";

}  // namespace lark
