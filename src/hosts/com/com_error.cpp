#ifdef _WIN32

#include "hosts/com/com_error.h"

#include <cstdio>

#include "hosts/com/com_text.h"

namespace lark::com {

std::wstring SystemText(HRESULT code) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring result = length > 0 && text != nullptr ? std::wstring(text, length) : L"";
    ::LocalFree(text);
    while (!result.empty() && (result.back() == L'\r' || result.back() == L'\n' ||
                               result.back() == L' ' || result.back() == L'.')) {
        result.pop_back();
    }
    return result;
}

CallError FailedCall(std::string_view call, HRESULT code, const EXCEPINFO* exception,
                     unsigned codePage) {
    HRESULT shown = code;
    std::wstring words;
    if (exception != nullptr) {
        if (exception->scode != 0) {
            shown = exception->scode;
        }
        if (exception->bstrDescription != nullptr) {
            words.assign(exception->bstrDescription, ::SysStringLen(exception->bstrDescription));
        }
    }
    char number[16];
    std::snprintf(number, sizeof number, "0x%08lX", static_cast<unsigned long>(shown));
    std::string message(call);
    message += ": ";
    const std::wstring system = SystemText(shown);
    if (!system.empty()) {
        message += CodePageText(system, codePage) + " ";
    }
    message += "(" + std::string(number) + ")";
    if (!words.empty()) {
        message += ": " + CodePageText(words, codePage);
    }
    return {shown, message};
}

bool ApplicationAbsent(HRESULT code) {
    switch (code) {
        case MK_E_UNAVAILABLE:
        case REGDB_E_CLASSNOTREG:
        case CO_E_CLASSSTRING:
        case RPC_E_DISCONNECTED:
        case RPC_E_SERVER_DIED:
        case RPC_E_SERVER_DIED_DNE:
        case HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE):
        case HRESULT_FROM_WIN32(RPC_S_CALL_FAILED):
        case CO_E_OBJNOTCONNECTED:
            return true;
        default:
            return false;
    }
}

bool ApplicationBusy(HRESULT code) {
    return code == RPC_E_CALL_REJECTED || code == RPC_E_SERVERCALL_RETRYLATER;
}

}  // namespace lark::com

#endif
