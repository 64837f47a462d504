#include "compiler/fields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "compiler/compiler.h"
#include "compiler/line_fields.h"
#include "compiler/variables.h"
#include "support/test_support.h"

namespace lark {
namespace {

using ::testing::StartsWith;

// The end is the index of the comma after the field, or the length of the text for the last field.
// No value means that a protecting bracket or quote has no partner.
struct NextFieldCase {
    const char* text;
    size_t start;
    std::optional<size_t> end;
};

void PrintTo(const NextFieldCase& k, std::ostream* os) {
    *os << k.text << " from " << k.start;
}

class NextFieldCases : public ::testing::TestWithParam<NextFieldCase> {};

TEST_P(NextFieldCases, FindsTheEndOfTheField) {
    EXPECT_EQ(NextField(GetParam().text, GetParam().start), GetParam().end);
}

// In f(a,b),c the bracket opens before the first comma, so the search goes on behind its partner
// at 5 and ends at 6. In "(",a),b the quote closes at 2 but the bracket at 5, so the comma at 3 is
// passed over and the end is again 6. An open bracket with no comma after it, as in f(a, does no
// harm: the field runs to the end, 3.
INSTANTIATE_TEST_SUITE_P(
    Fields, NextFieldCases,
    ::testing::Values(NextFieldCase{"a,b", 0, 1}, NextFieldCase{"abc", 0, 3},
                      NextFieldCase{"a,b", 2, 3}, NextFieldCase{"f(a,b),c", 0, 6},
                      NextFieldCase{"f(a,b)", 0, 6}, NextFieldCase{"\"a,b\",c", 0, 5},
                      NextFieldCase{"(a,b)c,d", 0, 6}, NextFieldCase{"x,f(a,b),y", 2, 8},
                      // only a bracket or quote before the first comma protects
                      NextFieldCase{"a,(b,c)", 0, 1}, NextFieldCase{"a,\"b", 0, 1},
                      NextFieldCase{"f(a", 0, 3},
                      // the later of the two protected ends wins
                      NextFieldCase{"\"(\",a),b", 0, 6}, NextFieldCase{"(a)\"x,y\",z", 0, 8},
                      // unbounded
                      NextFieldCase{"f(a,b", 0, std::nullopt},
                      NextFieldCase{"\"a,b", 0, std::nullopt}));

class SplitFieldsTest : public ::testing::Test {
  protected:
    test::CompilerFixture fx;
    Compiler& c = *fx.compiler;

    LineFields last;  // the fields of the last split

    std::vector<std::string> split(const std::string& line) {
        EXPECT_TRUE(SplitFields(c, line, last)) << c.status().runMessage;
        EXPECT_EQ(last.line, line);
        std::vector<std::string> fields(last.fieldTable.begin(), last.fieldTable.end());
        while (!fields.empty() && fields.back().empty()) {
            fields.pop_back();
        }
        return fields;
    }

    static std::string numbered(int count) {
        std::string line = "1";
        for (int i = 2; i <= count; ++i) {
            line += "," + std::to_string(i);
        }
        return line;
    }
};

using Fields = std::vector<std::string>;

// Nothing is evaluated here: a=1, f(a,b) and the quotes come back as text.
TEST_F(SplitFieldsTest, TrimsAndKeepsEveryFieldAsWritten) {
    EXPECT_EQ(split(" LET , a=1 ,  B "), (Fields{"LET", "a=1", "B"}));
    EXPECT_EQ(split("IF,a=1,b=2"), (Fields{"IF"}));
    EXPECT_EQ(split("f(a,b)"), (Fields{"f(a,b)"}));
    EXPECT_EQ(split("x,\"a,b\",y"), (Fields{"x", "\"a,b\"", "y"}));
    EXPECT_EQ(split("a,,b"), (Fields{"a", "", "b"}));
}

TEST_F(SplitFieldsTest, StopsAfterIf) {
    EXPECT_EQ(split("IF,a=b,c"), (Fields{"IF"}));
    EXPECT_EQ(split("x,if,a,b"), (Fields{"x", "if"}));
}

// Bars count when they enclose the whole field: with v=2, |v+1| becomes 3, while a|v| is left as
// it is.
TEST_F(SplitFieldsTest, ABarFieldIsReplacedByItsValue) {
    AssignList(c, "w=\"LET\",v=2");
    EXPECT_EQ(split("|w|, |v+1| ,a|v|"), (Fields{"LET", "3", "a|v|"}));
}

// The comma after the fifteenth field opens no sixteenth one, so count stays 15 and the split
// succeeds.
TEST_F(SplitFieldsTest, TakesFifteenFieldsEvenWithATrailingComma) {
    EXPECT_EQ(split(numbered(15)).size(), 15u);
    EXPECT_EQ(split(numbered(15) + ",").size(), 15u);
    EXPECT_EQ(last[14], "15");
    EXPECT_EQ(last.count, 15u);
}

TEST_F(SplitFieldsTest, FailsOnASixteenthField) {
    const std::string line = numbered(16);
    EXPECT_FALSE(SplitFields(c, line, last));
    EXPECT_EQ(c.status().stopRun, 1);
    EXPECT_THAT(c.status().runMessage, StartsWith(c.text("Compiler.tooManyFields", line)));
}

TEST_F(SplitFieldsTest, FailsOnAFieldWithoutItsClosingPartner) {
    for (const char* line : {"a,f(b,c", "a,\"b,c"}) {
        test::CompilerFixture fresh;
        Compiler& compiler = *fresh.compiler;
        LineFields fields;
        EXPECT_FALSE(SplitFields(compiler, line, fields));
        EXPECT_EQ(compiler.status().stopRun, 1);
        EXPECT_THAT(compiler.status().runMessage,
                    StartsWith(compiler.text("Compiler.unboundedField", line)));
    }
}

// An ordinary line is only checked: it must pass or fail exactly where the split would.
TEST(CheckFields, PassesAndFailsAsTheSplitDoes) {
    std::vector<std::string> lines{
        "moss,1,2", "moss",      "",      "moss,", ",,,",    "  a  ,  b  ", "a,f(b,c),\"d,e\",g",
        "a,f(b",    "a,\"b",     "f(a,b", "\"a,b", "a,if,(", "if,(",        "a,IF,\"",
        "a,iff,(",  "   note,(", "a,b,(c"};
    std::string many = "x";
    for (int i = 1; i < kMaxFields; ++i) {
        many += "," + std::to_string(i);
    }
    lines.push_back(many);          // 15 fields
    lines.push_back(many + ",16");  // 16
    lines.push_back(many + ",");    // a comma at the end opens no field
    lines.push_back(many + ",if");
    for (const std::string& line : lines) {
        test::CompilerFixture split;
        test::CompilerFixture checked;
        LineFields fields;
        const bool splits = SplitFields(*split.compiler, line, fields);
        const std::optional<FirstField> first = FirstFieldOf(line);
        const bool passes = first ? CheckFields(*checked.compiler, line, *first)
                                  : SplitFields(*checked.compiler, line, fields);
        EXPECT_EQ(passes, splits) << line;
        EXPECT_EQ(checked.compiler->status().runMessage, split.compiler->status().runMessage)
            << line;
        if (first) {
            EXPECT_EQ(first->text, fields[0]) << line;
        }
    }
}

}  // namespace
}  // namespace lark
