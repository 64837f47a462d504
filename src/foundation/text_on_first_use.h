#pragma once
// A text worked out the first time it is asked for and kept from then on: start-up says
// where it comes from, and only a run that needs it pays for finding it (reading the
// process table takes longer than the rest of a small run's start).

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace lark {

class TextOnFirstUse {
  public:
    TextOnFirstUse() = default;
    // A known text (a test's, say): nothing is worked out.
    TextOnFirstUse& operator=(std::string text) {
        source_ = nullptr;
        text_ = std::move(text);
        return *this;
    }
    // The text is `source()` when it is first asked for; until then nothing runs.
    void readFrom(std::function<std::string()> source) {
        source_ = std::move(source);
        text_.reset();
    }
    const std::string& get() {
        if (!text_) {
            text_ = source_ ? source_() : std::string();
            source_ = nullptr;
        }
        return *text_;
    }

  private:
    std::function<std::string()> source_;
    std::optional<std::string> text_;
};

}  // namespace lark
