#pragma once
// Runs the built program as a user would: in command-line mode, against a temporary
// program folder and project, with no display, and with its output caught in files.

#include <sys/types.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace lark::test {

// A message of the program itself as it appears on standard error.
inline std::string Said(const std::string& message) {
    return "larkspire: " + message;
}

struct RunResult {
    int exitCode = -1;  // -1 when the program did not end normally
    std::string out;
    std::string err;
    long peakKilobytes = 0;  // the most memory the program held at once (its peak RSS)
};

struct RunOptions {
    std::vector<std::string> env{};  // NAME=value, in place of the same names inherited
    long fileSizeLimit = -1;         // bytes any file may grow to (RLIMIT_FSIZE); -1 none
    // A folder the program sees read-only: a read-only bind mount of its own when the
    // tests run as root (whom permissions do not stop), else the folder's write
    // permissions taken away for the run. "" for none.
    std::string readOnlyFolder{};
    std::string input{};      // what the program reads from standard input; "" at once its end
    std::string inputPath{};  // when set, the file (or folder) standard input is opened on
    // When set, the file standard output is opened on (such as /dev/full); `out` is then "".
    std::string outputPath{};
    // Bytes of address space the program may take (RLIMIT_AS), so that a runaway program
    // fails to allocate instead of taking the machine's memory; -1 none. Not set in a
    // build with AddressSanitizer, whose shadow memory needs far more.
    long addressSpaceLimit = -1;
};

// Whether the program is built with AddressSanitizer, whose shadow memory takes no limit on
// the address space.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// The exit code of a program whose read-only folder could not be set up.
constexpr int kNoReadOnlyFolder = 126;

// A program started by ProgramRunTest::start; wait() ends the wait for it.
struct StartedRun {
    pid_t pid = -1;
    std::string outPath, errPath;
};

class ProgramRunTest : public ::testing::Test {
  protected:
    ProgramRunTest();

    RunResult run(const std::vector<std::string>& args, const RunOptions& options = {});
    StartedRun start(const std::vector<std::string>& args, const RunOptions& options = {});
    RunResult wait(const StartedRun& started);
    // What the started program has written to standard error so far.
    std::string errorSoFar(const StartedRun& started) const;

    std::string text(const std::string& key) const;

    TempDir home;
    TempDir project;

  private:
    int runCount_ = 0;
    std::vector<std::string> readOnlyFolders_;  // to be made writable again after the run
};

}  // namespace lark::test
