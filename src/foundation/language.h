#pragma once
// The language texts: every user-visible text is key `key` of section `Section` of the
// current language file, cited as "Section.key".

#include <string>
#include <string_view>

namespace lark {

class LanguageTexts {
  public:
    // The built-in English texts alone.
    LanguageTexts() = default;
    explicit LanguageTexts(std::string languageFilePath);

    const std::string& path() const { return path_; }

    // The text of "Section.key": the language file's, or the built-in English text when
    // the file cannot be read or lacks the key (see builtin_texts.h); "" only for a key
    // that neither has.
    std::string text(std::string_view sectionDotKey) const;

    // The text with every "%1" replaced by `first` and every "%2" by `second`.
    std::string text(std::string_view sectionDotKey, std::string_view first,
                     std::string_view second = {}) const;

  private:
    std::string path_;
};

// Every "%1" of `text` replaced by `first`, every "%2" by `second`.
std::string FillPlaceholders(std::string_view text, std::string_view first,
                             std::string_view second = {});

}  // namespace lark
