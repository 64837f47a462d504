#pragma once
// each(model, pattern): the labels of the model's strings that match the pattern, for a
// repeat block "repeat=each0000012" to loop over.

#include <string>
#include <string_view>
#include <vector>

#include "compiler/call_args.h"
#include "compiler/call_context.h"

namespace lark {

// Fills the compiler's each list (and its pattern) and returns "each" and the number of
// labels in seven digits. The pattern is cut or padded to four label characters (see
// FourCharacterPattern). A model that does not exist fails the compile with the list empty.
std::string EachFunction(CallContext context, const CallArgs& args);

// The labels among `labels` that match the four-character pattern, in their order.
std::vector<std::string> MatchingLabels(const std::vector<std::string>& labels,
                                        std::string_view pattern);

}  // namespace lark
