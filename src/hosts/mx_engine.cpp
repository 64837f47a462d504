// The default answers of the MX operations that an engine need not offer: a project
// without strings, in which no command can be opened.

#include "hosts/mx_engine.h"

namespace lark {

bool MxEngine::stringExists(std::string_view, std::string_view) {
    return false;
}

int32_t MxEngine::runOption(std::string_view, const MxFields&) {
    return kMxNoCommand;
}

int32_t MxEngine::endCommand() {
    return kMxNoCommand;
}

std::string MxEngine::freeStringName(std::string_view, std::string_view) {
    return "";
}

Result<std::string, int32_t> MxEngine::nextLabel(std::string_view, std::string_view) {
    return Failure{kMxNoModel};
}

Result<int32_t, int32_t> MxEngine::countLabels(std::string_view, std::string_view) {
    return Failure{kMxNoModel};
}

int32_t MxEngine::getStringInfo(std::string_view, std::string_view, MxStringInfo& info) {
    info.fill(0);
    return kMxNoString;
}

int32_t MxEngine::getStringPoint(std::string_view, std::string_view, int32_t,
                                 MxPointNumbers& numbers, MxPointTexts& texts) {
    numbers.fill(0);
    texts.fill("");
    return kMxNoString;
}

int32_t MxEngine::getDataRecord(int32_t, MxPointNumbers& numbers, MxPointTexts& texts) {
    numbers.fill(0);
    texts.fill("");
    return kMxNoString;
}

std::vector<std::string> MxEngine::dataModelNames() {
    return {};
}

std::vector<std::string> MxEngine::dataStringLabels(std::string_view) {
    return {};
}

std::optional<std::vector<MxPointRecord>> MxEngine::dataPointRecords(std::string_view,
                                                                     std::string_view) {
    return std::nullopt;
}

std::optional<std::vector<MxDrawingLine>> MxEngine::drawingLines(std::string_view) {
    return std::nullopt;
}

std::optional<MxDrawing> MxEngine::drawing(std::string_view name) {
    auto lines = drawingLines(name);
    if (!lines) {
        return std::nullopt;
    }
    return MxDrawing{std::move(*lines), {}, {}};
}

}  // namespace lark
