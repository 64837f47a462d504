#include "commands/earthwork_command.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "commands/earthwork_listings.h"
#include "commands/required_setting.h"
#include "commands/spreadsheet_commands.h"
#include "compiler/call_context.h"
#include "compiler/project_files.h"
#include "compiler/source_search.h"
#include "foundation/text.h"
#include "functions/clock.h"
#include "functions/function_arguments.h"
#include "functions/spreadsheet_access.h"

namespace lark {

namespace {

constexpr const char* kCommand = "earthwork->excel";
constexpr const char* kTemplateSheet = "original fm";
constexpr int32_t kFirstDataRow = 10;
constexpr int32_t kFirstColumn = 11;  // field 1 goes to column K
constexpr size_t kFields = 15;

using RowFields = std::array<std::string, kFields>;

struct EarthworkSettings {
    std::string volumes;    // txt992
    std::string h0Volumes;  // txt992h0
    std::string sections;   // txt994
    std::string sheet;      // id, upper-cased
    bool rebuild = false;   // fillmode new
};

std::optional<std::string> Setting(CallContext context, std::string_view name) {
    return RequiredSetting(context, name, kCommand);
}

// A listing named relative to the project folder and staying inside it, links followed.
std::optional<std::string> ListingPath(CallContext context, std::string_view setting) {
    const std::optional<std::string> name = Setting(context, setting);
    if (!name) {
        return std::nullopt;
    }
    const Result<ProjectPath, NameFault> listing = ProjectPath::Of(*name);
    const Result<std::filesystem::path, NameFault> file =
        listing ? listing->in(context.session().projectDir) : Failure{listing.error()};
    if (!file) {
        context.fail(NameFaultText(context.session().texts, file.error(), *name,
                                   "Spreadsheet.outsideProject", setting));
        return std::nullopt;
    }
    return JoinPath(context.session().projectDir, NativePath(*name));
}

std::optional<EarthworkSettings> ReadSettings(CallContext context) {
    EarthworkSettings settings;
    const auto volumes = ListingPath(context, "txt992");
    const auto h0Volumes = volumes ? ListingPath(context, "txt992h0") : std::nullopt;
    const auto sections = h0Volumes ? ListingPath(context, "txt994") : std::nullopt;
    const auto sheet = sections ? Setting(context, "id") : std::nullopt;
    if (!sheet) {
        return std::nullopt;
    }
    const std::string fillmode = ToLower(context.evaluate("fillmode"));
    return EarthworkSettings{*volumes, *h0Volumes, *sections, ToUpper(*sheet), fillmode == "new"};
}

// The codes of the points, needed only when there are cross-sections to read.
std::optional<PointCodes> ReadCodes(CallContext context) {
    const std::optional<std::string> position = Setting(context, "ew_karakter");
    if (!position) {
        return std::nullopt;
    }
    const std::optional<int16_t> whole = WholeArgument(*position);
    if (!whole || *whole < 1) {
        context.fail(context.text("Spreadsheet.badCodePosition", *position));
        return std::nullopt;
    }
    PointCodes codes;
    codes.position = *whole;
    char* targets[] = {&codes.formation1, &codes.formation2, &codes.slopeToe, &codes.ditch};
    // ew_tükör1, ew_tükör2, ew_rézsűláb, ew_árok in the settings' code page; the b of láb
    // is \x62, since a b after \xE1 would be read as part of its hex digits.
    const char* names[] = {"ew_t\xFCk\xF6r1", "ew_t\xFCk\xF6r2", "ew_r\xE9zs\xFBl\xE1\x62",
                           "ew_\xE1rok"};
    for (int i = 0; i < 4; ++i) {
        const std::optional<std::string> code = Setting(context, names[i]);
        if (!code) {
            return std::nullopt;
        }
        *targets[i] = code->empty() ? '\0' : ToUpper(code->substr(0, 1))[0];
    }
    return codes;
}

// The shortest text of the single-precision value.
std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The leading number of a text as a locale-free reading gives it (0 when there is none).
double LeadingNumber(std::string_view text) {
    const std::string number = Trim(text);
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

void AddSection(RowFields& fields, const SectionFigures& figures) {
    fields[3] = FloatText(figures.slopeLength);
    fields[4] = FloatText(figures.ditchLength);
    fields[5] = FloatText(figures.sectionWidth);
    fields[7] = FloatText(figures.toeWidth);
    fields[9] = FloatText(figures.formationWidth);
    fields[11] = FloatText(figures.toeLevel);
}

// The rows of the fill, from the listings; nullopt when the run stopped.
std::optional<std::vector<RowFields>> BuildRows(CallContext context,
                                                const EarthworkSettings& settings,
                                                bool& crossSectionsPresent) {
    ListingReader volumes(settings.volumes);
    ListingReader h0Volumes(settings.h0Volumes);
    ListingReader sections(settings.sections);
    crossSectionsPresent = !sections.empty();
    std::optional<PointCodes> codes;
    if (crossSectionsPresent && !(codes = ReadCodes(context))) {
        return std::nullopt;
    }
    std::vector<RowFields> rows;
    std::string lastChainage = "?";
    while (!volumes.atEnd()) {
        const std::string line = volumes.readLine();
        // The second listing advances line for line with the first; a shorter one simply
        // gives no more values.
        const std::string h0Line = h0Volumes.readLine();
        if (!IsVolumeDataLine(line, lastChainage)) {
            continue;
        }
        RowFields fields;
        fields[0] = VolumeChainage(line);
        fields[1] = VolumeFirst(line);
        fields[2] = VolumeSecond(line);
        lastChainage = fields[0];
        if (!h0Volumes.empty()) {
            fields[12] = VolumeFirst(h0Line);
            fields[13] = VolumeSecond(h0Line);
        }
        if (crossSectionsPresent) {
            if (const auto points = FindSection(sections, fields[0])) {
                if (const auto figures = ComputeSection(*points, *codes)) {
                    AddSection(fields, *figures);
                }
            }
        }
        if (LeadingNumber(fields[1]) == 0 && LeadingNumber(fields[2]) == 0) {
            fields[6] = fields[8] = fields[10] = fields[14] = "0";
        }
        rows.push_back(fields);
    }
    return rows;
}

std::string DateStamp(CallContext context) {
    const LocalDateTime now =
        (context.clock() != nullptr ? *context.clock() : SystemLocalClock()).now();
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%02d. %02d:%02d", now.year % 100, now.month,
                  now.day, now.hour, now.minute);
    return text;
}

// The worksheet part of the fill. Each step that fails stops the run with a message that
// names the step.
class SheetFill {
  public:
    SheetFill(CallContext context, SpreadsheetHost& host, SpreadsheetWorkbook& workbook,
              const EarthworkSettings& settings)
        : context_(context), host_(host), workbook_(workbook), settings_(settings) {}

    bool prepare(size_t rowCount);
    bool write(const std::vector<RowFields>& rows);
    bool finish(bool crossSectionsPresent);

  private:
    bool step(bool done, const char* stepKey) {
        if (!done) {
            StopForSpreadsheet(context_, host_,
                               context_.text("Spreadsheet.earthworkFailed", context_.text(stepKey),
                                             settings_.sheet));
        }
        return done;
    }
    bool rebuild(size_t rowCount);
    bool checkRows(size_t rowCount);
    bool writeField(int32_t row, int32_t column, const std::string& field);

    CallContext context_;
    SpreadsheetHost& host_;
    SpreadsheetWorkbook& workbook_;
    const EarthworkSettings& settings_;
    std::unique_ptr<SpreadsheetSheet> sheet_;
};

bool SheetFill::prepare(size_t rowCount) {
    const std::optional<bool> exists = workbook_.hasSheet(settings_.sheet);
    if (!step(exists.has_value(), "Spreadsheet.stepFindSheet")) {
        return false;
    }
    if (settings_.rebuild || !*exists) {
        return rebuild(rowCount);
    }
    sheet_ = workbook_.sheet(settings_.sheet);
    return step(sheet_ && sheet_->setVisible(true), "Spreadsheet.stepFindSheet") &&
           checkRows(rowCount);
}

// The sheet made again from the template. The template is checked and copied before the
// old sheet goes, so a failure on the way never leaves the user without the sheet's data.
bool SheetFill::rebuild(size_t rowCount) {
    const std::optional<bool> hasTemplate = workbook_.hasSheet(kTemplateSheet);
    if (!step(hasTemplate.has_value(), "Spreadsheet.stepFindSheet")) {
        return false;
    }
    if (!*hasTemplate) {
        context_.fail(context_.text("Spreadsheet.noTemplate", kTemplateSheet, settings_.sheet));
        return false;
    }
    const std::string copy = std::string(kTemplateSheet) + " (2)";
    if (!step(workbook_.copySheet(kTemplateSheet, copy), "Spreadsheet.stepCopyTemplate")) {
        return false;
    }
    const std::optional<bool> old = workbook_.hasSheet(settings_.sheet);
    if (!step(old.has_value() && (!*old || workbook_.removeSheet(settings_.sheet)),
              "Spreadsheet.stepRemoveSheet") ||
        !step(workbook_.renameSheet(copy, settings_.sheet), "Spreadsheet.stepRenameSheet")) {
        return false;
    }
    sheet_ = workbook_.sheet(settings_.sheet);
    if (!step(sheet_ && sheet_->setVisible(true), "Spreadsheet.stepFindSheet")) {
        return false;
    }
    // The template has two data rows; the others are made like the first.
    const auto extra = static_cast<int32_t>(rowCount > 2 ? rowCount - 2 : 0);
    return step(sheet_->insertRowCopies(kFirstDataRow, kFirstDataRow + 1, extra),
                "Spreadsheet.stepInsertRows");
}

// An existing sheet is filled only when it has as many data rows as the listing has
// lines: more lines would overwrite what lies below the rows (the totals), fewer would
// leave old rows among the new ones. Its data rows are those of an earlier fill, whose
// chainages in column K are numbers.
bool SheetFill::checkRows(size_t rowCount) {
    size_t existing = 0;
    for (int32_t row = kFirstDataRow;; ++row) {
        const std::optional<CellValue> chainage = sheet_->cell(row, kFirstColumn);
        if (!step(chainage.has_value(), "Spreadsheet.stepReadSheet")) {
            return false;
        }
        if (chainage->kind != CellValue::Kind::Number) {
            break;
        }
        ++existing;
    }
    if (existing != rowCount) {
        context_.fail(
            context_.text("Spreadsheet.rowsDiffer", settings_.sheet, std::to_string(existing)) +
            " " + context_.text("Spreadsheet.rowsListed", std::to_string(rowCount)));
        return false;
    }
    return true;
}

// Numbers go in as numbers, whatever the office's locale; other fields as texts.
bool SheetFill::writeField(int32_t row, int32_t column, const std::string& field) {
    if (const std::optional<double> number = NumberValue(field)) {
        return sheet_->setCellNumber(row, column, *number);
    }
    return sheet_->setCellText(row, column, field);
}

bool SheetFill::write(const std::vector<RowFields>& rows) {
    int32_t row = kFirstDataRow;
    for (const RowFields& fields : rows) {
        for (size_t k = 0; k < kFields; ++k) {
            if (!fields[k].empty() &&
                !step(writeField(row, kFirstColumn + static_cast<int32_t>(k), fields[k]),
                      "Spreadsheet.stepWriteRows")) {
                return false;
            }
        }
        ++row;
    }
    return true;
}

bool SheetFill::finish(bool crossSectionsPresent) {
    return step((crossSectionsPresent || sheet_->setCellNumber(3, 10, 0)) &&
                    sheet_->clearCell(10, 10) && sheet_->setCellText(2, 10, settings_.sheet) &&
                    sheet_->setCellText(2, 11, DateStamp(context_)) &&
                    sheet_->activateAndSelect(2, 10),
                "Spreadsheet.stepHeader");
}

}  // namespace

void EarthworkToExcel(CallContext context) {
    const std::optional<EarthworkSettings> settings = ReadSettings(context);
    if (!settings) {
        return;
    }
    bool crossSectionsPresent = false;
    const std::optional<std::vector<RowFields>> rows =
        BuildRows(context, *settings, crossSectionsPresent);
    if (!rows) {
        return;
    }
    SpreadsheetHost& host = SpreadsheetOf(context);
    if (!host.attach()) {
        StopForSpreadsheet(context, host, context.text("Messages.s8"));
        return;
    }
    const std::unique_ptr<SpreadsheetWorkbook> workbook = host.activeWorkbook();
    if (!workbook) {
        StopForSpreadsheet(context, host, context.text("Spreadsheet.noActiveWorkbook"));
        return;
    }
    context.setStatus(context.text("Spreadsheet.status"));
    if (!workbook->setAutomaticCalculation(false)) {
        StopForSpreadsheet(
            context, host,
            context.text("Spreadsheet.earthworkFailed", context.text("Spreadsheet.stepCalculation"),
                         settings->sheet));
        return;
    }
    SheetFill fill(context, host, *workbook, *settings);
    const bool filled =
        fill.prepare(rows->size()) && fill.write(*rows) && fill.finish(crossSectionsPresent);
    // Calculation ends automatic whatever happened; a failure of its own is reported
    // unless the fill failed first.
    if (!workbook->setAutomaticCalculation(true) && filled) {
        StopForSpreadsheet(
            context, host,
            context.text("Spreadsheet.earthworkFailed", context.text("Spreadsheet.stepCalculation"),
                         settings->sheet));
    }
    context.setStatus(context.text("StatusBar1.stat3"));
}

}  // namespace lark
