// How fast a repeated module body compiles: a ten-line body with three variables and two
// bar expressions a line, repeated 10,000 and 100,000 times, compiled as a run-list entry
// into a temporary project. The engine is a stand-in that accepts every run, so the
// numbers are the compiler's own. Lines per second that stay about the same for both
// counts mean the compile grows linearly with the number of repetitions.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "compiler/apply_one_file.h"
#include "compiler/compiler.h"
#include "foundation/process_table.h"
#include "foundation/program_folder.h"
#include "foundation/registry.h"
#include "functions/builtin_functions.h"
#include "hosts/cad_host.h"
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

// A project folder of its own, removed afterwards.
class TemporaryProject {
  public:
    TemporaryProject() {
        std::random_device random;
        do {
            path_ = fs::temp_directory_path() / ("larkspire-bench-" + std::to_string(random()));
        } while (fs::exists(path_));
        fs::create_directories(path_ / "inputs");
    }
    ~TemporaryProject() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    std::string folder() const { return path_.string(); }
    void write(const std::string& name, const std::string& content) const {
        std::ofstream(path_ / name, std::ios::binary) << content;
    }
    size_t countLines(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        size_t lines = 0;
        for (std::string line; std::getline(in, line);) {
            ++lines;
        }
        return lines;
    }

  private:
    fs::path path_;
};

constexpr int kBodyLines = 10;

std::string BodyModule() {
    std::string module = "## leading part\nrepeat\n";
    for (int k = 1; k <= kBodyLines; ++k) {
        const std::string n = std::to_string(k);
        module += "line" + n + ",|a*count+" + n + "|,|b&count|\n";
    }
    return module + "endrepeat\n## trailing part\n";
}

// The language texts of the program folder next to this one, for readable messages.
std::string LanguageFile() {
    const std::string program = lark::ProgramFolder();
    for (const std::string& candidate :
         {program + "/English.lng", program + "/../bin/English.lng"}) {
        if (fs::exists(candidate)) {
            return candidate;
        }
    }
    return {};
}

// Compiles the body `repetitions` times; false when the compile stopped.
bool Measure(int repetitions) {
    const TemporaryProject project;
    project.write("body.lkm", BodyModule());
    project.write("main.lkf",
                  "let,a=2.5,b=\"s-\"\ninsert,body\nrepeat=" + std::to_string(repetitions) + "\n");

    AcceptingMx mx(project.folder());
    EmptyRegistry registry;
    NoProcesses processes;
    lark::AbsentCadHost cad;
    lark::Hosts hosts{mx, registry, processes, cad};
    lark::Session session;
    session.languageFilePath = LanguageFile();
    session.texts = lark::LanguageTexts(session.languageFilePath);
    session.projectDir = project.folder() + "/";
    session.saveSepPrefix = "compiled_";
    lark::Compiler compiler(session, hosts);
    lark::RegisterBuiltinFunctions(compiler.functions);

    const auto start = std::chrono::steady_clock::now();
    lark::ApplyOneFile(compiler, project.folder() + "/main.lkf");
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    if (compiler.stopped()) {
        std::fprintf(stderr, "The compile stopped: %s\n", compiler.status().runMessage.c_str());
        return false;
    }
    const size_t written = project.countLines("tmpinput.txt") - 2;  // without the frame
    const size_t expected = static_cast<size_t>(repetitions) * kBodyLines;
    if (written != expected) {
        std::fprintf(stderr, "%zu lines compiled, %zu expected\n", written, expected);
        return false;
    }
    std::printf("%7d repetitions: %9zu lines in %8.3f s, %12.0f lines per second\n", repetitions,
                written, elapsed.count(), static_cast<double>(written) / elapsed.count());
    return true;
}

}  // namespace

// compile_bench [repetitions...]: 10,000 and 100,000 unless other counts are given.
int main(int argc, char** argv) {
    std::vector<int> counts{10000, 100000};
    if (argc > 1) {
        counts.clear();
        for (int i = 1; i < argc; ++i) {
            counts.push_back(std::atoi(argv[i]));
        }
    }
    for (const int repetitions : counts) {
        if (!Measure(repetitions)) {
            return 1;
        }
    }
    return 0;
}
