#pragma once
// An automation object reached by late binding: members are looked up by name
// (GetIDsOfNames) and called through IDispatch::Invoke. Every call names itself in its
// failure ("Workbooks.Open: ..."), is made on the apartment's thread, and is sent again
// while the application rejects it as busy, until the apartment's busy limit has passed.
//
//     auto excel = DispatchObject::Attach(L"Excel.Application", apartment);
//     auto books = excel->object("Workbooks");
//     auto book = books->callObject("Open", {Argument::Text(path)});

#ifdef _WIN32

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/result.h"
#include "hosts/com/com_apartment.h"
#include "hosts/com/com_error.h"
#include "hosts/com/com_values.h"

namespace lark::com {

// One argument of a call. A text passed by reference (VT_BYREF | VT_BSTR) comes back in
// `filled`, converted to the core's code page, when the call went through.
struct Argument {
    Variant value;
    std::string* filled = nullptr;

    static Argument Text(std::string_view text, unsigned codePage);
    static Argument Number(double number);
    static Argument Integer(long number);
    static Argument Boolean(bool value);
    static Argument TextByReference(std::string_view text, std::string& filled, unsigned codePage);
    // The object itself, with a reference of the argument's own.
    static Argument Object(IDispatch* object);
};

// The arguments of a call in order: Args(Argument::Integer(1), Argument::Integer(2)).
template <class... Given>
std::vector<Argument> Args(Given&&... given) {
    std::vector<Argument> arguments;
    arguments.reserve(sizeof...(given));
    (arguments.push_back(std::forward<Given>(given)), ...);
    return arguments;
}

class DispatchObject {
  public:
    // The calls of Invoke take at most this many arguments (a macro name and 13 more).
    static constexpr size_t kMaxArguments = 14;

    DispatchObject(ComPtr<IDispatch> object, std::shared_ptr<Apartment> apartment,
                   std::string name);

    // The running instance registered under the ProgID (CLSIDFromProgID, then
    // GetActiveObject); ApplicationAbsent(error.code) when none runs.
    static Result<DispatchObject, CallError> Attach(std::string_view progId,
                                                    std::shared_ptr<Apartment> apartment);

    Result<Variant, CallError> get(std::string_view member, std::vector<Argument> arguments = {});
    Result<void, CallError> put(std::string_view member, Variant value,
                                std::vector<Argument> arguments = {});
    Result<Variant, CallError> call(std::string_view member, std::vector<Argument> arguments = {});
    // A property or a method's result that is itself an object.
    Result<DispatchObject, CallError> object(std::string_view member,
                                             std::vector<Argument> arguments = {});
    Result<DispatchObject, CallError> callObject(std::string_view member,
                                                 std::vector<Argument> arguments = {});

    unsigned codePage() const { return apartment_->codePage(); }
    const std::shared_ptr<Apartment>& apartment() const { return apartment_; }
    IDispatch* get() const { return object_.get(); }
    // For messages: "Excel.Application.Workbooks".
    const std::string& name() const { return name_; }

  private:
    Result<Variant, CallError> invoke(std::string_view member, WORD kind,
                                      std::vector<Argument>& arguments, Variant* assigned);
    Result<DispatchObject, CallError> objectOf(std::string_view member,
                                               Result<Variant, CallError> value);
    // The apartment outlives the object: its proxy is released while COM is still there.
    std::shared_ptr<Apartment> apartment_;
    ComPtr<IDispatch> object_;
    std::string name_;
};

}  // namespace lark::com

#endif
