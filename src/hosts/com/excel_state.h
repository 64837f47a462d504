#pragma once
// What the Excel host, its workbooks and its sheets share: the apartment, the attached
// application and why the last call failed.

#ifdef _WIN32

#include <memory>
#include <optional>
#include <string>

#include "hosts/com/dispatch_object.h"
#include "hosts/spreadsheet_host.h"

namespace lark::com {

struct ExcelState {
    std::chrono::milliseconds busyLimit{};
    unsigned codePage = 0;
    std::shared_ptr<Apartment> apartment;
    std::optional<DispatchObject> application;
    std::string lastBoundPath;
    SpreadsheetError error;

    // Records a failed call: an application that is not there (none runs, or it went
    // away in the call) is let go, so that the next call attaches again.
    void failed(const CallError& call) {
        if (ApplicationAbsent(call.code)) {
            application.reset();
            error = {SpreadsheetError::Kind::NoApplication, call.message};
        } else {
            error = {SpreadsheetError::Kind::Failed, call.message};
        }
    }
    // The value of a call, or nullopt after recording why it failed.
    template <class T>
    std::optional<T> took(Result<T, CallError> done) {
        if (!done) {
            failed(done.error());
            return std::nullopt;
        }
        return std::move(done).value();
    }
    bool went(const Result<void, CallError>& done) {
        if (!done) {
            failed(done.error());
        }
        return done.ok();
    }
    Argument text(std::string_view value) const { return Argument::Text(value, codePage); }
};

}  // namespace lark::com

#endif
