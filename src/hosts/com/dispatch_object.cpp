#ifdef _WIN32

#include "hosts/com/dispatch_object.h"

#include <objbase.h>
#include <oleauto.h>

#include <chrono>
#include <thread>

#include "hosts/com/com_text.h"

namespace lark::com {

namespace {

std::wstring AsciiWide(std::string_view text) {
    return std::wstring(text.begin(), text.end());
}

// The words of an application's error, once it has filled them in; freed with it.
struct ExceptionInfo {
    EXCEPINFO info{};
    ~ExceptionInfo() {
        ::SysFreeString(info.bstrSource);
        ::SysFreeString(info.bstrDescription);
        ::SysFreeString(info.bstrHelpFile);
    }
    const EXCEPINFO* filled() {
        if (info.pfnDeferredFillIn != nullptr) {
            info.pfnDeferredFillIn(&info);
            info.pfnDeferredFillIn = nullptr;
        }
        return &info;
    }
};

}  // namespace

Argument Argument::Text(std::string_view text, unsigned codePage) {
    return {Variant::Text(WideText(text, codePage)), nullptr};
}

Argument Argument::Number(double number) {
    return {Variant::Number(number), nullptr};
}

Argument Argument::Integer(long number) {
    return {Variant::Integer(number), nullptr};
}

Argument Argument::Boolean(bool value) {
    return {Variant::Boolean(value), nullptr};
}

Argument Argument::TextByReference(std::string_view text, std::string& filled, unsigned codePage) {
    return {Variant::Text(WideText(text, codePage)), &filled};
}

Argument Argument::Object(IDispatch* object) {
    Argument made{Variant(), nullptr};
    made.value.get().vt = VT_DISPATCH;
    made.value.get().pdispVal = object;
    object->AddRef();
    return made;
}

DispatchObject::DispatchObject(ComPtr<IDispatch> object, std::shared_ptr<Apartment> apartment,
                               std::string name)
    : apartment_(std::move(apartment)), object_(std::move(object)), name_(std::move(name)) {}

Result<DispatchObject, CallError> DispatchObject::Attach(std::string_view progId,
                                                         std::shared_ptr<Apartment> apartment) {
    const unsigned codePage = apartment->codePage();
    const std::string name(progId);
    CLSID classId{};
    const HRESULT found = ::CLSIDFromProgID(AsciiWide(progId).c_str(), &classId);
    if (FAILED(found)) {
        return Failure{FailedCall("CLSIDFromProgID " + name, found, nullptr, codePage)};
    }
    ComPtr<IUnknown> running;
    const HRESULT active = ::GetActiveObject(classId, nullptr, running.out());
    if (FAILED(active)) {
        return Failure{FailedCall("GetActiveObject " + name, active, nullptr, codePage)};
    }
    ComPtr<IDispatch> dispatch;
    const HRESULT asked =
        running->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(dispatch.out()));
    if (FAILED(asked)) {
        return Failure{FailedCall("QueryInterface " + name, asked, nullptr, codePage)};
    }
    return DispatchObject(std::move(dispatch), std::move(apartment), name);
}

Result<Variant, CallError> DispatchObject::invoke(std::string_view member, WORD kind,
                                                  std::vector<Argument>& arguments,
                                                  Variant* assigned) {
    const std::string call = name_ + "." + std::string(member);
    const unsigned codePage = apartment_->codePage();
    if (!apartment_->onItsThread()) {
        return Failure{FailedCall(call, RPC_E_WRONG_THREAD, nullptr, codePage)};
    }
    if (arguments.size() > kMaxArguments) {
        return Failure{FailedCall(call, DISP_E_BADPARAMCOUNT, nullptr, codePage)};
    }
    const auto started = std::chrono::steady_clock::now();
    // The message filter retries a rejected call where the system routes it there; a
    // rejection that comes back as the call's result is retried here, within the same
    // limit counted from the first try.
    const auto mayRetry = [&](HRESULT done) {
        if (ApplicationBusy(done) &&
            std::chrono::steady_clock::now() - started < apartment_->busyLimit()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            return true;
        }
        return false;
    };
    std::wstring wideMember = AsciiWide(member);
    LPOLESTR names[] = {wideMember.data()};
    DISPID id = DISPID_UNKNOWN;
    HRESULT looked = S_OK;
    do {
        looked = object_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    } while (FAILED(looked) && mayRetry(looked));
    if (FAILED(looked)) {
        return Failure{FailedCall(call, looked, nullptr, codePage)};
    }
    // Invoke takes the arguments last first; a text by reference is passed as a pointer to
    // the argument's own BSTR, which the application may free and replace.
    std::vector<VARIANT> passed(arguments.size() + (assigned ? 1 : 0));
    size_t slot = 0;
    if (assigned) {
        passed[slot++] = assigned->get();
    }
    for (auto argument = arguments.rbegin(); argument != arguments.rend(); ++argument) {
        VARIANT& into = passed[slot++];
        if (argument->filled != nullptr) {
            ::VariantInit(&into);
            into.vt = VT_BYREF | VT_BSTR;
            into.pbstrVal = &argument->value.get().bstrVal;
        } else {
            into = argument->value.get();  // a view: the Argument keeps ownership
        }
    }
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{passed.data(), assigned ? &named : nullptr,
                          static_cast<UINT>(passed.size()), assigned ? 1u : 0u};
    while (true) {
        Variant result;
        ExceptionInfo exception;
        UINT badArgument = 0;
        const HRESULT done =
            object_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters,
                            assigned ? nullptr : &result.get(), &exception.info, &badArgument);
        if (SUCCEEDED(done)) {
            for (Argument& argument : arguments) {
                if (argument.filled != nullptr) {
                    const BSTR text = argument.value.get().bstrVal;
                    *argument.filled = CodePageText(
                        text == nullptr ? std::wstring_view()
                                        : std::wstring_view(text, ::SysStringLen(text)),
                        codePage);
                }
            }
            return result;
        }
        if (mayRetry(done)) {
            continue;
        }
        return Failure{FailedCall(
            call, done, done == DISP_E_EXCEPTION ? exception.filled() : nullptr, codePage)};
    }
}

Result<Variant, CallError> DispatchObject::get(std::string_view member,
                                               std::vector<Argument> arguments) {
    return invoke(member, DISPATCH_PROPERTYGET | DISPATCH_METHOD, arguments, nullptr);
}

Result<void, CallError> DispatchObject::put(std::string_view member, Variant value,
                                            std::vector<Argument> arguments) {
    Result<Variant, CallError> done = invoke(member, DISPATCH_PROPERTYPUT, arguments, &value);
    if (!done) {
        return Failure{done.error()};
    }
    return {};
}

Result<Variant, CallError> DispatchObject::call(std::string_view member,
                                                std::vector<Argument> arguments) {
    return invoke(member, DISPATCH_METHOD | DISPATCH_PROPERTYGET, arguments, nullptr);
}

Result<DispatchObject, CallError> DispatchObject::objectOf(std::string_view member,
                                                           Result<Variant, CallError> value) {
    if (!value) {
        return Failure{value.error()};
    }
    IDispatch* held = value->takeDispatch();
    if (held == nullptr) {
        return Failure{FailedCall(name_ + "." + std::string(member), DISP_E_TYPEMISMATCH, nullptr,
                                  apartment_->codePage())};
    }
    return DispatchObject(ComPtr<IDispatch>(held), apartment_, name_ + "." + std::string(member));
}

Result<DispatchObject, CallError> DispatchObject::object(std::string_view member,
                                                         std::vector<Argument> arguments) {
    return objectOf(member, get(member, std::move(arguments)));
}

Result<DispatchObject, CallError> DispatchObject::callObject(std::string_view member,
                                                             std::vector<Argument> arguments) {
    return objectOf(member, call(member, std::move(arguments)));
}

}  // namespace lark::com

#endif
