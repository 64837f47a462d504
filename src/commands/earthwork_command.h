#pragma once
// earthwork->excel: a row of earthwork figures for every chainage of the volume listing,
// written into a worksheet of the spreadsheet's workbook made from its template sheet
// "original fm".

namespace lark {

class Compiler;

void EarthworkToExcel(Compiler& compiler);

}  // namespace lark
