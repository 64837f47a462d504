#ifdef _WIN32

#include "hosts/com/excel_host.h"

#include <cwctype>

#include "hosts/com/com_text.h"
#include "hosts/com/excel_state.h"
#include "hosts/com/excel_workbook.h"

namespace lark::com {

namespace {

constexpr const char* kProgId = "Excel.Application";

// Windows compares paths without regard to case.
bool SamePath(std::wstring a, std::wstring b) {
    for (wchar_t& c : a) {
        c = static_cast<wchar_t>(std::towlower(c));
    }
    for (wchar_t& c : b) {
        c = static_cast<wchar_t>(std::towlower(c));
    }
    return a == b;
}

// The open workbook whose full name is `path`; nullopt when none is (or the question failed,
// which `state` then records).
std::optional<DispatchObject> OpenWorkbookNamed(ExcelState& state, DispatchObject& workbooks,
                                                const std::string& path) {
    const std::optional<Variant> count = state.took(workbooks.get("Count"));
    const std::wstring wanted = WideText(path, state.codePage);
    for (long index = 1; count && index <= count->integer().value_or(0); ++index) {
        std::optional<DispatchObject> book =
            state.took(workbooks.object("Item", Args(Argument::Integer(index))));
        if (!book) {
            return std::nullopt;
        }
        const std::optional<Variant> name = state.took(book->get("FullName"));
        if (name && SamePath(name->wide().value_or(L""), wanted)) {
            return book;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string ExcelMacroText(const MacroName& name) {
    const std::string member = name.module + "." + name.macro;
    if (!name.book.empty()) {
        return name.book + "!" + member;
    }
    if (name.library.empty() || name.library == "Standard") {
        return member;
    }
    return name.library + ".xla!" + member;
}

ExcelSpreadsheetHost::ExcelSpreadsheetHost(unsigned codePage, std::chrono::milliseconds busyLimit)
    : state_(std::make_shared<ExcelState>()) {
    state_->codePage = codePage;
    state_->busyLimit = busyLimit;
}

ExcelSpreadsheetHost::~ExcelSpreadsheetHost() = default;

bool ExcelSpreadsheetHost::attach() {
    ExcelState& state = *state_;
    if (state.application) {
        return true;
    }
    if (!state.apartment) {
        auto entered = Apartment::Enter(state.busyLimit, state.codePage);
        if (!entered) {
            state.failed(entered.error());
            return false;
        }
        state.apartment = *entered;
    }
    auto attached = DispatchObject::Attach(kProgId, state.apartment);
    if (!attached) {
        state.error = {SpreadsheetError::Kind::NoApplication, attached.error().message};
        return false;
    }
    state.application.emplace(std::move(attached).value());
    return true;
}

std::unique_ptr<SpreadsheetWorkbook> ExcelSpreadsheetHost::bindWorkbook(const std::string& path) {
    if (!attach()) {
        return nullptr;
    }
    ExcelState& state = *state_;
    std::optional<DispatchObject> workbooks = state.took(state.application->object("Workbooks"));
    if (!workbooks) {
        return nullptr;
    }
    std::optional<DispatchObject> book = OpenWorkbookNamed(state, *workbooks, path);
    if (!book) {
        book = state.took(workbooks->callObject("Open", Args(state.text(path))));
    }
    if (!book) {
        return nullptr;
    }
    state.lastBoundPath = path;
    return MakeExcelWorkbook(state_, std::move(*book));
}

std::unique_ptr<SpreadsheetWorkbook> ExcelSpreadsheetHost::activeWorkbook() {
    if (!attach()) {
        return nullptr;
    }
    ExcelState& state = *state_;
    // With no workbook open Excel answers Nothing, which is no object to use.
    Result<DispatchObject, CallError> active = state.application->object("ActiveWorkbook");
    if (active) {
        return MakeExcelWorkbook(state_, std::move(active).value());
    }
    if (!state.lastBoundPath.empty() && state.application) {
        return bindWorkbook(state.lastBoundPath);
    }
    state.failed(active.error());
    return nullptr;
}

std::optional<MacroResult> ExcelSpreadsheetHost::runMacro(
    const MacroName& name, const std::vector<MacroArgument>& arguments) {
    if (!attach()) {
        return std::nullopt;
    }
    ExcelState& state = *state_;
    MacroResult result;
    std::vector<std::string> filled(arguments.size());
    std::vector<Argument> passed;
    passed.push_back(state.text(ExcelMacroText(name)));
    for (size_t i = 0; i < arguments.size(); ++i) {
        const MacroArgument& argument = arguments[i];
        if (const auto* text = std::get_if<std::string>(&argument.value)) {
            passed.push_back(argument.byReference
                                 ? Argument::TextByReference(*text, filled[i], state.codePage)
                                 : state.text(*text));
        } else {
            passed.push_back(Argument::Number(std::get<double>(argument.value)));
        }
    }
    if (!state.took(state.application->call("Run", std::move(passed)))) {
        return std::nullopt;
    }
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i].byReference) {
            result.byReference[i] = filled[i];
        }
    }
    return result;
}

SpreadsheetError ExcelSpreadsheetHost::lastError() const {
    return state_->error;
}

}  // namespace lark::com

#endif
