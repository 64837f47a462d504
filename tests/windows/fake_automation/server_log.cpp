#include "server_log.h"

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fake {

namespace {
std::wstring logPath;
}

void OpenLog(const std::wstring& path) {
    logPath = path;
}

void Log(const std::wstring& line) {
    if (logPath.empty()) {
        return;
    }
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), bytes.data(),
                          size, nullptr, nullptr);
    std::ofstream out(std::filesystem::path(logPath), std::ios::binary | std::ios::app);
    out << bytes << "\n";
}

std::wstring BasicNumber(double number) {
    wchar_t text[64];
    std::swprintf(text, 64, L"%s%.15g", number >= 0 ? L" " : L"", number);
    return text;
}

}  // namespace fake
