#pragma once
// The IDispatch plumbing of the fake automation server: an object answers its members by
// name, each a function of the call's arguments (in the order the caller wrote them).
//
//     class Greeter : public FakeObject {
//       public:
//         Greeter() { member("Hello", [](Call& call) { return call.text(L"world"); }); }
//     };

#include <oaidl.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace fake {

// One call of a member: its arguments and where its result goes.
struct Call {
    WORD kind = 0;                    // DISPATCH_METHOD, DISPATCH_PROPERTYGET, DISPATCH_PROPERTYPUT
    std::vector<VARIANT*> arguments;  // in the caller's order
    VARIANT* assigned = nullptr;      // the value of a property put
    VARIANT* result = nullptr;
    EXCEPINFO* exception = nullptr;

    bool putting() const { return assigned != nullptr; }
    size_t count() const { return arguments.size(); }
    // The argument as a text or a number (through a reference too); "" or 0 when absent.
    std::wstring text(size_t index) const;
    double number(size_t index) const;
    bool has(size_t index) const;
    std::wstring assignedText() const;

    HRESULT returnText(const std::wstring& text);
    HRESULT returnNumber(double number);
    HRESULT returnInteger(long number);
    HRESULT returnBoolean(bool value);
    HRESULT returnObject(IDispatch* object);  // takes over a reference
    HRESULT returnEmpty();
    // An error raised by the application, with its words.
    HRESULT raise(const std::wstring& words);
};

using Member = std::function<HRESULT(Call&)>;

class FakeObject : public IDispatch {
  public:
    FakeObject() = default;
    FakeObject(const FakeObject&) = delete;
    FakeObject& operator=(const FakeObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception,
                                     UINT* badArgument) override;

  protected:
    virtual ~FakeObject() = default;
    void member(const std::wstring& name, Member body);

  private:
    std::vector<std::pair<std::wstring, Member>> members_;
    LONG references_ = 1;
};

// Every incoming call passes here first: while it answers a failure, the call fails so.
extern std::function<HRESULT()> gateOfEveryCall;

}  // namespace fake
