#include "e2e/program_run.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "foundation/ini_file.h"
#include "foundation/language.h"

extern char** environ;

namespace lark::test {

namespace {

// An item without an equals sign is its own name, since find then gives npos and substr takes it
// whole.
std::string NameOf(const std::string& item) {
    return item.substr(0, item.find('='));
}

// The test's environment without any display (a message box would wait for a user who is
// not there) and without the program's own variables, then the run's own.
std::vector<std::string> EnvironmentFor(const std::string& home, const RunOptions& options) {
    std::vector<std::string> env{"LARKSPIRE_HOME=" + home, "LANG=C"};
    for (const std::string& item : options.env) {
        // The run's entry replaces a default or an earlier option of the same name, so the last
        // one wins: LARKSPIRE_HOME=/x in the options removes the home set above.
        std::erase_if(env, [&](const std::string& e) { return NameOf(e) == NameOf(item); });
        env.push_back(item);
    }
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string item(*e);
        const std::string name = NameOf(item);
        // Only inherited display variables are dropped here; one given in the run's options is
        // already in env and stays.
        const bool display =
            name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "QT_QPA_PLATFORM";
        const bool ours = name.rfind("LARKSPIRE_", 0) == 0 || name == "LANG" ||
                          std::any_of(options.env.begin(), options.env.end(),
                                      [&](const std::string& o) { return NameOf(o) == name; });
        if (!display && !ours) {
            env.push_back(item);
        }
    }
    return env;
}

// The pointers lead into the strings themselves, so items must outlive the result and stay
// unchanged until execve has read them. The closing null is how execve finds the end.
std::vector<char*> Pointers(std::vector<std::string>& items) {
    std::vector<char*> result;
    for (std::string& item : items) {
        result.push_back(item.data());
    }
    result.push_back(nullptr);
    return result;
}

// In the child between fork and exec: only async-signal-safe calls.
// A mount namespace of the child's own in which `folder` is a read-only bind mount.
bool MountReadOnly(const char* folder) {
    // The order matters: private propagation keeps the later mounts out of the parent's namespace,
    // and the folder is first bound onto itself because a remount needs a mount point. Read-only
    // takes a second call, as a plain bind ignores that flag.
    return ::unshare(CLONE_NEWNS) == 0 &&
           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount(folder, folder, nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, folder, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

[[noreturn]] void ExecProgram(const char* program, char** argv, char** envp, const char* inPath,
                              const char* outPath, const char* errPath, const RunOptions& options) {
    const long fileSizeLimit = options.fileSizeLimit;
    const char* readOnly = options.readOnlyFolder.c_str();
    const int in = ::open(inPath, O_RDONLY);
    const int out = ::open(outPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    if (fileSizeLimit >= 0) {
        // A write past the limit then fails with EFBIG, as on a full disk, instead of
        // ending the program.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (options.addressSpaceLimit >= 0 && !kAddressSanitizer) {
        const rlimit limit{static_cast<rlim_t>(options.addressSpaceLimit),
                           static_cast<rlim_t>(options.addressSpaceLimit)};
        ::setrlimit(RLIMIT_AS, &limit);
    }
    if (*readOnly != '\0' && ::geteuid() == 0 && !MountReadOnly(readOnly)) {
        ::_exit(kNoReadOnlyFolder);
    }
    ::execve(program, argv, envp);
    ::_exit(127);
}

}  // namespace

ProgramRunTest::ProgramRunTest() {
    for (const char* name : {"Larkspire.ini", "English.lng", "Hungarian.lng", "registry.ini"}) {
        std::filesystem::copy_file(std::string(LARKSPIRE_DATA_DIR) + "/" + name, home.file(name));
    }
    WriteFile(home.file("mx.ini"), "[Project]\r\nfolder=" + project.str() + "\r\n");
    WriteIniString("Position", "SaveSingleFile", "1", home.file("Larkspire.ini"));
    WriteIniString("Position", "SaveSeparateFiles", "1", home.file("Larkspire.ini"));
}

StartedRun ProgramRunTest::start(const std::vector<std::string>& args, const RunOptions& options) {
    const std::string program = std::string(LARKSPIRE_PROGRAM_DIR) + "/larkspire";
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = EnvironmentFor(home.str(), options);
    std::vector<char*> cargv = Pointers(argv);
    std::vector<char*> cenv = Pointers(env);
    const int number = ++runCount_;
    StartedRun started{-1, home.file("stdout" + std::to_string(number) + ".txt"),
                       home.file("stderr" + std::to_string(number) + ".txt")};
    const std::string outPath = options.outputPath.empty() ? started.outPath : options.outputPath;
    if (!options.outputPath.empty()) {
        started.outPath.clear();  // nothing to read back
    }
    std::string inPath = options.inputPath;
    if (inPath.empty()) {
        inPath = home.file("stdin" + std::to_string(number) + ".txt");
        WriteFile(inPath, options.input);
    }
    if (!options.readOnlyFolder.empty() && ::geteuid() != 0) {
        ::chmod(options.readOnlyFolder.c_str(), 0555);
        readOnlyFolders_.push_back(options.readOnlyFolder);
    }
    started.pid = ::fork();
    if (started.pid == 0) {
        ExecProgram(program.c_str(), cargv.data(), cenv.data(), inPath.c_str(), outPath.c_str(),
                    started.errPath.c_str(), options);
    }
    return started;
}

RunResult ProgramRunTest::wait(const StartedRun& started) {
    RunResult result;
    if (started.pid > 0) {
        int status = 0;
        rusage usage{};
        ::wait4(started.pid, &status, 0, &usage);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.peakKilobytes = usage.ru_maxrss;
    }
    for (const std::string& folder : readOnlyFolders_) {
        ::chmod(folder.c_str(), 0755);
    }
    readOnlyFolders_.clear();
    result.out = started.outPath.empty() ? "" : ReadFile(started.outPath);
    result.err = ReadFile(started.errPath);
    return result;
}

RunResult ProgramRunTest::run(const std::vector<std::string>& args, const RunOptions& options) {
    return wait(start(args, options));
}

// The child creates the file itself after the fork, so a look taken very early may find none yet.
std::string ProgramRunTest::errorSoFar(const StartedRun& started) const {
    return std::filesystem::exists(started.errPath) ? ReadFile(started.errPath) : "";
}

std::string ProgramRunTest::text(const std::string& key) const {
    return LanguageTexts(home.file("English.lng")).text(key);
}

}  // namespace lark::test
