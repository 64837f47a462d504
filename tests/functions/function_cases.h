#pragma once
// Tables of calls for the function tests: each expression is evaluated on a fresh compiler,
// so a failure of one case cannot leak into the next.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "compiler/compiler.h"
#include "compiler/evaluator.h"
#include "support/test_support.h"

namespace lark::test {

struct CallCase {
    const char* expression;
    const char* expected;  // the value, or for a failure the message after its text
};

// Every expression gives its value and the compile goes on.
inline void ExpectValues(std::initializer_list<CallCase> cases, const Clock* clock = nullptr) {
    for (const CallCase& k : cases) {
        CompilerFixture fx;
        fx.compiler->clock = clock;
        EXPECT_EQ(Evaluate(*fx.compiler, k.expression), k.expected) << k.expression;
        EXPECT_EQ(fx.compiler->status().stopRun, 0)
            << k.expression << ": " << fx.compiler->status().runMessage;
    }
}

// Every expression stops the compile with `message` + ": " + the expected call.
inline void ExpectFailures(const std::string& message, std::initializer_list<CallCase> cases) {
    for (const CallCase& k : cases) {
        CompilerFixture fx;
        EXPECT_EQ(Evaluate(*fx.compiler, k.expression), "") << k.expression;
        EXPECT_EQ(fx.compiler->status().stopRun, 1) << k.expression;
        EXPECT_EQ(fx.compiler->status().runMessage, message + ": " + k.expected) << k.expression;
    }
}

// The message of a call a function cannot work with.
inline const char* kCannotWork = "A function cannot work with these arguments";

}  // namespace lark::test
