// What a long piece costs beside its compile: a million compiled lines of the benchmark's
// body (moss,k,n,sK) written through the output channel into tmpinput.txt, framed as the
// compiler frames them; the piece then copied into both saved files (the combined file
// with its header, and the separate file), as a run with both toggles on copies it; and
// the look at the piece that decides whether there is anything to run. Then a run of many
// short pieces, as a source that asks the engine in a loop makes them: each of ten lines
// written, saved, looked at and run by the embedded engine. Printed: the seconds of each,
// the best of a few rounds, and the time of one short piece.
//
//     build/bench/output_bench [lines [pieces]]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "compiler/apply_one_file.h"
#include "compiler/compiler.h"
#include "compiler/output_lines.h"
#include "compiler/output_stage.h"
#include "compiler/saved_output.h"
#include "compiler/saved_stage.h"
#include "foundation/process_table.h"
#include "foundation/registry.h"
#include "hosts/cad_host.h"
#include "hosts/embedded_mx/embedded_mx.h"
#include "hosts/mx_engine.h"

namespace {

namespace fs = std::filesystem;

// An engine that reports every model as missing and accepts every command without
// running anything: what is measured is the piece's way to the engine, not the engine.
class IdleMx : public lark::MxEngine {
  public:
    explicit IdleMx(std::string folder) : folder_(std::move(folder)) {}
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

class TemporaryProject {
  public:
    TemporaryProject() {
        std::random_device random;
        do {
            path_ = fs::temp_directory_path() / ("larkspire-output-" + std::to_string(random()));
        } while (fs::exists(path_));
        fs::create_directories(path_);
    }
    ~TemporaryProject() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::string folder() const { return path_.string() + "/"; }

  private:
    fs::path path_;
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The lines the benchmark's body compiles to, one repetition after another.
std::vector<std::string> BodyLines(int lines) {
    std::vector<std::string> body;
    body.reserve(static_cast<size_t>(lines));
    for (int i = 0; i < lines; ++i) {
        const int count = i / 10 + 1;
        const int k = i % 10 + 1;
        body.push_back("moss," + std::to_string(k) + "," + std::to_string(7 * count + k) + ",s" +
                       std::to_string(count));
    }
    return body;
}

// Short pieces one after the other through the channel, the saved files and the embedded
// engine; the seconds of one piece, or -1 when the engine refused one.
double SecondsPerPiece(lark::Compiler& compiler, const TemporaryProject& project, int pieces) {
    std::ofstream(project.file("mx.ini"), std::ios::binary)
        << "[Project]\r\nfolder=" << project.folder() << "\r\n";
    lark::EmbeddedMx engine(project.folder());
    engine.openSession();
    const std::vector<std::string> body = BodyLines(10);
    const std::string path = project.file("tmpinput.txt");
    const auto start = std::chrono::steady_clock::now();
    for (int piece = 0; piece < pieces; ++piece) {
        lark::OutputStage::of(compiler).open(path, lark::OutputKind::MxInput,
                                             lark::OutputChannel::Mode::Truncate);
        lark::OutputStage::of(compiler).writeLine(lark::Compiler::kFlagCreate);
        for (const std::string& line : body) {
            lark::WriteCompiledLine(compiler, line);
        }
        lark::OutputStage::of(compiler).writeLine(lark::Compiler::kFlagDelete);
        lark::OutputStage::of(compiler).close();
        lark::RunCompiledOutput(compiler);
        if (engine.modelCommand("input", {path}) != 0) {
            return -1;
        }
    }
    return SecondsSince(start) / pieces;
}

}  // namespace

int main(int argc, char** argv) {
    const int lines = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int pieces = argc > 2 ? std::atoi(argv[2]) : 2000;
    if (lines < 1 || pieces < 1) {
        std::fprintf(stderr, "usage: output_bench [lines [pieces]]\n");
        return 2;
    }
    const TemporaryProject project;
    IdleMx mx(project.folder());
    EmptyRegistry registry;
    NoProcesses processes;
    lark::AbsentCadHost cad;
    lark::Hosts hosts{mx, registry, processes, cad};
    lark::Session session;
    session.projectDir = project.folder();
    session.saveOneOn = true;
    session.saveSepOn = true;
    session.saveOnePath = project.file("complete.inp");
    lark::Compiler compiler(session, hosts);
    lark::SavedStage::of(compiler).currentSourceEntry = project.file("main.lkf");
    lark::SavedStage::of(compiler).saveSepPath = project.file("compiled_main.inp");
    const std::vector<std::string> body = BodyLines(lines);

    double write = 1e9;
    double save = 1e9;
    double look = 1e9;
    for (int round = 0; round < 3; ++round) {
        fs::remove(session.saveOnePath);
        fs::remove(lark::SavedStage::of(compiler).saveSepPath);
        lark::SavedStage::of(compiler)
            .lastSavedSource.clear();  // a fresh run: the header is written

        auto start = std::chrono::steady_clock::now();
        lark::OutputStage::of(compiler).open(project.file("tmpinput.txt"),
                                             lark::OutputKind::MxInput,
                                             lark::OutputChannel::Mode::Truncate);
        lark::OutputStage::of(compiler).writeLine(lark::Compiler::kFlagCreate);
        for (const std::string& line : body) {
            lark::WriteCompiledLine(compiler, line);
        }
        lark::OutputStage::of(compiler).writeLine(lark::Compiler::kFlagDelete);
        lark::OutputStage::of(compiler).close();
        write = std::min(write, SecondsSince(start));

        start = std::chrono::steady_clock::now();
        lark::SaveCompiledOutput(compiler);
        save = std::min(save, SecondsSince(start));

        // Without the saved files, and with the run going to the idle engine, what is left
        // is the look at the piece.
        session.saveOneOn = session.saveSepOn = false;
        start = std::chrono::steady_clock::now();
        lark::RunCompiledOutput(compiler);
        look = std::min(look, SecondsSince(start));
        session.saveOneOn = session.saveSepOn = true;
        if (compiler.stopped()) {
            std::fprintf(stderr, "%s\n", compiler.status().runMessage.c_str());
            return 1;
        }
    }
    std::printf("%d lines: written %.3f s, saved in both files %.3f s, looked at %.3f s\n", lines,
                write, save, look);
    const double perPiece = SecondsPerPiece(compiler, project, pieces);
    if (perPiece < 0) {
        std::fprintf(stderr, "The engine refused a piece\n");
        return 1;
    }
    std::printf("%d pieces of ten lines, each written, saved and run: %.3f ms a piece\n", pieces,
                perPiece * 1000);
    return 0;
}
