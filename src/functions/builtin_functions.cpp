#include "functions/builtin_functions.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "compiler/call_context.h"
#include "compiler/function_table.h"
#include "foundation/text.h"
#include "functions/arithmetic_functions.h"
#include "functions/cad_values.h"
#include "functions/date_time_functions.h"
#include "functions/each_query.h"
#include "functions/format_function.h"
#include "functions/input_function.h"
#include "functions/label_queries.h"
#include "functions/minmax_query.h"
#include "functions/point_queries.h"
#include "functions/project_values.h"
#include "functions/string_measures.h"
#include "functions/text_functions.h"
#include "functions/workbook_functions.h"

namespace lark {

namespace {

// One row of the vocabulary. The name is a view of a string literal, so it stays valid for the
// whole run.
struct Function {
    std::string_view name;
    FunctionBody body;
};

// The vocabulary, in the order the names are tested.
constexpr std::array<Function, 38> kVocabulary{{
    {"sheets", SheetsFunction},
    {"input", InputFunction},
    {"getdata", GetDataFunction},
    {"getchain", GetChainFunction},
    {"getpoint", GetPointFunction},
    {"getdist", GetDistFunction},
    {"getdistance", GetDistFunction},
    {"getlength", GetLengthFunction},
    {"getminmax", GetMinMaxFunction},
    {"getnextlabel", GetNextLabelFunction},
    {"getfreelabel", GetFreeLabelFunction},
    {"each", EachFunction},
    {"format", FormatFunction},
    {"getname", GetNameFunction},
    {"xlget", XlGetFunction},
    {"getlispvar", GetLispVarFunction},
    {"getacadvar", GetAcadVarFunction},
    {"getparam", GetParamFunction},
    {"len", LenFunction},
    {"replace", ReplaceFunction},
    {"find", FindFunction},
    {"left", LeftFunction},
    {"right", RightFunction},
    {"mid", MidFunction},
    {"char", MidFunction},
    {"abs", ArithmeticFunction},
    {"int", ArithmeticFunction},
    {"sqr", ArithmeticFunction},
    {"sgn", ArithmeticFunction},
    {"exp", ArithmeticFunction},
    {"sin", ArithmeticFunction},
    {"cos", ArithmeticFunction},
    {"tan", ArithmeticFunction},
    {"atn", ArithmeticFunction},
    {"ln", ArithmeticFunction},
    {"lg", ArithmeticFunction},
    {"date", DateFunction},
    {"time", TimeFunction},
}};

// A size larger than the list would leave entries with an empty name and no body.
static_assert(std::ranges::none_of(kVocabulary,
                                   [](const Function& f) { return f.body == nullptr; }));

}  // namespace

// Keeps the order of the table. A new function needs a row in kVocabulary and a size one larger:
// with the old size the extra row does not compile, and a size too large trips the static_assert.
void RegisterBuiltinFunctions(FunctionTable& table) {
    for (const Function& function : kVocabulary) {
        table.add(function.name, function.body);
    }
}

}  // namespace lark
