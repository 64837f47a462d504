#pragma once
// The parsed forms of the expression texts evaluated lately, by their exact text, so that
// a text evaluated again (a line of a repeated body, say) is not read again. Bounded in
// forms and in bytes: when it is full it is emptied and fills again with what is in use.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "compiler/assignment_form.h"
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

    // The form of the assignment list, kept or made now. Held by whoever applies it: an
    // evaluation of one of its values may empty the cache (only when `mayEmpty`, that is
    // when no form of the cache is being evaluated).
    std::shared_ptr<const AssignmentForm> assignments(std::string_view list, bool mayEmpty);

    // The parsed form of a condition line's text (`Form` is the one type the conditions
    // keep, known only to their file), kept or made now with `make`; held as the form of
    // an assignment list is.
    template <typename Form, typename Make>
    std::shared_ptr<const Form> condition(std::string_view text, Make make, bool mayEmpty) {
        const auto hit = conditions_.find(text);
        if (hit != conditions_.end()) {
            return std::static_pointer_cast<const Form>(hit->second);
        }
        auto form = std::make_shared<const Form>(make());
        if (makeRoom(form->bytes() + text.size() + 64, mayEmpty)) {
            conditions_.emplace(std::string(text), form);
        }
        return form;
    }

    // Counts the argument forms made for a kept form's calls (see FormCall) against the
    // bound, so that the cache empties sooner.
    void chargeArguments(size_t bytes) { bytes_ += bytes; }

    size_t size() const { return forms_.size() + lists_.size() + conditions_.size(); }
    size_t bytes() const { return bytes_; }

  private:
    std::unordered_map<std::string, std::unique_ptr<ExpressionForm>, TextHash, std::equal_to<>>
        forms_;
    std::unordered_map<std::string, std::shared_ptr<const AssignmentForm>, TextHash,
                       std::equal_to<>>
        lists_;
    std::unordered_map<std::string, std::shared_ptr<const void>, TextHash, std::equal_to<>>
        conditions_;
    size_t bytes_ = 0;

    // Room for `bytes` more, the cache emptied when it is full and may be: false when the
    // form is to stay with the caller.
    bool makeRoom(size_t bytes, bool mayEmpty);
};

}  // namespace lark
