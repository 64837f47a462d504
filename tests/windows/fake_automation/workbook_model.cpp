#include "workbook_model.h"

#include <cwctype>
#include <filesystem>
#include <fstream>
#include <functional>

namespace fake {

namespace {

bool SameText(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::towlower(a[i]) != std::towlower(b[i])) {
            return false;
        }
    }
    return true;
}

std::optional<double> NumberOf(const std::wstring& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    size_t used = 0;
    try {
        const double value = std::stod(text, &used);
        return used == text.size() ? std::optional<double>(value) : std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

// A reference such as L10 at `at`: its column, row and length.
struct Reference {
    long column = 0;
    long row = 0;
    size_t length = 0;
};

std::optional<Reference> ReferenceAt(const std::wstring& text, size_t at) {
    Reference found;
    size_t i = at;
    while (i < text.size() && std::iswupper(text[i])) {
        found.column = found.column * 26 + (text[i] - L'A' + 1);
        ++i;
    }
    const size_t digits = i;
    while (i < text.size() && std::iswdigit(text[i])) {
        found.row = found.row * 10 + (text[i] - L'0');
        ++i;
    }
    if (digits == at || i == digits || (at > 0 && std::iswalpha(text[at - 1]))) {
        return std::nullopt;
    }
    found.length = i - at;
    return found;
}

std::wstring ColumnName(long column) {
    std::wstring name;
    for (; column > 0; column = (column - 1) / 26) {
        name.insert(name.begin(), static_cast<wchar_t>(L'A' + (column - 1) % 26));
    }
    return name;
}

// The formula with each reference's row changed by `change`.
std::wstring MoveReferences(const std::wstring& formula, const std::function<long(long)>& change) {
    std::wstring moved;
    for (size_t i = 0; i < formula.size();) {
        if (const auto reference = ReferenceAt(formula, i)) {
            moved += ColumnName(reference->column) + std::to_wstring(change(reference->row));
            i += reference->length;
        } else {
            moved += formula[i++];
        }
    }
    return moved;
}

double Evaluated(const Sheet& sheet, const std::wstring& formula, size_t& at, int depth, bool& ok);

double Term(const Sheet& sheet, const std::wstring& formula, size_t& at, int depth, bool& ok) {
    if (formula.compare(at, 4, L"SUM(") == 0) {
        const auto from = ReferenceAt(formula, at + 4);
        const size_t colon = from ? at + 4 + from->length : std::wstring::npos;
        const auto to = colon < formula.size() && formula[colon] == L':'
                            ? ReferenceAt(formula, colon + 1)
                            : std::nullopt;
        if (!from || !to || formula.size() <= colon + 1 + to->length ||
            formula[colon + 1 + to->length] != L')') {
            ok = false;
            return 0;
        }
        at = colon + 2 + to->length;
        double sum = 0;
        for (long row = from->row; row <= to->row; ++row) {
            for (long column = from->column; column <= to->column; ++column) {
                const auto value = depth > 0 ? ValueOf(sheet, row, column) : std::nullopt;
                sum += value && value->kind == Cell::Kind::Number ? value->number : 0;
            }
        }
        return sum;
    }
    if (const auto reference = ReferenceAt(formula, at)) {
        at += reference->length;
        const auto value = ValueOf(sheet, reference->row, reference->column);
        return value && value->kind == Cell::Kind::Number ? value->number : 0;
    }
    size_t end = at;
    while (end < formula.size() && (std::iswdigit(formula[end]) || formula[end] == L'.')) {
        ++end;
    }
    const auto number = NumberOf(formula.substr(at, end - at));
    ok = ok && number.has_value();
    at = end;
    return number.value_or(0);
}

// Left to right, as far as the tests' formulas need.
double Evaluated(const Sheet& sheet, const std::wstring& formula, size_t& at, int depth, bool& ok) {
    double value = Term(sheet, formula, at, depth, ok);
    while (ok && at < formula.size()) {
        const wchar_t operation = formula[at++];
        const double next = Term(sheet, formula, at, depth, ok);
        switch (operation) {
            case L'+':
                value += next;
                break;
            case L'-':
                value -= next;
                break;
            case L'*':
                value *= next;
                break;
            case L'/':
                value /= next;
                break;
            default:
                ok = false;
        }
    }
    return value;
}

thread_local int evaluationDepth = 0;

}  // namespace

std::shared_ptr<Sheet> Book::sheet(const std::wstring& name) const {
    for (const auto& sheet : sheets) {
        if (SameText(sheet->name, name)) {
            return sheet;
        }
    }
    return nullptr;
}

long Book::indexOf(const Sheet& sheet) const {
    for (size_t i = 0; i < sheets.size(); ++i) {
        if (sheets[i].get() == &sheet) {
            return static_cast<long>(i + 1);
        }
    }
    return 0;
}

Cell Entry(const std::wstring& typed) {
    if (typed.empty()) {
        return {};
    }
    if (typed[0] == L'=') {
        return {Cell::Kind::Formula, 0, typed};
    }
    if (typed[0] == L'\'') {
        return {Cell::Kind::Text, 0, typed.substr(1)};
    }
    if (const auto number = NumberOf(typed)) {
        return {Cell::Kind::Number, *number, {}};
    }
    return {Cell::Kind::Text, 0, typed};
}

std::optional<Cell> ValueOf(const Sheet& sheet, long row, long column) {
    const auto hit = sheet.cells.find({row, column});
    if (hit == sheet.cells.end()) {
        return Cell{};
    }
    if (hit->second.kind != Cell::Kind::Formula) {
        return hit->second;
    }
    if (evaluationDepth > 50) {
        return std::nullopt;
    }
    ++evaluationDepth;
    bool ok = true;
    size_t at = 1;
    const double value = Evaluated(sheet, hit->second.text, at, 1, ok);
    --evaluationDepth;
    if (!ok) {
        return std::nullopt;
    }
    return Cell{Cell::Kind::Number, value, {}};
}

void InsertRows(Sheet& sheet, long first, long count) {
    std::map<std::pair<long, long>, Cell> moved;
    for (auto& [address, cell] : sheet.cells) {
        if (cell.kind == Cell::Kind::Formula) {
            cell.text = MoveReferences(cell.text,
                                       [&](long row) { return row >= first ? row + count : row; });
        }
        const long row = address.first >= first ? address.first + count : address.first;
        moved[{row, address.second}] = cell;
    }
    sheet.cells = std::move(moved);
}

std::map<long, Cell> CopyRow(const Sheet& sheet, long row) {
    std::map<long, Cell> copied;
    for (const auto& [address, cell] : sheet.cells) {
        if (address.first == row) {
            copied[address.second] = cell;
        }
    }
    return copied;
}

void PasteRow(Sheet& sheet, const std::map<long, Cell>& copied, long fromRow, long toRow) {
    for (auto [column, cell] : copied) {
        if (cell.kind == Cell::Kind::Formula) {
            cell.text = MoveReferences(cell.text, [&](long row) { return row + toRow - fromRow; });
        }
        sheet.cells[{toRow, column}] = cell;
    }
}

std::optional<Book> ReadBook(const std::wstring& path) {
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    Book book{path, {}};
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::wstring wide(line.begin(), line.end());  // the tests' books are ASCII
        if (wide.rfind(L"sheet ", 0) == 0) {
            book.sheets.push_back(std::make_shared<Sheet>(Sheet{wide.substr(6), true, {}}));
            continue;
        }
        const size_t tab = wide.find(L'\t');
        const size_t second = tab == std::wstring::npos ? tab : wide.find(L'\t', tab + 1);
        if (second == std::wstring::npos || book.sheets.empty()) {
            continue;
        }
        const long row = std::stol(wide.substr(0, tab));
        const long column = std::stol(wide.substr(tab + 1, second - tab - 1));
        book.sheets.back()->cells[{row, column}] = Entry(wide.substr(second + 1));
    }
    return book;
}

}  // namespace fake
