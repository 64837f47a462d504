#include "compiler/compiler_parts.h"

namespace lark {

void RunStatus::fail(std::string message) {
    if (stopped()) {
        return;
    }
    stopRun = true;
    runMessage = std::move(message);
}

void RunStatus::clear() {
    stopRun = false;
    runMessage.clear();
}

}  // namespace lark
