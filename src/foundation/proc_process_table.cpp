/*
 * Finds processes by name by walking the numbered folders of /proc. Each id is turned into a
 * ProcessInfo from its cmdline file, or from comm when that gives no program name, and is then
 * compared with the name asked for. A process can end between the listing and the reading, so an
 * unreadable file drops that process rather than failing the whole query.
 */
#include "foundation/proc_process_table.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "foundation/text.h"

namespace lark {

namespace {

namespace fs = std::filesystem;

// Distinguishes a file that can't be opened (nullopt) from an empty one (""), which ReadProcess
// needs to tell a vanished process from one without arguments.
std::optional<std::string> ReadProcFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::vector<long> ProcessIds() {
    std::vector<long> ids;
    std::error_code error;
    for (fs::directory_iterator it("/proc", error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.empty() &&
            std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            ids.push_back(std::stol(name));
        }
    }
    // The order of directory entries is unspecified; sorting as numbers puts 9 before 10.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Each argument ends with a NUL, so "a\0\0b\0" gives "a", "" and "b": empty arguments inside are
// kept, and the last NUL adds none.
std::vector<std::string> SplitArguments(const std::string& cmdline) {
    std::vector<std::string> arguments;
    size_t pos = 0;
    while (pos < cmdline.size()) {
        size_t end = cmdline.find('\0', pos);
        if (end == std::string::npos) {
            end = cmdline.size();
        }
        arguments.push_back(cmdline.substr(pos, end - pos));
        pos = end + 1;
    }
    return arguments;
}

std::string JoinWithBlanks(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        if (!joined.empty()) {
            joined += ' ';
        }
        joined += part;
    }
    return joined;
}

std::string FileName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<ProcessInfo> ReadProcess(long id) {
    const fs::path folder = fs::path("/proc") / std::to_string(id);
    const auto cmdline = ReadProcFile(folder / "cmdline");
    if (!cmdline) {
        return std::nullopt;
    }
    const std::vector<std::string> arguments = SplitArguments(*cmdline);
    if (!arguments.empty() && !arguments.front().empty()) {
        return ProcessInfo{FileName(arguments.front()), JoinWithBlanks(arguments)};
    }
    // Reached when there are no arguments or the first one is empty.
    const auto comm = ReadProcFile(folder / "comm");
    if (!comm || comm->empty()) {
        return std::nullopt;
    }
    std::string name = *comm;
    // The kernel ends comm with a newline, which would make every comparison of the name fail.
    if (name.back() == '\n') {
        name.pop_back();
    }
    return ProcessInfo{name, JoinWithBlanks(arguments)};
}

}  // namespace

std::vector<ProcessInfo> ProcProcessTable::processesNamed(std::string_view name) {
    std::vector<ProcessInfo> matches;
    for (long id : ProcessIds()) {
        auto process = ReadProcess(id);
        if (process && EqualsNoCase(process->executableName, name)) {
            matches.push_back(std::move(*process));
        }
    }
    return matches;
}

}  // namespace lark
