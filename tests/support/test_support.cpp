#include "support/test_support.h"

#include "foundation/path_separator.h"

#include <fstream>
#include <random>
#include <sstream>

#include "foundation/text.h"
#include "functions/builtin_functions.h"
#include "hosts/embedded_mx/mx_labels.h"

namespace lark::test {

// Draws random names until one is unused, so test processes running side by side get different
// folders.
TempDir::TempDir() {
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    do {
        path_ = base / ("larkspire-test-" + std::to_string(random()));
    } while (std::filesystem::exists(path_));
    std::filesystem::create_directories(path_);
}

// The error_code overload keeps a failed removal, such as a file still held open, from throwing
// out of the destructor and ending the test program.
TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// Creates the parent folders first, so a test can write straight into a subfolder. Binary mode
// keeps "\r\n" exactly as the test spelled it.
void WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << content;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string EnglishLanguageFile() {
    return std::string(LARKSPIRE_DATA_DIR) + "/English.lng";
}

std::optional<std::string> FakeMx::getParameter(int kind, std::string_view name) {
    const auto hit = parameters.find({kind, std::string(name)});
    if (hit == parameters.end()) {
        return std::nullopt;
    }
    return hit->second;
}

bool FakeMx::modelExists(std::string_view model) {
    return models.count(ToLower(model)) > 0;
}

int32_t FakeMx::modelCommand(std::string_view verb, const MxArgs& args) {
    commands.push_back(std::string(verb) + " " + args[0]);
    if (verb == "dele") {
        return models.erase(ToLower(args[0])) > 0 ? 0 : 1;
    }
    if (verb == "edit" || verb == "sect") {
        return 0;
    }
    if (verb != "input") {
        return 1;
    }
    const std::string content = ReadFile(args[0]);
    inputs.push_back(content);
    lastFailure.reset();
    int number = 0;
    for (const std::string& line : SplitLines(content)) {
        ++number;
        if ((failNextInput && number > 1) || refuseNextInput) {
            failNextInput = false;
            refuseNextInput = false;
            lastFailure = MxInputFailure{number, line, "refused by the fake engine"};
            return 1;
        }
        const std::string lower = ToLower(line);
        if (lower.rfind("crea,", 0) == 0) {
            models.insert(lower.substr(5));
        } else if (lower.rfind("dele,", 0) == 0) {
            models.erase(lower.substr(5));
        }
    }
    if (breakOffSilently) {
        breakOffSilently = false;
        models.insert(Compiler::kFlagModel);
    }
    return 0;
}

// The model is a direct lookup by lower-case key, but labels are kept as the test wrote them, so
// they are scanned with both sides converted. The result points into `strings` and is null when
// either name is unknown.
const std::vector<FakeMx::Point>* FakeMx::findString(std::string_view model,
                                                     std::string_view label) {
    const auto inModel = strings.find(ToLower(model));
    if (inModel == strings.end()) {
        return nullptr;
    }
    for (const auto& [name, points] : inModel->second) {
        if (UpperLabelText(name) == UpperLabelText(label)) {
            return &points;
        }
    }
    return nullptr;
}

bool FakeMx::stringExists(std::string_view model, std::string_view label) {
    return findString(model, label) != nullptr;
}

int32_t FakeMx::runOption(std::string_view option, const MxFields& fields) {
    options.push_back(std::string(option) + " " + fields[0]);
    return 0;
}

int32_t FakeMx::endCommand() {
    options.push_back("end");
    return 0;
}

std::string FakeMx::freeStringName(std::string_view, std::string_view prefix) {
    std::string label(prefix);
    label.resize(4, '0');
    return label;
}

Result<std::string, int32_t> FakeMx::nextLabel(std::string_view model, std::string_view prefix) {
    return freeStringName(model, prefix);
}

Result<int32_t, int32_t> FakeMx::countLabels(std::string_view model, std::string_view prefix) {
    int32_t count = 0;
    const auto inModel = strings.find(ToLower(model));
    if (inModel != strings.end()) {
        for (const auto& entry : inModel->second) {
            count += UpperLabelText(entry.first).rfind(UpperLabelText(prefix), 0) == 0 ? 1 : 0;
        }
    }
    return count;
}

int32_t FakeMx::getStringInfo(std::string_view model, std::string_view label, MxStringInfo& info) {
    info.fill(0);
    const auto* points = findString(model, label);
    if (!points) {
        return kMxNoString;
    }
    asked_ = {std::string(model), std::string(label)};
    info[4] = static_cast<double>(points->size());
    if (!points->empty()) {
        info[2] = points->front().numbers[3];
        info[3] = points->back().numbers[3];
    }
    return 0;
}

int32_t FakeMx::getStringPoint(std::string_view model, std::string_view label, int32_t point,
                               MxPointNumbers& numbers, MxPointTexts& texts) {
    numbers.fill(0);
    texts.fill("");
    const auto* points = findString(model, label);
    if (!points) {
        return kMxNoString;
    }
    asked_ = {std::string(model), std::string(label)};
    if (point < 1 || static_cast<size_t>(point) > points->size()) {
        return kMxNoPoint;
    }
    numbers = (*points)[point - 1].numbers;
    texts = (*points)[point - 1].texts;
    return 0;
}

int32_t FakeMx::getDataRecord(int32_t record, MxPointNumbers& numbers, MxPointTexts& texts) {
    return getStringPoint(asked_.first, asked_.second, record, numbers, texts);
}

std::vector<std::string> FakeMx::dataModelNames() {
    std::set<std::string> names(models.begin(), models.end());
    for (const auto& entry : strings) {
        names.insert(entry.first);
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> FakeMx::dataStringLabels(std::string_view model) {
    std::vector<std::string> labels;
    const auto inModel = strings.find(ToLower(model));
    if (inModel != strings.end()) {
        for (const auto& entry : inModel->second) {
            labels.push_back(entry.first);
        }
    }
    return labels;
}

std::optional<std::vector<MxPointRecord>> FakeMx::dataPointRecords(std::string_view model,
                                                                   std::string_view label) {
    const auto* points = findString(model, label);
    if (!points) {
        return std::nullopt;
    }
    std::vector<MxPointRecord> records;
    for (const Point& point : *points) {
        records.push_back(
            {point.numbers[0], point.numbers[1], point.numbers[2], point.discontinuous});
    }
    return records;
}

// The root is ignored, so equal key paths under different roots share their values. An absent key
// or value reads as an empty string.
std::string FakeRegistry::ReadRegValue(RegRoot, std::string_view subkey,
                                       std::string_view valueName) {
    const auto key = values.find(std::string(subkey));
    if (key == values.end()) {
        return {};
    }
    const auto value = key->second.find(std::string(valueName));
    return value == key->second.end() ? std::string() : value->second;
}

// Status 259 answers an unknown key and an index past the last subkey alike, so a caller counting
// up from 0 has a stopping point.
std::string FakeRegistry::EnumRegSubkey(RegRoot, std::string_view key, int index, int32_t& status) {
    const auto hit = subkeys.find(std::string(key));
    if (hit == subkeys.end() || index < 0 || index >= static_cast<int>(hit->second.size())) {
        status = 259;
        return {};
    }
    status = 0;
    return hit->second[index];
}

std::vector<ProcessInfo> FakeProcessTable::processesNamed(std::string_view name) {
    namesAsked.emplace_back(name);
    std::vector<ProcessInfo> found;
    for (const ProcessInfo& process : processes) {
        if (EqualsNoCase(process.executableName, name)) {
            found.push_back(process);
        }
    }
    return found;
}

CompilerFixture::CompilerFixture() {
    std::filesystem::create_directories(dir.path() / "project" / "inputs");
    mx.projectPath = (dir.path() / "project").string();
    session.programDir = dir.str();
    session.settingsIniPath = dir.file("Larkspire.ini");
    session.languageFilePath = EnglishLanguageFile();
    session.texts = LanguageTexts(session.languageFilePath);
    session.projectDir = mx.projectPath + kPathSeparator;
    session.saveOnePath = session.projectDir + "complete.inp";
    session.saveSepPrefix = "compiled_";
    compiler = std::make_unique<Compiler>(session, hosts);
    RegisterBuiltinFunctions(compiler->functions);
}

std::string CompilerFixture::project(const std::string& name) const {
    return InFolder(session.projectDir, name);
}

}  // namespace lark::test
