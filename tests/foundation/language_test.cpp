#include "foundation/language.h"

#include "foundation/builtin_texts.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace lark {
namespace {

TEST(LanguageTexts, ReadsSectionDotKey) {
    test::TempDir dir;
    test::WriteFile(dir.file("x.lng"),
                    "[Messages]\r\ns12=Missing %1, again %1.\r\n[Odd]\r\nkey.sub=dotted\r\n");
    const LanguageTexts texts(dir.file("x.lng"));
    EXPECT_EQ(texts.text("Messages.s12"), "Missing %1, again %1.");
    EXPECT_EQ(texts.text("Messages.s12", "a.lkm"), "Missing a.lkm, again a.lkm.");
    EXPECT_EQ(texts.text("Odd.key.sub"), "dotted");
    EXPECT_EQ(texts.text("Messages.s99"), "");
    EXPECT_EQ(texts.text("Messages"), "");
}

// A text the language file lacks, or every text of a file that cannot be read, is the
// built-in English one; a key neither has is "".
TEST(LanguageTexts, FallBackOnTheBuiltInEnglishTexts) {
    test::TempDir dir;
    test::WriteFile(dir.file("x.lng"), "[Messages]\r\ns12=Eigener Text\r\n");
    const LanguageTexts english(std::string(LARKSPIRE_DATA_DIR) + "/English.lng");
    for (const LanguageTexts& texts : {LanguageTexts(dir.file("x.lng")),
                                       LanguageTexts(dir.file("missing.lng")), LanguageTexts()}) {
        EXPECT_EQ(texts.text("Messages.s9", "a.lkm"), english.text("Messages.s9", "a.lkm"));
        EXPECT_EQ(texts.text("Messages.s99"), "");
    }
    EXPECT_EQ(LanguageTexts(dir.file("x.lng")).text("Messages.s12"), "Eigener Text");
    EXPECT_FALSE(english.text("Messages.s9").empty());
}

TEST(LanguageTexts, TheBuiltInTextsAreTheEnglishLanguageFile) {
    EXPECT_EQ(std::string(EmbeddedEnglishFile()),
              test::ReadFile(std::string(LARKSPIRE_DATA_DIR) + "/English.lng"));
}

TEST(LanguageTexts, KeepsTextsLongerThanASettingsValue) {
    test::TempDir dir;
    const std::string longText(300, 'x');
    test::WriteFile(dir.file("x.lng"), "[Messages]\r\nlong=" + longText + "\r\n");
    EXPECT_EQ(LanguageTexts(dir.file("x.lng")).text("Messages.long"), longText);
}

struct FillCase {
    const char* text;
    const char* first;
    const char* second;
    const char* expected;
};

TEST(FillPlaceholders, ReplacesEveryOccurrence) {
    // The third case shows that inserted text is not scanned again: %1 becomes "%2", and that
    // stays although a second value "b" is given.
    const FillCase cases[] = {
        {"%1 and %1", "x", "", "x and x"},
        {"%2-%1-%2", "a", "b", "b-a-b"},
        {"%1", "%2", "b", "%2"},
        {"100% %3 %", "a", "b", "100% %3 %"},
        {"no placeholder", "a", "b", "no placeholder"},
    };
    for (const FillCase& c : cases) {
        EXPECT_EQ(FillPlaceholders(c.text, c.first, c.second), c.expected) << c.text;
    }
}

// Texts are read as settings are, cut after 127 characters: a longer text of our language
// files would reach the user cut off in the middle.
TEST(LanguageFiles, EveryTextFitsWhatIsRead) {
    for (const char* file : {"English.lng", "Hungarian.lng"}) {
        const std::string content = test::ReadFile(std::string(LARKSPIRE_DATA_DIR) + "/" + file);
        size_t start = 0;
        while (start < content.size()) {
            size_t end = content.find('\n', start);
            // A last line without a line feed ends at the end of the content.
            end = end == std::string::npos ? content.size() : end;
            std::string line = content.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            const size_t equals = line.find('=');
            if (!line.empty() && line[0] != ';' && line[0] != '[' && equals != std::string::npos) {
                // Counts the bytes after the first equals sign: "s1=ab" has 5 bytes with the sign
                // at index 2, so 5 - 2 - 1 = 2.
                EXPECT_LE(line.size() - equals - 1, 127u) << file << ": " << line.substr(0, 40);
            }
            start = end + 1;
        }
    }
}

}  // namespace
}  // namespace lark
