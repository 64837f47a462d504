#ifdef _WIN32

#include "foundation/toolhelp_process_table.h"

#include <windows.h>
// tlhelp32.h needs the types of windows.h
#include <tlhelp32.h>

#include <iterator>
#include <vector>

#include "foundation/text.h"
#include "foundation/windows_text.h"

namespace lark {

namespace {

// NtQueryInformationProcess with ProcessCommandLineInformation answers a UNICODE_STRING
// followed by its characters; it is the one documented way to read another process's
// command line without reading its memory.
constexpr ULONG kProcessCommandLineInformation = 60;

// The layout of the answer's head. Both lengths count bytes, and buffer points to the characters.
struct UnicodeText {
    USHORT length;
    USHORT maximumLength;
    PWSTR buffer;
};

using QueryInformation = LONG(NTAPI*)(HANDLE, ULONG, PVOID, ULONG, PULONG);

QueryInformation QueryInformationProcess() {
    // Looked up once at run time and kept, even when it is nullptr, which the caller has to test
    // for.
    static const auto query = reinterpret_cast<QueryInformation>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
    return query;
}

std::string CommandLineOf(DWORD processId) {
    const QueryInformation query = QueryInformationProcess();
    if (query == nullptr) {
        return "";
    }
    HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (process == nullptr) {
        return "";
    }
    ULONG size = 0;
    query(process, kProcessCommandLineInformation, nullptr, 0, &size);
    std::string line;
    if (size >= sizeof(UnicodeText)) {
        std::vector<unsigned char> buffer(size);
        if (query(process, kProcessCommandLineInformation, buffer.data(), size, &size) >= 0) {
            const auto* text = reinterpret_cast<const UnicodeText*>(buffer.data());
            line = AnsiFromWide(std::wstring_view(text->buffer, text->length / sizeof(wchar_t)));
        }
    }
    if (line.empty()) {
        // Where the command line cannot be read (older systems, Wine), the executable's
        // path, quoted as a command line starts, still says which program runs.
        wchar_t path[MAX_PATH * 4];
        DWORD length = static_cast<DWORD>(std::size(path));
        if (::QueryFullProcessImageNameW(process, 0, path, &length)) {
            line = "\"" + AnsiFromWide(std::wstring_view(path, length)) + "\"";
        }
    }
    ::CloseHandle(process);
    return line;
}

}  // namespace

std::vector<ProcessInfo> ToolhelpProcessTable::processesNamed(std::string_view name) {
    std::vector<ProcessInfo> found;
    HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return found;
    }
    PROCESSENTRY32W entry{};
    // Process32FirstW fails unless the structure's size is filled in beforehand.
    entry.dwSize = sizeof(entry);
    for (BOOL more = ::Process32FirstW(snapshot, &entry); more;
         more = ::Process32NextW(snapshot, &entry)) {
        const std::string executable = AnsiFromWide(entry.szExeFile);
        if (EqualsNoCase(executable, name)) {
            found.push_back({executable, CommandLineOf(entry.th32ProcessID)});
        }
    }
    ::CloseHandle(snapshot);
    return found;
}

}  // namespace lark

#endif
