#pragma once
// The applications the compiler talks to, as the interfaces it reaches them by. The
// workbench owns the implementations; a test hands in fakes.

namespace lark {

class CadHost;
class MxEngine;
class ProcessTable;
class Registry;

struct Hosts {
    MxEngine& mx;
    Registry& registry;
    ProcessTable& processes;
    CadHost& cad;
};

}  // namespace lark
