/*
 * Converts between command lines and argument vectors by the Windows quoting rules, and starts
 * programs from such vectors on other systems. Splitting treats the program name apart from the
 * remaining arguments, because backslashes escape nothing in it; joining mirrors that difference.
 * The launcher remembers the ids of its children and collects the ended ones on each start.
 */
#include "foundation/program_launcher.h"

#include <algorithm>
#include <cerrno>

#ifndef _WIN32
#include <spawn.h>
#include <sys/wait.h>

// POSIX leaves the declaration of this variable to the program.
extern char** environ;
#endif

namespace lark {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The program: up to its closing quote when it begins with one, otherwise up to a blank.
size_t SplitProgram(std::string_view line, std::vector<std::string>& arguments) {
    // Returns the position where the remaining arguments begin. A quote that is never closed takes
    // the whole rest of the line as the program.
    size_t pos = 0;
    std::string program;
    if (!line.empty() && line.front() == '"') {
        const size_t close = line.find('"', 1);
        program = line.substr(1, close == std::string_view::npos ? close : close - 1);
        pos = close == std::string_view::npos ? line.size() : close + 1;
    }
    while (pos < line.size() && !IsBlank(line[pos])) {
        program += line[pos++];
    }
    arguments.push_back(std::move(program));
    return pos;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view line) {
    std::vector<std::string> arguments;
    while (!line.empty() && IsBlank(line.front())) {
        line.remove_prefix(1);
    }
    if (line.empty()) {
        return arguments;
    }
    size_t pos = SplitProgram(line, arguments);
    std::string current;
    bool inArgument = false;
    bool quoted = false;
    while (pos < line.size()) {
        const char c = line[pos];
        if (IsBlank(c) && !quoted) {
            if (inArgument) {
                arguments.push_back(std::move(current));
                current.clear();
                inArgument = false;
            }
            ++pos;
            continue;
        }
        // Set by a quote too, so that "" yields an empty argument instead of vanishing.
        inArgument = true;
        if (c == '\\') {
            const size_t end = std::min(line.find_first_not_of('\\', pos), line.size());
            const size_t run = end - pos;
            pos = end;
            const bool beforeQuote = pos < line.size() && line[pos] == '"';
            // Three backslashes and a quote give one backslash and a literal quote. Two and a
            // quote give one backslash, and the quote is left for the next turn, where it opens or
            // closes a group.
            current.append(beforeQuote ? run / 2 : run, '\\');
            if (beforeQuote && run % 2 == 1) {
                current += '"';
                ++pos;
            }
        } else if (c == '"') {
            // Inside a group, "a""b" gives a"b and the group stays open; outside one, the two
            // quotes open and close an empty group.
            if (quoted && pos + 1 < line.size() && line[pos + 1] == '"') {
                current += '"';
                pos += 2;
            } else {
                quoted = !quoted;
                ++pos;
            }
        } else {
            current += c;
            ++pos;
        }
    }
    if (inArgument) {
        arguments.push_back(std::move(current));
    }
    return arguments;
}

std::string JoinCommandLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (i > 0) {
            line += ' ';
        }
        const bool needsQuotes =
            argument.empty() || argument.find_first_of(" \t\"") != std::string::npos;
        if (i == 0) {
            // The program's backslashes always stand as they are; it cannot hold a quote.
            line += needsQuotes ? '"' + argument + '"' : argument;
            continue;
        }
        // Backslashes need no care here: without a quote after them they are read back literally.
        if (!needsQuotes) {
            line += argument;
            continue;
        }
        line += '"';
        // Counts a run that is not yet written, as its length in the output depends on the
        // character that follows it.
        size_t backslashes = 0;
        for (const char c : argument) {
            if (c == '\\') {
                ++backslashes;
                continue;
            }
            // Backslashes before a quote are doubled, and the quote gets one of its own.
            line.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
            backslashes = 0;
            line += c;
        }
        line.append(backslashes * 2, '\\');  // before the closing quote
        line += '"';
    }
    return line;
}

#ifndef _WIN32
int SpawnProgramLauncher::Start(const std::vector<std::string>& arguments) {
    reapEnded();
    if (arguments.empty() || arguments.front().empty()) {
        return EINVAL;
    }
    std::vector<char*> argv;
    // The pointers refer to the caller's strings, which outlive the call; the array itself must
    // end with a null pointer.
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    // The error number is the return value; errno is not consulted.
    const int error = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error == 0) {
        children_.push_back(child);
    }
    return error;
}

void SpawnProgramLauncher::reapEnded() {
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [](pid_t child) {
                                       int status = 0;
                                       // Zero means still running. An ended child gives its id and
                                       // an uncollectable one -1; both are dropped, since the
                                       // system may reuse a collected id.
                                       return waitpid(child, &status, WNOHANG) != 0;
                                   }),
                    children_.end());
}

#endif

}  // namespace lark
