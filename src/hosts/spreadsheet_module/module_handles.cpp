#include "hosts/spreadsheet_module/module_handles.h"

namespace lark {

namespace {

class ModuleSheet : public SpreadsheetSheet {
  public:
    ModuleSheet(std::shared_ptr<LoadedSpreadsheetModule> module,
                std::unique_ptr<SpreadsheetSheet> sheet)
        : module_(std::move(module)), sheet_(std::move(sheet)) {}

    std::optional<CellValue> Cell(int32_t row, int32_t column) override {
        return sheet_->Cell(row, column);
    }
    bool SetCellNumber(int32_t row, int32_t column, double value) override {
        return sheet_->SetCellNumber(row, column, value);
    }
    bool SetCellText(int32_t row, int32_t column, std::string_view text) override {
        return sheet_->SetCellText(row, column, text);
    }
    bool SetCellFormulaLocal(int32_t row, int32_t column, std::string_view formula) override {
        return sheet_->SetCellFormulaLocal(row, column, formula);
    }
    bool ClearCell(int32_t row, int32_t column) override { return sheet_->ClearCell(row, column); }
    bool InsertRowCopies(int32_t sourceRow, int32_t firstRow, int32_t count) override {
        return sheet_->InsertRowCopies(sourceRow, firstRow, count);
    }
    bool SetVisible(bool visible) override { return sheet_->SetVisible(visible); }
    bool ActivateAndSelect(int32_t row, int32_t column) override {
        return sheet_->ActivateAndSelect(row, column);
    }

  private:
    std::shared_ptr<LoadedSpreadsheetModule> module_;  // ends after the sheet
    std::unique_ptr<SpreadsheetSheet> sheet_;
};

class ModuleWorkbook : public SpreadsheetWorkbook {
  public:
    ModuleWorkbook(std::shared_ptr<LoadedSpreadsheetModule> module,
                   std::unique_ptr<SpreadsheetWorkbook> workbook)
        : module_(std::move(module)), workbook_(std::move(workbook)) {}

    std::optional<bool> HasSheet(std::string_view name) override {
        return workbook_->HasSheet(name);
    }
    std::unique_ptr<SpreadsheetSheet> Sheet(std::string_view name) override {
        return HeldSheet(module_, workbook_->Sheet(name));
    }
    bool CopySheet(std::string_view source, std::string_view copyName) override {
        return workbook_->CopySheet(source, copyName);
    }
    bool RemoveSheet(std::string_view name) override { return workbook_->RemoveSheet(name); }
    bool RenameSheet(std::string_view name, std::string_view newName) override {
        return workbook_->RenameSheet(name, newName);
    }
    bool SetAutomaticCalculation(bool automatic) override {
        return workbook_->SetAutomaticCalculation(automatic);
    }

  private:
    std::shared_ptr<LoadedSpreadsheetModule> module_;  // ends after the workbook
    std::unique_ptr<SpreadsheetWorkbook> workbook_;
};

}  // namespace

std::unique_ptr<SpreadsheetWorkbook> HeldWorkbook(std::shared_ptr<LoadedSpreadsheetModule> module,
                                                  std::unique_ptr<SpreadsheetWorkbook> workbook) {
    if (!workbook) {
        return nullptr;
    }
    return std::make_unique<ModuleWorkbook>(std::move(module), std::move(workbook));
}

std::unique_ptr<SpreadsheetSheet> HeldSheet(std::shared_ptr<LoadedSpreadsheetModule> module,
                                            std::unique_ptr<SpreadsheetSheet> sheet) {
    if (!sheet) {
        return nullptr;
    }
    return std::make_unique<ModuleSheet>(std::move(module), std::move(sheet));
}

}  // namespace lark
