#pragma once
// The applications the compiler talks to, as the interfaces it reaches them by. The
// workbench owns the implementations; a test hands in fakes.

namespace lark {

class CadHost;
class MxEngine;
class ProcessTable;
class Registry;
class SpreadsheetHost;

struct Hosts {
    MxEngine& mx;
    Registry& registry;
    ProcessTable& processes;
    CadHost& cad;
    // nullptr: none (its calls then report the spreadsheet as not available).
    SpreadsheetHost* spreadsheet = nullptr;
};

}  // namespace lark
