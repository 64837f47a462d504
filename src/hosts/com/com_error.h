#pragma once
// Why an automation call failed, in words: the call's name, the system's own text for the
// result code (FormatMessageW) and, when the application raised an error, its words.

#ifdef _WIN32

#include <oaidl.h>
#include <windows.h>

#include <string>
#include <string_view>

namespace lark::com {

struct CallError {
    HRESULT code = S_OK;
    std::string message;  // in the core's code page
};

// The system's text for a result code, without its line end; "" when it has none.
std::wstring SystemText(HRESULT code);

// "call: the system's text (0x80020009)" and, when `exception` holds the application's
// words, those after it. `exception` may be nullptr.
CallError FailedCall(std::string_view call, HRESULT code, const EXCEPINFO* exception,
                     unsigned codePage);

// The application is not there to answer: none runs, or the one that ran has gone.
bool ApplicationAbsent(HRESULT code);
// The application refuses calls for now (busy with a dialog or a command).
bool ApplicationBusy(HRESULT code);

}  // namespace lark::com

#endif
