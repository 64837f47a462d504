#pragma once
// Owners of the automation values whose lifetimes are manual in the API: a BSTR is freed
// with SysFreeString, a VARIANT cleared with VariantClear, an interface released. Each
// owner is moved, never copied, so every value is freed exactly once.

#ifdef _WIN32

#include <oaidl.h>
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace lark::com {

class Bstr {
  public:
    Bstr() = default;
    explicit Bstr(std::wstring_view text);
    Bstr(Bstr&& other) noexcept : text_(other.release()) {}
    Bstr& operator=(Bstr&& other) noexcept;
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    ~Bstr();

    BSTR get() const { return text_; }
    // The slot a call fills; what was held before is freed.
    BSTR* out();
    BSTR release();
    std::wstring wide() const;

  private:
    BSTR text_ = nullptr;
};

class Variant {
  public:
    Variant();
    Variant(Variant&& other) noexcept;
    Variant& operator=(Variant&& other) noexcept;
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
    ~Variant();

    static Variant Text(std::wstring_view text);
    static Variant Number(double number);
    static Variant Integer(long number);
    static Variant Boolean(bool value);

    VARIANT& get() { return value_; }
    const VARIANT& get() const { return value_; }
    VARTYPE type() const { return value_.vt; }
    // The value as a text (numbers as the invariant locale writes them); nullopt when it
    // has none (an object, an error).
    std::optional<std::wstring> wide() const;
    std::optional<double> number() const;
    std::optional<long> integer() const;
    std::optional<bool> boolean() const;
    // The object it holds, with a reference of its own; nullptr when it holds none.
    IDispatch* takeDispatch();

  private:
    VARIANT value_;
};

// An interface pointer that is released when it goes.
template <class Interface>
class ComPtr {
  public:
    ComPtr() = default;
    explicit ComPtr(Interface* held) : held_(held) {}  // takes over a reference
    ComPtr(ComPtr&& other) noexcept : held_(other.held_) { other.held_ = nullptr; }
    ComPtr& operator=(ComPtr&& other) noexcept {
        if (this != &other) {
            reset();
            held_ = other.held_;
            other.held_ = nullptr;
        }
        return *this;
    }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ~ComPtr() { reset(); }

    Interface* get() const { return held_; }
    Interface* operator->() const { return held_; }
    explicit operator bool() const { return held_ != nullptr; }
    Interface** out() {
        reset();
        return &held_;
    }
    void reset() {
        if (held_ != nullptr) {
            held_->Release();
            held_ = nullptr;
        }
    }

  private:
    Interface* held_ = nullptr;
};

}  // namespace lark::com

#endif
