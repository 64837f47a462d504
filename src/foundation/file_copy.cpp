#include "foundation/file_copy.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace lark {

std::error_code CopyFileOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
#ifdef _WIN32
    // The C++ library's copy_file of this compiler refuses to replace an existing file on
    // Windows; the system's own copy replaces it.
    if (!::CopyFileW(from.wstring().c_str(), to.wstring().c_str(), FALSE)) {
        error = std::error_code(static_cast<int>(::GetLastError()), std::system_category());
    }
#else
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
#endif
    return error;
}

}  // namespace lark
