#pragma once
// The fake spreadsheet's workbooks in memory: sheets of cells, each empty, a number, a text
// or a formula of the small kind the tests write (=A1*2, =L10+L11, =SUM(L10:L11)),
// evaluated when read. Rows inserted shift the references of every formula as the
// spreadsheet does; a copied row's relative references move with it.
//
// A workbook file, as Open reads it, has a line "sheet NAME" per sheet and then a line
// "ROW<tab>COLUMN<tab>ENTRY" per cell, the entry as a user types it ('12 is a text).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fake {

struct Cell {
    enum class Kind { Empty, Number, Text, Formula };
    Kind kind = Kind::Empty;
    double number = 0;
    std::wstring text;  // a text, or a formula with its "="
};

struct Sheet {
    std::wstring name;
    bool visible = true;
    std::map<std::pair<long, long>, Cell> cells;  // (row, column)
};

struct Book {
    std::wstring path;
    std::vector<std::shared_ptr<Sheet>> sheets;

    std::shared_ptr<Sheet> sheet(const std::wstring& name) const;  // any case; nullptr
    long indexOf(const Sheet& sheet) const;                        // from 1; 0 when absent
};

// A cell as a user types it: "=..." a formula, "'..." a text, a number, else a text.
Cell Entry(const std::wstring& typed);
// The cell's value: a formula evaluated; nullopt for a formula it cannot evaluate.
std::optional<Cell> ValueOf(const Sheet& sheet, long row, long column);
// Inserts `count` empty rows before `first`.
void InsertRows(Sheet& sheet, long first, long count);
// The cells of `row`, to be pasted elsewhere with PasteRow.
std::map<long, Cell> CopyRow(const Sheet& sheet, long row);
void PasteRow(Sheet& sheet, const std::map<long, Cell>& copied, long fromRow, long toRow);

std::optional<Book> ReadBook(const std::wstring& path);

}  // namespace fake
