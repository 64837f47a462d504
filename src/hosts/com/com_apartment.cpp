#ifdef _WIN32

#include "hosts/com/com_apartment.h"

#include <objbase.h>

namespace lark::com {

namespace {

// Asks for a rejected call to be sent again a little later, until the busy limit has
// passed since the first try; then the call is cancelled and fails as rejected.
class BusyRetryFilter : public IMessageFilter {
  public:
    explicit BusyRetryFilter(std::chrono::milliseconds limit) : limit_(limit) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (id == IID_IUnknown || id == IID_IMessageFilter) {
            *object = static_cast<IMessageFilter*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }
    DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) override {
        return SERVERCALL_ISHANDLED;
    }
    DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK, DWORD elapsed, DWORD kind) override {
        if (kind == SERVERCALL_REJECTED || elapsed >= static_cast<DWORD>(limit_.count())) {
            return static_cast<DWORD>(-1);
        }
        return kRetryAfterMilliseconds;
    }
    DWORD STDMETHODCALLTYPE MessagePending(HTASK, DWORD, DWORD) override {
        return PENDINGMSG_WAITDEFPROCESS;
    }

  private:
    static constexpr DWORD kRetryAfterMilliseconds = 100;
    std::chrono::milliseconds limit_;
    ULONG references_ = 1;
};

// The filter of this thread, registered by its first apartment and taken back by its
// last, so that nested hosts share one.
struct ThreadFilter {
    int apartments = 0;
    IMessageFilter* previous = nullptr;
};
thread_local ThreadFilter threadFilter;

}  // namespace

Result<std::shared_ptr<Apartment>, CallError> Apartment::Enter(std::chrono::milliseconds busyLimit,
                                                               unsigned codePage) {
    const HRESULT entered = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(entered)) {
        return Failure{FailedCall("CoInitializeEx", entered, nullptr, codePage)};
    }
    if (threadFilter.apartments++ == 0) {
        auto* filter = new BusyRetryFilter(busyLimit);
        ::CoRegisterMessageFilter(filter, &threadFilter.previous);
        filter->Release();  // the registration holds its own reference
    }
    return std::shared_ptr<Apartment>(new Apartment(busyLimit, codePage));
}

Apartment::Apartment(std::chrono::milliseconds busyLimit, unsigned codePage)
    : thread_(::GetCurrentThreadId()), busyLimit_(busyLimit), codePage_(codePage) {}

Apartment::~Apartment() {
    if (onItsThread()) {
        if (--threadFilter.apartments == 0) {
            IMessageFilter* ours = nullptr;
            ::CoRegisterMessageFilter(threadFilter.previous, &ours);
            if (ours != nullptr) {
                ours->Release();
            }
            if (threadFilter.previous != nullptr) {
                threadFilter.previous->Release();
                threadFilter.previous = nullptr;
            }
        }
        ::CoUninitialize();
    }
}

}  // namespace lark::com

#endif
