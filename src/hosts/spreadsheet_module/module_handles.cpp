#include "hosts/spreadsheet_module/module_handles.h"

namespace lark {

namespace {

class ModuleSheet : public SpreadsheetSheet {
  public:
    ModuleSheet(std::shared_ptr<LoadedSpreadsheetModule> module,
                std::unique_ptr<SpreadsheetSheet> sheet)
        : module_(std::move(module)), sheet_(std::move(sheet)) {}

    std::optional<CellValue> cell(int32_t row, int32_t column) override {
        return sheet_->cell(row, column);
    }
    bool setCellNumber(int32_t row, int32_t column, double value) override {
        return sheet_->setCellNumber(row, column, value);
    }
    bool setCellText(int32_t row, int32_t column, std::string_view text) override {
        return sheet_->setCellText(row, column, text);
    }
    bool setCellFormulaLocal(int32_t row, int32_t column, std::string_view formula) override {
        return sheet_->setCellFormulaLocal(row, column, formula);
    }
    bool clearCell(int32_t row, int32_t column) override { return sheet_->clearCell(row, column); }
    bool insertRowCopies(int32_t sourceRow, int32_t firstRow, int32_t count) override {
        return sheet_->insertRowCopies(sourceRow, firstRow, count);
    }
    bool setVisible(bool visible) override { return sheet_->setVisible(visible); }
    bool activateAndSelect(int32_t row, int32_t column) override {
        return sheet_->activateAndSelect(row, column);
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

    std::optional<bool> hasSheet(std::string_view name) override {
        return workbook_->hasSheet(name);
    }
    std::unique_ptr<SpreadsheetSheet> sheet(std::string_view name) override {
        return HeldSheet(module_, workbook_->sheet(name));
    }
    bool copySheet(std::string_view source, std::string_view copyName) override {
        return workbook_->copySheet(source, copyName);
    }
    bool removeSheet(std::string_view name) override { return workbook_->removeSheet(name); }
    bool renameSheet(std::string_view name, std::string_view newName) override {
        return workbook_->renameSheet(name, newName);
    }
    bool setAutomaticCalculation(bool automatic) override {
        return workbook_->setAutomaticCalculation(automatic);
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
