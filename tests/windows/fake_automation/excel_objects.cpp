#include "excel_objects.h"

#include <oleauto.h>

#include <cwctype>
#include <map>
#include <memory>
#include <vector>

#include "fake_object.h"
#include "server_log.h"
#include "workbook_model.h"

namespace fake {

namespace {

constexpr long kShiftDown = -4121;

struct Application {
    std::vector<std::shared_ptr<Book>> books;
    std::shared_ptr<Book> active;
    bool displayAlerts = true;
    long calculation = -4105;
    // What the last Copy of a range put aside: its row and cells.
    long copiedRow = 0;
    std::map<long, Cell> copied;
};

std::wstring Lower(std::wstring text) {
    for (wchar_t& c : text) {
        c = static_cast<wchar_t>(std::towlower(c));
    }
    return text;
}

HRESULT ReturnCell(Call& call, const Sheet& sheet, long row, long column) {
    const std::optional<Cell> value = ValueOf(sheet, row, column);
    if (!value) {
        return call.returnText(L"#VALUE!");
    }
    switch (value->kind) {
        case Cell::Kind::Number:
            return call.returnNumber(value->number);
        case Cell::Kind::Text:
            return call.returnText(value->text);
        default:
            return call.returnEmpty();
    }
}

Cell AssignedCell(const Call& call) {
    const VARIANT& given = *call.assigned;
    if (given.vt == VT_R8 || given.vt == VT_I4 || given.vt == VT_I2 || given.vt == VT_R4) {
        Cell cell{Cell::Kind::Number, 0, {}};
        VARIANT number;
        ::VariantInit(&number);
        ::VariantChangeType(&number, const_cast<VARIANT*>(&given), 0, VT_R8);
        cell.number = number.dblVal;
        return cell;
    }
    return Entry(call.assignedText());
}

// Cells of one sheet: one cell, or whole rows first..last.
class RangeObject : public FakeObject {
  public:
    RangeObject(std::shared_ptr<Application> app, std::shared_ptr<Sheet> sheet, long row,
                long column, long lastRow)
        : app_(std::move(app)), sheet_(std::move(sheet)) {
        member(L"Value", [this, row, column](Call& call) {
            if (call.putting()) {
                sheet_->cells[{row, column}] = AssignedCell(call);
                return S_OK;
            }
            return ReturnCell(call, *sheet_, row, column);
        });
        member(L"FormulaLocal", [this, row, column](Call& call) {
            if (call.putting()) {
                sheet_->cells[{row, column}] = Entry(call.assignedText());
                return S_OK;
            }
            const auto hit = sheet_->cells.find({row, column});
            return call.returnText(hit == sheet_->cells.end() ? L"" : hit->second.text);
        });
        member(L"ClearContents", [this, row, column](Call&) {
            sheet_->cells.erase({row, column});
            return S_OK;
        });
        member(L"Select", [](Call&) { return S_OK; });
        member(L"Copy", [this, row](Call&) {
            app_->copiedRow = row;
            app_->copied = CopyRow(*sheet_, row);
            return S_OK;
        });
        member(L"Insert", [this, row, lastRow](Call& call) {
            if (call.number(0) != kShiftDown) {
                return call.raise(L"Insert: only xlShiftDown is known here");
            }
            InsertRows(*sheet_, row, lastRow - row + 1);
            for (long target = row; app_->copiedRow > 0 && target <= lastRow; ++target) {
                PasteRow(*sheet_, app_->copied, app_->copiedRow, target);
            }
            return S_OK;
        });
    }

  private:
    std::shared_ptr<Application> app_;
    std::shared_ptr<Sheet> sheet_;
};

class SheetObject : public FakeObject {
  public:
    SheetObject(std::shared_ptr<Application> app, std::shared_ptr<Book> book,
                std::shared_ptr<Sheet> sheet)
        : app_(std::move(app)), book_(std::move(book)), sheet_(std::move(sheet)) {
        member(L"Name", [this](Call& call) {
            if (call.putting()) {
                const std::wstring name = call.assignedText();
                const auto other = book_->sheet(name);
                if (other && other != sheet_) {
                    return call.raise(L"That name is already taken");
                }
                sheet_->name = name;
                return S_OK;
            }
            return call.returnText(sheet_->name);
        });
        member(L"Index",
               [this](Call& call) { return call.returnInteger(book_->indexOf(*sheet_)); });
        member(L"Visible", [this](Call& call) {
            if (call.putting()) {
                sheet_->visible =
                    call.assignedText() != L"0" && Lower(call.assignedText()) != L"false";
                return S_OK;
            }
            return call.returnBoolean(sheet_->visible);
        });
        member(L"Activate", [](Call&) { return S_OK; });
        member(L"Copy", [this](Call& call) {
            // Copy Before:=sheet, the only form the program uses.
            if (call.count() < 1 || call.arguments[0]->vt != VT_DISPATCH) {
                return call.raise(L"Copy: only Copy Before:=sheet is known here");
            }
            auto copy = std::make_shared<Sheet>(*sheet_);
            copy->name = sheet_->name + L" (2)";
            const long at = book_->indexOf(*sheet_);
            book_->sheets.insert(book_->sheets.begin() + (at - 1), copy);
            return S_OK;
        });
        member(L"Delete", [this](Call& call) {
            if (app_->displayAlerts) {
                return call.raise(L"Delete asks the user first (DisplayAlerts is on)");
            }
            const long at = book_->indexOf(*sheet_);
            if (at > 0) {
                book_->sheets.erase(book_->sheets.begin() + (at - 1));
            }
            return S_OK;
        });
        member(L"Cells", [this](Call& call) {
            const long row = static_cast<long>(call.number(0));
            const long column = static_cast<long>(call.number(1));
            if (row < 1 || column < 1) {
                return call.raise(L"Cells: no such cell");
            }
            return call.returnObject(new RangeObject(app_, sheet_, row, column, row));
        });
        member(L"Rows", [this](Call& call) {
            const std::wstring rows = call.text(0);
            const size_t colon = rows.find(L':');
            const long first = std::stol(rows.substr(0, colon));
            const long last =
                colon == std::wstring::npos ? first : std::stol(rows.substr(colon + 1));
            return call.returnObject(new RangeObject(app_, sheet_, first, 1, last));
        });
    }

  private:
    std::shared_ptr<Application> app_;
    std::shared_ptr<Book> book_;
    std::shared_ptr<Sheet> sheet_;
};

class SheetsObject : public FakeObject {
  public:
    SheetsObject(std::shared_ptr<Application> app, std::shared_ptr<Book> book)
        : app_(std::move(app)), book_(std::move(book)) {
        member(L"Count", [this](Call& call) {
            return call.returnInteger(static_cast<long>(book_->sheets.size()));
        });
        member(L"Item", [this](Call& call) {
            std::shared_ptr<Sheet> sheet;
            if (call.count() > 0 && call.arguments[0]->vt == VT_BSTR) {
                sheet = book_->sheet(call.text(0));
            } else {
                const long index = static_cast<long>(call.number(0));
                if (index >= 1 && index <= static_cast<long>(book_->sheets.size())) {
                    sheet = book_->sheets[static_cast<size_t>(index - 1)];
                }
            }
            if (!sheet) {
                return call.raise(L"Subscript out of range");
            }
            return call.returnObject(new SheetObject(app_, book_, sheet));
        });
    }

  private:
    std::shared_ptr<Application> app_;
    std::shared_ptr<Book> book_;
};

class BookObject : public FakeObject {
  public:
    BookObject(std::shared_ptr<Application> app, std::shared_ptr<Book> book)
        : app_(std::move(app)), book_(std::move(book)) {
        member(L"FullName", [this](Call& call) { return call.returnText(book_->path); });
        const Member sheets = [this](Call& call) {
            return call.returnObject(new SheetsObject(app_, book_));
        };
        member(L"Worksheets", sheets);
        member(L"Sheets", sheets);
    }

  private:
    std::shared_ptr<Application> app_;
    std::shared_ptr<Book> book_;
};

class BooksObject : public FakeObject {
  public:
    explicit BooksObject(std::shared_ptr<Application> app) : app_(std::move(app)) {
        member(L"Count", [this](Call& call) {
            return call.returnInteger(static_cast<long>(app_->books.size()));
        });
        member(L"Item", [this](Call& call) {
            const long index = static_cast<long>(call.number(0));
            if (index < 1 || index > static_cast<long>(app_->books.size())) {
                return call.raise(L"Subscript out of range");
            }
            return call.returnObject(
                new BookObject(app_, app_->books[static_cast<size_t>(index - 1)]));
        });
        member(L"Open", [this](Call& call) {
            const std::wstring path = call.text(0);
            std::optional<Book> book = ReadBook(path);
            if (!book) {
                return call.raise(L"'" + path + L"' could not be found");
            }
            Log(L"Open " + path);
            app_->books.push_back(std::make_shared<Book>(std::move(*book)));
            app_->active = app_->books.back();
            return call.returnObject(new BookObject(app_, app_->active));
        });
    }

  private:
    std::shared_ptr<Application> app_;
};

// The macros of the test add-in, as the Linux tests' office has them in Basic (the MX
// input they give back is made of lines the engine takes as they come).
HRESULT RunMacro(Call& call) {
    std::wstring name = call.text(0);
    const size_t bang = name.find(L'!');
    const std::wstring book = bang == std::wstring::npos ? L"" : name.substr(0, bang);
    if (bang != std::wstring::npos) {
        name = name.substr(bang + 1);
    }
    const std::wstring macro = Lower(name);
    if (macro == L"ditch.record") {
        std::wstring line = L"Record";
        for (size_t i = 1; i < call.count() && call.has(i); ++i) {
            line += L"|" + call.text(i);
        }
        Log(line);
        return call.returnEmpty();
    }
    if (macro == L"ditch.aadrawpips") {
        Log(L"aaDrawPips|" + call.text(1) + L"|" + call.text(2));
        return call.returnEmpty();
    }
    if (macro == L"ditch.convertlisttolinemode") {
        const std::wstring id = call.text(2);
        if (id == L"ER") {
            return call.raise(L"Division by zero");
        }
        Log(L"ConvertListToLinemode|" + call.text(1) + L"|" + id + L"|" + call.text(4) + L"|[" +
            call.text(5) + L"]|[" + call.text(6) + L"]|[" + call.text(7) + L"]|" +
            BasicNumber(call.number(8)) + L"|" + BasicNumber(call.number(9)) + L"|" +
            BasicNumber(call.number(10)) + L"|" + BasicNumber(call.number(11)));
        VARIANT* result = call.count() > 3 ? call.arguments[3] : nullptr;
        if (result == nullptr || result->vt != (VT_BYREF | VT_BSTR)) {
            return call.raise(L"ConvertListToLinemode: the result must be a text by reference");
        }
        // Lines the engine takes and leaves everything as it was.
        const std::wstring text = L"disp," + id + L" " + call.text(4) + L" " + call.text(5) +
                                  L"\r\ndisp,ditches " + call.text(6) + call.text(7);
        ::SysFreeString(*result->pbstrVal);
        *result->pbstrVal = ::SysAllocString(text.c_str());
        return call.returnEmpty();
    }
    if (macro == L"ditch.die") {
        // A server that goes away in the middle of a call.
        Log(L"Die");
        ::ExitProcess(3);
    }
    return call.raise(L"Cannot run the macro '" + call.text(0) + L"'");
}

class ApplicationObject : public FakeObject {
  public:
    ApplicationObject() : app_(std::make_shared<Application>()) {
        member(L"Workbooks",
               [this](Call& call) { return call.returnObject(new BooksObject(app_)); });
        member(L"ActiveWorkbook", [this](Call& call) {
            if (!app_->active) {
                return call.returnEmpty();  // Nothing
            }
            return call.returnObject(new BookObject(app_, app_->active));
        });
        member(L"Run", RunMacro);
        member(L"DisplayAlerts", [this](Call& call) {
            if (call.putting()) {
                app_->displayAlerts = Lower(call.assignedText()) == L"true" ||
                                      call.assignedText() == L"-1" || call.assignedText() == L"1";
                return S_OK;
            }
            return call.returnBoolean(app_->displayAlerts);
        });
        member(L"Calculation", [this](Call& call) {
            if (call.putting()) {
                app_->calculation = std::stol(call.assignedText());
                Log(L"Calculation " + std::to_wstring(app_->calculation));
                return S_OK;
            }
            return call.returnInteger(app_->calculation);
        });
    }

  private:
    std::shared_ptr<Application> app_;
};

}  // namespace

IDispatch* MakeSpreadsheetApplication() {
    return new ApplicationObject();
}

}  // namespace fake
