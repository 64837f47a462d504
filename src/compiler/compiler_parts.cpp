/*
 * Keeps the first failure of a run, flag and message together, until cleared.
 */
#include "compiler/compiler_parts.h"

namespace lark {

void RunStatus::fail(std::string message) {
    if (stopped()) {
        return;
    }
    stopRun = 1;
    runMessage = std::move(message);
}

void RunStatus::clear() {
    stopRun = 0;
    runMessage.clear();
}

}  // namespace lark
