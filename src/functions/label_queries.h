#pragma once
// getnextlabel and getfreelabel: string labels of a model that are not yet in use.

#include <optional>
#include <string>
#include <string_view>

#include "compiler/call_args.h"
#include "compiler/call_context.h"

namespace lark {

class MxEngine;

// getnextlabel(model, prefix): the label the engine proposes after the highest one with
// the prefix; empty when the model does not exist or the prefix is not 1 to 3 characters.
std::string GetNextLabelFunction(CallContext context, const CallArgs& args);

// getfreelabel(model, prefix): the first label with the prefix that no string of the
// model uses (see FreeLabelSearch); empty as for getnextlabel, and when every label with
// the prefix is in use.
std::string GetFreeLabelFunction(CallContext context, const CallArgs& args);

// The search behind getfreelabel, counting labels through the engine: the prefix padded
// with "0" first, then counting in base 36 (0 to 9, then a to z) at the last place, a
// place that is full passing on to the one before it. Every candidate after the first
// one of a place is in lower case ("M000" in use gives "m001"). nullopt when every
// label is in use or the engine cannot count.
std::optional<std::string> FreeLabelSearch(MxEngine& mx, std::string_view model,
                                           std::string_view prefix);

}  // namespace lark
