#pragma once
// The MX engine that ships with the program: it keeps the models of the project in a
// database in the project folder and runs MX input files against them, so that sources
// can be compiled and run on a machine without MX.
//
// Configuration: mx.ini in the program folder (see mx_config.h). The project folder holds
// the database project.mxdb, the folder inputs, the default GENIO listing file genio.lis
// and, after each input run, run-report.txt.
//
// The automation commands ("edit" and "sect" through modelCommand, runOption, endCommand)
// run the same code as the input lines of those blocks; each option is one transaction.

#include <optional>
#include <string>

#include "foundation/own_files.h"
#include "hosts/embedded_mx/mx_command.h"
#include "hosts/embedded_mx/mx_config.h"
#include "hosts/embedded_mx/mx_store.h"
#include "hosts/mx_engine.h"

namespace lark {

class EmbeddedMx : public MxEngine {
  public:
    static constexpr const char* kDatabaseName = own_files::kEngineDatabase;
    static constexpr const char* kInputsFolder = "inputs";
    static constexpr const char* kRunReportName = own_files::kEngineRunReport;

    // Results of modelCommand.
    static constexpr int32_t kDone = kMxOk;
    static constexpr int32_t kRefused = kMxRefused;  // absent model, a failed line, unknown verb
    static constexpr int32_t kNotOpen = kMxNotOpen;  // the session is not open

    explicit EmbeddedMx(const std::string& programFolder);
    ~EmbeddedMx() override;

    // Creates the project folder and its inputs folder when missing and opens the
    // database; what failed is in openError().
    void openSession() override;
    void closeSession() override;
    std::string projectFolder() override { return config_.projectFolder(); }
    std::optional<std::string> getParameter(int kind, std::string_view name) override;
    bool modelExists(std::string_view model) override;
    // "input" + path (relative to the project folder unless absolute), "dele" + model,
    // "edit" + model, "sect" + surface model, master model, target model.
    int32_t modelCommand(std::string_view verb, const MxArgs& args) override;
    std::optional<MxInputFailure> lastInputFailure() override { return lastFailure_; }
    // Appended to run-report.txt.
    void addToRunReport(std::string_view lines) override;
    // The database with its journal files, and the run report.
    std::vector<std::string> ownProjectFiles() override;

    bool stringExists(std::string_view model, std::string_view label) override;
    int32_t runOption(std::string_view option, const MxFields& fields) override;
    int32_t endCommand() override;

    std::string freeStringName(std::string_view model, std::string_view prefix) override;
    Result<std::string, int32_t> nextLabel(std::string_view model,
                                           std::string_view prefix) override;
    Result<int32_t, int32_t> countLabels(std::string_view model, std::string_view prefix) override;

    int32_t getStringInfo(std::string_view model, std::string_view label,
                          MxStringInfo& info) override;
    int32_t getStringPoint(std::string_view model, std::string_view label, int32_t point,
                           MxPointNumbers& numbers, MxPointTexts& texts) override;
    int32_t getDataRecord(int32_t record, MxPointNumbers& numbers, MxPointTexts& texts) override;

    std::vector<std::string> dataModelNames() override;
    std::vector<std::string> dataStringLabels(std::string_view model) override;
    std::optional<std::vector<MxPointRecord>> dataPointRecords(std::string_view model,
                                                               std::string_view label) override;
    std::optional<std::vector<MxDrawingLine>> drawingLines(std::string_view drawing) override;
    std::optional<MxDrawing> drawing(std::string_view drawing) override;

    // "" when the last openSession succeeded, else what failed. While it is not empty
    // every other call fails cleanly.
    std::string openError() const { return openError_; }
    bool isOpen() const { return store_.isOpen(); }
    // Why the last automation command or option that failed was refused.
    const std::string& lastCommandFailure() const { return lastCommandFailure_; }

    const MxConfig& config() const { return config_; }
    MxStore& store() { return store_; }
    std::string runReportPath() const;

  private:
    std::string openProject();
    int32_t runInput(const std::string& path);
    MxRunContext runContext();

    // The automation commands (embedded_mx_commands.cpp).
    int32_t openCommand(const MxInputLine& line);
    int32_t feedCommand(const MxInputLine& line);
    void endOpenCommand();

    // The queries (embedded_mx_queries.cpp).
    std::optional<MxModelRef> model(std::string_view name);
    // Looks the string up for a point query and makes it the one asked about.
    int32_t askString(std::string_view model, std::string_view label, const MxString*& string);
    // The string, read once and kept until the project changes.
    const MxString* queriedString(const MxModelRef& model, std::string_view label);
    void forgetQueries();

    MxConfig config_;
    MxStore store_;
    MxCommandTable commands_;
    MxSessionState session_;
    std::string openError_;
    std::optional<MxInputFailure> lastFailure_;
    std::unique_ptr<MxBlock> command_;  // the open automation command
    std::string lastCommandFailure_;
    struct AskedString {
        MxModelRef model;
        std::string label;
    };
    std::optional<AskedString> asked_;  // the string of getDataRecord
    struct CachedString {
        int64_t modelId = 0;
        MxString string;
    };
    std::optional<CachedString> cache_;
};

}  // namespace lark
