#include "compiler/expression_cache.h"

namespace lark {

const ExpressionForm* ExpressionCache::find(std::string_view text) const {
    const auto hit = forms_.find(text);
    return hit == forms_.end() ? nullptr : hit->second.get();
}

bool ExpressionCache::makeRoom(size_t bytes, bool mayEmpty) {
    if (bytes > kMaxBytes / 16) {
        return false;
    }
    if (size() >= kMaxForms || bytes_ + bytes > kMaxBytes) {
        if (!mayEmpty) {
            return false;
        }
        forms_.clear();
        lists_.clear();
        conditions_.clear();
        bytes_ = 0;
    }
    bytes_ += bytes;
    return true;
}

std::shared_ptr<const AssignmentForm> ExpressionCache::assignments(std::string_view list,
                                                                   bool mayEmpty) {
    const auto hit = lists_.find(list);
    if (hit != lists_.end()) {
        return hit->second;
    }
    auto form = std::make_shared<const AssignmentForm>(ParseAssignmentList(list));
    if (makeRoom(form->bytes() + list.size() + 64, mayEmpty)) {
        lists_.emplace(std::string(list), form);
    }
    return form;
}

const ExpressionForm* ExpressionCache::keep(std::string_view text,
                                            std::unique_ptr<ExpressionForm>& form, bool mayEmpty) {
    const size_t bytes = form->bytes() + 2 * text.size() + 64;  // the key and the map's node
    if (!makeRoom(bytes, mayEmpty)) {
        return nullptr;
    }
    const ExpressionForm* kept = form.get();
    forms_.emplace(std::string(text), std::move(form));
    return kept;
}

}  // namespace lark
