// The default answers of the MX operations that an engine need not offer: a project
// without strings, in which no command can be opened.

#include "hosts/mx_engine.h"

namespace lark {

bool MxEngine::StringExists(std::string_view, std::string_view) {
    return false;
}

// The same code as EndCommand: as no command is ever open here, the option is neither looked at
// nor reported as kMxRefused.
int32_t MxEngine::RunOption(std::string_view, const MxFields&) {
    return kMxNoCommand;
}

int32_t MxEngine::EndCommand() {
    return kMxNoCommand;
}

std::string MxEngine::FreeStringName(std::string_view, std::string_view) {
    return "";
}

// Answers kMxNoModel without asking ModelExists, so an engine that does hold models must override
// this too. The label is emptied first, so a caller reusing its variable cannot take an earlier
// proposal for a new one.
int32_t MxEngine::NextLabel(std::string_view, std::string_view, std::string& label) {
    label.clear();
    return kMxNoModel;
}

int32_t MxEngine::CountLabels(std::string_view, std::string_view, int32_t& count) {
    count = 0;
    return kMxNoModel;
}

int32_t MxEngine::GetStringInfo(std::string_view, std::string_view, MxStringInfo& info) {
    info.fill(0);
    return kMxNoString;
}

int32_t MxEngine::GetStringPoint(std::string_view, std::string_view, int32_t,
                                 MxPointNumbers& numbers, MxPointTexts& texts) {
    numbers.fill(0);
    texts.fill("");
    return kMxNoString;
}

// No string can have been asked about, since the default GetStringInfo and GetStringPoint never
// succeed; hence kMxNoString whatever the record number.
int32_t MxEngine::GetDataRecord(int32_t, MxPointNumbers& numbers, MxPointTexts& texts) {
    numbers.fill(0);
    texts.fill("");
    return kMxNoString;
}

std::vector<std::string> MxEngine::DataModelNames() {
    return {};
}

std::vector<std::string> MxEngine::DataStringLabels(std::string_view) {
    return {};
}

// Returns nullopt and not an empty list, which would claim that the string exists and has no
// points.
std::optional<std::vector<MxPointRecord>> MxEngine::DataPointRecords(std::string_view,
                                                                     std::string_view) {
    return std::nullopt;
}

std::optional<std::vector<MxDrawingLine>> MxEngine::DrawingLines(std::string_view) {
    return std::nullopt;
}

}  // namespace lark
