#ifdef _WIN32

#include <windows.h>

#include <algorithm>
#include <string>

#include "foundation/whole_file_write.h"
#include "foundation/windows_text.h"

namespace lark {

// The temporary file lies beside the old one and is moved over it in one step; the move
// waits until the new content is on the disk.
bool WriteFileWhole(const std::string& path, const std::string& content) {
    const std::wstring target = WideFromAnsi(path);
    const std::wstring temporary =
        target + L".larkspire-" + std::to_wstring(::GetCurrentProcessId());
    HANDLE file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool ok = true;
    size_t done = 0;
    while (ok && done < content.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(content.size() - done, 1 << 30));
        DWORD written = 0;
        ok = ::WriteFile(file, content.data() + done, chunk, &written, nullptr) && written > 0;
        done += written;
    }
    ok = ::FlushFileBuffers(file) && ok;
    ok = ::CloseHandle(file) && ok;
    if (ok && ::MoveFileExW(temporary.c_str(), target.c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return true;
    }
    ::DeleteFileW(temporary.c_str());
    return false;
}

}  // namespace lark

#endif
