// A small automation server of the tests' own, standing in for the spreadsheet application,
// AutoCAD or MicroStation under Wine. It registers the ProgIDs of its part in the prefix's
// registry and its application object in the running object table, then serves calls
// until it is ended by its process id or its lifetime is over.
//
//     fake_automation.exe excel|acad|mstn [--log FILE] [--ready FILE] [--progid NAME]...
//         [--settle MS] [--never-quiescent] [--busy MS] [--lifetime S]
//
// --log: what it was asked, a line each; --ready: written once it can be attached;
// --progid: a further name (AutoCAD.Application.18.1); --settle: how long AutoCAD takes
// over a command (default 300); --busy: from the first call on, every call is rejected as
// busy for MS milliseconds; --lifetime: it ends by itself after S seconds (default 300).

#include <objbase.h>
#include <oleauto.h>
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "cad_objects.h"
#include "excel_objects.h"
#include "fake_object.h"
#include "server_log.h"

namespace {

// A class identifier of the fakes' own for each part, made new for each process: a server
// ended by force can leave its entry in the running object table, which must not be taken
// for the next one's.
CLSID ClassOf(unsigned short part) {
    CLSID made = {0x6c61726b, part, 0x4661, {0x6b, 0x65, 0, 0, 0, 0, 0, 0}};
    const DWORD process = ::GetCurrentProcessId();
    for (int i = 0; i < 4; ++i) {
        made.Data4[4 + i] = static_cast<unsigned char>(process >> (8 * i));
    }
    return made;
}

bool RegisterProgId(const std::wstring& progId, const CLSID& classId) {
    wchar_t text[64];
    ::StringFromGUID2(classId, text, 64);
    HKEY key = nullptr;
    const std::wstring path = progId + L"\\CLSID";
    if (::RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                          nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const DWORD bytes = static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t));
    const bool written =
        ::RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), bytes) ==
        ERROR_SUCCESS;
    ::RegCloseKey(key);
    return written;
}

struct Options {
    std::wstring role;
    std::wstring log;
    std::wstring ready;
    std::vector<std::wstring> progIds;
    long settle = 300;
    long busy = 0;
    long lifetime = 300;
};

Options ReadOptions(int count, wchar_t** words) {
    Options options;
    if (count > 1) {
        options.role = words[1];
    }
    for (int i = 2; i < count; ++i) {
        const std::wstring word = words[i];
        if (word == L"--never-quiescent") {
            options.settle = -1;
            continue;
        }
        if (i + 1 >= count) {
            break;
        }
        const std::wstring value = words[++i];
        if (word == L"--log") {
            options.log = value;
        } else if (word == L"--ready") {
            options.ready = value;
        } else if (word == L"--progid") {
            options.progIds.push_back(value);
        } else if (word == L"--settle") {
            options.settle = std::stol(value);
        } else if (word == L"--busy") {
            options.busy = std::stol(value);
        } else if (word == L"--lifetime") {
            options.lifetime = std::stol(value);
        }
    }
    return options;
}

}  // namespace

int wmain(int count, wchar_t** words) {
    const Options options = ReadOptions(count, words);
    IDispatch* application = nullptr;
    CLSID classId{};
    std::vector<std::wstring> progIds = options.progIds;
    if (options.role == L"excel") {
        application = fake::MakeSpreadsheetApplication();
        classId = ClassOf(1);
        progIds.insert(progIds.begin(), L"Excel.Application");
    } else if (options.role == L"acad") {
        application = fake::MakeAutoCadApplication(options.settle);
        classId = ClassOf(2);
        // The release of its version resource, for discovery with several running.
        progIds.insert(progIds.begin(), {L"AutoCAD.Application", L"AutoCAD.Application.18.1"});
    } else if (options.role == L"mstn") {
        application = fake::MakeMicroStationApplication();
        classId = ClassOf(3);
        progIds.insert(progIds.begin(), L"MicroStationDGN.Application");
    } else {
        return 2;
    }
    fake::OpenLog(options.log);
    if (options.busy > 0) {
        const ULONGLONG busy = static_cast<ULONGLONG>(options.busy);
        fake::gateOfEveryCall = [busy, first = ULONGLONG{0}]() mutable -> HRESULT {
            const ULONGLONG now = ::GetTickCount64();
            if (first == 0) {
                first = now;
            }
            return now - first < busy ? RPC_E_CALL_REJECTED : S_OK;
        };
    }
    // Whatever it is doing then, even waiting in a call that never returns, it ends at the
    // end of its lifetime: a test that forgets it leaves nothing running.
    std::thread([lifetime = options.lifetime] {
        std::this_thread::sleep_for(std::chrono::seconds(lifetime));
        ::ExitProcess(0);
    }).detach();
    if (FAILED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        return 3;
    }
    for (const std::wstring& progId : progIds) {
        if (!RegisterProgId(progId, classId)) {
            return 4;
        }
    }
    DWORD cookie = 0;
    // The prefix's object table starts with its first user, which a fresh prefix may not
    // have answered yet.
    HRESULT registered = E_FAIL;
    for (int attempt = 0; attempt < 300 && FAILED(registered); ++attempt) {
        registered = ::RegisterActiveObject(application, classId, ACTIVEOBJECT_STRONG, &cookie);
        if (FAILED(registered)) {
            ::Sleep(200);
        }
    }
    if (FAILED(registered)) {
        std::fwprintf(stderr, L"RegisterActiveObject failed: 0x%08lx\n",
                      static_cast<unsigned long>(registered));
        return 5;
    }
    if (!options.ready.empty()) {
        std::ofstream(std::filesystem::path(options.ready)) << "ready\n";
    }
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    ::RevokeActiveObject(cookie, nullptr);
    application->Release();
    ::CoUninitialize();
    return 0;
}
