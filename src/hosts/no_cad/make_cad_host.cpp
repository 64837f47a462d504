// A machine where neither AutoCAD nor MicroStation can run.

#include "hosts/cad_factory.h"

namespace lark {

std::unique_ptr<CadHost> MakeCadHost(const std::string&, std::chrono::milliseconds) {
    return std::make_unique<AbsentCadHost>();
}

}  // namespace lark
