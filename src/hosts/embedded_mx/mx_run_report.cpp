#include "hosts/embedded_mx/mx_run_report.h"

#include <cstdio>

#include "foundation/file_anew.h"
#include "foundation/text.h"

namespace lark {

namespace {

// A refused line of ten megabytes is not copied into the report whole.
std::string Quoted(const std::string& line) {
    return QuoteLine(line, "(" + std::to_string(line.size()) + " characters in all)");
}

}  // namespace

std::string FormatRunReport(const MxRunResult& result) {
    const char* const kEnd = "\r\n";
    std::string report;
    report += "Input file: " + result.inputPath + kEnd;
    report += "Lines run: " + std::to_string(result.linesRun) + " of " +
              std::to_string(result.lineCount) + kEnd;
    if (!result.failure) {
        // kEnd is a char pointer, so a bare literal must become a std::string before + can join
        // the two.
        report += std::string("Result: the run reached the end of the input") + kEnd;
        return report;
    }
    const MxInputFailure& failure = *result.failure;
    if (failure.lineNumber == 0) {
        report += std::string("Result: the input could not be run") + kEnd;
    } else if (failure.lineNumber > result.lineCount) {
        report += std::string("Result: stopped at the end of the input") + kEnd;
    } else {
        report += "Result: stopped at line " + std::to_string(failure.lineNumber) + kEnd;
        report += "Line " + std::to_string(failure.lineNumber) + ": " + Quoted(failure.line) + kEnd;
    }
    report += "Reason: " + Quoted(failure.reason) + kEnd;
    return report;
}

namespace {

bool WriteReport(const std::string& path, const std::string& report) {
    std::FILE* out = OpenFileAnew(path);
    if (out == nullptr) {
        return false;
    }
    const bool written = std::fwrite(report.data(), 1, report.size(), out) == report.size();
    return std::fclose(out) == 0 && written;
}

}  // namespace

// Written anew after every run, so after every piece of a compile.
bool WriteRunReport(const std::string& path, const MxRunResult& result) {
    return WriteReport(path, FormatRunReport(result));
}

bool WriteRunningReport(const std::string& path, const std::string& inputPath) {
    return WriteReport(path, "Input file: " + inputPath +
                                 "\r\nResult: running (a run that still shows this has ended "
                                 "without finishing: it was killed or broke off)\r\n");
}

bool AppendToRunReport(const std::string& path, std::string_view lines) {
    std::FILE* out = std::fopen(path.c_str(), "ab");
    if (out == nullptr) {
        return false;
    }
    const bool written = std::fwrite(lines.data(), 1, lines.size(), out) == lines.size();
    return std::fclose(out) == 0 && written;
}

}  // namespace lark
