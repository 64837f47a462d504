#pragma once
// What the MX query functions share: the call as the user wrote it for their messages,
// point indexes read as whole numbers, and the failures of a query the engine could not
// answer.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "compiler/call_args.h"
#include "compiler/call_context.h"

namespace lark {

// The call with its first `shown` evaluated arguments, the name in lower case:
// "getchain(DES,MC10,5)".
std::string CallText(const CallArgs& args, int shown);

// A whole number of the 32-bit range, rounded to the nearest (halves to even); nullopt
// for a text that is no number.
std::optional<int32_t> WholeIndexArgument(std::string_view text);

// FailCall for calls that show more than three arguments: Messages.s16 and the call
// with `shown` arguments. Returns "".
std::string FailArguments(CallContext context, const CallArgs& args, int shown);

// Fails the compile with the language text `key`, "%1" the call and "%2" `detail`.
// Returns the empty text, the result of every failed query.
std::string FailQuery(CallContext context, std::string_view key, const CallArgs& args, int shown,
                      std::string_view detail);

// Fails the compile for an engine result code of a string or point query (a missing
// model, string or point), naming the model, the label or the point. Returns "".
std::string FailLookup(CallContext context, int32_t result, const CallArgs& args, int shown,
                       std::string_view model, std::string_view label, int32_t point);

}  // namespace lark
