#include "compiler/call_function.h"

#include <gtest/gtest.h>

#include <string>

#include "compiler/compiler.h"
#include "compiler/function_table.h"
#include "compiler/identifier.h"
#include "function_cases.h"
#include "functions/builtin_functions.h"
#include "support/test_support.h"

namespace lark {
namespace {

TEST(IdentifierByte, TakesDigitsLettersAccentsAndUnderscoreInEitherCase) {
    // Accented letters are single bytes above 0x7F, negative where char is signed; the message
    // therefore casts to unsigned char first to print the byte value.
    for (char c : std::string("09azAZ_\xE1\xE9\xED\xF3\xF6\xF5\xFA\xFC\xFB"
                              "\xC1\xC9\xCD\xD3\xD6\xD5\xDA\xDC\xDB")) {
        EXPECT_TRUE(IsIdentifierByte(c)) << static_cast<int>(static_cast<unsigned char>(c));
    }
    // operators, blanks, quotes, brackets, and accented letters outside the alphabet
    for (char c : std::string(" +-*/^&|\"(),.=\xE4\xC4\xE8\x9A")) {
        EXPECT_FALSE(IsIdentifierByte(c)) << static_cast<int>(static_cast<unsigned char>(c));
    }
}

class CallFunctionTest : public ::testing::Test {
  protected:
    test::CompilerFixture fx;
    // Must stay below fx: members are initialised in the order of declaration, and this reference
    // points into the fixture's compiler.
    Compiler& c = *fx.compiler;
};

TEST_F(CallFunctionTest, AGroupGivesTheValueOfItsInsideAndKeepsThePosition) {
    const std::string text = "1+( 2*3 )";
    // The opening bracket is at index 2 and the closing one is the last byte, at index 8. With no
    // name before the bracket, the position stays where it was.
    size_t open = 2;
    EXPECT_EQ(CallFunction(c, text, open, text.size() - 1), "6");
    EXPECT_EQ(open, 2u);
}

TEST_F(CallFunctionTest, TheNameIsTheRunOfAlphabetBytesBeforeTheBracket) {
    struct Case {
        std::string text;
        size_t open;
        size_t nameStart;
        std::string result;
    };
    for (const Case& k : {
             Case{"x sin(0)", 5, 2, "0"},
             Case{"2sin(0)", 4, 0, ""},        // the name 2sin is no function
             Case{"1+F\xF5_x(2)", 6, 2, ""},   // an accented letter is part of a name
             Case{"\xC1len(abc)", 4, 0, ""},   // so this is not len
             Case{"\xE4len(abc)", 4, 1, "3"},  // a letter outside the alphabet ends it
             Case{"\"a\"&LeN(abc)", 7, 4, "3"},
         }) {
        size_t open = k.open;
        EXPECT_EQ(CallFunction(c, k.text, open, k.text.size() - 1), k.result) << k.text;
        EXPECT_EQ(open, k.nameStart) << k.text;
        EXPECT_EQ(c.status().stopRun, 0) << k.text;
    }
}

TEST(Vocabulary, NamesMatchWholeAndInAnyCase) {
    // Neither a part of a name (le) nor a longer one (lenx) may match len. Blanks after the comma
    // are not part of an argument, and a nested call passes its value on: mid gives bcd, whose
    // length is 3.
    test::ExpectValues({{"(1+2)", "3"},
                        {"foo(1)", ""},
                        {"le(abc)", ""},
                        {"lenx(abc)", ""},
                        {"l(abc)", ""},
                        {"LEN(abc)", "3"},
                        {"Format(5, 000)", "005"},
                        {"len(mid(abcdef, 2, 3))", "3"}});
}

TEST(Vocabulary, IsRegisteredInTheOrderTheNamesAreTested) {
    FunctionTable table;
    RegisterBuiltinFunctions(table);
    EXPECT_EQ(
        table.names(),
        (std::vector<std::string>{
            "sheets",      "input",     "getdata",   "getchain",     "getpoint",     "getdist",
            "getdistance", "getlength", "getminmax", "getnextlabel", "getfreelabel", "each",
            "format",      "getname",   "xlget",     "getlispvar",   "getacadvar",   "getparam",
            "len",         "replace",   "find",      "left",         "right",        "mid",
            "char",        "abs",       "int",       "sqr",          "sgn",          "exp",
            "sin",         "cos",       "tan",       "atn",          "ln",           "lg",
            "date",        "time"}));
    EXPECT_EQ(table.find("getdist"), table.find("getdistance"));
    EXPECT_EQ(table.find("mid"), table.find("char"));
}

TEST(Vocabulary, ACallWithMoreThanFifteenArgumentsFailsBeforeAnyIsEvaluated) {
    const std::string fifteen = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15";
    test::CompilerFixture fx;
    EXPECT_EQ(Evaluate(*fx.compiler, "len(" + fifteen + ")"), "1");
    EXPECT_EQ(fx.compiler->status().stopRun, 0);

    // An argument that would fail on its own if it ran.
    EXPECT_EQ(Evaluate(*fx.compiler, "LEN(1/0," + fifteen + ")"), "");
    EXPECT_EQ(fx.compiler->status().runMessage,
              "A function call may have at most 15 arguments: 1/0," + fifteen);
}

}  // namespace
}  // namespace lark
