#pragma once
// The MX engine that ships with the program: it keeps the models of the project in a
// database in the project folder and runs MX input files against them, so that sources
// can be compiled and run on a machine without MX.
//
// Configuration: mx.ini in the program folder (see mx_config.h). The project folder holds
// the database project.mxdb, the folder inputs and, after each input run, run-report.txt.

#include <optional>
#include <string>

#include "hosts/embedded_mx/mx_command.h"
#include "hosts/embedded_mx/mx_config.h"
#include "hosts/embedded_mx/mx_store.h"
#include "hosts/mx_engine.h"

namespace lark {

class EmbeddedMx : public MxEngine {
  public:
    static constexpr const char* kDatabaseName = "project.mxdb";
    static constexpr const char* kInputsFolder = "inputs";
    static constexpr const char* kRunReportName = "run-report.txt";

    // Results of ModelCommand.
    static constexpr int32_t kDone = 0;
    static constexpr int32_t kRefused = 1;  // absent model, a line that failed, unknown verb
    static constexpr int32_t kNotOpen = 2;  // the session is not open

    explicit EmbeddedMx(const std::string& programFolder);
    ~EmbeddedMx() override;

    // Creates the project folder and its inputs folder when missing and opens the
    // database; what failed is in openError().
    void OpenSession() override;
    void CloseSession() override;
    std::string ProjectFolder() override { return config_.projectFolder(); }
    std::optional<std::string> GetParameter(int kind, std::string_view name) override;
    bool ModelExists(std::string_view model) override;
    // "input" + path (relative to the project folder unless absolute), "dele" + model.
    int32_t ModelCommand(std::string_view verb, const MxArgs& args) override;
    std::optional<MxInputFailure> LastInputFailure() override { return lastFailure_; }

    // "" when the last OpenSession succeeded, else what failed. While it is not empty
    // every other call fails cleanly.
    std::string openError() const { return openError_; }
    bool isOpen() const { return store_.isOpen(); }

    const MxConfig& config() const { return config_; }
    MxStore& store() { return store_; }
    std::string runReportPath() const;

  private:
    std::string openProject();
    int32_t runInput(const std::string& path);

    MxConfig config_;
    MxStore store_;
    MxCommandTable commands_;
    std::string openError_;
    std::optional<MxInputFailure> lastFailure_;
};

}  // namespace lark
