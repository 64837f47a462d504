#pragma once
// An embedded engine on a fresh program folder whose mx.ini names the project folder
// "project", with helpers to run input and to look at what it left.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/path_separator.h"
#include "foundation/text.h"
#include "hosts/embedded_mx/embedded_mx.h"
#include "hosts/scoped_env.h"
#include "support/test_support.h"

namespace lark::test {

class EngineTest : public ::testing::Test {
  protected:
    EngineTest() {
        WriteFile(program.file("mx.ini"), "[Project]\r\nfolder=project\r\n");
        mx = std::make_unique<EmbeddedMx>(program.str());
        mx->openSession();
    }

    // The lines joined with CR LF, run as inputs/input.txt; the result of modelCommand.
    int32_t run(const std::vector<std::string>& lines) {
        std::string content;
        for (const std::string& line : lines) {
            content += line + "\r\n";
        }
        return runText(content);
    }
    int32_t runText(const std::string& content) {
        const std::string path = mx->projectFolder() + "/inputs/input.txt";
        WriteFile(path, content);
        return mx->modelCommand("input", {path});
    }
    // Runs the lines and expects them to go through.
    void runOk(const std::vector<std::string>& lines) { ASSERT_EQ(run(lines), 0) << failureText(); }
    std::string failureText() {
        const auto failure = mx->lastInputFailure();
        return failure ? "line " + std::to_string(failure->lineNumber) + " \"" + failure->line +
                             "\": " + failure->reason
                       : "no failure";
    }
    std::string reason() {
        const auto failure = mx->lastInputFailure();
        return failure ? failure->reason : "";
    }

    std::string project(const std::string& name) const {
        return InFolder(mx->projectFolder(), name);
    }
    std::optional<MxString> string(const std::string& model, const std::string& label) {
        const auto ref = mx->store().findModel(model);
        return ref ? mx->store().loadString(ref->id, label) : std::nullopt;
    }
    // The x of every point, for comparing shapes in one line.
    std::vector<double> xs(const std::string& model, const std::string& label) {
        std::vector<double> result;
        if (const auto s = string(model, label)) {
            for (const MxPoint& point : s->points) {
                result.push_back(point.x);
            }
        }
        return result;
    }

    ScopedEnv noProjectVariable{"LARKSPIRE_MX_PROJECT", std::nullopt};
    TempDir program;
    std::unique_ptr<EmbeddedMx> mx;
};

// A point line of the default format with x, y, z and chainage.
inline std::string PointLine(double x, double y, double z, double chainage) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%12.3f%12.3f%12.3f%12.3f", x, y, z, chainage);
    return buffer;
}

inline const std::string kTerminator = "       0.000       0.000";

}  // namespace lark::test
