#ifdef _WIN32

#include "hosts/com/com_values.h"

#include <oleauto.h>

namespace lark::com {

Bstr::Bstr(std::wstring_view text)
    : text_(::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}

Bstr& Bstr::operator=(Bstr&& other) noexcept {
    if (this != &other) {
        ::SysFreeString(text_);
        text_ = other.release();
    }
    return *this;
}

Bstr::~Bstr() {
    ::SysFreeString(text_);
}

BSTR* Bstr::out() {
    ::SysFreeString(text_);
    text_ = nullptr;
    return &text_;
}

BSTR Bstr::release() {
    BSTR held = text_;
    text_ = nullptr;
    return held;
}

std::wstring Bstr::wide() const {
    return text_ == nullptr ? std::wstring() : std::wstring(text_, ::SysStringLen(text_));
}

Variant::Variant() {
    ::VariantInit(&value_);
}

Variant::Variant(Variant&& other) noexcept : value_(other.value_) {
    ::VariantInit(&other.value_);
}

Variant& Variant::operator=(Variant&& other) noexcept {
    if (this != &other) {
        ::VariantClear(&value_);
        value_ = other.value_;
        ::VariantInit(&other.value_);
    }
    return *this;
}

Variant::~Variant() {
    ::VariantClear(&value_);
}

Variant Variant::Text(std::wstring_view text) {
    Variant made;
    made.value_.vt = VT_BSTR;
    made.value_.bstrVal = Bstr(text).release();
    return made;
}

Variant Variant::Number(double number) {
    Variant made;
    made.value_.vt = VT_R8;
    made.value_.dblVal = number;
    return made;
}

Variant Variant::Integer(long number) {
    Variant made;
    made.value_.vt = VT_I4;
    made.value_.lVal = number;
    return made;
}

Variant Variant::Boolean(bool value) {
    Variant made;
    made.value_.vt = VT_BOOL;
    made.value_.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return made;
}

namespace {

// A copy of `value` changed to `type` in the invariant locale, so that a number's text
// never depends on the user's settings; false when it cannot be changed.
bool Converted(const VARIANT& value, VARTYPE type, Variant& into) {
    return SUCCEEDED(::VariantChangeTypeEx(&into.get(), const_cast<VARIANT*>(&value),
                                           LOCALE_INVARIANT, 0, type));
}

}  // namespace

std::optional<std::wstring> Variant::wide() const {
    if (value_.vt == VT_EMPTY) {
        return std::wstring();
    }
    Variant text;
    if (!Converted(value_, VT_BSTR, text)) {
        return std::nullopt;
    }
    const BSTR held = text.get().bstrVal;
    return held == nullptr ? std::wstring() : std::wstring(held, ::SysStringLen(held));
}

std::optional<double> Variant::number() const {
    Variant converted;
    if (!Converted(value_, VT_R8, converted)) {
        return std::nullopt;
    }
    return converted.get().dblVal;
}

std::optional<long> Variant::integer() const {
    Variant converted;
    if (!Converted(value_, VT_I4, converted)) {
        return std::nullopt;
    }
    return converted.get().lVal;
}

std::optional<bool> Variant::boolean() const {
    Variant converted;
    if (!Converted(value_, VT_BOOL, converted)) {
        return std::nullopt;
    }
    return converted.get().boolVal != VARIANT_FALSE;
}

IDispatch* Variant::takeDispatch() {
    if (value_.vt != VT_DISPATCH || value_.pdispVal == nullptr) {
        return nullptr;
    }
    IDispatch* held = value_.pdispVal;
    value_.vt = VT_EMPTY;
    value_.pdispVal = nullptr;
    return held;
}

}  // namespace lark::com

#endif
