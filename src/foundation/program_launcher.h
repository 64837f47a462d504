#pragma once
// Starting other programs (the mail program, editors, help viewers) from an argument
// vector, never through a shell, so that no text of the user is ever interpreted.

#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <sys/types.h>
#endif

namespace lark {

class ProgramLauncher {
  public:
    virtual ~ProgramLauncher() = default;
    // Starts arguments[0] with the rest as its arguments and does not wait for it; a name
    // without a "/" is searched on PATH. 0 when the program was started, otherwise the
    // error number.
    virtual int Start(const std::vector<std::string>& arguments) = 0;
};

#ifndef _WIN32
// Starts programs with posix_spawnp in the environment of this process. Programs that
// have ended are reaped at the next start, so none is left behind for long.
class SpawnProgramLauncher : public ProgramLauncher {
  public:
    int Start(const std::vector<std::string>& arguments) override;

  private:
    void reapEnded();
    std::vector<pid_t> children_;
};
#endif

// A command line split into arguments the way Windows programs split theirs: blanks and
// tabs separate; double quotes group and are dropped; inside a group "" is one quote;
// 2n backslashes before a quote are n backslashes, 2n+1 are n and a literal quote; other
// backslashes stay as they are. The first argument, the program, ends at its closing
// quote or at a blank, and its backslashes always stand as they are. A line of blanks
// has no arguments.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// The arguments joined into one command line that SplitCommandLine (and every Windows
// program) splits back into the same arguments: an argument with a blank, a tab or a
// quote, or an empty one, is quoted, its quotes and the backslashes before them escaped.
std::string JoinCommandLine(const std::vector<std::string>& arguments);

}  // namespace lark
