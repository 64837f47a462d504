#pragma once
// The parsed forms of the expression texts evaluated lately, by their exact text, so that
// a text evaluated again (a line of a repeated body, say) is not read again. Bounded in
// forms and in bytes: when it is full it is emptied and fills again with what is in use.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "compiler/expression_form.h"
#include "compiler/text_hash.h"

namespace lark {

class ExpressionCache {
  public:
    static constexpr size_t kMaxForms = 4096;
    static constexpr size_t kMaxBytes = size_t{4} << 20;

    // The form kept for exactly this text, or nullptr.
    const ExpressionForm* find(std::string_view text) const;

    // Takes the form of `text` (which find() did not have) and gives it back kept, or
    // leaves it with the caller and gives nullptr: a form too large, or a full cache that
    // may not be emptied now because forms in it are being evaluated.
    const ExpressionForm* keep(std::string_view text, std::unique_ptr<ExpressionForm>& form,
                               bool mayEmpty);

    // Counts the argument forms made for a kept form's calls (see FormCall) against the
    // bound, so that the cache empties sooner.
    void chargeArguments(size_t bytes) { bytes_ += bytes; }

    size_t size() const { return forms_.size(); }
    size_t bytes() const { return bytes_; }

  private:
    std::unordered_map<std::string, std::unique_ptr<ExpressionForm>, TextHash, std::equal_to<>>
        forms_;
    size_t bytes_ = 0;
};

}  // namespace lark
