/*
 * Checks the arithmetic functions by evaluating expressions and comparing the resulting text,
 * since values are passed on as text. One table lists calls with their results, the other calls
 * that must fail together with the call text expected in the message.
 */
#include "functions/arithmetic_functions.h"

#include "function_cases.h"

namespace lark {
namespace {

TEST(ArithmeticFunctions, GiveNumbersInTheirTextForm) {
    // int rounds down, so -2.5 gives -3. The root of 2 is 1.41421356237310 to 15 digits, and its
    // final zero is dropped. A negative number under sqr gives 0 and is no failure, unlike ln of a
    // negative number.
    test::ExpectValues({{"sin(0)", "0"},
                        {"SIN(0)", "0"},
                        {"cos(0)", "1"},
                        {"tan(0)", "0"},
                        {"atn(1)*4", "3.14159265358979"},
                        {"abs(-2.5)", "2.5"},
                        {"abs(0.00001)", "1E-05"},
                        {"int(-2.5)", "-3"},
                        {"int(2.5)", "2"},
                        {"int(7)", "7"},
                        {"sqr(16)", "4"},
                        {"sqr(2)", "1.4142135623731"},
                        {"sqr(-4)", "0"},
                        {"sgn(-7)", "-1"},
                        {"sgn(0)", "0"},
                        {"sgn(0.001)", "1"},
                        {"exp(0)", "1"},
                        {"exp(1)", "2.71828182845905"},
                        {"ln(1)", "0"},
                        {"ln(exp(2))", "2"},
                        {"lg(1000)", "3"},
                        {"lg(0.01)", "-2"},
                        {"abs(\" 3 \")", "3"}});
}

TEST(ArithmeticFunctions, NoNumberOrNoResultFailsWithTheCall) {
    // The expected call is built from evaluated arguments, so abs("") is reported as abs() without
    // the quotes. 1e999 and the result of exp(1000) lie beyond the range of a double and fail too.
    test::ExpectFailures(test::kCannotWork, {{"ln(0)", "ln(0)"},
                                             {"ln(-1)", "ln(-1)"},
                                             {"lg(0)", "lg(0)"},
                                             {"sqr(x)", "sqr(x)"},
                                             {"abs(\"\")", "abs()"},
                                             {"int(12abc)", "int(12abc)"},
                                             {"sin(1e999)", "sin(1e999)"},
                                             {"exp(1000)", "exp(1000)"}});
}

}  // namespace
}  // namespace lark
