#pragma once
// The examples of the user guide, read from its pages. A page marks them as blocks
// <pre class="lk-...">: "lk-source" (title: the file's name) is a file the reader writes into
// the project's inputs folder, "lk-input" what is typed into the next command's standard
// input, "lk-command" a command line that runs the program there,
// "lk-output" and "lk-error" what the command before them writes to standard output and
// standard error, and "lk-file" (title: a name in the project folder) a file the command
// leaves.

#include <string>
#include <vector>

namespace lark::test {

struct GuideBlock {
    std::string kind;   // source, input, command, output, error or file
    std::string title;  // the file's name, for source and file blocks
    std::string text;   // as the reader sees it: entities decoded, ending without a line break
};

// The example blocks of one page, in the page's order.
std::vector<GuideBlock> ReadGuideBlocks(const std::string& html);

// The pages of one language folder of the guide, by file name, in name order.
std::vector<std::string> GuidePages(const std::string& folder);

// A command line's words, split at blanks; a word in double quotes may hold blanks.
std::vector<std::string> CommandWords(const std::string& command);

}  // namespace lark::test
