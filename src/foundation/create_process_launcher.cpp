#ifdef _WIN32

#include "foundation/create_process_launcher.h"

#include <windows.h>

#include "foundation/windows_text.h"

namespace lark {

int CreateProcessLauncher::Start(const std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments.front().empty()) {
        return ERROR_INVALID_PARAMETER;
    }
    std::wstring commandLine = WideFromAnsi(JoinCommandLine(arguments));
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    // No application name: the system takes the program from the command line and searches
    // for it, as a shell-less start on Linux searches PATH.
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &process)) {
        return static_cast<int>(::GetLastError());
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return 0;
}

}  // namespace lark

#endif
