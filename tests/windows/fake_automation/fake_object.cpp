#include "fake_object.h"

#include <oleauto.h>

#include <cwctype>

namespace fake {

std::function<HRESULT()> gateOfEveryCall;

namespace {

bool SameName(const std::wstring& a, const wchar_t* b) {
    size_t i = 0;
    for (; i < a.size() && b[i] != 0; ++i) {
        if (std::towlower(a[i]) != std::towlower(b[i])) {
            return false;
        }
    }
    return i == a.size() && b[i] == 0;
}

VARIANT Converted(const VARIANT* value, VARTYPE type) {
    VARIANT into;
    ::VariantInit(&into);
    if (value != nullptr) {
        ::VariantChangeTypeEx(&into, const_cast<VARIANT*>(value), LOCALE_INVARIANT, 0, type);
    }
    return into;
}

}  // namespace

bool Call::has(size_t index) const {
    return index < arguments.size() && arguments[index]->vt != VT_ERROR &&
           arguments[index]->vt != VT_EMPTY;
}

std::wstring Call::text(size_t index) const {
    if (index >= arguments.size()) {
        return L"";
    }
    VARIANT converted = Converted(arguments[index], VT_BSTR);
    std::wstring result = converted.vt == VT_BSTR && converted.bstrVal != nullptr
                              ? std::wstring(converted.bstrVal, ::SysStringLen(converted.bstrVal))
                              : L"";
    ::VariantClear(&converted);
    return result;
}

double Call::number(size_t index) const {
    if (index >= arguments.size()) {
        return 0;
    }
    VARIANT converted = Converted(arguments[index], VT_R8);
    return converted.vt == VT_R8 ? converted.dblVal : 0;
}

std::wstring Call::assignedText() const {
    VARIANT converted = Converted(assigned, VT_BSTR);
    std::wstring result = converted.vt == VT_BSTR && converted.bstrVal != nullptr
                              ? std::wstring(converted.bstrVal, ::SysStringLen(converted.bstrVal))
                              : L"";
    ::VariantClear(&converted);
    return result;
}

HRESULT Call::returnText(const std::wstring& text) {
    if (result != nullptr) {
        result->vt = VT_BSTR;
        result->bstrVal = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    }
    return S_OK;
}

HRESULT Call::returnNumber(double number) {
    if (result != nullptr) {
        result->vt = VT_R8;
        result->dblVal = number;
    }
    return S_OK;
}

HRESULT Call::returnInteger(long number) {
    if (result != nullptr) {
        result->vt = VT_I4;
        result->lVal = number;
    }
    return S_OK;
}

HRESULT Call::returnBoolean(bool value) {
    if (result != nullptr) {
        result->vt = VT_BOOL;
        result->boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    }
    return S_OK;
}

HRESULT Call::returnObject(IDispatch* object) {
    if (result != nullptr) {
        result->vt = VT_DISPATCH;
        result->pdispVal = object;
    } else {
        object->Release();
    }
    return S_OK;
}

HRESULT Call::returnEmpty() {
    return S_OK;
}

HRESULT Call::raise(const std::wstring& words) {
    if (exception != nullptr) {
        *exception = EXCEPINFO{};
        exception->bstrSource = ::SysAllocString(L"fake automation server");
        exception->bstrDescription = ::SysAllocString(words.c_str());
        exception->scode = DISP_E_EXCEPTION;
    }
    return DISP_E_EXCEPTION;
}

HRESULT FakeObject::QueryInterface(REFIID id, void** object) {
    if (id == IID_IUnknown || id == IID_IDispatch) {
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG FakeObject::AddRef() {
    return static_cast<ULONG>(::InterlockedIncrement(&references_));
}

ULONG FakeObject::Release() {
    const LONG left = ::InterlockedDecrement(&references_);
    if (left == 0) {
        delete this;
    }
    return static_cast<ULONG>(left);
}

HRESULT FakeObject::GetTypeInfoCount(UINT* count) {
    *count = 0;
    return S_OK;
}

HRESULT FakeObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    *info = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT FakeObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    if (gateOfEveryCall) {
        if (const HRESULT refused = gateOfEveryCall(); FAILED(refused)) {
            return refused;
        }
    }
    for (UINT i = 0; i < count; ++i) {
        ids[i] = DISPID_UNKNOWN;
    }
    for (size_t i = 0; i < members_.size(); ++i) {
        if (SameName(members_[i].first, names[0])) {
            ids[0] = static_cast<DISPID>(i + 1);
            return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
        }
    }
    return DISP_E_UNKNOWNNAME;
}

HRESULT FakeObject::Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* parameters,
                           VARIANT* result, EXCEPINFO* exception, UINT*) {
    if (gateOfEveryCall) {
        if (const HRESULT refused = gateOfEveryCall(); FAILED(refused)) {
            return refused;
        }
    }
    if (id < 1 || static_cast<size_t>(id) > members_.size()) {
        return DISP_E_MEMBERNOTFOUND;
    }
    Call call;
    call.kind = kind;
    call.result = result;
    call.exception = exception;
    UINT positional = parameters->cArgs;
    if (parameters->cNamedArgs == 1 && parameters->rgdispidNamedArgs[0] == DISPID_PROPERTYPUT) {
        call.assigned = &parameters->rgvarg[0];
    }
    const UINT first = call.assigned ? 1 : 0;
    for (UINT i = positional; i > first; --i) {
        VARIANT* argument = &parameters->rgvarg[i - 1];
        if (argument->vt == (VT_BYREF | VT_VARIANT)) {
            argument = argument->pvarVal;
        }
        call.arguments.push_back(argument);
    }
    if (result != nullptr) {
        ::VariantInit(result);
    }
    return members_[static_cast<size_t>(id - 1)].second(call);
}

void FakeObject::member(const std::wstring& name, Member body) {
    members_.emplace_back(name, std::move(body));
}

}  // namespace fake
