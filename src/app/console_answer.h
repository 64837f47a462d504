#pragma once
// The answer input() reads on the command line: the next line of standard input, bounded
// like every value, and told apart from the end of the input and from a read that failed.

#include <cstdio>
#include <string>

namespace lark {

struct ConsoleAnswer {
    enum class Outcome {
        Line,     // `line` holds it, without its line end (LF or CR LF)
        End,      // the input ended before the line began: nobody is there to answer
        TooLong,  // the line runs past kMaxTextBytes; no more of it was read
        Failed,   // reading failed; `error` is the system's reason
    };
    Outcome outcome = Outcome::End;
    std::string line;
    int error = 0;
};

ConsoleAnswer ReadConsoleAnswer(std::FILE* in);

}  // namespace lark
