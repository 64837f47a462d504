/*
 * Checks the text functions by evaluating whole call expressions. Each row pairs an expression
 * with the text it must give; in the last test the second string is the call as the failure names
 * it. Lengths and cuts are counted in bytes and positions start at 1.
 */
#include "functions/text_functions.h"

#include "function_cases.h"

namespace lark {
namespace {

using test::CallCase;

TEST(TextFunctions, LenCountsBytes) {
    // Each accented letter in the fourth row is one byte, so the word counts 5. Blanks inside
    // quotes count too, and 1/4 is measured as its four characters, not divided first.
    test::ExpectValues({{"len(\"\")", "0"},
                        {"len(abc)", "3"},
                        {"len(\" a b \")", "5"},
                        {"len(\"\xE1rv\xEDz\")", "5"},
                        {"len(1/4)", "4"}});
}

TEST(TextFunctions, ReplaceIsCaseSensitiveAndGoesFromTheStart) {
    // In aaa the leftmost pair is replaced and the single a left over stays, giving ba. An empty
    // search text changes nothing, while an empty replacement deletes the match.
    test::ExpectValues({{"replace(\"a;b;a\", a, x)", "x;b;x"},
                        {"replace(aaa, aa, b)", "ba"},
                        {"replace(Abc, a, x)", "Abc"},
                        {"replace(abc, \"\", x)", "abc"},
                        {"replace(abc, b, \"\")", "ac"}});
}

TEST(TextFunctions, FindGivesTheFirstOrTheLastPosition) {
    // A third argument of -1 asks for the last match: a stands at 1 and 5, so the results are 1
    // and 5. Other numbers, here 1 and 0, give an empty text, whereas 0 means not found.
    test::ExpectValues({{"find(\"a;b;a\", a)", "1"},
                        {"find(\"a;b;a\", a, -1)", "5"},
                        {"find(\"a;b;a\", a, 1)", ""},
                        {"find(\"a;b;a\", a, 0)", ""},
                        {"find(\"a;b;a\", \";b\")", "2"},
                        {"find(abc, B)", "0"},
                        {"find(abc, x, -1)", "0"},
                        {"find(abc, \"\")", "0"},
                        {"find(abc, \"\", -1)", "0"}});
}

TEST(TextFunctions, LeftRightAndMidCutByBytes) {
    // Cuts past the end are clipped: mid from 5 for 9 bytes gives ef. Without a count mid takes
    // one byte, and a start behind the last byte gives an empty text.
    test::ExpectValues({{"left(abc, 2)", "ab"},
                        {"left(abc, 0)", ""},
                        {"left(abc, 5)", "abc"},
                        {"left(abc, 1.5)", "ab"},  // counts round to the nearest, halves to even
                        {"left(abc, 2.5)", "ab"},
                        {"right(abc, 2)", "bc"},
                        {"right(abc, 9)", "abc"},
                        {"right(\"\xE1\xE9\xED\", 1)", "\xED"},
                        {"mid(abcdef, 3)", "c"},
                        {"mid(abcdef, 3, 2)", "cd"},
                        {"mid(abcdef, 7)", ""},
                        {"mid(abcdef, 7, 2)", ""},
                        {"mid(abcdef, 5, 9)", "ef"},
                        {"mid(abcdef, 3, 0)", ""},
                        {"char(abcdef, 1)", "a"},
                        {"CHAR(abcdef, 2, 3)", "bcd"}});
}

TEST(TextFunctions, ABadCountOrPositionFailsWithTheCall) {
    // The reported call has its name in lower case and no blanks after the commas; a missing count
    // shows as an empty argument, as in left(abc,).
    test::ExpectFailures(test::kCannotWork, {{"left(abc, -1)", "left(abc,-1)"},
                                             {"left(abc)", "left(abc,)"},
                                             {"right(abc, x)", "right(abc,x)"},
                                             {"left(abc, 40000)", "left(abc,40000)"},
                                             {"mid(abcdef, 0)", "mid(abcdef,0)"},
                                             {"MID(abcdef, 0)", "mid(abcdef,0)"},
                                             {"mid(abcdef, 2, -1)", "mid(abcdef,2,-1)"},
                                             {"char(abc, 1, 2x)", "char(abc,1,2x)"},
                                             {"find(abc, b, up)", "find(abc,b,up)"}});
}

}  // namespace
}  // namespace lark
