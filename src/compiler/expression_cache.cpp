/*
 * Looks up parsed forms by their text and takes in new ones, counting their bytes against the
 * bound.
 */
#include "compiler/expression_cache.h"

namespace lark {

const ExpressionForm* ExpressionCache::find(std::string_view text) const {
    const auto hit = forms_.find(text);
    return hit == forms_.end() ? nullptr : hit->second.get();
}

const ExpressionForm* ExpressionCache::keep(std::string_view text,
                                            std::unique_ptr<ExpressionForm>& form, bool mayEmpty) {
    const size_t bytes = form->bytes() + 2 * text.size() + 64;  // the key and the map's node
    // At most 4 MiB / 16 = 256 KiB for one form.
    if (bytes > kMaxBytes / 16) {
        return nullptr;
    }
    if (forms_.size() >= kMaxForms || bytes_ + bytes > kMaxBytes) {
        if (!mayEmpty) {
            return nullptr;
        }
        // Destroys the forms, so pointers given out earlier end here.
        forms_.clear();
        bytes_ = 0;
    }
    bytes_ += bytes;
    // Taken before the move, which leaves `form` null.
    const ExpressionForm* kept = form.get();
    forms_.emplace(std::string(text), std::move(form));
    return kept;
}

}  // namespace lark
