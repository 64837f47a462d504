// Fuzzes a whole command-line run: the source (and the module it may insert) is compiled
// and run by the embedded MX engine in a project of its own, as `larkspire SOURCE` does.
// The engine's input may name files to write (such as over,PATH,genio), so run this as an
// unprivileged user in a scratch folder (scripts/fuzz.sh does).

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <streambuf>

#include "app/command_line.h"
#include "fuzz_input.h"

namespace {

namespace fs = std::filesystem;

// Swallows what the program writes to the terminal, so the fuzzer's own lines stay readable.
class NullBuffer : public std::streambuf {
  protected:
    int overflow(int c) override { return c; }
};

void WriteWhole(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

struct Installation {
    fs::path home;
    fs::path project;
};

// A program folder and a project below the current folder, one per fuzzing process.
Installation& TheInstallation() {
    static Installation installation = [] {
        Installation made;
        made.home = fs::current_path() / ("fuzz-home-" + std::to_string(::getpid()));
        made.project = made.home / "project";
        fs::create_directories(made.home);
        for (const char* name : {"Larkspire.ini", "English.lng", "registry.ini"}) {
            fs::copy_file(fs::path(LARKSPIRE_DATA_DIR) / name, made.home / name,
                          fs::copy_options::overwrite_existing);
        }
        WriteWhole(made.home / "mx.ini", "[Project]\r\nfolder=" + made.project.string() + "\r\n");
        ::setenv("LARKSPIRE_HOME", made.home.c_str(), 1);
        ::unsetenv("LARKSPIRE_MX_PROJECT");
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::unsetenv("QT_QPA_PLATFORM");
        return made;
    }();
    return installation;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static NullBuffer null;
    std::cout.rdbuf(&null);
    std::cerr.rdbuf(&null);
    TheInstallation();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Installation& installation = TheInstallation();
    const lark::fuzz::FuzzFiles files = lark::fuzz::SplitFuzzInput(data, size);
    // Every input starts from an empty project, so that a finding can be replayed alone.
    std::error_code ignored;
    fs::remove_all(installation.project, ignored);
    fs::create_directories(installation.project / "inputs");
    const fs::path source = installation.project / "inputs" / "main.lkf";
    WriteWhole(source, files.source);
    WriteWhole(installation.project / "inputs" / "m.lkm", files.module);
    lark::RunCommandLine(source.string());
    return 0;
}
