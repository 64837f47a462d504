#pragma once
// Warnings of a run: things a source does that are allowed and most likely a mistake (a
// misspelt function, a data loop without its "end"). They never change what is compiled;
// the run collects them, at most one for each source place, and shows them when it ends.

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace lark {

class Compiler;

enum class WarningMode {
    Shown,  // collected and shown after the run
    None,   // not collected (-W none)
    Error,  // the first one stops the run (-W error)
};

struct RunWarning {
    std::string text;   // what is wrong
    std::string where;  // the source place, as a compile stop names it
    std::string file;   // the file of that place, for an editor
    int line = 0;
};

class RunWarnings {
  public:
    WarningMode mode = WarningMode::Shown;

    // Before a run: none yet.
    void clear();
    // False when the place had one already.
    bool add(RunWarning warning);
    const std::vector<RunWarning>& all() const { return warnings_; }

  private:
    std::vector<RunWarning> warnings_;
    std::unordered_set<std::string> places_;
};

// Warns of `text` at the source line being compiled, as the mode says: collected, left
// out, or the run stopped with it.
void Warn(Compiler& compiler, std::string_view text);

// A warning as standard error and the run report show it: "Warning: ..." and its place on
// the next line.
std::string WarningText(const Compiler& compiler, const RunWarning& warning);

}  // namespace lark
