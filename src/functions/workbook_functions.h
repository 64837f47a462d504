#pragma once
// The workbook functions: getname looks a key up in column A of a sheet and gives a cell of
// its row; xlget gives one cell. Both find the workbook by the workbook path resolution.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "compiler/call_args.h"
#include "compiler/call_context.h"

namespace lark {

// key, column, workbook, sheet; or workbook, sheet, column, key (when the third argument
// is a number and the second is not). Column 1 is the column after A. Empty text when the
// key is not found before the first empty cell of column A.
std::string GetNameFunction(CallContext context, const CallArgs& args);

// workbook, sheet, row, column: the cell as text.
std::string XlGetFunction(CallContext context, const CallArgs& args);

// A row or column number: a whole number from 1 in the 32-bit range, else nullopt.
std::optional<int32_t> CellIndex(std::string_view text);

}  // namespace lark
