#pragma once
// earthwork->excel: a row of earthwork figures for every chainage of the volume listing,
// written into a worksheet of the spreadsheet's workbook made from its template sheet
// "original fm".

#include "compiler/call_context.h"

namespace lark {

void EarthworkToExcel(CallContext context);

}  // namespace lark
