#pragma once
// Shared helpers of the tests: temporary folders, files, and small fakes of the hosts.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "compiler/compiler.h"
#include "foundation/process_table.h"
#include "foundation/registry.h"
#include "hosts/cad_host.h"
#include "hosts/mx_engine.h"

namespace lark::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    // The path of `name` in the folder, in the separators of the system.
    std::string file(const std::string& name) const {
        return (path_ / name).make_preferred().string();
    }

  private:
    std::filesystem::path path_;
};

void WriteFile(const std::filesystem::path& path, const std::string& content);
std::string ReadFile(const std::filesystem::path& path);

// The English language file of the data folder.
std::string EnglishLanguageFile();

// An MX engine that keeps its models in memory and records what it was asked to do.
class FakeMx : public MxEngine {
  public:
    std::string projectPath;  // what projectFolder() gives
    std::set<std::string> models;
    std::map<std::pair<int, std::string>, std::string> parameters;
    std::vector<std::string> commands;  // "verb arg0"
    std::vector<std::string> inputs;    // content of each file run with "input"
    bool failNextInput = false;         // the next input run breaks off after its first line
    bool refuseNextInput = false;       // the next input run is refused at its first line
    bool breakOffSilently = false;      // the next input run leaves the flag model, naming no line

    void openSession() override {}
    void closeSession() override {}
    std::string projectFolder() override { return projectPath; }
    std::optional<std::string> getParameter(int kind, std::string_view name) override;
    bool modelExists(std::string_view model) override;
    int32_t modelCommand(std::string_view verb, const MxArgs& args) override;
    std::optional<MxInputFailure> lastInputFailure() override { return lastFailure; }

    std::optional<MxInputFailure> lastFailure;

    // Strings for the queries: model (lower case) -> label (as the test writes it, looked up
    // in upper case) -> points. Models named here need not be in `models`.
    struct Point {
        MxPointNumbers numbers{};  // 0 x, 1 y, 2 z, 3 chainage
        MxPointTexts texts;
        bool discontinuous = false;
    };
    std::map<std::string, std::map<std::string, std::vector<Point>>> strings;
    std::vector<std::string> options;  // "code fields[0]" per runOption, "end" per endCommand

    bool stringExists(std::string_view model, std::string_view label) override;
    int32_t runOption(std::string_view option, const MxFields& fields) override;
    int32_t endCommand() override;
    // The prefix padded with "0" (trivial).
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

  private:
    const std::vector<Point>* findString(std::string_view model, std::string_view label);
    std::pair<std::string, std::string> asked_;  // model and label of the last point query
};

class FakeRegistry : public Registry {
  public:
    // key path -> value name -> value; "" is the default value.
    std::map<std::string, std::map<std::string, std::string>> values;
    std::map<std::string, std::vector<std::string>> subkeys;
    std::string ReadRegValue(RegRoot root, std::string_view subkey,
                             std::string_view valueName) override;
    std::string EnumRegSubkey(RegRoot root, std::string_view key, int index,
                              int32_t& status) override;
};

class FakeProcessTable : public ProcessTable {
  public:
    std::vector<ProcessInfo> processes;
    std::vector<std::string> namesAsked;  // every name processesNamed was called with
    std::vector<ProcessInfo> processesNamed(std::string_view name) override;
};

// A compiler over a temporary project folder with fake hosts and the English texts.
struct CompilerFixture {
    CompilerFixture();
    TempDir dir;
    FakeMx mx;
    FakeRegistry registry;
    FakeProcessTable processes;
    AbsentCadHost cad;
    Session session;
    Hosts hosts{mx, registry, processes, cad};
    std::unique_ptr<Compiler> compiler;

    std::string project(const std::string& name) const;  // path in the project folder
};

}  // namespace lark::test
