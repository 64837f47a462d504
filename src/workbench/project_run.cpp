#include "workbench/project_run.h"

#include <utility>

namespace lark {

ProjectHold::ProjectHold(ProjectHold&& other) noexcept
    : lock_(std::move(other.lock_)),
      refusal_(std::move(other.refusal_)),
      holding_(std::exchange(other.holding_, nullptr)) {}

ProjectHold& ProjectHold::operator=(ProjectHold&& other) noexcept {
    if (this != &other) {
        ProjectHold ended(std::move(*this));
        lock_ = std::move(other.lock_);
        refusal_ = std::move(other.refusal_);
        holding_ = std::exchange(other.holding_, nullptr);
    }
    return *this;
}

ProjectHold::~ProjectHold() {
    if (holding_ != nullptr) {
        *holding_ = false;
    }
}

}  // namespace lark
