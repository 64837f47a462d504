#pragma once
// The fake spreadsheet application: Workbooks (Count, Item, Open), ActiveWorkbook, Run with
// the test macros of the module Ditch, DisplayAlerts and Calculation; workbooks with their
// Worksheets; sheets with Name, Index, Visible, Copy, Delete, Activate, Cells and Rows;
// ranges with Value, FormulaLocal, ClearContents, Select, Copy and Insert.

#include <oaidl.h>

namespace fake {

IDispatch* MakeSpreadsheetApplication();

}  // namespace fake
