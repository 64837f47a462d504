#include "functions/project_values.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "compiler/call_context.h"
#include "compiler/source_search.h"
#include "foundation/file_lines.h"
#include "foundation/text.h"

namespace lark {

namespace {

constexpr int kParameterGroups = 7;
constexpr size_t kDpfValueLength = 256;
constexpr std::streamoff kSheetCountByte = 120;  // the 121st byte

// Searches a lower-cased copy but cuts the original, so "Road.MMD x" gives "Road" with its case
// kept. Without ".mmd" the result is empty.
std::string BeforeMmd(const std::string& commandLine) {
    const size_t at = ToLower(commandLine).find(".mmd");
    return at == std::string::npos ? std::string() : commandLine.substr(0, at);
}

std::string CurrentDpf(CallContext context) {
    const std::string& commandLine = context.session().mossengCommandLine.get();
    if (Trim(commandLine).empty()) {
        return {};  // no engine process runs: there is no file to read
    }
    const auto content = ReadWholeFile(NativePath(context.session().projectDir + commandLine));
    return content ? CurrentDpfValue(*content) : std::string();
}

std::string EngineParameter(CallContext context, const std::string& name) {
    for (int group = 1; group <= kParameterGroups; ++group) {
        const std::optional<std::string> value = context.mx().getParameter(group, name);
        if (value) {
            return *value;
        }
    }
    return {};
}

}  // namespace

std::string CurrentDpfValue(std::string_view content) {
    constexpr std::string_view key = "CurrentDPF=";
    const size_t at = content.find(key);
    if (at == std::string_view::npos) {
        return {};
    }
    // The length limit is applied before the line end is looked for, so a line end further on has
    // no effect. When none is found, the substr below keeps the whole piece.
    std::string_view value = content.substr(at + key.size(), kDpfValueLength);
    value = value.substr(0, value.find_first_of("\r\n"));
    return Trim(value);
}

std::string GetParamFunction(CallContext context, const CallArgs& args) {
    const std::string parameter = ToLower(Trim(args[0]));
    if (parameter == "projectdir") {
        return context.session().projectDir;
    }
    if (parameter == "mmdname") {
        return BeforeMmd(context.session().mossengCommandLine.get());
    }
    if (parameter == "currentdpf") {
        return CurrentDpf(context);
    }
    return EngineParameter(context, parameter);
}

std::string SheetsFunction(CallContext context, const CallArgs& args) {
    const std::string& file = args[0];
    if (file.empty()) {
        return "0";
    }
    context.runCompiledLines();
    if (context.stopped()) {
        return {};
    }
    const std::string path = JoinPath(context.mx().projectFolder(), file + ".dpf");
    std::ifstream in(path, std::ios::binary);
    char byte = 0;
    if (!in.seekg(kSheetCountByte) || !in.get(byte)) {
        return "0";
    }
    return std::to_string(static_cast<unsigned char>(byte));
}

}  // namespace lark
