// The embedded engine against the compiler: a ten-line body of accepted lines (moss) with
// three variables and arithmetic, repeated 100,000 times, is compiled as a run-list entry
// with an engine stand-in that accepts every run (the compile time), and the compiled
// million lines are then run by the embedded engine (the run time). Printed: both times
// and run / compile.
//
//     build/bench/engine_bench [repetitions]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "compiler/apply_one_file.h"
#include "compiler/compiler.h"
#include "foundation/process_table.h"
#include "foundation/program_folder.h"
#include "foundation/registry.h"
#include "hosts/cad_host.h"
#include "hosts/embedded_mx/embedded_mx.h"
#include "hosts/mx_engine.h"

namespace {

namespace fs = std::filesystem;

class AcceptingMx : public lark::MxEngine {
  public:
    explicit AcceptingMx(std::string folder) : folder_(std::move(folder)) {}
    void openSession() override {}
    void closeSession() override {}
    std::string projectFolder() override { return folder_; }
    std::optional<std::string> getParameter(int, std::string_view) override { return std::nullopt; }
    bool modelExists(std::string_view) override { return false; }
    int32_t modelCommand(std::string_view, const lark::MxArgs&) override { return 0; }
    std::optional<lark::MxInputFailure> lastInputFailure() override { return std::nullopt; }

  private:
    std::string folder_;
};

class EmptyRegistry : public lark::Registry {
  public:
    std::string ReadRegValue(lark::RegRoot, std::string_view, std::string_view) override {
        return {};
    }
    std::string EnumRegSubkey(lark::RegRoot, std::string_view, int, int32_t& status) override {
        status = 259;
        return {};
    }
};

class NoProcesses : public lark::ProcessTable {
  public:
    std::vector<lark::ProcessInfo> processesNamed(std::string_view) override { return {}; }
};

// A program folder whose mx.ini names the project folder beside it; removed afterwards.
class TemporaryFolders {
  public:
    // Draws names until one is unused, because the destructor removes the whole tree and must not
    // take along a folder that was there before.
    TemporaryFolders() {
        std::random_device random;
        do {
            path_ = fs::temp_directory_path() / ("larkspire-engine-" + std::to_string(random()));
        } while (fs::exists(path_));
        fs::create_directories(path_ / "project" / "inputs");
        std::ofstream(path_ / "mx.ini", std::ios::binary) << "[Project]\r\nfolder=project\r\n";
    }
    ~TemporaryFolders() {
        // The overload with an error code reports a failed removal there instead of throwing; an
        // exception leaving a destructor would end the program.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    std::string program() const { return path_.string(); }
    std::string project() const { return (path_ / "project").string(); }

  private:
    fs::path path_;
};

// The steady clock is not moved by changes to the system time, so a difference between two
// readings is a true duration.
double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::atoi(argv[1]) : 100000;
    if (repetitions < 1) {
        std::fprintf(stderr, "usage: engine_bench [repetitions]\n");
        return 2;
    }
    unsetenv("LARKSPIRE_MX_PROJECT");  // never the user's own project
    const TemporaryFolders folders;
    std::string body = "repeat\r\n";
    for (int k = 1; k <= 10; ++k) {
        const std::string n = std::to_string(k);
        body += "moss," + n + ",|a*count+" + n + "|,|b&count|\r\n";
    }
    std::ofstream(folders.project() + "/body.lkm", std::ios::binary) << body << "endrepeat\r\n";
    std::ofstream(folders.project() + "/main.lkf", std::ios::binary)
        << "insert,body\r\nrepeat=" << repetitions << ",a=7,b=\"s\"\r\n";

    AcceptingMx accepting(folders.project());
    EmptyRegistry registry;
    NoProcesses processes;
    lark::AbsentCadHost cad;
    lark::Hosts hosts{accepting, registry, processes, cad};
    lark::Session session;
    session.projectDir = folders.project() + "/";
    session.saveSepPrefix = "compiled_";
    lark::Compiler compiler(session, hosts);
    auto start = std::chrono::steady_clock::now();
    lark::ApplyOneFile(compiler, folders.project() + "/main.lkf");
    const double compileSeconds = SecondsSince(start);
    if (compiler.stopped()) {
        std::fprintf(stderr, "The compile stopped: %s\n", compiler.status().runMessage.c_str());
        return 1;
    }

    lark::EmbeddedMx mx(folders.program());
    mx.openSession();
    if (!mx.openError().empty()) {
        std::fprintf(stderr, "%s\n", mx.openError().c_str());
        return 1;
    }
    start = std::chrono::steady_clock::now();
    const int32_t result = mx.modelCommand("input", {folders.project() + "/tmpinput.txt"});
    const double runSeconds = SecondsSince(start);
    if (result != 0) {
        const auto failure = mx.lastInputFailure();
        std::fprintf(stderr, "The engine refused line %d: %s\n", failure ? failure->lineNumber : 0,
                     failure ? failure->reason.c_str() : "");
        return 1;
    }
    std::printf("%d lines: compile %.3f s, engine run %.3f s, run / compile %.2f\n",
                repetitions * 10, compileSeconds, runSeconds, runSeconds / compileSeconds);
    return 0;
}
