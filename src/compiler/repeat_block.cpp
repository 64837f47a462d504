#include "compiler/repeat_block.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "compiler/compile_file.h"
#include "compiler/compiler.h"
#include "compiler/data_lines.h"
#include "compiler/loop_variables.h"
#include "compiler/number_text.h"
#include "compiler/run_trace.h"
#include "compiler/run_warnings.h"
#include "compiler/variables.h"

namespace lark {

namespace {

// The parts of one repeated module, each compiled by a call of its own.
struct RepeatedModule {
    Compiler& compiler;
    const std::string& module;
    const OpenSource& inserting;

    // A skip inside one part leaves only that part: the next part, and the inserting file,
    // go on and see `repeat` as the part found it.
    void compile(const std::string& params, CompileMode mode) const {
        const std::string before = LookupVariable(compiler, "repeat");
        CompileFile(compiler, module, inserting.folder, inserting.fullPath, params, mode);
        EndSkip(compiler, before);
    }
    void body() const {
        std::optional<uint64_t>& budget = FuzzingRepetitionBudget();
        if (budget) {
            if (*budget == 0) {
                return;
            }
            --*budget;
        }
        compile("", CompileMode::Repeating);
    }
};

bool StartsWithEach(const std::string& text) {
    return text.rfind("each", 0) == 0;
}

// "each0000012" gives "12"; nullopt when no whole number follows "each".
std::optional<std::string> EachCount(const std::string& value) {
    const std::string digits = value.substr(4);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : digits.substr(first);
}

// Beyond this a counter of doubles no longer steps by one, so the loop would never end.
constexpr double kMaxRepetitions = 9007199254740992.0;  // 2^53

// The number of repetitions, rounded to the nearest whole number, halves to even.
double Repetitions(const std::string& rep) {
    const double n = std::nearbyint(TextToNumber(rep));
    return n > 0 ? n : 0;
}

void RunCountLoop(Compiler& compiler, const RepeatedModule& module, const std::string& rep) {
    double n = Repetitions(rep);
    if (n > kMaxRepetitions) {  // also an overflow such as 1e400
        compiler.fail(compiler.text("Loops.countTooLarge", rep));
        return;
    }
    if (const std::optional<uint64_t>& budget = FuzzingRepetitionBudget()) {
        n = std::min(n, static_cast<double>(*budget));
    }
    // The leading part decides: it may still turn an "each" loop into a plain count.
    const bool isEach = StartsWithEach(LookupVariable(compiler, "repeat"));
    for (double i = 1; i <= n && !compiler.stopped(); ++i) {
        SetLoopVariable(compiler, "count", NumberToText(i));
        SetLoopVariable(compiler, "repeat", rep);
        if (isEach) {
            const size_t index = static_cast<size_t>(i);
            if (index > compiler.eachList.size()) {
                compiler.fail(compiler.text("Loops.eachBeyondList", NumberToText(i),
                                            std::to_string(compiler.eachList.size())));
                return;
            }
            SetLoopVariable(compiler, "each", compiler.eachList[index - 1]);
        }
        if (compiler.stopped()) {
            return;
        }
        MarkRepetition(compiler, static_cast<int64_t>(i));
        module.body();
        if (LoopEnded(compiler)) {
            return;
        }
    }
}

}  // namespace

std::optional<uint64_t>& FuzzingRepetitionBudget() {
    static std::optional<uint64_t> budget;
    return budget;
}

void InsertRepeatedModule(Compiler& compiler, OpenSource& inserting, const std::string& module,
                          const std::string& params, const std::string& repeatValue) {
    std::string rep = repeatValue;
    if (StartsWithEach(rep)) {
        const std::optional<std::string> count = EachCount(rep);
        if (!count) {
            compiler.fail(compiler.text("Loops.eachWithoutNumber", rep));
            return;
        }
        rep = *count;
    }
    const RepeatedModule parts{compiler, module, inserting};
    const bool overData = rep == "single" || rep == "double";
    if (!overData && rep < "0") {
        parts.compile(params, CompileMode::Whole);
        return;
    }
    if (Tracing(compiler)) {
        TraceLine(compiler, compiler.text("Compiler.traceRepeat", module, rep));
    }
    parts.compile(params, CompileMode::Leading);
    SetLoopVariable(compiler, "count", "0");
    if (compiler.stopped()) {
        return;
    }
    if (overData) {
        DataLines data(inserting.stream);
        const CompileBody body = [&parts] { parts.body(); };
        if (rep == "single") {
            RunSingleLoop(compiler, data, body);
        } else {
            RunDoubleLoop(compiler, data, body);
        }
        if (data.endMissing()) {
            Warn(compiler, compiler.text("Compiler.warnDataWithoutEnd", rep,
                                         std::to_string(inserting.stream.linesRead())));
        }
    } else {
        RunCountLoop(compiler, parts, rep);
    }
    MarkRepetition(compiler, 0);
    parts.compile("", CompileMode::Trailing);
}

}  // namespace lark
