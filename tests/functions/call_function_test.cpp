#include "functions/call_function.h"

#include <gtest/gtest.h>

#include <string>

#include "compiler/compiler.h"
#include "functions/identifier.h"
#include "support/test_support.h"

namespace lark {
namespace {

TEST(IdentifierByte, TakesDigitsLettersAccentsAndUnderscoreInEitherCase) {
    for (char c : std::string("09azAZ_\xE1\xE9\xED\xF3\xF6\xF5\xFA\xFC\xFB"
                              "\xC1\xC9\xCD\xD3\xD6\xD5\xDA\xDC\xDB")) {
        EXPECT_TRUE(isIdentifierByte(c)) << static_cast<int>(static_cast<unsigned char>(c));
    }
    // operators, blanks, quotes, brackets, and accented letters outside the alphabet
    for (char c : std::string(" +-*/^&|\"(),.=\xE4\xC4\xE8\x9A")) {
        EXPECT_FALSE(isIdentifierByte(c)) << static_cast<int>(static_cast<unsigned char>(c));
    }
}

class CallFunctionTest : public ::testing::Test {
  protected:
    test::CompilerFixture fx;
    Compiler& c = *fx.compiler;
};

TEST_F(CallFunctionTest, AGroupGivesTheValueOfItsInsideAndKeepsThePosition) {
    const std::string text = "1+( 2*3 )";
    size_t open = 2;
    EXPECT_EQ(CallFunction(c, text, open, text.size() - 1), "6");
    EXPECT_EQ(open, 2u);
}

TEST_F(CallFunctionTest, ACallMovesToTheStartOfItsName) {
    struct Case {
        std::string text;
        size_t open;
        size_t nameStart;
    };
    for (const Case& k :
         {Case{"1+F\xF5_x(2)", 6, 2}, Case{"len(a)", 3, 0}, Case{"\"a\"&mid2(a)", 8, 4}}) {
        size_t open = k.open;
        EXPECT_EQ(CallFunction(c, k.text, open, k.text.size() - 1), "") << k.text;
        EXPECT_EQ(open, k.nameStart) << k.text;
    }
}

}  // namespace
}  // namespace lark
